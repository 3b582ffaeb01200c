#pragma once
// Replacing a file as a user expects a save to.
#include <string>
#include <string_view>

namespace velkori {

// Replaces (or creates) a file with the given bytes so that the file is either
// the old one or the complete new one, never half-written: the bytes go to a
// temporary file beside it, which is renamed over the target when complete.
// A symbolic link is followed and stays a link; the replaced file keeps its
// permission bits, and its owner and group where the process may set them. In
// a folder the user may not write, and for a file with other (hard-linked)
// names, the file is rewritten in place: room reserved first, the old bytes
// put back when a write fails. Only regular files are replaced. Failures raise
// InOutError and leave the old file whole and no temporary file behind; the
// temporaries that a killed save left for the same file go with the next save.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace velkori
