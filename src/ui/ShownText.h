#pragma once
// How bytes from a file or a folder appear in a widget.
#include <QString>

#include <string>

namespace velkori {

// UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString ShownText(const std::string& Bytes);

} // namespace velkori
