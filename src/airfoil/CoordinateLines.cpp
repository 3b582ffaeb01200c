/*
 * Turns the raw bytes of a coordinate file into numbered, classified lines. ClassifyLines drops a
 * UTF-8 byte order mark, splits the bytes with SplitLines and hands each line to Classify.
 * Classify trims the line and sorts it into blank, comment, numbers or text. A line counts as
 * numbers only when every blank-separated token passes ParseNumberToken; one other token makes the
 * whole line text, with no values kept.
 */
#include "airfoil/CoordinateLines.h"

#include "core/TextFile.h"

#include <charconv>

namespace velkori::airfoil {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front()))
    line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back()))
    line.remove_suffix(1);
  return line;
}

// Runs of blanks are skipped as one separator, so leading, trailing or doubled blanks and tabs
// yield no empty tokens.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i]))
      ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i]))
      ++i;
    if (i > start)
      tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Checks the shape first: from_chars alone would also take "inf", "nan" and
// hexadecimal forms that no coordinate file means.
bool HasNumberShape(std::string_view token, char& separator) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-'))
    ++i;
  int digits = 0;
  separator = 0;
  // Digits and the first separator may come in any order, so ".5", "5." and "-,25" pass the shape
  // check; a second separator stops the loop, and the check at the end then fails.
  for (; i < token.size(); ++i) {
    if (IsDigit(token[i])) {
      ++digits;
    } else if ((token[i] == '.' || token[i] == ',') && separator == 0) {
      separator = token[i];
    } else {
      break;
    }
  }
  if (digits == 0)
    return false;
  // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" are not
  // numbers.
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
      ++i;
    const std::size_t start = i;
    while (i < token.size() && IsDigit(token[i]))
      ++i;
    if (i == start)
      return false;
  }
  return i == token.size();
}

CoordinateLine Classify(int number, std::string_view raw) {
  CoordinateLine line;
  line.number = number;
  const std::string_view text = Trimmed(raw);
  line.text = std::string(text);
  if (text.empty()) {
    line.kind = LineKind::Blank;
    return line;
  }
  if (text.front() == '#') {
    line.kind = LineKind::Comment;
    return line;
  }
  line.kind = LineKind::Numbers;
  for (std::string_view token : Tokens(text)) {
    double value = 0;
    char separator = 0;
    // A single token that is no number makes the line text, so a name line such as "NACA 2412" is
    // not read as numbers.
    if (!ParseNumberToken(token, value, separator)) {
      line.kind = LineKind::Text;
      line.values.clear();
      return line;
    }
    line.values.push_back(value);
    // The flags gather over all tokens: "0,5 1.0" sets both, which the table reader refuses as a
    // mix.
    line.decimalPoint = line.decimalPoint || separator == '.';
    line.decimalComma = line.decimalComma || separator == ',';
  }
  return line;
}

} // namespace

bool ParseNumberToken(std::string_view token, double& value, char& separator) {
  if (!HasNumberShape(token, separator))
    return false;
  // from_chars takes a minus but no plus, so a leading plus is cut off; it reads only a point, so
  // a comma separator is swapped for one.
  std::string plain(token.front() == '+' ? token.substr(1) : token);
  if (separator == ',')
    plain[plain.find(',')] = '.';
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The whole token must be consumed and in range; 1e999 gives result_out_of_range, which turns
  // its line into text.
  return error == std::errc() && end == plain.data() + plain.size();
}

std::vector<CoordinateLine> ClassifyLines(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    bytes.remove_prefix(kByteOrderMark.size());
  std::vector<CoordinateLine> lines;
  // Lines count from 1, and the byte order mark is gone before splitting, so it never lands in the
  // first line's text.
  int number = 0;
  for (const std::string& raw : SplitLines(bytes))
    lines.push_back(Classify(++number, raw));
  return lines;
}

} // namespace velkori::airfoil
