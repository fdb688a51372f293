// The names of LHA archive members as the reader lists them, taken from the
// raw header bytes (the library changes them: lower case, ".." parts
// dropped), and the rules for the names a member may be written under.
#pragma once

#include <lhasa.h>

#include <string>
#include <vector>

namespace sys {

// What the reader takes from a header's raw bytes itself.
struct LhaHeaderFacts {
  // The stored folder and file name joined by '\' ('/' becomes '\'), each
  // cut at a NUL (an Amiga comment may follow it); empty for a header level
  // this reader does not know.
  std::string name;
  bool over32Bits = false;  // sizes the 32-bit fields cannot hold
};
LhaHeaderFacts ReadLhaHeader(const LHAFileHeader& header);

// The parts of a name split at the '\' that are not trail bytes.
std::vector<std::string> LhaNameParts(const std::string& name);

// True when name, put under a folder, stays inside it: not empty, no root,
// drive (any ':') or ".." part.
bool IsSafeLhaName(const std::string& name);

// True when a file can be written under name as it is listed: a safe name
// whose parts are none of them empty or ".", within the listing's length.
bool IsFileLhaName(const std::string& name);

// The name as a file system that ignores ASCII case sees it (as those the
// archives come from do): its single-byte letters in lower case. Two names
// with one key name the same file.
std::string LhaNameKey(const std::string& name);

}  // namespace sys
