#pragma once
// What every window test program starts with: the program's own application
// object (error box, translations) around the test object's run, and German
// regional settings at the start of each test function.
#include "ui/Application.h"

#include <QLocale>
#include <QObject>
#include <QTest>

// A test class whose every test function starts under German regional
// settings (a comma as the decimal separator), whatever the one before set.
class TGermanFormTest : public QObject {
  Q_OBJECT

private slots:
  void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

template <typename Test> int RunFormTest(int argc, char** argv) {
  velkori::TApplication application(argc, argv);
  Test test;
  return QTest::qExec(&test, argc, argv);
}

#define VELKORI_FORM_TEST_MAIN(Test)                                                               \
  int main(int argc, char** argv) {                                                                \
    return RunFormTest<Test>(argc, argv);                                                          \
  }
