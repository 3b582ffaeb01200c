#include "platform/QtPrinter.h"

#include "core/Errors.h"
#include "platform/FontFamilies.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace velkori {

namespace {

// The toolkit hands at most this many characters of the title to the print service.
constexpr std::size_t kTitleLength = 31;

std::string ToStdString(const QString& Text) {
  return Text.toUtf8().toStdString();
}

// A CUPS destination by Qt's name for it, "queue" or "queue/instance".
class CupsDest {
public:
  explicit CupsDest(const QString& Name) {
    const QByteArray queue = Name.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = Name.section(u'/', 1).toUtf8();
    dest_ = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                             instance.isEmpty() ? nullptr : instance.constData());
  }
  ~CupsDest() {
    if (dest_ != nullptr) {
      cupsFreeDests(1, dest_);
    }
  }
  CupsDest(const CupsDest&) = delete;
  CupsDest& operator=(const CupsDest&) = delete;

  cups_dest_t* Get() const { return dest_; }

private:
  cups_dest_t* dest_ = nullptr;
};

// What Qt does not tell about a printer, from the print service itself.
struct DeviceFacts {
  // The resolution it is set to print at (its IPP default), 0 when unknown;
  // Qt's high-resolution PDF stream always claims 1200 dpi.
  int Dpi = 0;
  // The margins it cannot reach on the sheet of the given size, in
  // millimetres, as the sheet is fed (portrait); Qt rounds them to points,
  // and in landscape it does not turn them with the page.
  std::optional<QMarginsF> Margins;
};

int DefaultResolution(cups_dest_t* Dest, cups_dinfo_t* Info) {
  ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, Dest, Info, "printer-resolution");
  if (attr == nullptr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION) {
    return 0;
  }
  int yres = 0;
  ipp_res_t units = IPP_RES_PER_INCH;
  ippGetResolution(attr, 0, &yres, &units);
  return units == IPP_RES_PER_CM ? int(std::lround(yres * 2.54)) : yres;
}

std::optional<QMarginsF> SheetMargins(cups_dest_t* Dest, cups_dinfo_t* Info,
                                      const QPageSize& Size) {
  const QSizeF mm = Size.size(QPageSize::Millimeter);
  cups_size_t media{};
  // CUPS measures in hundredths of a millimetre.
  if (!cupsGetDestMediaBySize(CUPS_HTTP_DEFAULT, Dest, Info, int(std::lround(mm.width() * 100)),
                              int(std::lround(mm.height() * 100)), CUPS_MEDIA_FLAGS_DEFAULT,
                              &media)) {
    return std::nullopt;
  }
  return QMarginsF(media.left, media.top, media.right, media.bottom) / 100.0;
}

DeviceFacts QueryDevice(const QString& Name, const QPageSize& Size) {
  const CupsDest dest(Name);
  if (dest.Get() == nullptr) {
    return {};
  }
  cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.Get());
  if (info == nullptr) {
    return {};
  }
  const DeviceFacts facts{DefaultResolution(dest.Get(), info),
                          SheetMargins(dest.Get(), info, Size)};
  cupsFreeDestInfo(info);
  return facts;
}

// The printable area of the page as it is printed, in millimetres from the
// page's top-left corner. A landscape page is turned a quarter anticlockwise
// on the sheet (the IPP rule), so its top lies along the sheet's left edge.
QRectF PrintableArea(const QPageLayout& Layout, const QMarginsF& Portrait) {
  const QRectF page = Layout.fullRect(QPageLayout::Millimeter);
  const QMarginsF margins =
      Layout.orientation() == QPageLayout::Landscape
          ? QMarginsF(Portrait.bottom(), Portrait.left(), Portrait.top(), Portrait.right())
          : Portrait;
  return page.marginsRemoved(margins);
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
  QRectF printable; // millimetres from the page's top-left corner
  int dpi = 0;
};

// One open job: the page is written to a file of our own and handed to the
// print service only by EndDoc, so that an aborted job never reaches it (Qt's
// own abort cannot stop its CUPS engine from sending the page).
struct QtPrinter::Job {
  Page page;
  QString printerName;
  QString title; // as it was when the job began
  QTemporaryFile file;
  QPainter painter;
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
  const QString& name = CurrentPrinter();
  CheckAvailable(name);
  Page page;
  page.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrinter& printer = *page.printer;
  printer.setPrinterName(name);
  if (!printer.isValid() || printer.printerName() != name) {
    throw PrinterError::NotAvailable();
  }
  QPageLayout portrait = printer.pageLayout();
  portrait.setUnits(QPageLayout::Millimeter);
  const DeviceFacts facts = QueryDevice(name, portrait.pageSize());
  if (facts.Dpi > 0) {
    printer.setResolution(facts.Dpi);
  }
  page.dpi = printer.resolution();
  // The canvas places its origin itself, at the corner the device can reach.
  const QMarginsF portraitMargins = facts.Margins.value_or(portrait.minimumMargins());
  printer.setFullPage(true);
  printer.setDocName(title_);
  printer.setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
  page.printable = PrintableArea(printer.pageLayout(), portraitMargins);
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
  if (!job->painter.begin(job->page.printer.get())) {
    throw PrinterError::NotAvailable();
  }
  // Device units start at the printable area's corner, as on a printer's device context.
  const double pixelsPerMm = job->page.dpi / 25.4;
  job->painter.translate(job->page.printable.topLeft() * pixelsPerMm);
  // Nothing lands beyond the printable area, as on the device itself: a sheet
  // cut into pages draws each element whole on every page it touches.
  job->painter.setClipRect(QRectF(QPointF(0, 0), job->page.printable.size() * pixelsPerMm));
  canvas_.Attach(&job->painter, job->page.dpi);
  job_ = std::move(job);
}

TCanvas& QtPrinter::Canvas() {
  return canvas_;
}

void QtPrinter::SetLometric() {
  if (!Printing()) {
    throw std::logic_error("SetLometric outside a print job");
  }
  canvas_.SetLometric(job_->page.dpi, job_->page.dpi);
}

int QtPrinter::VertSize() {
  const QRectF printable = Printing() ? job_->page.printable : SetUpPage().printable;
  // Whole millimetres; the epsilon keeps 210 from becoming 209.99999.
  return int(std::floor(printable.height() + 1e-6));
}

int QtPrinter::HorzSize() {
  const QRectF printable = Printing() ? job_->page.printable : SetUpPage().printable;
  return int(std::floor(printable.width() + 1e-6));
}

int QtPrinter::LogPixelsY() {
  return Printing() ? job_->page.dpi : SetUpPage().dpi;
}

bool QtPrinter::FinishPage(Job& Finished) {
  canvas_.Attach(nullptr, 0);
  return Finished.painter.end() && Finished.page.printer->printerState() != QPrinter::Error;
}

void QtPrinter::NewPage() {
  if (!Printing()) {
    throw std::logic_error("NewPage without a print job");
  }
  if (!job_->page.printer->newPage()) {
    throw PrinterError::NotAvailable();
  }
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
