// The previous product's per-race comment files and per-day user-mark files
// turned into the lines of this program's prediction files (73 lines, as a
// race without indices is written). Plain functions over lines; the
// migration reads and writes the files (exchange/migration_run.h).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "prediction/prediction_file.h"

namespace tavrin {

inline constexpr int kOldCommentRunners = 18;
// The most races of one user-mark file that are brought in.
inline constexpr int kMaxUserMarkRaces = 15;
// The most bytes of an old comment that are kept (whole characters).
inline constexpr std::size_t kOldCommentBytes = 200;

// What an old comment file holds for one race.
struct OldComments {
  std::string mark;                                      // card-source mark, 2 bytes at most
  std::array<std::string, kOldCommentRunners> flags;     // five "0"/"1" each
  std::array<std::string, kOldCommentRunners> comments;  // cut to whole characters
};

// The comment file's lines read; nullopt when line 1 is exactly "特" or the
// file holds nothing (every flag line "00000", every comment empty). Lines
// past the end of a short file count as empty.
std::optional<OldComments> ReadOldComments(const std::vector<std::string>& lines);

// One race of an old user-mark file.
struct OldUserMarks {
  int race = 0;           // race number, from 1
  std::string mark;       // card-source mark (bytes 1-2 of the block's line 1)
  std::string going;      // one full-width character (bytes 3-4)
  std::string userMarks;  // 36 bytes: 18 marks of two bytes
};

// The races of a user-mark file that hold marks (at most kMaxUserMarkRaces
// blocks are read); blocks tells how many the file has in all.
struct OldUserMarkFile {
  std::vector<OldUserMarks> races;
  int blocks = 0;
};
OldUserMarkFile ReadOldUserMarks(const std::vector<std::string>& lines);

// A new prediction file from a comment file or from one race of a
// user-mark file.
YosouLines YosouLinesFromComments(const OldComments& old);
YosouLines YosouLinesFromUserMarks(const OldUserMarks& old);

// How an existing prediction file took the old data.
enum class YosouFill {
  kReplace,    // line 1 is "特": the file is made anew
  kFilled,     // lines were filled in
  kUnchanged,  // it held its own data already
  kDamaged,    // too short to hold the lines
};
// Fills the disregard flags (lines 33-50, when all are "00000") and the
// comments (51-68, when all are empty); line 1 takes the old mark when
// either was filled.
YosouFill FillFromComments(YosouLines& lines, const OldComments& old);
// Fills line 32 when its 18 user marks are full-width spaces; line 1 then
// takes the old mark and line 6 the going followed by "不".
YosouFill FillFromUserMarks(YosouLines& lines, const OldUserMarks& old);

}  // namespace tavrin
