#pragma once
// A list box that behaves like the classic single-selection one: it gains the
// focus without choosing an entry (Qt's item views make the first item current
// on focus, which would load a profile nobody picked); once an entry is
// selected, none of Qt's ways of emptying the selection (a click on the blank
// area, Ctrl+click, Ctrl+Space) applies; and OnClick runs on every click on an
// entry, the selected one included, and on every change of the entry by key.
// An empty list shows a hint in its blank area; it is drawn, not an entry.
#include <QListWidget>
#include <functional>

class TListBox : public QListWidget {
public:
  explicit TListBox(QWidget* parent = nullptr);

  std::function<void()> OnClick;

  // The text drawn while the list has no entries; empty: nothing.
  void SetEmptyHint(const QString& Hint);
  const QString& EmptyHint() const { return emptyHint_; }

protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

private:
  void Click();
  bool pressing_ = false; // the press itself reports its click, once
  QString emptyHint_;
};
