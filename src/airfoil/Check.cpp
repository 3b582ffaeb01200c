/*
 * Loads each listed profile in turn and reports its summary and warnings, or the reason it was
 * refused. Errors are caught per file, so one refusal neither stops the run nor hides later files.
 */
#include "airfoil/Check.h"

#include "airfoil/Load.h"
#include "airfoil/Shape.h"
#include "core/Errors.h"

namespace velkori::airfoil {
namespace {

// The reason without the file name it starts with: the line above names it.
std::string Reason(const std::string& message, const std::string& file) {
  const std::string prefix = file + ": ";
  // rfind at position 0 only tests for the prefix, so "a.dat: Fehler" becomes "Fehler" and any
  // other message stays whole.
  return message.rfind(prefix, 0) == 0 ? message.substr(prefix.size()) : message;
}

bool CheckOne(const std::string& file, std::ostream& out) {
  try {
    const Airfoil airfoil = LoadAirfoil(file);
    out << file << ": " << SummaryLine(airfoil) << '\n';
    for (const std::string& warning : airfoil.warnings)
      out << "  Warnung: " << warning << '\n';
    return true;
  } catch (const AppError& error) {
    out << file << ": abgelehnt\n  Grund: " << Reason(error.what(), file) << '\n';
  } catch (const std::bad_alloc&) {
    out << file << ": abgelehnt\n  Grund: Zu wenig Arbeitsspeicher\n";
  }
  return false;
}

} // namespace

int RunCheck(const std::vector<std::string>& files, std::ostream& out) {
  bool allRead = true;
  // CheckOne stands first so that && cannot skip the files after a refused one.
  for (const std::string& file : files)
    allRead = CheckOne(file, out) && allRead;
  return allRead ? 0 : 1;
}

} // namespace velkori::airfoil
