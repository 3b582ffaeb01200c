/*
 * Collects a PDF in memory and writes it to the named file only when the job ends. BeginDoc builds
 * a Job in which a PagedDevicePrinter paints with the shared canvas onto a QPdfWriter that writes
 * into a byte buffer; SetLometric and NewPage forward to that device. Paper size, orientation and
 * printer index are refused while a job is open. EndDoc hands the bytes to WriteFileAtomically,
 * and Abort drops them.
 */
#include "platform/PdfFilePrinter.h"

#include "core/Errors.h"
#include "core/SaveFile.h"
#include "core/Version.h"
#include "platform/FontFamilies.h"
#include "platform/PageGeometry.h"
#include "platform/PagedDevicePrinter.h"

#include <QBuffer>
#include <QPdfWriter>

#include <stdexcept>

namespace velkori {

namespace {

const char* const kName = "PDF-Datei";
const QString kCreator = QStringLiteral("Velkori ") + QLatin1String(kVersion);
// The title is as tall as on a 300-dpi printer; lines stay vectors anyway.
constexpr int kDotsPerInch = 300;
constexpr int kA4ShortMm = 210;
constexpr int kA4LongMm = 297;

} // namespace

// One open job: the PDF grows in a buffer and reaches the file only at EndDoc.
struct PdfFilePrinter::Job {
  // Members are built in declaration order: the bytes before the buffer that writes into them, the
  // buffer before the writer that writes into it; destruction runs in reverse.
  explicit Job(std::string Target) : target(std::move(Target)), buffer(&bytes), writer(&buffer) {}

  std::string target;
  QByteArray bytes;
  QBuffer buffer;
  QPdfWriter writer;
  // Declared last, so the device and its painter are destroyed before the writer.
  std::unique_ptr<PagedDevicePrinter> device;
};

PdfFilePrinter::PdfFilePrinter(int MarginMm) : margin_(MarginMm) {}

PdfFilePrinter::~PdfFilePrinter() {
  Abort();
}

std::vector<std::string> PdfFilePrinter::Printers() {
  return {kName};
}

int PdfFilePrinter::PrinterIndex() {
  return 0;
}

void PdfFilePrinter::SetPrinterIndex(int Index) {
  CheckNotPrinting();
  // Both -1, the default, and 0 name the single entry.
  if (Index != 0 && Index != -1) {
    throw PrinterError::NotAvailable();
  }
}

std::vector<std::string> PdfFilePrinter::Fonts() {
  return InstalledFontFamilies();
}

void PdfFilePrinter::SetTitle(const std::string& Title) {
  title_ = Title;
}

void PdfFilePrinter::SetPaperSize(std::optional<TPaperSize> Paper) {
  CheckNotPrinting();
  paper_ = Paper;
}

void PdfFilePrinter::SetLandscape() {
  CheckNotPrinting();
  landscape_ = true;
}

void PdfFilePrinter::CheckNotPrinting() const {
  if (Printing()) {
    throw PrinterError::Printing();
  }
}

PdfFilePrinter::Job& PdfFilePrinter::OpenJob() const {
  if (!Printing()) {
    throw std::logic_error("the PDF file has no open job");
  }
  return *job_;
}

void PdfFilePrinter::BeginDoc() {
  CheckNotPrinting();
  if (fileName_.empty()) {
    throw std::logic_error("the PDF file has no name");
  }
  // The job becomes job_ only after the device has begun, so a throw leaves Printing() false and
  // the half-made job is freed.
  auto job = std::make_unique<Job>(fileName_);
  job->buffer.open(QIODevice::WriteOnly);
  QPdfWriter& writer = job->writer;
  const TPageGeometry geometry =
      paper_ ? SetUpPdfPage(writer, *paper_) : SetUpPdfPage(writer, landscape_, margin_);
  writer.setTitle(QString::fromUtf8(title_));
  writer.setCreator(kCreator);
  job->device = std::make_unique<PagedDevicePrinter>(writer, geometry, canvas_, kName);
  job->device->BeginDoc();
  job_ = std::move(job);
}

TCanvas& PdfFilePrinter::Canvas() {
  return canvas_;
}

void PdfFilePrinter::SetLometric() {
  OpenJob().device->SetLometric();
}

int PdfFilePrinter::VertSize() {
  if (paper_) {
    return WholeMillimetres(paper_->HeightMm);
  }
  // Worked out from the settings, so it answers without a job: portrait with a 10 mm margin gives
  // 297 - 20 = 277.
  return (landscape_ ? kA4ShortMm : kA4LongMm) - 2 * margin_;
}

int PdfFilePrinter::HorzSize() {
  if (paper_) {
    return WholeMillimetres(paper_->WidthMm);
  }
  return (landscape_ ? kA4LongMm : kA4ShortMm) - 2 * margin_;
}

int PdfFilePrinter::LogPixelsY() {
  return kDotsPerInch;
}

void PdfFilePrinter::NewPage() {
  OpenJob().device->NewPage();
}

void PdfFilePrinter::EndDoc() {
  OpenJob();
  // Taken out of job_ first, so Printing() is false even if ending the pages or writing the file
  // throws.
  const std::unique_ptr<Job> job = std::move(job_);
  job->device->EndDoc();
  job->buffer.close();
  WriteFileAtomically(job->target, std::string_view(job->bytes.constData(), job->bytes.size()));
}

void PdfFilePrinter::Abort() {
  if (!Printing()) {
    return;
  }
  // The pages go with the buffer; no file was touched.
  const std::unique_ptr<Job> job = std::move(job_);
  job->device->Abort();
}

} // namespace velkori
