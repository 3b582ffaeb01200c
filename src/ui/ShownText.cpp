/*
 * Converts stored bytes into widget text and back. ShowBytes keeps the original bytes on the edit
 * as a dynamic property, so BytesOf can return them unchanged. ShownMessage shortens overlong
 * words for a status line.
 */
#include "ui/ShownText.h"

#include "core/Encoding.h"

#include <QLineEdit>
#include <QStringList>
#include <QVariant>

namespace velkori {
namespace {

constexpr char kReadBytes[] = "velkoriReadBytes";
constexpr int kLongestWord = 60;  // characters
constexpr int kWordEndsKept = 28; // at each end of a longer one

} // namespace

QString ShownText(const std::string& Bytes) {
  return QString::fromStdString(DisplayText(Bytes));
}

void ShowBytes(QLineEdit* Edit, const std::string& Bytes) {
  Edit->setText(ShownText(Bytes));
  Edit->setProperty(kReadBytes, QByteArray::fromStdString(Bytes));
}

std::string BytesOf(const QLineEdit* Edit) {
  // An edit never passed to ShowBytes has no such property, and this yields empty bytes.
  const std::string read = Edit->property(kReadBytes).toByteArray().toStdString();
  return BytesToStore(Edit->text().toStdString(), read);
}

QString ShownMessage(const std::string& Message) {
  QStringList words = QString::fromUtf8(Message.data(), static_cast<qsizetype>(Message.size()))
                          .split(QLatin1Char(' '));
  for (QString& word : words) {
    if (word.size() > kLongestWord) {
      // Example: a 100-character word keeps its first 28 and last 28 characters around one
      // ellipsis, 57 in all, within the 60 limit.
      word = word.left(kWordEndsKept) + QChar(0x2026) + word.right(kWordEndsKept);
    }
  }
  return words.join(QLatin1Char(' '));
}

} // namespace velkori
