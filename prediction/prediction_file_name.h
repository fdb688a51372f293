// Where the prediction file of the open race lives:
// YosouDir/<yyyy>/YO/YO<date><course><race>.dat, or, for a prediction made on
// a special-registration card, YosouDir/<yyyy>/YO/YO<yyyy><short name>.dat.
#pragma once

#include <string>

namespace tavrin {

// YosouDir/<yyyy>/YO, yyyy the year of RaceHiduke.
std::string YosouFileFolder();

// The normal file of the open race, from RaceHiduke, RaceJyoCD and
// RaceNumStr (the parts of its key). A byte that cannot stand in a file name
// becomes "_".
std::string YosouFilePath();

// The special-registration file of the open race, from the year and
// RaceRyaku6 cut to 12 bytes (whole characters), every character that
// cannot stand in a file name ("/", "\", ":", "*", "?", "\"", "<", ">", "|",
// control bytes) replaced by "_".
std::string TokuYosouFilePath();

// The open race's ticket file: YosouDir/<yyyy>/NK/NK<date><course><race>.dat.
std::string KaimeFilePath();

// text with every character that cannot stand in a file name replaced by "_".
std::string FileNameSafe(const std::string& text);

}  // namespace tavrin
