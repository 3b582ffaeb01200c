#include "vector/HeadlessExport.h"

#include "core/AsciiCase.h"
#include "core/Errors.h"
#include "ribset/RibSet.h"
#include "vector/RibDrawing.h"
#include "vector/RibPages.h"
#include "vector/SheetPages.h"

#include <filesystem>

namespace velkori::vec {
namespace {

// Returns what to tell: the sheets used when the set is nested, else nothing.
std::vector<std::string> ExportPdf(const ribset::RibSet& set, const std::string& output,
                                   const std::string& ribSetPath, const HeadlessPdf& pdf) {
  if (!pdf.target)
    throw AppError(output + ": PDF-Ausgabe ist hier nicht möglich; möglich sind .svg und .dxf.");
  const std::string title = std::filesystem::path(ribSetPath).filename().string();
  try {
    const ribset::LaserSettings& laser = set.design.laser;
    if (laser.Nests()) {
      const ExportLayout layout = LayOutForExport(set);
      pdf.target(output, SheetPaper(laser), [&](TPrinter& printer) {
        PrintSheetPages(printer, layout.drawings, laser.sheetHeight, title);
      });
      return SummaryLines(layout.summary, laser);
    }
    pdf.target(output, std::nullopt, [&](TPrinter& printer) {
      TPrintJobOptions options;
      options.Texts = pdf.texts;
      PrintRibSet(printer, set.ribs, title, options);
    });
    return {};
  } catch (const InOutError& error) {
    throw InOutError(error.Code(), output + ": " + error.what()); // say which file
  }
}

} // namespace

bool IsPdfName(const std::string& fileName) {
  const std::string_view name(fileName);
  return name.size() > 4 && SameIgnoringCase(name.substr(name.size() - 4), ".pdf");
}

int RunHeadlessExport(const std::string& output, const std::string& ribSetPath,
                      std::ostream& errors, const HeadlessPdf& pdf) {
  try {
    // The warnings first: an unknown name may be why the set is refused.
    std::vector<std::string> warnings;
    const ribset::RibSetDesign design = ribset::ReadRibSetFile(ribSetPath, &warnings);
    for (const std::string& warning : warnings)
      errors << "velkori: " << warning << '\n';
    const ribset::RibSet set = ribset::BuildRibSet(design, ribSetPath);
    const std::vector<std::string> lines =
        IsPdfName(output) ? ExportPdf(set, output, ribSetPath, pdf)
                          : SummaryLines(ExportRibSet(set, output), set.design.laser);
    for (const std::string& line : lines)
      errors << "velkori: " << line << '\n';
    return 0;
  } catch (const AppError& error) {
    errors << "velkori: " << error.what() << '\n';
  } catch (const std::bad_alloc&) {
    errors << "velkori: Zu wenig Arbeitsspeicher\n";
  }
  return 1;
}

} // namespace velkori::vec
