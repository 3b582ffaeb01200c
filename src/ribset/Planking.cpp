/*
 * Reads, writes and checks where a side is planked. ParseStretches splits each list item at its
 * dash and lets ParseEnd turn each half into a spar number or a percentage. StretchesText writes
 * them back the same way through EndText. CheckStretches uses SparNamed to test every end against
 * the set's spars and that side of the rib.
 */
#include "ribset/Planking.h"

#include "core/AsciiCase.h"
#include "core/NumberText.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSetFile.h"
#include "ribset/RibSetKeys.h"

namespace velkori::ribset {
namespace {

StretchEnd ParseEnd(const Reader& in, const std::string& section, const std::string& key,
                    const std::string& text) {
  const std::string where = in.Where(section, key);
  StretchEnd end;
  // Longer than four characters, so the digits are never empty and front() has a character. The
  // match is case-blind: "holm3" gives spar 3, while "Holm" alone falls through to ToNumber. No
  // leading zero keeps spar 0 meaning a percentage, and six digits at most keep stoi in range.
  if (text.size() > 4 && SameIgnoringCase(text.substr(0, 4), "holm")) {
    const std::string digits = text.substr(4);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6 ||
        digits.front() == '0')
      throw RibSetError(where + ": „" + text + "“ ist weder eine Zahl noch ein Holm.");
    end.spar = std::stoi(digits);
    return end;
  }
  end.percent = in.ToNumber(section, key, text);
  return end;
}

std::string EndText(const StretchEnd& end) {
  return end.spar > 0 ? "Holm" + std::to_string(end.spar) : FileNumber(end.percent);
}

} // namespace

std::vector<Stretch> ParseStretches(const Reader& in, const std::string& section,
                                    const std::string& key, const std::string& text) {
  const std::string where = in.Where(section, key);
  std::vector<Stretch> stretches;
  for (const std::string& token : ListItems(text)) {
    // The dash after the first character: a leading one is a minus sign.
    const std::size_t dash = token.find('-', 1);
    // "-5-Holm1" splits at index 2. "5-" with nothing after its dash, or "-5" with no second dash,
    // is refused.
    if (dash == std::string::npos || dash + 1 == token.size())
      throw RibSetError(where + ": „" + token + "“ ist kein Bereich wie „0-Holm1“.");
    stretches.push_back({ParseEnd(in, section, key, token.substr(0, dash)),
                         ParseEnd(in, section, key, token.substr(dash + 1))});
  }
  return stretches;
}

std::string StretchesText(const std::vector<Stretch>& stretches) {
  std::string text;
  for (const Stretch& s : stretches)
    text += (text.empty() ? "" : " ") + EndText(s.from) + "-" + EndText(s.to);
  return text;
}

// The first spar whose SparNumber matches wins.
const Spar* SparNamed(const std::vector<Spar>& spars, int number) {
  for (std::size_t i = 0; i < spars.size(); ++i)
    if (SparNumber(spars[i], i) == number)
      return &spars[i];
  return nullptr;
}

void CheckStretches(const std::vector<Stretch>& stretches, bool top, const std::vector<Spar>& spars,
                    const std::string& where) {
  for (const Stretch& s : stretches) {
    for (const StretchEnd& end : {s.from, s.to}) {
      if (end.spar == 0) {
        // Written negated so that NaN fails as well.
        if (!(end.percent >= 0 && end.percent <= 100))
          throw RibSetError(where + ": " + GermanNumber(end.percent, 6) +
                            " % liegt nicht zwischen 0 und 100 %.");
        continue;
      }
      const Spar* spar = SparNamed(spars, end.spar);
      if (spar == nullptr)
        throw RibSetError(where + ": Holm " + std::to_string(end.spar) + " gibt es nicht.");
      if (spar->top != top)
        throw RibSetError(where + ": Holm " + std::to_string(end.spar) + " liegt " +
                          (spar->top ? "oben" : "unten") + ", nicht auf dieser Seite.");
    }
    // Order is checked here only between two percentages, because a spar's wall moves from rib to
    // rib; BandsOfSide checks that per rib.
    if (s.from.spar == 0 && s.to.spar == 0 && !(s.to.percent > s.from.percent))
      throw RibSetError(where + ": der Bereich " + EndText(s.from) + "-" + EndText(s.to) +
                        " endet nicht hinter seinem Anfang.");
  }
}

} // namespace velkori::ribset
