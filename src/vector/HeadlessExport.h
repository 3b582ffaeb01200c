#pragma once
// velkori --export OUTPUT FILE.vrs and velkori --plan OUTPUT FILE.vrs: the
// rib set, or its building plan, written without a window.
#include "vector/RibSetExport.h"

#include <ostream>
#include <string>

namespace velkori::vec {

// Reads the rib set and writes output by its type (see ExportRibSet),
// telling the profiles' warnings, the sheets used and the notes on errors.
// Returns 0, or 1 after the German message on errors, having written
// nothing. The program gives a PDF target that needs no display.
int RunHeadlessExport(const std::string& output, const std::string& ribSetPath,
                      std::ostream& errors, const PdfOutput& pdf = {});

// The same for the set's building plan (see ExportPlan).
int RunHeadlessPlan(const std::string& output, const std::string& ribSetPath, std::ostream& errors,
                    const PdfOutput& pdf = {});

} // namespace velkori::vec
