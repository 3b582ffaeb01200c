#pragma once
// Replacing a file as a user expects a save to.
#include <string>
#include <string_view>

namespace velkori {

// Replaces (or creates) a file with the given bytes so that the file is either
// the old one or the complete new one, never half-written: the bytes go to a
// temporary file beside it, which is renamed over the target when complete.
// A symbolic link is followed and stays a link; the replaced file keeps its
// permission bits. In a folder the user may not write, a file the user may
// write is rewritten in place, its room reserved first. Only regular files are
// replaced. Failures raise InOutError and leave the old file whole and no
// temporary file behind.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace velkori
