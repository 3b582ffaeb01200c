# The Qt side of the platform: the canvas over QPainter and the printer over
# Qt PrintSupport and CUPS. No widget header in here.
find_package(Cups REQUIRED)

add_library(velkori_qtplatform STATIC
  QtCanvas.cpp
  QtPrinter.cpp
)
target_link_libraries(velkori_qtplatform
  PUBLIC velkori_core Qt6::Gui Qt6::PrintSupport
  PRIVATE Cups::Cups)
velkori_target_defaults(velkori_qtplatform)
