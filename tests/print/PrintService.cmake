# The test run's own CUPS scheduler, started and stopped by CTest fixtures.
# The machine's printers and its own scheduler are never touched: every test
# that asks for the service talks to a private scheduler through CUPS_SERVER.
#
#   velkori_requires_print_service(<test> [EMPTY | SCRATCH])
#
# Default: two printers, "Velkori-PDF" (the default; an A4 PDF printer whose
# PDFs land in $VELKORI_PRINT_SERVICE/pdf) and "Velkori-Margins" (the same
# output with margins of 5, 10, 12 and 15 mm on the left, bottom, right and
# top of the A4 sheet). EMPTY: a scheduler without any printer. SCRATCH: the
# two printers again, on a scheduler of its own for tests that add, change or
# remove printers, so that the others always see the same list.
include_guard(GLOBAL)

# Sockets need short paths, so the folders go to /tmp, named after the build.
string(MD5 _velkori_print_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_velkori_print_hash}" 0 12 _velkori_print_hash)
# Cached, so that tests in other folders see them when they call the function below.
set(_velkori_print_root "/tmp/velkori-cups-${_velkori_print_hash}" CACHE INTERNAL "")
set(_velkori_print_script "${CMAKE_CURRENT_LIST_DIR}/print-service.sh" CACHE INTERNAL "")

function(_velkori_add_print_service fixture folder variant)
  add_test(NAME ${fixture}_start COMMAND ${_velkori_print_script} start ${folder} ${variant})
  set_tests_properties(${fixture}_start PROPERTIES
    FIXTURES_SETUP ${fixture} LABELS print TIMEOUT 120)
  add_test(NAME ${fixture}_stop COMMAND ${_velkori_print_script} stop ${folder})
  set_tests_properties(${fixture}_stop PROPERTIES
    FIXTURES_CLEANUP ${fixture} LABELS print TIMEOUT 60)
endfunction()

# The scheduler runs for any user (see print-service.sh), so a plain build
# by an ordinary user runs these tests too.
_velkori_add_print_service(cups "${_velkori_print_root}-full" full)
_velkori_add_print_service(cups_empty "${_velkori_print_root}-empty" empty)
_velkori_add_print_service(cups_scratch "${_velkori_print_root}-scratch" full)

function(velkori_requires_print_service test)
  cmake_parse_arguments(ARG "EMPTY;SCRATCH" "" "" ${ARGN})
  if(ARG_EMPTY)
    set(fixture cups_empty)
    set(folder "${_velkori_print_root}-empty")
  elseif(ARG_SCRATCH)
    set(fixture cups_scratch)
    set(folder "${_velkori_print_root}-scratch")
  else()
    set(fixture cups)
    set(folder "${_velkori_print_root}-full")
  endif()
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${fixture})
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    "CUPS_SERVER=${folder}/cups.sock" "VELKORI_PRINT_SERVICE=${folder}")
  # A printer named in the caller's environment would override the default.
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
    "PRINTER=unset:" "LPDEST=unset:")
endfunction()
