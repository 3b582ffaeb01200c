#pragma once
// Replacing a file as a user expects a save to.
#include <string>
#include <string_view>

namespace velkori {

// Replaces (or creates) a file with the given bytes so that the file is either
// the old one or the complete new one, never half-written: the bytes go to a
// temporary file beside it, which is renamed over the target when complete.
// Failures raise InOutError; the target is then left as it was.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace velkori
