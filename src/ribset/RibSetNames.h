#pragma once
// The sections and keys a rib-set file knows. A name it does not know is
// named in a warning, with the known name it is close to, and the file is
// still read: a later version may add keys.
#include "ribset/RibSetKeys.h"

#include <string>
#include <utility>
#include <vector>

namespace velkori::ribset {

// The spar sections [HolmN] with a number N from 1, in order of N (gaps
// allowed): N and the name as written.
std::vector<std::pair<int, std::string>> SparSections(const Reader& in);

// The control-surface sections [RuderN], as SparSections.
std::vector<std::pair<int, std::string>> ControlSurfaceSections(const Reader& in);

// "FILE: Unbekannter Schlüssel „Schraenkng“ – gemeint: „Schraenkung“?", one
// for each unknown section or key and each section that looks like a spar
// but is none ([Holm 1], [Holm0]), and as much for control surfaces.
std::vector<std::string> NameWarnings(const Reader& in);

} // namespace velkori::ribset
