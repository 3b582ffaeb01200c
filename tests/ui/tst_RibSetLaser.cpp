// The rib-set dialog's laser fields through real widgets: filled from a
// file, typed into and saved, the ribs with fewer lightening holes, and the
// sheets an export used, all in the dialog's messages.
#include "FormFixture.h"
#include "FormTest.h"
#include "PdfTools.h"
#include "RibSetFixtures.h"
#include "ui/LaserGroup.h"
#include "ui/RibSetDialog.h"
#include "ui/RibSetMessages.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <filesystem>

namespace {

const char* const kSet = "[Rippensatz]\r\nWurzelprofil=r.dat\r\nWurzeltiefe=150\r\n"
                         "Randtiefe=100\r\nSpannweite=400\r\nRippen=8\r\n"
                         "[Laser]\r\nSchnittbreite=0,3\r\nTafelbreite=400\r\nTafelhoehe=80\r\n"
                         "Abstand=3\r\nDrehen=nein\r\n"
                         "[Erleichterung]\r\nAnzahl=2\r\nSteg=3\r\n";

} // namespace

class TestRibSetLaser : public TGermanFormTest {
  Q_OBJECT

private slots:
  void fieldsComeFromTheFileAndGoBackIntoIt();
  void tooManyHolesAreSaidOnceForEveryRib();
  void exportTellsTheSheetsUsed();
  void pdfExportHasOnePagePerSheet();
};

void TestRibSetLaser::fieldsComeFromTheFileAndGoBackIntoIt() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/satz.vrs", kSet);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  dialog.OpenFile(path);
  TLaserGroup& laser = *dialog.Laser;
  QCOMPARE(laser.Kerf->value(), 0.3);
  QCOMPARE(laser.SheetWidth->value(), 400.0);
  QCOMPARE(laser.SheetHeight->value(), 80.0);
  QCOMPARE(laser.Gap->value(), 3.0);
  QVERIFY(!laser.MayTurn->isChecked());
  QCOMPARE(laser.HoleCount->value(), 2);
  QCOMPARE(laser.Web->value(), 3.0);

  Type(laser.Kerf, QStringLiteral("0,15"));
  Type(laser.HoleCount, QStringLiteral("1"));
  QTest::mouseClick(laser.MayTurn, Qt::LeftButton);
  dialog.SaveFile(path);
  const std::string saved = fixture.Folder().Read("work/satz.vrs");
  QVERIFY2(saved.find("[Laser]\r\nSchnittbreite=0.15\r\nTafelbreite=400\r\nTafelhoehe=80\r\n"
                      "Abstand=3\r\nDrehen=ja\r\n") != std::string::npos,
           saved.c_str());
  QVERIFY(saved.find("[Erleichterung]\r\nAnzahl=1\r\nSteg=3\r\n") != std::string::npos);
}

void TestRibSetLaser::tooManyHolesAreSaidOnceForEveryRib() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/satz.vrs", kSet);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  dialog.OpenFile(path);
  QCOMPARE(dialog.Status->text(), QString());
  // 40 bays of 2,5 to 3,75 mm, less 3 mm of web: no hole anywhere. Without
  // the web a 3 mm hole would fit into the thick bays of ribs 1–5 (150 to
  // 121,4 mm long, bays of 3 mm and more), not into the ends of any rib.
  Type(dialog.Laser->HoleCount, QStringLiteral("40"));
  QCOMPARE(dialog.Status->text(),
           QStringLiteral("Rippen 1–5: keine Erleichterungslöcher, der Steg von 3 mm lässt keinen "
                          "Platz und die Rippen sind zu dünn.\n"
                          "Rippen 6–8: keine Erleichterungslöcher, die Rippen sind zu dünn."));
  QVERIFY(!dialog.Status->IsError(0));
}

void TestRibSetLaser::exportTellsTheSheetsUsed() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/satz.vrs", kSet);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  dialog.OpenFile(path);
  dialog.ExportFile(fixture.Folder().File("work/rippen.svg"));
  const QString report = dialog.Status->text().section(QLatin1Char('\n'), 0, 0);
  QVERIFY2(report.contains(QStringLiteral(" × 80 mm, Ausnutzung ")), qPrintable(report));
  const int sheets = report.section(QLatin1Char(' '), 0, 0).toInt();
  QVERIFY(sheets >= 1);
  for (int i = 1; i <= sheets; ++i)
    QVERIFY(std::filesystem::exists(
        fixture.Folder().File("work/rippen-" + std::to_string(i) + ".svg")));
  QVERIFY(!std::filesystem::exists(fixture.Folder().File("work/rippen.svg")));
}

// The dialog's PDF of a nested set: one file, a page a sheet of 400 x 80 mm
// with 5 mm round it (in whole points), the same report as for SVG.
void TestRibSetLaser::pdfExportHasOnePagePerSheet() {
  TFormFixture fixture(OneProfile());
  const std::string path = fixture.Folder().Write("work/satz.vrs", kSet);
  TRibSetDialog dialog(nullptr, {fixture.Folder().File("work"), "", 100, 0, 0});
  dialog.show();
  dialog.OpenFile(path);
  dialog.ExportFile(fixture.Folder().File("work/rippen.svg"));
  const QString svgReport = dialog.Status->text();
  // Told again, not twice: the PDF's lines take the place of the SVG's.
  const std::string pdf = fixture.Folder().File("work/rippen.pdf");
  dialog.ExportFile(pdf);
  QCOMPARE(dialog.Status->text(), svgReport);
  const int sheets = svgReport.section(QLatin1Char(' '), 0, 0).toInt();
  const velkori::test::PdfInfo info = velkori::test::ReadPdfInfo(pdf);
  QCOMPARE(info.Pages, sheets);
  const double pointsPerMm = 72 / 25.4;
  QVERIFY2(std::abs(info.WidthPt - 410 * pointsPerMm) < 0.5,
           qPrintable(QString::number(info.WidthPt)));
  QVERIFY2(std::abs(info.HeightPt - 90 * pointsPerMm) < 0.5,
           qPrintable(QString::number(info.HeightPt)));
  QVERIFY(!std::filesystem::exists(fixture.Folder().File("work/rippen-1.pdf")));
}

VELKORI_FORM_TEST_MAIN(TestRibSetLaser)

#include "tst_RibSetLaser.moc"
