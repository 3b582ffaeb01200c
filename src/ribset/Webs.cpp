/*
 * Turns [StegN] sections into Web values, writes them back as lines, checks them against the
 * design's spars and span, and cuts each web into one four-cornered part per bay between
 * neighbouring ribs. ReadWebs calls ReadWeb once per section, and WebLines writes the same keys in
 * the same order. WebParts dereferences the spar lookups without testing them, so it relies on
 * CheckWebs having refused unknown spars first. Part heights come from Floor, which probes each
 * rib's cut at the middle of a spar's notch.
 */
#include "ribset/Webs.h"

#include "core/AsciiCase.h"
#include "core/NumberText.h"
#include "ribset/Panels.h"
#include "ribset/Rib.h"
#include "ribset/RibSetError.h"
#include "ribset/RibSetFile.h"
#include "ribset/RibSetKeys.h"
#include "ribset/RibSetNames.h"

namespace velkori::ribset {
namespace {

// The trailing space lets a key follow directly, as in "[Steg3] Dicke".
std::string WebSection(int number) {
  return "[Steg" + std::to_string(number) + "] ";
}

Web ReadWeb(const Reader& in, const std::string& section, int number) {
  Web web;
  web.number = number;
  // The first item is the top spar and the second the bottom one; any other count raises.
  const std::vector<std::string> spars = ListItems(in.Text(section, "Holme").value_or(""));
  if (spars.size() != 2)
    throw RibSetError(in.Where(section, "Holme") + " nennt nicht zwei Holme (oben, unten).");
  web.topSpar = static_cast<int>(in.ToNumber(section, "Holme", spars[0]));
  web.bottomSpar = static_cast<int>(in.ToNumber(section, "Holme", spars[1]));
  // A missing Seite means vorn. Case is ignored, so "Hinten" also counts, and any other word
  // raises.
  const std::string side = in.Text(section, "Seite").value_or("vorn");
  if (SameIgnoringCase(side, "hinten"))
    web.front = false;
  else if (!SameIgnoringCase(side, "vorn"))
    throw RibSetError(in.Where(section, "Seite") + ": „" + side +
                      "“ ist weder „vorn“ noch „hinten“.");
  // The struct's default of 1.5 is the fallback when Dicke is absent.
  web.thickness = in.Number(section, "Dicke", web.thickness);
  // Von and Bis stay empty unless their keys are given; later code reads empty as 0 and the span.
  if (in.Text(section, "Von"))
    web.from = in.Required(section, "Von");
  if (in.Text(section, "Bis"))
    web.to = in.Required(section, "Bis");
  return web;
}

// The notch floor of a spar at this rib: the top of the cut inside a top
// spar's notch, the bottom inside a bottom one's.
double Floor(const Rib& rib, const Spar& spar) {
  double top = 0, bottom = 0;
  // Probes at the notch's middle: with a front at 40 and a width of 6, the cut is probed at x =
  // 43.
  VerticalExtent(rib.cut, SparFront(rib, spar) + spar.width / 2, top, bottom);
  return spar.top ? top : bottom;
}

} // namespace

std::vector<Web> ReadWebs(const Reader& in) {
  std::vector<Web> webs;
  for (const auto& [number, section] : WebSections(in))
    webs.push_back(ReadWeb(in, section, number));
  return webs;
}

std::vector<std::string> WebLines(const std::vector<Web>& webs) {
  std::vector<std::string> lines;
  for (const Web& web : webs) {
    // Von and Bis are written only when set, so reading the lines back leaves them empty again;
    // the blank line separates sections.
    lines.push_back("[Steg" + std::to_string(web.number) + "]");
    lines.push_back("Holme=" + std::to_string(web.topSpar) + " " + std::to_string(web.bottomSpar));
    lines.push_back(std::string("Seite=") + (web.front ? "vorn" : "hinten"));
    lines.push_back("Dicke=" + FileNumber(web.thickness));
    if (web.from)
      lines.push_back("Von=" + FileNumber(*web.from));
    if (web.to)
      lines.push_back("Bis=" + FileNumber(*web.to));
    lines.push_back("");
  }
  return lines;
}

void CheckWebs(const RibSetDesign& design, const std::string& fileName) {
  const double span = WingSpan(design);
  for (const Web& web : design.webs) {
    const std::string where = WebSection(web.number);
    for (int n : {web.topSpar, web.bottomSpar})
      if (SparNamed(design.spars, n) == nullptr)
        Refuse(fileName, where + "Holme:", "Holm " + std::to_string(n) + " gibt es nicht.");
    // Order matters: the first spar must be a top one and the second must not be.
    if (!SparNamed(design.spars, web.topSpar)->top || SparNamed(design.spars, web.bottomSpar)->top)
      Refuse(fileName, where + "Holme", "nennt zuerst einen oberen, dann einen unteren Holm.");
    RequirePositive(fileName, where + "Dicke", web.thickness, kMaxThickness);
    RequireWithin(fileName, where + "Von", web.from.value_or(0), 0, span);
    // Bis is bounded below by Von, so a Bis ahead of Von is refused.
    RequireWithin(fileName, where + "Bis", web.to.value_or(span), web.from.value_or(0), span);
  }
}

std::vector<WebPart> WebParts(const RibSetDesign& design, const std::vector<Rib>& ribs,
                              const std::string& fileName) {
  std::vector<WebPart> parts;
  const double span = WingSpan(design);
  for (const Web& web : design.webs) {
    const Spar& top = *SparNamed(design.spars, web.topSpar);
    const Spar& bottom = *SparNamed(design.spars, web.bottomSpar);
    const auto height = [&](const Rib& rib) {
      // The clear height is the top notch floor less the bottom one: floors at 8 and −5 give 13. A
      // NaN or a value ≤ 0 fails !(clear > 0) and raises.
      const double clear = Floor(rib, top) - Floor(rib, bottom);
      if (!(clear > 0))
        throw RibSetError(fileName + ": " + WebSection(web.number) + "Rippe " +
                          std::to_string(rib.number) + ": zwischen den Holmen bleibt kein Platz.");
      return clear;
    };
    for (std::size_t i = 1; i < ribs.size(); ++i) {
      const Rib& inner = ribs[i - 1];
      const Rib& outer = ribs[i];
      // A bay counts only if both of its ribs lie within Von…Bis, with 1e-9 of slack. With Von =
      // 100, a bay from 80 to 120 is skipped.
      if (inner.station < web.from.value_or(0) - 1e-9 ||
          outer.station > web.to.value_or(span) + 1e-9)
        continue;
      WebPart part;
      part.web = web.number;
      part.inner = inner.number;
      // The station gap less one rib thickness, half of it from each rib: 120 − 80 − 3 = 37.
      part.length = outer.station - inner.station - design.ribThickness;
      if (!(part.length > 0))
        throw RibSetError(fileName + ": " + WebSection(web.number) + "Rippe " +
                          std::to_string(inner.number) + ": das Feld ist nicht länger als die " +
                          "Rippendicke.");
      part.innerHeight = height(inner);
      part.outerHeight = height(outer);
      // The inner end stands at x = 0 with the inner height, and the outer end at x = length with
      // the outer height.
      part.shape = {geo::Polygon{
          {{0, 0}, {part.length, 0}, {part.length, part.outerHeight}, {0, part.innerHeight}}, {}}};
      part.label = "Steg " + std::to_string(inner.number) + "–" + std::to_string(outer.number);
      part.copies = design.copies;
      parts.push_back(std::move(part));
    }
  }
  return parts;
}

std::string WebTemplateLabel(const WebPart& part) {
  return part.copies > 1 ? std::to_string(part.copies) + "× " + part.label : part.label;
}

} // namespace velkori::ribset
