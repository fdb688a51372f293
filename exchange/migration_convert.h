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

// Why an old file gives nothing to bring in: it holds nothing for this
// program, or it is damaged (what it must hold is checked before anything
// is made of it).
struct OldFileVerdict {
  bool damaged = false;
  std::string why;
};

// The comment file's lines read; nullopt when line 1 is exactly "特" or the
// file holds nothing (every flag line "00000", every comment empty), and
// when it is damaged: line 1 not a card-source mark ("確", "木"), a flag
// line of other characters than "0" and "1", or a comment that is not
// printable Shift-JIS (a stray byte, a control character). verdict, when
// given, tells which. Lines past the end of a short file count as empty.
std::optional<OldComments> ReadOldComments(const std::vector<std::string>& lines, OldFileVerdict* verdict = nullptr);

// One race of an old user-mark file.
struct OldUserMarks {
  int race = 0;           // race number, from 1
  std::string mark;       // card-source mark (bytes 1-2 of the block's line 1)
  std::string going;      // one full-width character (bytes 3-4)
  std::string userMarks;  // 36 bytes: 18 marks of two bytes
};

// The races of a user-mark file that hold marks (at most kMaxUserMarkRaces
// blocks are read); blocks tells how many the file has in all. A block's
// marks are full-width characters or "　"; a block that holds marks has a
// card-source mark "確" or "木" and a going 良, 稍, 重 or 不. Any other
// block, or a line anywhere that is not printable Shift-JIS (tabs allowed),
// makes the file damaged: damage tells where, and no race is taken.
struct OldUserMarkFile {
  std::vector<OldUserMarks> races;
  int blocks = 0;
  std::string damage;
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
