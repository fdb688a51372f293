// A past race's saved prediction as the analysis reads it: the confidence of
// the race and the program's and the user's mark of each horse number, from
// the race's prediction file at its fixed byte offsets (the file's layout is
// prediction/prediction_file.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrin {

// A mark not read (no usable file, no marks stored, no such horse).
inline constexpr const char* kBMarkUnread = "未";

struct BYosou {
  // The file exists and is long enough to hold the fields read.
  bool present = false;
  // The file exists, is a confirmed card's prediction of this program's
  // versions, and was made under the setting asked for, no older than it.
  bool current = false;
  // The file exists and reads as a prediction file at all.
  bool readable = false;
  std::string confidence;  // 4 bytes of the going's line, " 低 " as " 見 "
  bool programMarks = false;  // marks were computed
  // Marks of horse numbers 1..18 ("…" for a blank slot); kBMarkUnread
  // without marks.
  std::array<std::string, 19> program;
  std::array<std::string, 19> user;
};

// The prediction file of raceKey: YosouDir/<yyyy>/YO/YO<date><course><race>.dat.
std::string BunsekiYosouPath(const std::string& raceKey);

// Reads the race's file for the setting `setting` (0 = "標準予想"). A
// missing or short file gives present, readable and current false and every
// mark kBMarkUnread; the fields of a present file are read whatever its
// checks gave. The file is never made.
BYosou ReadBunsekiYosou(const std::string& raceKey, std::int32_t setting);

}  // namespace tavrin
