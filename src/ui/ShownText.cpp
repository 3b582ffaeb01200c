#include "ui/ShownText.h"

#include "core/Encoding.h"

namespace velkori {

QString ShownText(const std::string& Bytes) {
  return QString::fromStdString(DisplayText(Bytes));
}

} // namespace velkori
