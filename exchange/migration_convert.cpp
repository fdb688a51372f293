/*
 * Turns the lines of old comment and user-mark files into prediction-file lines, working only on
 * vectors of lines. The two readers check the old text and give structs; from such a struct the
 * makers build a complete new set of lines, while the fillers put its data into existing lines
 * where these are still blank. Whatever a filler returns other than kFilled, it has left the lines
 * as they were. Line numbers in the constants and messages count from 1, so a vector index is one
 * less.
 */
#include "exchange/migration_convert.h"

#include <algorithm>

#include "core/versions.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr int kMarksLine = 32;     // user marks of horse numbers 1-18
constexpr int kFlagsLine = 33;     // first of the 18 disregard-flag lines
constexpr int kCommentsLine = 51;  // first of the 18 comment lines
constexpr int kFilledLines = 68;   // the last line the conversions fill
constexpr std::size_t kFlagBytes = 5;
constexpr std::size_t kUserMarkBytes = 36;
constexpr int kUserMarkBlockLines = 6;
constexpr int kUserMarkHeadLines = 2;
const std::string kNoFlags = "00000";

// Line n (from 1), or empty past the end.
const std::string& LineAt(const std::vector<std::string>& lines, int n) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kEmpty;
  return n >= 1 && n <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n - 1)] : kEmpty;
}

// The 18 user marks of a block's last line (bytes 22-57) into marks: each
// a full-width character, "　" for none; a line that ends before a mark
// has none there. False when a mark is no full-width character.
bool TakeUserMarks(const std::string& line, std::string& marks) {
  marks.clear();
  for (std::size_t i = 0; i < kUserMarkBytes; i += 2) {
    // Byte 22 is offset 21; the last round (i = 34) reads offsets 55 and 56. A line of 25 bytes
    // gives two marks and sixteen full-width spaces.
    const std::size_t at = 21 + i;
    if (at >= line.size()) {
      marks += kZenSpace;
      continue;
    }
    const std::string cell = line.substr(at, 2);
    // The lead-byte test turns away two half-width characters such as "ab", which are printable
    // but no mark. An odd byte at the line's end fails on its size.
    if (cell.size() != 2 || !sys::IsSjisLeadByte(static_cast<unsigned char>(cell[0])) || !sys::IsPrintableSjis(cell))
      return false;
    marks += cell;
  }
  return true;
}

bool IsCardMark(const std::string& mark) { return mark == "確" || mark == "木"; }

std::string NoUserMarks() {
  std::string marks;
  for (int i = 0; i < kOldCommentRunners; ++i) marks += kZenSpace;
  return marks;
}

YosouLines NewYosouLines(const std::string& mark, const std::string& going) {
  YosouLines lines(kYosouNormalLines);
  lines[0] = mark;
  lines[1] = std::to_string(YosouVersion);
  lines[2] = std::to_string(ShisuVersion);
  lines[3] = lines[4] = kYosouLine5;
  lines[5] = going + "不";
  BlankComputedLines(lines);
  // Marks and flags go in after BlankComputedLines, so nothing it blanks can undo them.
  lines[kMarksLine - 1] = "000" + NoUserMarks();
  for (int i = 0; i < kOldCommentRunners; ++i) lines[static_cast<std::size_t>(kFlagsLine - 1 + i)] = kNoFlags;
  return lines;
}

bool Toku(const YosouLines& lines) { return !lines.empty() && lines[0] == "特"; }

}  // namespace

std::optional<OldComments> ReadOldComments(const std::vector<std::string>& lines, OldFileVerdict* verdict) {
  OldFileVerdict local;
  OldFileVerdict& v = verdict ? *verdict : local;
  // Reset first, so that a verdict left from an earlier file does not show when this one is read
  // successfully.
  v = {};
  const auto damaged = [&](int line, const std::string& why) {
    v = {true, std::to_string(line) + "行目" + why};
    return std::nullopt;
  };
  // Tested before the card mark, which would report "特" as damage instead of a file to skip. Only
  // the exact line counts: with more text after it, the mark test below refuses the file.
  if (LineAt(lines, 1) == "特") {
    v.why = "特別登録の出馬表の予想";
    return std::nullopt;
  }
  OldComments old;
  old.mark = sys::SjisSafeLeft(LineAt(lines, 1), 2);
  if (!IsCardMark(old.mark)) return damaged(1, "が出馬表の種類（確・木）ではない");
  bool holds = false;
  for (int i = 0; i < kOldCommentRunners; ++i) {
    const std::string& read = LineAt(lines, 2 + i);
    // The whole line is tested before its length: "0x" is damage, while "011" is merely short and
    // becomes "00000". Of "0110100" the first five, "01101", are kept.
    if (read.find_first_not_of("01") != std::string::npos) return damaged(2 + i, "の消しの印が0と1ではない");
    const std::string flags = read.size() < kFlagBytes ? kNoFlags : read;
    holds = holds || flags != kNoFlags;
    old.flags[static_cast<std::size_t>(i)] = flags.substr(0, kFlagBytes);
    const std::string& comment = LineAt(lines, 20 + i);
    // Checked before the cut, so a bad byte beyond the kept length is damage too.
    if (!sys::IsPrintableSjis(comment)) return damaged(20 + i, "のコメントにシフトJISでない文字がある");
    std::string kept = sys::SjisSafeLeft(comment, kOldCommentBytes);
    holds = holds || !kept.empty();
    old.comments[static_cast<std::size_t>(i)] = std::move(kept);
  }
  if (!holds) {
    v.why = "入力されたデータがない";
    return std::nullopt;
  }
  return old;
}

OldUserMarkFile ReadOldUserMarks(const std::vector<std::string>& lines) {
  OldUserMarkFile file;
  // A text file: a byte that is no Shift-JIS text is damage wherever it is.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!sys::IsPrintableSjis(lines[i], true)) {
      file.damage = std::to_string(i + 1) + "行目にシフトJISでない文字がある";
      return file;
    }
  }
  const int count = static_cast<int>(lines.size());
  // An incomplete last block is not counted: 20 lines make (20 - 2) / 6 = 3 blocks, 19 lines make
  // 2.
  file.blocks = count > kUserMarkHeadLines ? (count - kUserMarkHeadLines) / kUserMarkBlockLines : 0;
  const std::string none = NoUserMarks();
  for (int race = 1; race <= std::min(file.blocks, kMaxUserMarkRaces); ++race) {
    const int first = kUserMarkHeadLines + (race - 1) * kUserMarkBlockLines + 1;
    const std::string& head = LineAt(lines, first);
    const std::string& marksLine = LineAt(lines, first + kUserMarkBlockLines - 1);
    const std::string where = std::to_string(race) + "レース目（" + std::to_string(first) + "行目から）";
    OldUserMarks old;
    old.race = race;
    // The marks come before the head, so that a block without marks is passed over whatever its
    // first line holds.
    if (!TakeUserMarks(marksLine, old.userMarks)) {
      file.damage = where + "の印が全角の文字ではない";
      break;
    }
    if (old.userMarks == none) continue;
    old.mark = head.substr(0, std::min<std::size_t>(head.size(), 2));
    // A head under four bytes leaves the going empty, which the going test below refuses.
    old.going = head.size() >= 4 ? head.substr(2, 2) : "";
    if (!IsCardMark(old.mark)) {
      file.damage = where + "の出馬表の種類が確・木ではない";
      break;
    }
    if (old.going != "良" && old.going != "稍" && old.going != "重" && old.going != "不") {
      file.damage = where + "の馬場状態が良・稍・重・不ではない";
      break;
    }
    file.races.push_back(std::move(old));
  }
  // One bad block voids the file, including the good races read before it.
  if (!file.damage.empty()) file.races.clear();
  return file;
}

YosouLines YosouLinesFromComments(const OldComments& old) {
  YosouLines lines = NewYosouLines(old.mark, "良");
  for (int i = 0; i < kOldCommentRunners; ++i) {
    const auto r = static_cast<std::size_t>(i);
    lines[static_cast<std::size_t>(kFlagsLine - 1 + i)] = old.flags[r];
    lines[static_cast<std::size_t>(kCommentsLine - 1 + i)] = old.comments[r];
  }
  return lines;
}

YosouLines YosouLinesFromUserMarks(const OldUserMarks& old) {
  YosouLines lines = NewYosouLines(old.mark, old.going);
  lines[kMarksLine - 1] = "000" + old.userMarks;
  return lines;
}

YosouFill FillFromComments(YosouLines& lines, const OldComments& old) {
  if (Toku(lines)) return YosouFill::kReplace;
  if (static_cast<int>(lines.size()) < kFilledLines) return YosouFill::kDamaged;
  const auto at = [&](int line) -> std::string& { return lines[static_cast<std::size_t>(line - 1)]; };
  // Flags and comments are judged apart, each as a group of 18: a single "00100" keeps all the
  // flag lines, yet empty comments are still filled. Both answers must be known before the first
  // line is written.
  bool noFlags = true, noComments = true;
  for (int i = 0; i < kOldCommentRunners; ++i) {
    noFlags = noFlags && at(kFlagsLine + i) == kNoFlags;
    noComments = noComments && at(kCommentsLine + i).empty();
  }
  for (int i = 0; i < kOldCommentRunners; ++i) {
    const auto r = static_cast<std::size_t>(i);
    if (noFlags) at(kFlagsLine + i) = old.flags[r];
    if (noComments) at(kCommentsLine + i) = old.comments[r];
  }
  // kFilled can also mean that blank lines were filled with blank old data; Complete compares the
  // bytes to find that out.
  if (!noFlags && !noComments) return YosouFill::kUnchanged;
  at(1) = old.mark;
  return YosouFill::kFilled;
}

YosouFill FillFromUserMarks(YosouLines& lines, const OldUserMarks& old) {
  if (Toku(lines)) return YosouFill::kReplace;
  if (static_cast<int>(lines.size()) < kFilledLines) return YosouFill::kDamaged;
  std::string& marks = lines[kMarksLine - 1];
  // The marks start after three leading bytes. The size test comes first because substr(3) throws
  // on a shorter line.
  if (marks.size() < 3 || marks.substr(3, kUserMarkBytes) != NoUserMarks()) return YosouFill::kUnchanged;
  marks = "000" + old.userMarks;
  lines[0] = old.mark;
  lines[5] = old.going + "不";
  return YosouFill::kFilled;
}

}  // namespace tavrin
