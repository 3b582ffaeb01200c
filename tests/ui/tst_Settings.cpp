// The settings file read into real controls and written back from them: the
// stored bytes survive a run in which the user changed nothing.
#include "support/TempDir.h"
#include "ui/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// Runs each test function once per row of its matching _data function, with the row's values
// fetched by column name.
class TestSettings : public QObject {
  Q_OBJECT

private slots:
  void valuesComeBackWithTheBytesTheyWereReadWith_data();
  void valuesComeBackWithTheBytesTheyWereReadWith();
  void chosenFolderComesBackAsChosen_data();
  void chosenFolderComesBackAsChosen();
};

// Each row holds the file's bytes, an optional text typed into the top skin field after reading,
// and the bytes expected after writing; a row with no typed text must write back exactly what it
// read.
void TestSettings::valuesComeBackWithTheBytesTheyWereReadWith_data() {
  QTest::addColumn<QByteArray>("stored");
  QTest::addColumn<QString>("typedSkinTop"); // empty: the user changes nothing
  QTest::addColumn<QByteArray>("written");
  // The row name calls these values an 8-bit code page, so this row fails if the read and write
  // round trip re-encodes any of these bytes.
  const QByteArray latin1 = "[Velkori]\r\nSchrift=-1\r\nTitel=0\r\nt=2\xB5\r\nbo=2\r\n"
                            "bu=1,5 \xE4\x81\r\n";
  QTest::newRow("values in an 8-bit code page") << latin1 << QString() << latin1;
  const QByteArray utf8 = "[Velkori]\r\nSchrift=-1\r\nTitel=1\r\nt=200 \xC3\xA4\r\nbo=2\r\n"
                          "bu=1,5\r\n";
  QTest::newRow("values in UTF-8") << utf8 << QString() << utf8;
  // The mark comes before the section header, and it must still be there after writing.
  QTest::newRow("a byte-order mark before the section")
      << QByteArray("\xEF\xBB\xBF") + latin1 << QString() << QByteArray("\xEF\xBB\xBF") + latin1;
  // The explicit length of 17 covers every byte of the literal, including the trailing control
  // bytes.
  const QByteArray afterEnd = QByteArray("\x1a[Other]\r\nx=1\r\n\x1a\n", 17);
  QTest::newRow("what follows a byte 26 stays") << latin1 + afterEnd << QString()
                                                << latin1 + afterEnd;
  // Only the "bo=" line changes, so the top skin control is the one stored under "bo"; its typed
  // text gets new bytes while every other line keeps the bytes it was read with.
  QTest::newRow("a changed value is written as typed, the others as read")
      << latin1 << QStringLiteral("3µ")
      << QByteArray("[Velkori]\r\nSchrift=-1\r\nTitel=0\r\nt=2\xB5\r\nbo=3\xC2\xB5\r\n"
                    "bu=1,5 \xE4\x81\r\n");
}

// A settings file with the row's bytes is read into real widgets, the row's typing is applied, the
// file is written back through the same controls, and the result is compared byte for byte.
void TestSettings::valuesComeBackWithTheBytesTheyWereReadWith() {
  QFETCH(QByteArray, stored);
  QFETCH(QString, typedSkinTop);
  QFETCH(QByteArray, written);
  velkori::test::TempDir folder;
  const std::string path = folder.Write("velkori.Ini", stored.toStdString());
  QComboBox font;
  QCheckBox title;
  // These defaults differ from the stored values: for example, the box starts checked while the
  // 8-bit row stores "Titel=0", so "Titel=0" in the written file shows that ReadSettings set the
  // box.
  title.setChecked(true);
  QLineEdit chord(QStringLiteral("200"));
  QLineEdit skinTop(QStringLiteral("2"));
  QLineEdit skinBottom(QStringLiteral("1,5"));
  // The aggregate takes the controls in order (font, title, chord, top skin, bottom skin), and the
  // written lines follow the same order: Schrift, Titel, t, bo, bu.
  const TSettingsControls controls{&font, &title, &chord, &skinTop, &skinBottom};

  ReadSettings(path, controls);
  // An empty column means the user typed nothing, so the field keeps the value that was read.
  if (!typedSkinTop.isEmpty()) {
    skinTop.setText(typedSkinTop);
  }
  WriteSettings(path, controls);
  QCOMPARE(QByteArray::fromStdString(folder.Read("velkori.Ini")), written);
}

void TestSettings::chosenFolderComesBackAsChosen_data() {
  QTest::addColumn<QByteArray>("folder");   // chosen in this run; empty: none
  QTest::addColumn<QByteArray>("value");    // the "Ordner" line's value; empty: no line
  QTest::addColumn<QByteArray>("readBack"); // what the next start reads
  // With no folder chosen, no "Ordner" line is written, and reading gives back empty bytes.
  QTest::newRow("no choice writes no key") << QByteArray() << QByteArray() << QByteArray();
  QTest::newRow("a folder as it is")
      << QByteArray("/home/anna/Profile") << QByteArray("/home/anna/Profile")
      << QByteArray("/home/anna/Profile");
  // The trailing blank survives only because the value is quoted; reading removes the quotes
  // again.
  QTest::newRow("blanks at its end are kept by quotes")
      << QByteArray("/home/anna/Profile ") << QByteArray("\"/home/anna/Profile \"")
      << QByteArray("/home/anna/Profile ");
  QTest::newRow("quotes of its own are kept")
      << QByteArray("/srv/'alt'") << QByteArray("\"/srv/'alt'\"") << QByteArray("/srv/'alt'");
  QTest::newRow("a name in Windows-1252 keeps its bytes") << QByteArray("/srv/R\xFC"
                                                                        "cken")
                                                          << QByteArray("/srv/R\xFC"
                                                                        "cken")
                                                          << QByteArray("/srv/R\xFC"
                                                                        "cken");
  // The embedded line break would inject a new "t=9" line, so nothing is written for the folder
  // and nothing is read back.
  QTest::newRow("a line break in the name cannot be kept")
      << QByteArray("/srv/a\r\nt=9") << QByteArray() << QByteArray();
  // The name is 1 + 1023 = 1024 bytes long and is dropped as a whole rather than cut short.
  QTest::newRow("a name longer than a value cannot be kept")
      << QByteArray("/") + QByteArray(1023, 'x') << QByteArray() << QByteArray();
}

// WriteSettings runs with no prior ReadSettings, so the file must hold exactly the widgets'
// current values plus the optional folder line; ReadChosenFolder then reads the file that was just
// written.
void TestSettings::chosenFolderComesBackAsChosen() {
  QFETCH(QByteArray, folder);
  QFETCH(QByteArray, value);
  QFETCH(QByteArray, readBack);
  velkori::test::TempDir dir;
  const std::string path = dir.File("velkori.Ini");
  QComboBox font;
  QCheckBox title;
  title.setChecked(true);
  QLineEdit chord(QStringLiteral("200"));
  QLineEdit skinTop(QStringLiteral("2"));
  QLineEdit skinBottom(QStringLiteral("1,5"));
  WriteSettings(path, {&font, &title, &chord, &skinTop, &skinBottom}, folder.toStdString());
  // An empty QComboBox has current index -1, which is why Schrift is -1; the checked box gives
  // Titel=1.
  std::string expected = "[Velkori]\r\nSchrift=-1\r\nTitel=1\r\nt=200\r\nbo=2\r\nbu=1,5\r\n";
  // The folder line comes last, after the five control lines.
  if (!value.isEmpty()) {
    expected += "Ordner=" + value.toStdString() + "\r\n";
  }
  QCOMPARE(dir.Read("velkori.Ini"), expected);
  QCOMPARE(QByteArray::fromStdString(ReadChosenFolder(path)), readBack);
}

QTEST_MAIN(TestSettings)
#include "tst_Settings.moc"
