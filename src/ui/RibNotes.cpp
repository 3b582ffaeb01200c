/*
 * Condenses a list of note lines: each line of the form "Rippe N: WHAT" is grouped with every
 * other line of the same WHAT, and any other line is kept once. The output keeps the order in
 * which each line or group first appears. SplitRibLine recognises the rib lines, and Runs writes
 * the ribs' numbers as ranges.
 */
#include "ui/RibNotes.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace velkori {
namespace {

constexpr const char* kRib = "Rippe ";

// The rib's number and what is said of it, or false for another line.
bool SplitRibLine(const std::string& line, int& number, std::string& what) {
  if (line.rfind(kRib, 0) != 0)
    return false;
  // Position 6 is just past "Rippe "; a colon right there means there are no digits.
  const std::size_t colon = line.find(": ", 6);
  if (colon == std::string::npos || colon == 6)
    return false;
  const std::string digits = line.substr(6, colon - 6);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  // Only digits remain, so atoi reads all of them: "Rippe 12: dünn" gives 12 and "dünn".
  number = std::atoi(digits.c_str());
  what = line.substr(colon + 2);
  return true;
}

// "4" or "4–15" or "2, 4–6", the numbers rising.
std::string Runs(std::vector<int> numbers) {
  // Example: 6, 4, 5, 2, 4 is sorted and loses its duplicate to give 2, 4, 5, 6, which is then
  // written "2, 4–6".
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  std::string text;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t end = i;
    while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
      ++end;
    text += (text.empty() ? "" : ", ") + std::to_string(numbers[i]);
    if (end > i)
      text += "–" + std::to_string(numbers[end]);
    i = end + 1;
  }
  return text;
}

} // namespace

std::vector<std::string> SummarisedNotes(const std::vector<std::string>& lines) {
  // Each line's place: a plain line, or the first of its WHAT.
  std::vector<std::string> order;
  std::map<std::string, std::vector<int>> ribs;
  for (const std::string& line : lines) {
    int number = 0;
    std::string what;
    const bool ribLine = SplitRibLine(line, number, what);
    // Rib keys get a one-character prefix so that a plain line never matches a group's key;
    // substr(1) removes the prefix again.
    const std::string key = ribLine ? "\x01" + what : line;
    if (std::find(order.begin(), order.end(), key) == order.end())
      order.push_back(key);
    if (ribLine)
      ribs[key].push_back(number);
  }
  std::vector<std::string> shown;
  for (const std::string& key : order) {
    const auto found = ribs.find(key);
    if (found == ribs.end()) {
      shown.push_back(key);
      continue;
    }
    const std::string runs = Runs(found->second);
    // Neither a comma nor a dash in the runs means a single rib, which is written "Rippe".
    const bool one = runs.find_first_of(",–") == std::string::npos;
    std::string what = key.substr(1);
    // A note written for one rib, said of several.
    const std::string singular = "die Rippe ist";
    // Only the first occurrence of the singular phrase is replaced, and only when several ribs
    // share the note.
    if (const std::size_t at = what.find(singular); !one && at != std::string::npos)
      what.replace(at, singular.size(), "die Rippen sind");
    shown.push_back((one ? "Rippe " : "Rippen ") + runs + ": " + what);
  }
  return shown;
}

} // namespace velkori
