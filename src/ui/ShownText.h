#pragma once
// How bytes from a file or a folder appear in a widget.
#include <QString>

#include <string>

class QLineEdit;

namespace velkori {

// UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString ShownText(const std::string& Bytes);

// Shows bytes in an edit and keeps them with it, so that a text left as it
// was goes back byte for byte even when it is not UTF-8.
void ShowBytes(QLineEdit* Edit, const std::string& Bytes);
// The bytes for the edit's text: those it was shown with while the text is
// unchanged, else the text as UTF-8.
std::string BytesOf(const QLineEdit* Edit);

// A message (UTF-8) as a status line shows it: every word longer than a
// line can hold cut in its middle to "…", so that a name of thousands of
// characters cannot widen the window.
QString ShownMessage(const std::string& Message);

} // namespace velkori
