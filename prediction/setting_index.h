// The index of the user's prediction settings, YosouDir/UserMake/UMIndex.dat:
// the count as three digits, then per setting one line of its name (12
// bytes, blank-padded) and its save stamp (17), each line ended by CR LF.
// Entry i is setting number i. Also the checks a name passes before it
// names a setting file, and the table changes of renaming, moving and
// deleting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// YosouDir/UserMake/UMIndex.dat.
std::string UMIndexFilePath();

// The lines of the index file for the table in memory.
std::vector<std::string> YosouIndexLines();

// Writes the index file atomically, creating its folder. On failure the old
// file is unchanged, the file error box has been shown and the result is false.
bool SaveYosouIndex();

// Reads the index file into the table (YosouSetteiCount, YosouSetteiName,
// YosouSetteiStamp). A missing file gives an empty table. On a damaged file
// (a count that is not three digits, an entry past the end of the file, a
// name that cannot name a setting file) the entries before the damage stay,
// the reason is in error and the result is false.
bool ReadYosouIndex(std::string& error);

// Why a name cannot be given to a setting.
enum class YosouNameProblem {
  kNone,
  kEmpty,       // blank
  kBadName,     // a character a file name cannot hold, "..", a path
  kBadText,     // bytes that are no text, or a character in a form that
                // another name shares as a file name
  kDuplicate,   // the standard setting's name, or the file of another setting
};

// text cut at width bytes without splitting a double-byte character, then
// blank-padded to width.
std::string PadYosouField(const std::string& text, std::size_t width);

// The name blank-padded to 12 bytes, cut before 12 bytes without splitting a
// double-byte character.
std::string PadYosouName(const std::string& text);

// Whether name (as typed or padded) may name a setting. The name of a saved
// setting, even the one renamed, is a duplicate, and so is a name whose file
// would be the file of a saved setting.
YosouNameProblem CheckYosouName(const std::string& name);

// Whether another setting can be added to the table.
bool YosouTableFull();

// Swaps entries a and b of the table (names with their stamps).
void SwapYosouEntries(std::int32_t a, std::int32_t b);

// Removes entry n, moving the later entries one place up.
void RemoveYosouEntry(std::int32_t n);

}  // namespace tavrin
