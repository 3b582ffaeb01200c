#include "ribset/RibSetFile.h"

#include "core/AsciiCase.h"
#include "core/Errors.h"
#include "core/Numbers.h"
#include "core/SaveFile.h"
#include "core/TextFile.h"
#include "ribset/GermanNumber.h"
#include "ribset/RibSetError.h"

#include <cerrno>
#include <cmath>
#include <map>
#include <optional>

namespace velkori::ribset {
namespace {

const char* const kMain = "Rippensatz";

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A hand-written file may carry comments after a value, as "200   ; chord".
std::string WithoutComment(const std::string& value) {
  for (std::size_t i = 1; i < value.size(); ++i)
    if (value[i] == ';' && (value[i - 1] == ' ' || value[i - 1] == '\t'))
      return Trim(value.substr(0, i));
  return value;
}

struct Caseless {
  bool operator()(const std::string& a, const std::string& b) const {
    return CompareIgnoringCase(a, b) < 0;
  }
};
using Keys = std::map<std::string, std::string, Caseless>;
using Sections = std::map<std::string, Keys, Caseless>;

// The first occurrence of a section or key counts, as the settings file reads.
Sections ParseIni(const std::string& bytes) {
  Sections sections;
  Keys* current = nullptr;
  for (const std::string& raw : SplitLines(bytes)) {
    const std::string line = Trim(raw);
    if (line.empty() || line.front() == ';')
      continue;
    if (line.front() == '[') {
      const std::size_t close = line.find(']');
      const std::string name = Trim(line.substr(1, close == std::string::npos ? 0 : close - 1));
      current = &sections[name];
      continue;
    }
    const std::size_t equals = line.find('=');
    if (current == nullptr || equals == std::string::npos)
      continue;
    current->emplace(Trim(line.substr(0, equals)), WithoutComment(Trim(line.substr(equals + 1))));
  }
  return sections;
}

class Reader {
public:
  Reader(const Sections& sections, std::string fileName)
      : sections_(sections), fileName_(std::move(fileName)) {}

  bool HasSection(const std::string& section) const { return sections_.count(section) > 0; }

  std::optional<std::string> Text(const std::string& section, const std::string& key) const {
    const auto s = sections_.find(section);
    if (s == sections_.end())
      return std::nullopt;
    const auto k = s->second.find(key);
    if (k == s->second.end() || k->second.empty())
      return std::nullopt;
    return k->second;
  }

  double Number(const std::string& section, const std::string& key, double fallback) const {
    const auto text = Text(section, key);
    return text ? ToNumber(section, key, *text) : fallback;
  }

  double Required(const std::string& section, const std::string& key) const {
    const auto text = Text(section, key);
    if (!text)
      throw RibSetError(Where(section, key) + " fehlt.");
    return ToNumber(section, key, *text);
  }

  double ToNumber(const std::string& section, const std::string& key,
                  const std::string& text) const {
    for (char separator : {'.', ','}) {
      try {
        const double value = static_cast<double>(StrToFloat(text, separator));
        if (std::isfinite(value))
          return value;
      } catch (const ConvertError&) {
      }
    }
    throw RibSetError(Where(section, key) + ": „" + text + "“ ist keine Zahl.");
  }

  std::string Where(const std::string& section, const std::string& key) const {
    return fileName_ + ": [" + section + "] " + key;
  }

private:
  const Sections& sections_;
  std::string fileName_;
};

std::vector<double> ParseStations(const Reader& in, const std::string& text) {
  std::vector<double> stations;
  std::string token;
  const auto flush = [&] {
    if (!token.empty())
      stations.push_back(in.ToNumber(kMain, "Stationen", token));
    token.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == ';')
      flush();
    else
      token += c;
  }
  flush();
  return stations;
}

SparSpec ReadSpar(const Reader& in, const std::string& section) {
  SparSpec spar;
  const std::string side = in.Text(section, "Seite").value_or("oben");
  if (SameIgnoringCase(side, "oben"))
    spar.top = true;
  else if (SameIgnoringCase(side, "unten"))
    spar.top = false;
  else
    throw RibSetError(in.Where(section, "Seite") + ": „" + side +
                      "“ ist weder „oben“ noch „unten“.");
  spar.width = in.Required(section, "Breite");
  spar.depth = in.Required(section, "Tiefe");
  spar.atRoot = in.Required(section, "AbstandWurzel");
  spar.atTip = in.Number(section, "AbstandRand", spar.atRoot);
  return spar;
}

[[noreturn]] void Refuse(const std::string& fileName, const std::string& where,
                         const std::string& why) {
  throw RibSetError(fileName + ": " + where + " " + why);
}

void RequirePositive(const std::string& fileName, const std::string& where, double value) {
  if (!(value > 0))
    Refuse(fileName, where, "muss größer als 0 sein (steht: " + GermanNumber(value, 6) + ").");
}

void RequireNotNegative(const std::string& fileName, const std::string& where, double value) {
  if (!(value >= 0))
    Refuse(fileName, where, "darf nicht negativ sein (steht: " + GermanNumber(value, 6) + ").");
}

void RequireWithin(const std::string& fileName, const std::string& where, double value, double low,
                   double high) {
  if (!(value >= low && value <= high))
    Refuse(fileName, where,
           "muss zwischen " + GermanNumber(low, 6) + " und " + GermanNumber(high, 6) +
               " liegen (steht: " + GermanNumber(value, 6) + ").");
}

void CheckStations(const RibSetSpec& spec, const std::string& fileName) {
  const std::string where = "[Rippensatz] Stationen";
  const std::vector<double>& s = spec.stations;
  if (s.size() > static_cast<std::size_t>(kMaxRibs))
    Refuse(fileName, where, "nennt mehr als " + std::to_string(kMaxRibs) + " Rippen.");
  if (s.front() != 0)
    Refuse(fileName, where, "muss mit 0 beginnen (steht: " + GermanNumber(s.front(), 6) + ").");
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!(s[i] > s[i - 1]))
      Refuse(fileName, where,
             "müssen aufsteigen: " + GermanNumber(s[i], 6) + " folgt auf " +
                 GermanNumber(s[i - 1], 6) + ".");
  if (s.size() > 1 && std::abs(s.back() - spec.span) > 1e-9 * std::max(1.0, spec.span))
    Refuse(fileName, where,
           "muss mit der Spannweite " + GermanNumber(spec.span, 6) +
               " enden (steht: " + GermanNumber(s.back(), 6) + ").");
}

} // namespace

void CheckRibSet(const RibSetSpec& spec, const std::string& fileName) {
  if (spec.rootProfile.empty())
    Refuse(fileName, "[Rippensatz] Wurzelprofil", "fehlt.");
  RequirePositive(fileName, "[Rippensatz] Wurzeltiefe", spec.rootChord);
  RequirePositive(fileName, "[Rippensatz] Randtiefe", spec.tipChord);
  RequirePositive(fileName, "[Rippensatz] Spannweite", spec.span);
  if (spec.stations.empty() && (spec.ribCount < 1 || spec.ribCount > kMaxRibs))
    Refuse(fileName, "[Rippensatz] Rippen",
           "muss zwischen 1 und " + std::to_string(kMaxRibs) +
               " liegen (steht: " + std::to_string(spec.ribCount) + ").");
  if (!spec.stations.empty())
    CheckStations(spec, fileName);
  RequireWithin(fileName, "[Rippensatz] Pfeilung", spec.sweep, -10000, 10000);
  RequireWithin(fileName, "[Rippensatz] Schraenkung", spec.washout, -45, 45);
  RequireWithin(fileName, "[Rippensatz] Drehpunkt", spec.pivot, 0, 100);
  RequireNotNegative(fileName, "[Rippensatz] BeplankungOben", spec.plankTop);
  RequireNotNegative(fileName, "[Rippensatz] BeplankungUnten", spec.plankBottom);
  for (std::size_t i = 0; i < spec.spars.size(); ++i) {
    const std::string section = "[Holm" + std::to_string(i + 1) + "] ";
    RequirePositive(fileName, section + "Breite", spec.spars[i].width);
    RequirePositive(fileName, section + "Tiefe", spec.spars[i].depth);
    RequireNotNegative(fileName, section + "AbstandWurzel", spec.spars[i].atRoot);
    RequireNotNegative(fileName, section + "AbstandRand", spec.spars[i].atTip);
  }
  RequireNotNegative(fileName, "[Nasenleiste] Breite", spec.noseStock);
  RequireNotNegative(fileName, "[Endleiste] Breite", spec.tailStock);
}

RibSetSpec ParseRibSet(const std::string& bytes, const std::string& fileName) {
  const Sections sections = ParseIni(bytes);
  const Reader in(sections, fileName);
  if (!in.HasSection(kMain))
    throw RibSetError(fileName + ": der Abschnitt [Rippensatz] fehlt.");
  RibSetSpec spec;
  spec.rootProfile = in.Text(kMain, "Wurzelprofil").value_or("");
  spec.tipProfile = in.Text(kMain, "Randprofil").value_or("");
  spec.rootChord = in.Required(kMain, "Wurzeltiefe");
  spec.tipChord = in.Required(kMain, "Randtiefe");
  spec.span = in.Required(kMain, "Spannweite");
  const auto ribs = in.Text(kMain, "Rippen");
  const auto stations = in.Text(kMain, "Stationen");
  if (ribs && stations)
    throw RibSetError(in.Where(kMain, "Rippen") + " und Stationen schließen einander aus.");
  if (stations) {
    spec.stations = ParseStations(in, *stations);
  } else if (!ribs || !StrToIntChecked(*ribs, spec.ribCount) ||
             ribs->find('$') != std::string::npos) {
    throw RibSetError(in.Where(kMain, "Rippen") +
                      (ribs ? ": „" + *ribs + "“ ist keine ganze Zahl." : " fehlt."));
  }
  spec.sweep = in.Number(kMain, "Pfeilung", 0);
  spec.washout = in.Number(kMain, "Schraenkung", 0);
  spec.pivot = in.Number(kMain, "Drehpunkt", 25);
  spec.plankTop = in.Number(kMain, "BeplankungOben", 0);
  spec.plankBottom = in.Number(kMain, "BeplankungUnten", 0);
  for (int i = 1; in.HasSection("Holm" + std::to_string(i)); ++i)
    spec.spars.push_back(ReadSpar(in, "Holm" + std::to_string(i)));
  spec.noseStock = in.Number("Nasenleiste", "Breite", 0);
  spec.tailStock = in.Number("Endleiste", "Breite", 0);
  CheckRibSet(spec, fileName);
  return spec;
}

RibSetSpec ReadRibSetFile(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes))
    throw RibSetError(path + ": " + InOutError::FromErrno(errno).what());
  return ParseRibSet(bytes, path);
}

std::string RibSetText(const RibSetSpec& spec) {
  std::vector<std::string> lines{"[Rippensatz]", "Wurzelprofil=" + spec.rootProfile};
  if (!spec.tipProfile.empty())
    lines.push_back("Randprofil=" + spec.tipProfile);
  const auto number = [&lines](const std::string& key, double value) {
    lines.push_back(key + "=" + FileNumber(value));
  };
  number("Wurzeltiefe", spec.rootChord);
  number("Randtiefe", spec.tipChord);
  number("Spannweite", spec.span);
  if (spec.stations.empty()) {
    lines.push_back("Rippen=" + std::to_string(spec.ribCount));
  } else {
    std::string list;
    for (double s : spec.stations)
      list += (list.empty() ? "" : " ") + FileNumber(s);
    lines.push_back("Stationen=" + list);
  }
  number("Pfeilung", spec.sweep);
  number("Schraenkung", spec.washout);
  number("Drehpunkt", spec.pivot);
  number("BeplankungOben", spec.plankTop);
  number("BeplankungUnten", spec.plankBottom);
  for (std::size_t i = 0; i < spec.spars.size(); ++i) {
    const SparSpec& spar = spec.spars[i];
    lines.push_back("");
    lines.push_back("[Holm" + std::to_string(i + 1) + "]");
    lines.push_back(std::string("Seite=") + (spar.top ? "oben" : "unten"));
    number("Breite", spar.width);
    number("Tiefe", spar.depth);
    number("AbstandWurzel", spar.atRoot);
    number("AbstandRand", spar.atTip);
  }
  lines.insert(lines.end(), {"", "[Nasenleiste]"});
  number("Breite", spec.noseStock);
  lines.insert(lines.end(), {"", "[Endleiste]"});
  number("Breite", spec.tailStock);
  return JoinLinesCrLf(lines);
}

void SaveRibSetFile(const std::string& path, const RibSetSpec& spec) {
  CheckRibSet(spec, path);
  WriteFileAtomically(path, RibSetText(spec));
}

std::vector<double> ParseStationList(const std::string& text, const std::string& fileName) {
  const Sections none;
  return ParseStations(Reader(none, fileName), text);
}

std::string RebaseBeside(const std::string& written, const std::string& oldRibSetPath,
                         const std::string& newRibSetPath) {
  if (written.empty())
    return written;
  const std::string absolute = ResolveBeside(oldRibSetPath, written);
  const std::size_t slash = newRibSetPath.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : newRibSetPath.substr(0, slash + 1);
  if (!folder.empty() && absolute.rfind(folder, 0) == 0)
    return absolute.substr(folder.size());
  return absolute;
}

std::vector<double> StationsOf(const RibSetSpec& spec) {
  if (!spec.stations.empty())
    return spec.stations;
  if (spec.ribCount <= 1)
    return {0.0};
  std::vector<double> stations;
  for (int i = 0; i < spec.ribCount; ++i)
    stations.push_back(spec.span * i / (spec.ribCount - 1));
  return stations;
}

std::string ResolveBeside(const std::string& ribSetPath, const std::string& written) {
  if (written.empty() || written.front() == '/')
    return written;
  const std::size_t slash = ribSetPath.rfind('/');
  if (slash == std::string::npos)
    return written;
  return ribSetPath.substr(0, slash + 1) + written;
}

} // namespace velkori::ribset
