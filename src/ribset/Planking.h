#pragma once
// Where a side is planked ([Rippensatz] BeplanktOben / BeplanktUnten):
// stretches "A-B" along the chord, each end a percentage of the local chord
// or a spar ("Holm1": its rear wall as a stretch's end, its front wall as
// its start). The rest of that side carries cap strips.
#include <optional>
#include <string>
#include <vector>

namespace velkori::ribset {

struct Spar;
class Reader;

struct StretchEnd {
  double percent = 0; // of the local chord, when spar is 0
  int spar = 0;       // N of [HolmN]; 0: a percentage
};

struct Stretch {
  StretchEnd from;
  StretchEnd to;
};

// Missing: the side is planked over the whole chord.
using Stretches = std::optional<std::vector<Stretch>>;

// "0-Holm1 85-100", the value of key in section. Raises RibSetError.
std::vector<Stretch> ParseStretches(const Reader& in, const std::string& section,
                                    const std::string& key, const std::string& text);

// As the file writes it.
std::string StretchesText(const std::vector<Stretch>& stretches);

// What every rib shares: percentages within 0-100 and rising within a
// stretch, spars that exist and lie on this side (top) of the rib. where
// names file and key: "s.vrs: [Rippensatz] BeplanktOben".
void CheckStretches(const std::vector<Stretch>& stretches, bool top, const std::vector<Spar>& spars,
                    const std::string& where);

// The spar of that number in the set, or nullptr.
const Spar* SparNamed(const std::vector<Spar>& spars, int number);

} // namespace velkori::ribset
