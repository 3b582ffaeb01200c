#pragma once
// velkori --export OUTPUT FILE.vrs: the rib set written without a window.
#include <ostream>
#include <string>

namespace velkori::vec {

// Reads the rib set and writes output (SVG or DXF by its extension; one
// file a sheet when the set names a sheet size), telling the sheets used
// and ribs with fewer lightening holes on errors. Returns 0, or 1 after the
// German message on errors, having written nothing.
int RunHeadlessExport(const std::string& output, const std::string& ribSetPath,
                      std::ostream& errors);

} // namespace velkori::vec
