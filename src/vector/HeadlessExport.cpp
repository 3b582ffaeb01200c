#include "vector/HeadlessExport.h"

#include "core/Errors.h"
#include "ribset/RibSet.h"
#include "ribset/RibSetFile.h"

#include <filesystem>
#include <sstream>

namespace velkori::vec {

int RunHeadlessExport(const std::string& output, const std::string& ribSetPath,
                      std::ostream& errors, const PdfOutput& pdf) {
  try {
    // The warnings first: an unknown name may be why the set is refused.
    std::vector<std::string> warnings;
    const ribset::RibSetDesign design = ribset::ReadRibSetFile(ribSetPath, &warnings);
    for (const std::string& warning : warnings)
      errors << "velkori: " << warning << '\n';
    const ribset::RibSet set = ribset::BuildRibSet(design, ribSetPath);
    // Read all the same: told before anything is written.
    for (const std::string& warning : set.profileWarnings)
      errors << "velkori: " << warning << '\n';
    const std::string title = std::filesystem::path(ribSetPath).filename().string();
    const ExportSummary summary = ExportRibSet(set, output, title, pdf);
    for (const std::string& line : SummaryLines(summary, set.design.laser))
      errors << "velkori: " << line << '\n';
    return 0;
  } catch (const AppError& error) {
    // Every failing rib on its own line, each as the program's message.
    std::istringstream lines(error.what());
    for (std::string line; std::getline(lines, line);)
      errors << "velkori: " << line << '\n';
  } catch (const std::bad_alloc&) {
    errors << "velkori: Zu wenig Arbeitsspeicher\n";
  }
  return 1;
}

} // namespace velkori::vec
