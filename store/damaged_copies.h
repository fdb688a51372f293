// Keeping a damaged store file as it is, beside its path, under a name that
// holds nothing yet (path + ".damaged", ".damaged2", ...), so that a mend
// that writes a new file in its place never loses what was there and never
// writes over a copy kept before.
#pragma once

#include <optional>
#include <string>

#include "core/file_fault.h"

namespace tavrin {

// Copies kept of one damaged file at most (.damaged, .damaged2, ...).
int DamagedCopiesKept();

// The first of path + ".damaged", ".damaged2", ... up to
// DamagedCopiesKept() that names nothing; nullopt when all are taken.
std::optional<std::string> FreeDamagedName(const std::string& path);

// Keeps what is at path under a free damaged name (keptAs). A regular file
// is copied under a temporary name that is renamed to the free name without
// replacing anything, so that path keeps its bytes until a new file replaces
// them; anything else (a folder, a link, a device, a FIFO) is moved there
// itself, nothing being read from it. A fault when that failed; nothing is
// left behind then.
FileFault KeepDamaged(const std::string& path, std::string& keptAs);

// Moves what is at path itself to a free damaged name (keptAs), so that a
// new file can be written in its place; nothing is copied or read. A fault
// when that failed (path as it was).
FileFault SetDamagedAside(const std::string& path, std::string& keptAs);

}  // namespace tavrin
