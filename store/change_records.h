// The change records of race days (WH, WE, AV, JC, TC, CC), which patch
// stored records. They come with the change records; until then they do
// nothing.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

// Patches the stored records that rec changes. False on a file error.
bool PatchChangeRecord(std::string_view rec, const std::string& spec);

}  // namespace tavrin
