#include "dxf/DxfExport.h"

#include "core/Checked.h"
#include "core/SaveFile.h"
#include "core/TextFile.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr long double kUnitsPerChord = 100.0L;

void AddLines(std::vector<std::string>& lines, std::initializer_list<const char*> texts) {
  lines.insert(lines.end(), texts.begin(), texts.end());
}

std::string Scaled(velkori::Real48 value) {
  return FormatDxfNumber(static_cast<long double>(value) * kUnitsPerChord);
}

// One LINE entity on layer "0" from point i to point i + 1, in the plane z = 0.
void AddSegment(std::vector<std::string>& lines, const TProfil& P, int i) {
  // A record whose Count exceeds the arrays must not be read past them.
  velkori::CheckIndex(i + 1, kMaxPoints);
  AddLines(lines, {"0", "LINE", "8", "0", "10"});
  lines.push_back(Scaled(P.X[i]));
  lines.emplace_back("20");
  lines.push_back(Scaled(P.Y[i]));
  AddLines(lines, {"30", "0.0", "11"});
  lines.push_back(Scaled(P.X[i + 1]));
  lines.emplace_back("21");
  lines.push_back(Scaled(P.Y[i + 1]));
  AddLines(lines, {"31", "0.0"});
}

} // namespace

std::string DxfText(const TProfil& P) {
  std::vector<std::string> lines;
  AddLines(lines, {"0", "SECTION", "2", "ENTITIES"});
  for (int i = 0; i + 1 < P.Count; ++i) {
    AddSegment(lines, P, i);
  }
  AddLines(lines, {"0", "ENDSEC", "0", "EOF"});
  return velkori::JoinLinesCrLf(lines);
}

void WriteDxf(const std::string& FileName, const TProfil& P) {
  // Built whole before the file is touched, so an error in the data leaves
  // nothing behind, and written atomically, so a failed write leaves the
  // previous drawing as it was.
  velkori::WriteFileAtomically(FileName, DxfText(P));
}
