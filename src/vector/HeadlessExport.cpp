#include "vector/HeadlessExport.h"

#include "core/Errors.h"
#include "ribset/RibSet.h"
#include "ribset/RibSetFile.h"
#include "vector/PlanExport.h"

#include <filesystem>
#include <functional>
#include <sstream>

namespace velkori::vec {
namespace {

// Reads the set, telling every warning, and hands it and its title to
// write. Returns 0, or 1 after the German message on errors.
int WithRibSet(const std::string& ribSetPath, std::ostream& errors,
               const std::function<void(const ribset::RibSet&, const std::string&)>& write) {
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
    write(set, std::filesystem::path(ribSetPath).filename().string());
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

} // namespace

int RunHeadlessExport(const std::string& output, const std::string& ribSetPath,
                      std::ostream& errors, const PdfOutput& pdf) {
  return WithRibSet(ribSetPath, errors, [&](const ribset::RibSet& set, const std::string& title) {
    const ExportSummary summary = ExportRibSet(set, output, title, pdf);
    for (const std::string& line : SummaryLines(summary, set.design.laser))
      errors << "velkori: " << line << '\n';
  });
}

int RunHeadlessPlan(const std::string& output, const std::string& ribSetPath, std::ostream& errors,
                    const PdfOutput& pdf) {
  return WithRibSet(ribSetPath, errors, [&](const ribset::RibSet& set, const std::string& title) {
    ExportPlan(set, output, title, pdf);
  });
}

} // namespace velkori::vec
