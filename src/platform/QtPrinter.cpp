#include "platform/QtPrinter.h"

#include "core/Errors.h"
#include "platform/CupsDest.h"
#include "platform/FontFamilies.h"
#include "platform/PagedDevicePrinter.h"

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <stdexcept>
#include <string>

namespace velkori {

namespace {

// The toolkit hands at most this many characters of the title to the print service.
constexpr std::size_t kTitleLength = 31;

std::string ToStdString(const QString& Text) {
  return Text.toUtf8().toStdString();
}

// Hands the finished page to the print service as Qt would, with the
// destination's own defaults (an lpoptions instance) under the job's options.
void Submit(const QString& Name, const QString& File, const QString& Title,
            const QPageLayout& Layout) {
  const CupsDest dest(Name);
  if (dest.Get() == nullptr) {
    throw PrinterError::NotAvailable();
  }
  cups_option_t* options = nullptr;
  int count = 0;
  for (int i = 0; i < dest.Get()->num_options; ++i) {
    count =
        cupsAddOption(dest.Get()->options[i].name, dest.Get()->options[i].value, count, &options);
  }
  const QByteArray media = Layout.pageSize().key().toUtf8();
  count = cupsAddOption("media", media.constData(), count, &options);
  if (Layout.orientation() == QPageLayout::Landscape) {
    count = cupsAddOption("landscape", "", count, &options);
  }
  const int job =
      cupsPrintFile2(CUPS_HTTP_DEFAULT, dest.Get()->name, File.toLocal8Bit().constData(),
                     Title.toUtf8().constData(), count, options);
  cupsFreeOptions(count, options);
  if (job == 0) {
    throw PrinterError::NotAvailable();
  }
}

} // namespace

// A printer set up for the current choice: the page in full-page mode, with
// the printable area that the canvas's origin goes to.
struct QtPrinter::Page {
  std::unique_ptr<QPrinter> printer;
  TPageGeometry geometry;
};

// One open job: the page is written to a file of our own and handed to the
// print service only by EndDoc, so that an aborted job never reaches it (Qt's
// own abort cannot stop its CUPS engine from sending the page).
struct QtPrinter::Job {
  Page page;
  QString printerName;
  QString title; // as it was when the job began
  QTemporaryFile file;
  std::unique_ptr<PagedDevicePrinter> device;
};

QtPrinter::QtPrinter() = default;

QtPrinter::~QtPrinter() {
  Abort();
}

std::vector<std::string> QtPrinter::Printers() {
  listed_ = QPrinterInfo::availablePrinterNames();
  std::vector<std::string> names;
  for (const QString& name : listed_) {
    names.push_back(ToStdString(name));
  }
  return names;
}

const QString& QtPrinter::CurrentPrinter() {
  if (current_.isEmpty()) {
    const QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty()) {
      throw PrinterError::NoDefaultPrinter();
    }
    current_ = name;
  }
  return current_;
}

void QtPrinter::CheckAvailable(const QString& Name) const {
  if (!QPrinterInfo::availablePrinterNames().contains(Name)) {
    throw PrinterError::NotAvailable();
  }
}

void QtPrinter::CheckNotPrinting() const {
  if (Printing()) {
    throw PrinterError::Printing();
  }
}

// The index into the list the caller was given, so that it names the entry
// the caller shows; it also spares the print service a second query.
int QtPrinter::PrinterIndex() {
  const QString& name = CurrentPrinter();
  const QStringList& names = listed_.isEmpty() ? QPrinterInfo::availablePrinterNames() : listed_;
  const int index = int(names.indexOf(name));
  if (index < 0) {
    throw PrinterError::NotAvailable();
  }
  return index;
}

void QtPrinter::SetPrinterIndex(int Index) {
  CheckNotPrinting();
  if (Index == -1) {
    current_.clear();
    CurrentPrinter();
    return;
  }
  const QStringList names = QPrinterInfo::availablePrinterNames();
  if (Index < 0 || Index >= names.size()) {
    throw PrinterError::NotAvailable();
  }
  current_ = names[Index];
}

std::vector<std::string> QtPrinter::Fonts() {
  CurrentPrinter();
  return InstalledFontFamilies();
}

void QtPrinter::SetTitle(const std::string& Title) {
  title_ = QString::fromUtf8(Title);
  // Cut by characters, not bytes, so that no character is split.
  const std::u32string characters = title_.toStdU32String();
  if (characters.size() > kTitleLength) {
    title_ = QString::fromStdU32String(characters.substr(0, kTitleLength));
  }
}

void QtPrinter::SetLandscape() {
  CheckNotPrinting();
  CheckAvailable(CurrentPrinter());
  landscape_ = true;
}

QtPrinter::Page QtPrinter::SetUpPage() {
  Page page;
  page.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  page.geometry = SetUpCupsPage(*page.printer, CurrentPrinter(), landscape_, title_);
  return page;
}

void QtPrinter::BeginDoc() {
  CheckNotPrinting();
  auto job = std::make_unique<Job>();
  job->page = SetUpPage();
  job->printerName = current_;
  job->title = title_;
  job->file.setFileTemplate(QDir::tempPath() + QStringLiteral("/velkori-XXXXXX.prn"));
  // A name without ".pdf" keeps the printer's own engine and page layout, and
  // keeps Qt from sending the page to the print service itself.
  if (!job->file.open()) {
    throw PrinterError::NotAvailable();
  }
  job->page.printer->setOutputFileName(job->file.fileName());
  job->device = std::make_unique<PagedDevicePrinter>(*job->page.printer, job->page.geometry,
                                                     canvas_, ToStdString(current_));
  job->device->BeginDoc();
  job_ = std::move(job);
}

TCanvas& QtPrinter::Canvas() {
  return canvas_;
}

void QtPrinter::SetLometric() {
  if (!Printing()) {
    throw std::logic_error("SetLometric outside a print job");
  }
  job_->device->SetLometric();
}

int QtPrinter::VertSize() {
  const QRectF printable =
      Printing() ? job_->page.geometry.Printable : SetUpPage().geometry.Printable;
  return WholeMillimetres(printable.height());
}

int QtPrinter::HorzSize() {
  const QRectF printable =
      Printing() ? job_->page.geometry.Printable : SetUpPage().geometry.Printable;
  return WholeMillimetres(printable.width());
}

int QtPrinter::LogPixelsY() {
  return Printing() ? job_->page.geometry.Dpi : SetUpPage().geometry.Dpi;
}

bool QtPrinter::FinishPage(Job& Finished) {
  try {
    Finished.device->EndDoc();
  } catch (const PrinterError&) {
    return false;
  }
  return Finished.page.printer->printerState() != QPrinter::Error;
}

void QtPrinter::NewPage() {
  if (!Printing()) {
    throw std::logic_error("NewPage without a print job");
  }
  job_->device->NewPage();
}

void QtPrinter::EndDoc() {
  if (!Printing()) {
    throw std::logic_error("EndDoc without a print job");
  }
  const std::unique_ptr<Job> job = std::move(job_);
  // A page that could not be written completely is not sent at all.
  if (!FinishPage(*job)) {
    throw PrinterError::NotAvailable();
  }
  Submit(job->printerName, job->file.fileName(), job->title, job->page.printer->pageLayout());
}

void QtPrinter::Abort() {
  if (!Printing()) {
    return;
  }
  // The file goes with the job; nothing reached the print service.
  const std::unique_ptr<Job> job = std::move(job_);
  FinishPage(*job);
}

} // namespace velkori
