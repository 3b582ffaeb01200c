/*
 * Generates NACA 4- and 5-digit sections from their digits. NacaDigitsOf pulls the digits out of a
 * name, and MeanLineOf picks a MeanLine kind from the leading digits or refuses them. NacaAirfoil
 * takes the thickness from the last two digits, samples both surfaces at cosine-spaced x and joins
 * them into one outline. That outline starts at the trailing edge, runs over the upper surface,
 * and has its leading edge at index pointsPerSurface. Each mean line is owned by a unique_ptr for
 * one NacaAirfoil call only.
 */
#include "airfoil/Naca.h"

#include "airfoil/AirfoilError.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace velkori::airfoil {
namespace {

// Height and slope of a mean line at x.
struct MeanLinePoint {
  double y = 0, slope = 0;
};

struct MeanLine {
  virtual ~MeanLine() = default;
  virtual MeanLinePoint At(double x) const = 0;
};

struct NoCamber : MeanLine {
  MeanLinePoint At(double) const override { return {}; }
};

// Two parabolas meeting at their top (the 4-digit mean line).
struct FourDigitLine : MeanLine {
  double m, p;
  FourDigitLine(double camber, double at) : m(camber), p(at) {}
  // For 2412, m = 0.02 and p = 0.4: at x = 0.4 both branches give y = 0.02 and slope 0, so the two
  // parabolas join smoothly at the camber's top.
  MeanLinePoint At(double x) const override {
    if (x < p)
      return {m / (p * p) * (2 * p * x - x * x), 2 * m / (p * p) * (p - x)};
    const double q = (1 - p) * (1 - p);
    return {m / q * (1 - 2 * p + 2 * p * x - x * x), 2 * m / q * (p - x)};
  }
};

// A cubic ahead of r, straight behind it (the 5-digit mean lines 210-250).
struct FiveDigitLine : MeanLine {
  double r, k1;
  FiveDigitLine(double junction, double factor) : r(junction), k1(factor) {}
  MeanLinePoint At(double x) const override {
    if (x < r)
      return {k1 / 6 * (x * x * x - 3 * r * x * x + r * r * (3 - r) * x),
              k1 / 6 * (3 * x * x - 6 * r * x + r * r * (3 - r))};
    // At x = r the cubic gives height k1·r³(1−r)/6 and slope −k1·r³/6, the same as this straight
    // line, which falls to 0 at x = 1.
    return {k1 * r * r * r / 6 * (1 - x), -k1 * r * r * r / 6};
  }
};

// Reflexed 5-digit mean lines (221-251): a cubic on either side of r.
struct ReflexedLine : MeanLine {
  double r, k1, k21;
  ReflexedLine(double junction, double factor, double ratio)
      : r(junction), k1(factor), k21(ratio) {}
  MeanLinePoint At(double x) const override {
    // tail makes the line end at 0: at x = 1, d = 1 − r and k = k21, so k21(1−r)³ − tail + r³ = 0;
    // at x = 0, −r³ + r³ = 0 as well.
    const double tail = k21 * std::pow(1 - r, 3) + r * r * r;
    const double d = x - r;
    const double k = x < r ? 1 : k21;
    return {k1 / 6 * (k * d * d * d - tail * x + r * r * r), k1 / 6 * (3 * k * d * d - tail)};
  }
};

// The published constants for a design lift coefficient of 0.3, by the
// position digit 1 to 5.
struct FiveDigitConstants {
  double r, k1, k21;
};
constexpr std::array<FiveDigitConstants, 5> kStandard = {{{0.0580, 361.400, 0},
                                                          {0.1260, 51.640, 0},
                                                          {0.2025, 15.957, 0},
                                                          {0.2900, 6.643, 0},
                                                          {0.3910, 3.230, 0}}};
// Row 0 is never read: MeanLineOf refuses a reflexed line at position 1 before indexing.
constexpr std::array<FiveDigitConstants, 5> kReflexed = {{{0, 0, 0},
                                                          {0.1300, 51.990, 0.000764},
                                                          {0.2170, 15.793, 0.00677},
                                                          {0.3180, 6.520, 0.0303},
                                                          {0.4410, 3.191, 0.1355}}};

// Half the thickness, closed at the trailing edge.
double HalfThickness(double t, double x) {
  // At x = 1 the bracket sums to 0.2969 − 0.1260 − 0.3516 + 0.2843 − 0.1036 = 0, which closes the
  // trailing edge.
  return 5 * t *
         (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
          0.1036 * x * x * x * x);
}

int Digit(const std::string& digits, std::size_t i) {
  return digits[i] - '0';
}

std::unique_ptr<MeanLine> MeanLineOf(const std::string& digits, const std::string& who) {
  const auto refuse = [&] {
    Refuse(who, "NACA " + digits +
                    " gibt es nicht; möglich sind vier Ziffern (etwa 2412) und fünf mit den "
                    "Mittellinien 210 bis 250 und 221 bis 251");
  };
  // Any length other than 4 is read as five digits; NacaDigitsOf yields only 4 or 5.
  if (digits.size() == 4) {
    const int m = Digit(digits, 0), p = Digit(digits, 1);
    if (m == 0 && p == 0)
      return std::make_unique<NoCamber>();
    // Camber without a position, or a position without camber, such as 0412 or 2012, names no mean
    // line.
    if (m == 0 || p == 0)
      refuse();
    return std::make_unique<FourDigitLine>(m / 100.0, p / 10.0);
  }
  const int lift = Digit(digits, 0), position = Digit(digits, 1), reflexed = Digit(digits, 2);
  // Only lift digit 2, positions 1 to 5 and a reflex digit of 0 or 1 pass. 23012 takes standard
  // row 2: r = 0.2025, k1 = 15.957.
  if (lift != 2 || position < 1 || position > 5 || reflexed > 1 || (reflexed && position == 1))
    refuse();
  const FiveDigitConstants c = (reflexed ? kReflexed : kStandard)[position - 1];
  if (reflexed)
    return std::make_unique<ReflexedLine>(c.r, c.k1, c.k21);
  return std::make_unique<FiveDigitLine>(c.r, c.k1);
}

} // namespace

std::optional<std::string> NacaDigitsOf(const std::string& name) {
  std::size_t i = name.find_first_not_of(' ');
  // Four characters after the leading blanks are needed just to hold the letters.
  if (i == std::string::npos || name.size() - i < 4)
    return std::nullopt;
  const std::string prefix = name.substr(i, 4);
  // ASCII-only upper-casing, so "naca" and "Naca" match as well.
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  for (std::size_t k = 0; k < 4; ++k)
    if (upper(prefix[k]) != "NACA"[k])
      return std::nullopt;
  i += 4;
  while (i < name.size() && name[i] == ' ')
    ++i;
  std::string digits;
  while (i < name.size() && name[i] >= '0' && name[i] <= '9')
    digits += name[i++];
  while (i < name.size() && name[i] == ' ')
    ++i;
  // Anything after the digits and trailing blanks, such as "NACA 2412.dat", means no NACA name.
  if (i != name.size() || (digits.size() != 4 && digits.size() != 5))
    return std::nullopt;
  return digits;
}

Airfoil NacaAirfoil(const std::string& digits, const std::string& who, int pointsPerSurface) {
  const std::unique_ptr<MeanLine> line = MeanLineOf(digits, who);
  // The last two digits are the thickness in percent of chord: 2412 and 23012 both give t = 0.12.
  const double t =
      (Digit(digits, digits.size() - 2) * 10 + Digit(digits, digits.size() - 1)) / 100.0;
  if (t <= 0)
    Refuse(who, "NACA " + digits + " hat keine Dicke");
  const int n = pointsPerSurface;
  geo::Path upper, lower; // from the leading edge
  for (int i = 0; i <= n; ++i) {
    // Cosine spacing: with n = 120, i = 1 gives x ≈ 0.00017 and i = 60 gives x = 0.5; i = n is set
    // to 1 directly.
    const double x = i == n ? 1 : 0.5 * (1 - std::cos(std::numbers::pi * i / n));
    // At the trailing edge the height is forced to 0 and yt to 0, so both surfaces end at exactly
    // (1, 0).
    const MeanLinePoint c = i == n ? MeanLinePoint{0, line->At(1).slope} : line->At(x);
    const double yt = i == n ? 0 : HalfThickness(t, x);
    const double theta = std::atan(c.slope);
    upper.push_back({x - yt * std::sin(theta), c.y + yt * std::cos(theta)});
    lower.push_back({x + yt * std::sin(theta), c.y - yt * std::cos(theta)});
  }
  Airfoil airfoil;
  airfoil.name = "NACA " + digits;
  airfoil.fileName = who;
  airfoil.order = Order::Generated;
  // Upper points are reversed so the outline starts at the trailing edge. The lower surface starts
  // at index 1 because both surfaces share the leading-edge point (0, 0), so n = 120 gives 241
  // points with the nose at index 120.
  airfoil.outline.assign(upper.rbegin(), upper.rend());
  airfoil.outline.insert(airfoil.outline.end(), lower.begin() + 1, lower.end());
  airfoil.leadingEdge = static_cast<std::size_t>(n);
  return airfoil;
}

} // namespace velkori::airfoil
