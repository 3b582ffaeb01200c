/*
 * NameWarnings walks every section the Reader holds and sorts each into a malformed numbered name,
 * an unknown section, or a known one whose keys are checked against the table Known. Names are
 * compared after IniName folding, and an unknown name is offered the closest known one by edit
 * distance when it is near enough. SparSections and ControlSurfaceSections pick out [HolmN] and
 * [RuderN] through the same number test, so a section warned about as malformed is not among them.
 */
#include "ribset/RibSetNames.h"

#include "core/Encoding.h"

#include <algorithm>
#include <optional>

namespace velkori::ribset {
namespace {

struct KnownSection {
  const char* name;
  std::vector<const char*> keys;
};

const std::vector<KnownSection>& Known() {
  // Function-local static, built once on first use.
  static const std::vector<KnownSection> known{
      {"Rippensatz",
       {"Wurzelprofil",   "Randprofil",      "Wurzeltiefe",  "Randtiefe",     "Spannweite",
        "Rippen",         "Stationen",       "Pfeilung",     "Schraenkung",   "Drehpunkt",
        "BeplankungOben", "BeplankungUnten", "BeplanktOben", "BeplanktUnten", "AufleimerOben",
        "AufleimerUnten", "Anzahl",          "Grundriss",    "GeradeLinie",   "Tiefen",
        "Nasenlinie",     "Rippendicke"}},
      {"Holm", {"Seite", "Breite", "Tiefe", "AbstandWurzel", "AbstandRand"}},
      {"Nasenleiste", {"Breite"}},
      {"Endleiste", {"Breite", "Mindestdicke"}},
      {"Helling", {"Seite", "Abstand", "Positionen", "Breite", "Hals"}},
      {"Ruder", {"Von", "Bis", "TiefeAnfang", "TiefeEnde", "Spalt", "Hilfsholm", "Ruderleiste"}},
      {"Laser", {"Schnittbreite", "Tafelbreite", "Tafelhoehe", "Abstand", "Drehen"}},
      {"Erleichterung", {"Anzahl", "Steg"}},
      {"Bauplan", {"Haelfte"}},
  };
  return known;
}

// Caps the digits at six, so NumberOf hands std::stoi no number above 999999.
constexpr std::size_t kMostSparDigits = 6;
// Sections that come numbered from 1: [Holm1], [Ruder2].
const char* const kNumbered[] = {"Holm", "Ruder"};
// A file of nothing but unknown names is named in a few lines, not thousands.
constexpr std::size_t kMostWarnings = 20;

// The N of [PrefixN]; nothing for a name that is not one of them.
std::optional<int> NumberOf(const std::string& name, const std::string& prefix) {
  const std::string folded = IniName(name);
  const std::string start = IniName(prefix);
  // rfind(start, 0) == 0 tests for the prefix. "Holm12" gives 12; "Holm0" (leading zero), "Holm 1"
  // (a blank) and a bare "Holm" (no digits) give nothing.
  const std::string digits = folded.rfind(start, 0) == 0 ? folded.substr(start.size()) : "";
  if (digits.empty() || digits.size() > kMostSparDigits || digits.front() == '0' ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(digits);
}

// The prefix of a numbered section whose name starts like one but has no
// number ([Holm 1], [Ruder0]); empty otherwise.
std::string LooksNumbered(const std::string& name) {
  for (const char* prefix : kNumbered)
    if (IniName(name).rfind(IniName(prefix), 0) == 0 && !NumberOf(name, prefix))
      return prefix;
  return "";
}

std::vector<std::pair<int, std::string>> Numbered(const Reader& in, const std::string& prefix) {
  std::vector<std::pair<int, std::string>> numbered;
  for (const TIniSection& section : in.All())
    if (const auto number = NumberOf(section.Name, prefix))
      numbered.emplace_back(*number, section.Name);
  // Pairs sort by number first, so [Holm3] comes before [Holm10] whatever their order in the file.
  std::sort(numbered.begin(), numbered.end());
  return numbered;
}

// Levenshtein distance kept in one row: diagonal carries the previous row's value at j-1 before it
// is overwritten; "abc" and "abd" give 1.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j)
    row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1] ? 1 : 0)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The known name closest to a typed one, if one is close enough to be meant:
// a typo or two, never a third of the name.
std::optional<std::string> Closest(const std::string& typed,
                                   const std::vector<const char*>& names) {
  const std::string folded = IniName(typed);
  std::optional<std::string> best;
  // The bar is strict: a name folded to 10 characters accepts distances up to 2 (min(3, 4)), one
  // of 4 characters only up to 1 (min(3, 2)). On a tie the earlier known name stays.
  std::size_t bestDistance = std::min<std::size_t>(3, folded.size() / 3 + 1);
  for (const char* name : names) {
    const std::size_t distance = EditDistance(folded, IniName(name));
    if (distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

std::string Unknown(const std::string& what, const std::string& typed,
                    const std::optional<std::string>& meant) {
  // what carries the article's ending: "r Abschnitt" makes "Unbekannter Abschnitt".
  return "Unbekannte" + what + " „" + DisplayText(typed) + "“" +
         (meant ? " – gemeint: „" + *meant + "“?" : ".");
}

const KnownSection* KnownFor(const std::string& section) {
  const std::string folded = IniName(section);
  for (const KnownSection& known : Known())
    if (IniName(known.name) == folded || NumberOf(section, known.name))
      return &known;
  return nullptr;
}

std::vector<const char*> SectionNames() {
  std::vector<const char*> names;
  for (const KnownSection& known : Known())
    names.push_back(std::string(known.name) == "Holm"    ? "Holm1"
                    : std::string(known.name) == "Ruder" ? "Ruder1"
                                                         : known.name);
  return names;
}

} // namespace

std::vector<std::pair<int, std::string>> SparSections(const Reader& in) {
  return Numbered(in, "Holm");
}

std::vector<std::pair<int, std::string>> ControlSurfaceSections(const Reader& in) {
  return Numbered(in, "Ruder");
}

std::vector<std::string> NameWarnings(const Reader& in) {
  std::vector<std::string> warnings;
  const std::string file = in.FileName() + ": ";
  for (const TIniSection& section : in.All()) {
    const std::string where = "[" + DisplayText(section.Name) + "] ";
    // Checked before KnownFor, so [Holm 1] gets the message on how spars are named instead of an
    // unknown-section warning.
    const std::string numbered = LooksNumbered(section.Name);
    if (numbered == "Holm") {
      warnings.push_back(file + where +
                         "ist kein Holm: Holme heißen [Holm1], [Holm2] … (ohne Leerzeichen, "
                         "ab 1); der Abschnitt wird übergangen.");
      continue;
    }
    if (numbered == "Ruder") {
      warnings.push_back(file + where +
                         "ist kein Ruder: Ruder heißen [Ruder1], [Ruder2] … (ohne Leerzeichen, "
                         "ab 1); der Abschnitt wird übergangen.");
      continue;
    }
    const KnownSection* known = KnownFor(section.Name);
    if (known == nullptr) {
      warnings.push_back(
          file + Unknown("r Abschnitt", section.Name, Closest(section.Name, SectionNames())));
      continue;
    }
    for (const TIniEntry& entry : section.Entries) {
      const std::string folded = IniName(entry.Key);
      const bool isKnown = std::any_of(known->keys.begin(), known->keys.end(),
                                       [&](const char* key) { return IniName(key) == folded; });
      if (!isKnown)
        warnings.push_back(file + where +
                           Unknown("r Schlüssel", entry.Key, Closest(entry.Key, known->keys)));
    }
  }
  // Past 20 warnings the rest are only counted in one last line, so the list holds at most 21.
  if (warnings.size() > kMostWarnings) {
    const std::size_t more = warnings.size() - kMostWarnings;
    warnings.resize(kMostWarnings);
    warnings.push_back(file + "… und " + std::to_string(more) + " weitere unbekannte Namen.");
  }
  return warnings;
}

} // namespace velkori::ribset
