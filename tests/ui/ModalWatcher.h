#pragma once
// Answers the modal dialogs that a test's actions open: records every message
// box (caption, text, icon, buttons) and closes it with its default answer, and
// lets a test script the file dialog.
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

struct TSeenBox {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon;
  QList<QAbstractButton*>::size_type ButtonCount;
  QWidget* FocusBefore;  // the window's focus widget while the box was up
  Qt::TextFormat Format; // how the box reads its text
};

class TModalWatcher : public QObject {
public:
  TModalWatcher();

  QList<TSeenBox> Boxes;
  // Called with each file dialog that opens; it must accept or reject it.
  // Without one, file dialogs are cancelled.
  std::function<void(QFileDialog*)> OnFileDialog;
  // The answer given to questions (boxes with Yes/No); OK boxes get OK.
  QMessageBox::StandardButton Answer = QMessageBox::No;
  // The modal dialogs of other kinds (the Info box) it closed, in order.
  QList<QDialog*> OtherDialogs;
  // Called with each such dialog before it is closed (a test looks at it).
  std::function<void(QDialog*)> OnOtherDialog;

  QStringList Texts() const;

  // A modal dialog the test itself works in (one the window opens with
  // exec()): left open, not closed as a stray dialog while the test's clicks
  // spin the event loop.
  void Keep(QDialog* dialog);

private:
  void Poll();
  QTimer timer_;
  QDialog* scripted_ = nullptr; // the file dialog the script is working on
  QList<QPointer<QDialog>> kept_;
};
