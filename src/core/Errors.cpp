#include "core/Errors.h"

#include <cerrno>

namespace velkori {

namespace {
bool IsNamedErrno(int err) {
  switch (err) {
  case ENOENT:
  case ENAMETOOLONG:
  case EINVAL:
  case EMFILE:
  case ENFILE:
  case EACCES:
  case EPERM:
  case EISDIR:
  case EROFS:
  case ENOSPC: return true;
  default: return false;
  }
}
// The message of an input/output code, "I/O-Fehler %d" for the unnamed ones.
std::string InOutMessage(int code) {
  switch (code) {
  case 2: return "Datei nicht gefunden";
  case 3: return "Ungültiger Dateiname";
  case 4: return "Zu viele Dateien geöffnet";
  case 5: return "Dateizugriff verweigert";
  case 100: return "Lesen nach Dateiende (EOF)";
  case 101: return "Kapazität der Diskette/Festplatte erschöpft";
  case 106: return "Ungültige numerische Eingabe";
  default: return "I/O-Fehler " + std::to_string(code);
  }
}

} // namespace

int InOutCodeFromErrno(int err) {
  switch (err) {
  case ENOENT: return 2;
  case ENAMETOOLONG:
  case EINVAL: return 3;
  case EMFILE:
  case ENFILE: return 4;
  case EACCES:
  case EPERM:
  case EISDIR:
  case EROFS: return 5;
  case ENOSPC: return 101;
  default: return err;
  }
}

InOutError InOutError::FromErrno(int err) {
  // An unmapped errno keeps its own number, which may equal a named code
  // (EIO is 5): it still reads "I/O-Fehler 5", not "Dateizugriff verweigert".
  if (!IsNamedErrno(err)) {
    return InOutError(err, "I/O-Fehler " + std::to_string(err));
  }
  const int code = InOutCodeFromErrno(err);
  return InOutError(code, InOutMessage(code));
}

void InOutError::ThrowFromErrno(int err) {
  throw FromErrno(err);
}

ZeroDivideError::ZeroDivideError() : AppError("Fließkommadivision durch Null") {}
InvalidOpError::InvalidOpError() : AppError("Fehler bei Fließkommaoperation") {}
OverflowError::OverflowError() : AppError("Überlauf bei Fließkommaoperation") {}
IntOverflowError::IntOverflowError() : AppError("Integer-Überlauf") {}
RangeError::RangeError() : AppError("Bereichsüberschreitung") {}
ListIndexError::ListIndexError(long long index)
    : AppError("Der Index der Liste überschreitet das Maximum (" + std::to_string(index) + ")") {}

PrinterError PrinterError::NoDefaultPrinter() {
  return PrinterError("Zur Zeit ist kein Standard-Drucker gewählt");
}
PrinterError PrinterError::NotAvailable() {
  return PrinterError("Operation auf ausgewähltem Drucker nicht verfügbar");
}
PrinterError PrinterError::Printing() {
  return PrinterError("Das Drucken ist im Gang");
}

AbortError::AbortError() : AppError("Vorgang abgebrochen") {}

IniWriteError::IniWriteError(const std::string& path)
    : AppError("nach " + path + " kann nicht geschrieben werden") {}

ConvertError NotAFloat(const std::string& text) {
  return ConvertError("'" + text + "' ist kein gültiger Fließkommawert");
}

std::string WithFinalPeriod(const std::string& message) {
  // Compare the last character, not the last byte: a UTF-8 continuation byte
  // sorts after "." too, and so does the character it belongs to.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}

} // namespace velkori
