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
  static const std::string kEmpty;
  return n >= 1 && n <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n - 1)] : kEmpty;
}

// Bytes pos..pos+1 (1-based) of line as one full-width character, or a
// full-width space when they are not one.
std::string FullWidthCell(const std::string& line, std::size_t pos) {
  if (line.size() < pos + 1) return kZenSpace;
  const std::string cell = line.substr(pos - 1, 2);
  return sys::IsSjisLeadByte(static_cast<unsigned char>(cell[0])) ? cell : std::string(kZenSpace);
}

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
  lines[kMarksLine - 1] = "000" + NoUserMarks();
  for (int i = 0; i < kOldCommentRunners; ++i) lines[static_cast<std::size_t>(kFlagsLine - 1 + i)] = kNoFlags;
  return lines;
}

bool Toku(const YosouLines& lines) { return !lines.empty() && lines[0] == "特"; }

}  // namespace

std::optional<OldComments> ReadOldComments(const std::vector<std::string>& lines) {
  if (LineAt(lines, 1) == "特") return std::nullopt;
  OldComments old;
  old.mark = sys::SjisSafeLeft(LineAt(lines, 1), 2);
  bool holds = false;
  for (int i = 0; i < kOldCommentRunners; ++i) {
    const std::string& read = LineAt(lines, 2 + i);
    const std::string flags = read.size() < kFlagBytes ? kNoFlags : read;
    holds = holds || flags != kNoFlags;
    std::string kept = sys::SjisSafeLeft(flags, kFlagBytes);
    kept.append(kFlagBytes - kept.size(), '0');
    old.flags[static_cast<std::size_t>(i)] = kept;
    std::string comment = sys::SjisSafeLeft(LineAt(lines, 20 + i), kOldCommentBytes);
    holds = holds || !comment.empty();
    old.comments[static_cast<std::size_t>(i)] = std::move(comment);
  }
  if (!holds) return std::nullopt;
  return old;
}

OldUserMarkFile ReadOldUserMarks(const std::vector<std::string>& lines) {
  OldUserMarkFile file;
  const int count = static_cast<int>(lines.size());
  file.blocks = count > kUserMarkHeadLines ? (count - kUserMarkHeadLines) / kUserMarkBlockLines : 0;
  const std::string none = NoUserMarks();
  for (int race = 1; race <= std::min(file.blocks, kMaxUserMarkRaces); ++race) {
    const int first = kUserMarkHeadLines + (race - 1) * kUserMarkBlockLines + 1;
    const std::string& head = LineAt(lines, first);
    const std::string& marksLine = LineAt(lines, first + kUserMarkBlockLines - 1);
    OldUserMarks old;
    old.race = race;
    old.mark = sys::SjisSafeLeft(head, 2);
    old.going = FullWidthCell(head, 3);
    for (std::size_t i = 0; i < kUserMarkBytes; i += 2) old.userMarks += FullWidthCell(marksLine, 22 + i);
    if (old.userMarks != none) file.races.push_back(std::move(old));
  }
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
  if (!noFlags && !noComments) return YosouFill::kUnchanged;
  at(1) = old.mark;
  return YosouFill::kFilled;
}

YosouFill FillFromUserMarks(YosouLines& lines, const OldUserMarks& old) {
  if (Toku(lines)) return YosouFill::kReplace;
  if (static_cast<int>(lines.size()) < kFilledLines) return YosouFill::kDamaged;
  std::string& marks = lines[kMarksLine - 1];
  if (marks.size() < 3 || marks.substr(3, kUserMarkBytes) != NoUserMarks()) return YosouFill::kUnchanged;
  marks = "000" + old.userMarks;
  lines[0] = old.mark;
  lines[5] = old.going + "不";
  return YosouFill::kFilled;
}

}  // namespace tavrin
