#pragma once
// The Info box: product name, version and the author's notice.
#include "ui/WindowBorder.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QFrame* Panel1;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Copyright;
  QLabel* Comments;
  QPushButton* Button1;

protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

private:
  velkori::TScreenCentring centring_;
};

extern TAboutBox* AboutBox;
