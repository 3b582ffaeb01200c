#include "platform/PdfFilePrinter.h"

#include "core/Errors.h"
#include "core/SaveFile.h"
#include "core/Version.h"
#include "platform/FontFamilies.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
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
  explicit Job(std::string Target) : target(std::move(Target)), buffer(&bytes), writer(&buffer) {}

  std::string target;
  QByteArray bytes;
  QBuffer buffer;
  QPdfWriter writer;
  QPainter painter;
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
  const std::optional<std::string> target = chooser_ ? chooser_() : std::nullopt;
  if (!target) {
    throw AbortError();
  }
  auto job = std::make_unique<Job>(*target);
  job->buffer.open(QIODevice::WriteOnly);
  QPdfWriter& writer = job->writer;
  writer.setResolution(kDotsPerInch);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                   landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0)));
  writer.setTitle(QString::fromUtf8(title_));
  writer.setCreator(kCreator);
  if (!job->painter.begin(&writer)) {
    throw PrinterError::NotAvailable();
  }
  // The painter's origin is the printable area's corner, placed exactly (the
  // writer's own margins would round it to whole dots); nothing lands beyond it.
  const double margin = margin_ * kDotsPerInch / 25.4;
  job->painter.translate(margin, margin);
  job->painter.setClipRect(QRectF(0, 0, writer.width() - 2 * margin, writer.height() - 2 * margin));
  canvas_.Attach(&job->painter, kDotsPerInch);
  job_ = std::move(job);
}

TCanvas& PdfFilePrinter::Canvas() {
  return canvas_;
}

void PdfFilePrinter::SetLometric() {
  OpenJob();
  canvas_.SetLometric(kDotsPerInch, kDotsPerInch);
}

int PdfFilePrinter::VertSize() {
  return (landscape_ ? kA4ShortMm : kA4LongMm) - 2 * margin_;
}

int PdfFilePrinter::HorzSize() {
  return (landscape_ ? kA4LongMm : kA4ShortMm) - 2 * margin_;
}

int PdfFilePrinter::LogPixelsY() {
  return kDotsPerInch;
}

void PdfFilePrinter::NewPage() {
  if (!OpenJob().writer.newPage()) {
    throw PrinterError::NotAvailable();
  }
}

void PdfFilePrinter::EndDoc() {
  OpenJob();
  const std::unique_ptr<Job> job = std::move(job_);
  canvas_.Attach(nullptr, 0);
  if (!job->painter.end()) {
    throw PrinterError::NotAvailable();
  }
  job->buffer.close();
  WriteFileAtomically(job->target, std::string_view(job->bytes.constData(), job->bytes.size()));
}

void PdfFilePrinter::Abort() {
  if (!Printing()) {
    return;
  }
  // The pages go with the buffer; no file was touched.
  const std::unique_ptr<Job> job = std::move(job_);
  canvas_.Attach(nullptr, 0);
  job->painter.end();
}

} // namespace velkori
