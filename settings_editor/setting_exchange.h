// Prediction settings passed between users as LHA archives: "外部保存"
// packs the selected setting's file, "外部読込" imports picked archives.
#pragma once

#include <string>

namespace tavrin {

// Imports the setting held by the archive at path (its first member
// "UM-<name>.dat"): adds it to the table or, after asking, replaces the
// setting of that name. True when a setting was stored. The member is
// unpacked into a folder of its own under TempDir and removed again.
bool ImportYosouSettei(const std::string& path);

}  // namespace tavrin
