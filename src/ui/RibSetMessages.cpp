/*
 * Fills a fixed-height list, which cannot be selected or focused, with one row per line of each
 * message, drawing errors in a dark red. text() reads the rows back. IsError tells an error row
 * only by that red.
 */
#include "ui/RibSetMessages.h"

#include "ui/ShownText.h"

#include <QFontMetrics>

namespace {

constexpr int kLines = 5; // seen at once; more scroll
const QColor kErrorColour(0xb0, 0x00, 0x00);

} // namespace

TMessageList::TMessageList(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setWordWrap(false);
  setTextElideMode(Qt::ElideMiddle);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const int row = QFontMetrics(font()).lineSpacing() + 2;
  // Five rows of line spacing plus two pixels each, both frame sides and four pixels more. For
  // example, 15 px spacing and a 1 px frame give 5·17 + 2 + 4 = 91 px.
  setFixedHeight(kLines * row + 2 * frameWidth() + 4);
}

void TMessageList::Show(const std::vector<TMessage>& messages) {
  clear();
  for (const TMessage& message : messages)
    for (const QString& line : velkori::ShownMessage(message.text).split(QLatin1Char('\n'))) {
      auto* item = new QListWidgetItem(line, this);
      item->setToolTip(line);
      if (message.kind == TMessage::Error)
        item->setForeground(kErrorColour);
    }
}

QString TMessageList::text() const {
  QStringList lines;
  for (int row = 0; row < count(); ++row)
    lines << item(row)->text();
  return lines.join(QLatin1Char('\n'));
}

bool TMessageList::IsError(int row) const {
  return item(row)->foreground().color() == kErrorColour;
}
