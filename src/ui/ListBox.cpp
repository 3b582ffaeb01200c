/*
 * Reports each user choice of an entry once through OnClick: the current-row signal covers keys
 * and dragging, the press handler covers clicks, and pressing_ keeps a press from being reported
 * twice. Focus entry, painting and the selection command are overridden to keep the
 * single-selection behaviour.
 */
#include "ui/ListBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::currentRowChanged, this, [this] {
    if (!pressing_) {
      Click(); // by key, or by dragging over the entries
    }
  });
}

void TListBox::Click() {
  if (OnClick) {
    OnClick();
  }
}

void TListBox::SetEmptyHint(const QString& Hint) {
  emptyHint_ = Hint;
  viewport()->update();
}

void TListBox::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  // Nothing extra is drawn while there are entries or no hint is set.
  if (count() > 0 || emptyHint_.isEmpty()) {
    return;
  }
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  constexpr int kMargin = 6;
  painter.drawText(viewport()->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
                   Qt::AlignCenter | Qt::TextWordWrap, emptyHint_);
}

void TListBox::focusInEvent(QFocusEvent* event) {
  const bool noEntry = currentRow() < 0;
  // Signals are blocked so a row that Qt makes current on focus never reaches OnClick, and such a
  // row is then undone.
  const QSignalBlocker blocker(this);
  QListWidget::focusInEvent(event);
  if (noEntry && currentRow() >= 0) {
    setCurrentRow(-1);
  }
}

void TListBox::mousePressEvent(QMouseEvent* event) {
  // Taken before the base handler runs, since that may change the current item; a press on the
  // blank area reports no click.
  const bool onEntry = indexAt(event->position().toPoint()).isValid();
  pressing_ = true;
  QListWidget::mousePressEvent(event);
  pressing_ = false;
  if (onEntry) {
    Click();
  }
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* /*event*/) const {
  if (!index.isValid()) {
    return QItemSelectionModel::NoUpdate; // the blank area keeps the selection
  }
  // The entry made current is always the one selected: no modifier deselects it.
  return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}
