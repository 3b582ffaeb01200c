#include "vector/HeadlessExport.h"

#include "core/AsciiCase.h"
#include "core/Errors.h"
#include "ribset/RibSet.h"
#include "vector/RibDrawing.h"

namespace velkori::vec {

int RunHeadlessExport(const std::string& output, const std::string& ribSetPath,
                      std::ostream& errors) {
  try {
    const std::string_view name(output);
    if (name.size() > 4 && SameIgnoringCase(name.substr(name.size() - 4), ".pdf"))
      throw AppError(output + ": PDF-Ausgabe für Rippensätze gibt es noch nicht; möglich sind "
                              ".svg und .dxf.");
    const ribset::RibSet set = ribset::LoadRibSet(ribSetPath);
    for (const std::string& line : SummaryLines(ExportRibSet(set, output), set.design.laser))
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
