/*
 * Builds NACA four-digit outlines, turns them into coordinate-file bytes and writes a folder of
 * them from a list. WriteProfiles parses each list line and hands the digits to NacaDigits.
 * NacaOutline places cosine-spaced stations, and each station goes through Camber and Thickness to
 * a surface point. CoordinateFileText formats the points and WriteFile stores the bytes. Numbers
 * go through to_chars, so the C library's locale never changes a byte of the output.
 */
#include "support/Naca.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace velkori::test {

namespace {

// std::pow rather than products: x * x * x rounds twice where the example
// generator's x**3 rounded once, and the shipped files hold its digits.
double Thickness(double X, double T) {
  return 5 * T *
         (0.2969 * std::sqrt(X) - 0.1260 * X - 0.3516 * std::pow(X, 2) + 0.2843 * std::pow(X, 3) -
          0.1036 * std::pow(X, 4));
}

struct MeanLine {
  double Height = 0;
  double Slope = 0;
};

// Zero camber returns a flat mean line before any division, so "0012" with P = 0 never divides by
// P squared. For "2412" (M 0.02, P 0.4) at X = 0.4 the rear branch applies: 0.02 / 0.36 * (0.2 +
// 0.32 - 0.16) = 0.02 with slope 0, the highest point of the line.
MeanLine Camber(double X, double M, double P) {
  if (M == 0) {
    return {};
  }
  if (X < P) {
    return {M / std::pow(P, 2) * (2 * P * X - X * X), 2 * M / std::pow(P, 2) * (P - X)};
  }
  return {M / std::pow(1 - P, 2) * ((1 - 2 * P) + 2 * P * X - X * X),
          2 * M / std::pow(1 - P, 2) * (P - X)};
}

// The thickness stands at right angles to the mean line.
std::pair<long double, long double> SurfacePoint(double X, const NacaSection& S, bool Upper) {
  const MeanLine Mean = Camber(X, S.MaxCamber, S.CamberAt);
  const double Yt = Thickness(X, S.Thickness);
  const double Theta = std::atan(Mean.Slope);
  const double Side = Upper ? 1 : -1;
  // At X = 0 and X = 1 the thickness and the camber height are both 0, so those stations give (0,
  // 0) and (1, 0) on either surface.
  return {X - Side * Yt * std::sin(Theta), Mean.Height + Side * Yt * std::cos(Theta)};
}

// Station Index of Intervals + 1, from the leading edge (0) to the trailing edge (1).
double CosineStation(int Index, int Intervals) {
  // Index 0 gives 0 and Index = Intervals gives 1. With 2 intervals, Index 1 gives (1 - cos(pi/2))
  // / 2 = 0.5. The stations crowd towards both edges.
  return (1 - std::cos(std::numbers::pi * Index / Intervals)) / 2;
}

// Fixed decimals with ".", whatever the C library's locale, and never
// "-0.000000" for a value that rounds to nothing.
std::string Plain(double Value, int Decimals) {
  // Room for the 309-digit integer part of the largest double plus sign, point and decimals.
  char Text[400];
  const auto Written =
      std::to_chars(Text, Text + sizeof Text, Value, std::chars_format::fixed, Decimals);
  std::string Number(Text, Written.ptr);
  // A value made only of "-", "0" and "." rounded to zero. For example, -0.0000001 at 6 decimals
  // becomes "-0.000000" and is returned as "0.000000".
  if (Number.find_first_not_of("-0.") == std::string::npos && Number.front() == '-') {
    Number.erase(0, 1);
  }
  return Number;
}

std::string Column(double Value, int Decimals) {
  const std::string Number = Plain(Value, Decimals);
  // Numbers of 9 characters or more are not padded. "0.125000" gets one leading space, as does
  // "100.0000" in a percent file.
  return std::string(Number.size() < 9 ? 9 - Number.size() : 0, ' ') + Number;
}

// Names shorter than four characters cannot carry the ending.
bool IsPercentFile(const std::string& Name) {
  if (Name.size() < 4) {
    return false;
  }
  std::string Ending = Name.substr(Name.size() - 4);
  for (char& C : Ending) {
    C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  }
  return Ending == ".koo";
}

void WriteFile(const std::string& Path, const std::string& Bytes) {
  // Binary mode keeps the "\r\n" line ends as written. A file that fails to open also fails the
  // flush and throws here.
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out << Bytes;
  if (!Out.flush()) {
    throw std::runtime_error("cannot write " + Path);
  }
}

} // namespace

NacaSection NacaDigits(const std::string& Digits) {
  if (Digits.size() != 4 || Digits.find_first_not_of("0123456789") != std::string::npos) {
    throw std::runtime_error("not four digits: '" + Digits + "'");
  }
  // "2412" gives 2 / 100 = 0.02, 4 / 10 = 0.4 and 12 / 100 = 0.12. stoi cannot fail because the
  // digits were checked above.
  return {(Digits[0] - '0') / 100.0, (Digits[1] - '0') / 10.0, std::stoi(Digits.substr(2)) / 100.0};
}

Outline NacaOutline(const NacaSection& Section, int Count) {
  // With fewer points, Upper - 1 or Lower would be 0 and CosineStation would divide by it.
  if (Count < 3) {
    throw std::runtime_error("a section needs at least 3 points");
  }
  // Count 5 gives Upper 3 and Lower 2. The upper stations run 1, 0.5, 0 and the lower ones 0.5, 1,
  // so the leading edge appears once.
  const int Upper = (Count + 1) / 2; // both ends included
  const int Lower = Count - Upper;   // the leading edge left out
  Outline Points;
  for (int K = Upper - 1; K >= 0; --K) {
    Points.push_back(SurfacePoint(CosineStation(K, Upper - 1), Section, true));
  }
  for (int K = 1; K <= Lower; ++K) {
    Points.push_back(SurfacePoint(CosineStation(K, Lower), Section, false));
  }
  return Points;
}

std::string CoordinateFileText(const std::string& NameLine, const Outline& Points, bool Percent) {
  std::string Text = NameLine + "\r\n";
  for (const auto& [X, Y] : Points) {
    // Scaled in double, as the digits of the shipped files were.
    const double Scale = Percent ? 100 : 1;
    const int Decimals = Percent ? 4 : 6;
    Text += Column(Scale * static_cast<double>(X), Decimals) + " " +
            Column(Scale * static_cast<double>(Y), Decimals) + "\r\n";
  }
  return Text;
}

std::vector<std::string> WriteProfiles(std::istream& List, const std::string& Folder) {
  std::vector<std::string> Written;
  // Each file is written as soon as its line is read. A bad line throws after the earlier files
  // already exist, and the list of names is then lost.
  for (std::string Line; std::getline(List, Line);) {
    if (Line.empty() || Line[0] == '#') {
      continue;
    }
    std::istringstream Fields(Line);
    std::string File, Digits, NameLine;
    int Count = 0;
    // The name line is the rest after the blanks that std::ws skips. A line with nothing after the
    // point count fails and throws. A count below 3 passes here but throws in NacaOutline.
    if (!(Fields >> File >> Digits >> Count >> std::ws) || !std::getline(Fields, NameLine)) {
      throw std::runtime_error("not FILE-NAME DIGITS POINTS NAME-LINE: '" + Line + "'");
    }
    const bool Percent = IsPercentFile(File);
    WriteFile(Folder + "/" + File,
              CoordinateFileText(NameLine, NacaOutline(NacaDigits(Digits), Count), Percent));
    Written.push_back(File);
  }
  return Written;
}

} // namespace velkori::test
