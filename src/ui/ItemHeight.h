#pragma once
// List items of a fixed height in pixels, as the classic list and combo boxes have.
#include <QStyledItemDelegate>

class TItemHeightDelegate : public QStyledItemDelegate {
public:
  TItemHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

private:
  int height_;
};
