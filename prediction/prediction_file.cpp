/*
 * Converts the prediction globals to the fixed-position lines of a prediction file and back,
 * working on lines in memory only. For writing, the caller predicts once per going and takes a
 * StoredMarksLine after each run, because that text captures the globals of the moment;
 * ComputedLines and YosouFileLines then build the rest around the two texts. For reading,
 * CheckYosouLines comes first, since the readers index lines and bytes by position. Writers,
 * readers and checks share the same byte offsets, so a changed width has to be changed in all of
 * them.
 */
#include "prediction/prediction_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>

#include "core/settings.h"
#include "core/text_routines.h"
#include "core/versions.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/prediction_file_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/reference_rates.h"
#include "prediction/yosou_settei.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "sys/text.h"

namespace tavrin {

namespace {

constexpr int kTokuTailFixedLines = 5;  // lines 32-34, the marks line and UserJishindo
constexpr int kEmptyEndLines = 4;

// value zero-padded to width digits; a longer number keeps its last digits.
std::string Digits(std::int64_t value, std::size_t width) {
  // The sign is dropped: -5 in width 3 becomes 005, and 1234 becomes 234.
  const std::string text = std::to_string(value < 0 ? -value : value);
  const std::string padded = std::string(width > text.size() ? width - text.size() : 0, '0') + text;
  return padded.substr(padded.size() - width);
}

// text cut to whole characters of at most width bytes, filled up with fill.
std::string Fit(const std::string& text, std::size_t width, const std::string& fill) {
  // Cutting by bytes could split a 2-byte character. The plain space fills an odd rest: one byte
  // in width 4 with a 2-byte fill takes one fill and then one space.
  std::string fitted = sys::SjisSafeLeft(text, width);
  while (fitted.size() + fill.size() <= width) fitted += fill;
  while (fitted.size() < width) fitted += ' ';
  return fitted;
}

// A 2-byte mark: a full space when empty.
std::string MarkCell(const std::string& mark) { return mark.empty() ? kZenSpace : Fit(mark, 2, kZenSpace); }

// Text that is too long loses its right end here, whereas Digits drops the left.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text.substr(0, width) : std::string(width - text.size(), ' ') + text;
}

std::string SettingName() {
  // Number 0 and numbers beyond the loaded settings or the array take the standard name below.
  if (YosouSetteiNo >= 1 && YosouSetteiNo <= std::min(YosouSetteiCount, kMaxYosouSettei))
    return Fit(YosouSetteiName[YosouSetteiNo], kYosouNameBytes, " ");
  return Fit("標準予想", kYosouNameBytes, " ");
}

std::string CardStateText() {
  if (YosouCardKind == kCardExpected) return "特";
  return MokuyouCard ? "木" : "確";
}

std::string FlagsText(int row) {
  std::string flags;
  for (int j = 1; j <= kGosouRuns; ++j) flags += DogaishiFlags[row][j] ? '1' : '0';
  return flags;
}

void AppendNormalTail(YosouLines& lines) {
  // The three leading bytes put the mark of row r at byte 4 + 2 * (r - 1), where the loader looks
  // for it.
  std::string marks = "000";
  for (int r = 1; r <= kMaxCardRows; ++r) marks += r <= RunnerCount ? MarkCell(UserShirushiArr[r]) : kZenSpace;
  lines.push_back(marks);
  for (int r = 1; r <= kMaxCardRows; ++r) lines.push_back(FlagsText(r));
  for (int r = 1; r <= kMaxCardRows; ++r) lines.push_back(YCommentArr[r]);
}

void AppendTokuTail(YosouLines& lines) {
  // The clamped count is both written and used for the loops, so the stored number matches the
  // lines that follow and positions can be worked out from it.
  const int entries = std::clamp(EntryCount, 0, kMaxNominees);
  lines.push_back(RaceHondai);
  lines.push_back(Digits(entries, 3));
  std::string order = Digits(RunnerCount, 2);
  // A card order beyond the written entries becomes 0, so the line refers to no nominee without a
  // name line.
  for (int i = 1; i <= kMaxCardRows; ++i) order += Digits(CardOrder[i] <= entries ? CardOrder[i] : 0, 3);
  lines.push_back(order);
  for (int e = 1; e <= entries; ++e) lines.push_back(TokuNameArr[e]);
  std::string marks = "000";
  for (int e = 1; e <= entries; ++e) marks += MarkCell(UserShirushiArr[e]);
  lines.push_back(marks);
  for (int e = 1; e <= entries; ++e) lines.push_back(FlagsText(e));
  for (int e = 1; e <= entries; ++e) lines.push_back(YCommentArr[e]);
}

bool Fail(std::string& error, const std::string& reason) {
  error = reason;
  return false;
}

bool CheckStoredMarksLine(const std::string& line) {
  // Byte 98 ends the last mark cell; the four bytes of shoubudo after it are not required.
  if (line.size() < 98) return false;
  // Steps through byte 5 with width 3, then bytes 8, 9 and 10 with width 1.
  for (std::size_t pos = 5; pos <= 10; pos += pos == 5 ? 3 : 1)
    if (!StrictField(line, pos, pos == 5 ? 3 : 1)) return false;
  // A standout value may be stored as -1, which StrictField would reject because of its sign.
  for (std::size_t pos = 11; pos <= 21; pos += 2)
    if (!StrToInt(LineBytes(line, pos, 2))) return false;
  for (std::size_t pos = 27; pos <= 61; pos += 2)
    if (!StrictField(line, pos, 2)) return false;
  return true;
}

bool CheckRunnerLine(const std::string& line) {
  // A group is three 3-digit numbers and a 2-byte rank, so groups start at bytes 1, 12, 23, 34 and
  // 45.
  for (std::size_t group = 0; group < kGosouRuns; ++group)
    for (std::size_t field = 0; field < 3; ++field)
      if (!StrictField(line, group * 11 + field * 3 + 1, 3)) return false;
  return line.size() >= kRunnerLineBytes;
}

}  // namespace

std::string LineBytes(const std::string& line, std::size_t pos, std::size_t width) {
  // The test comes first because substr throws when its start lies past the end.
  return pos - 1 < line.size() ? line.substr(pos - 1, width) : std::string();
}

std::optional<std::int32_t> StrictField(const std::string& line, std::size_t pos, std::size_t width) {
  // Position 0 is tested first, since subtracting 1 from an unsigned 0 would wrap around.
  if (pos == 0 || pos - 1 + width > line.size()) return std::nullopt;
  const std::string field = line.substr(pos - 1, width);
  if (!sys::IsAllDigits(field)) return std::nullopt;
  return StrToInt(field);
}

std::string BlankStoredMarksLine() {
  // The zeros cover bytes 5 to 62, from Shinraido to the last order slot. The marks count
  // therefore reads as 0, and ReadStoredMarksLine leaves the confidence fields alone.
  std::string line = std::string(kZenSpace) + kZenSpace + std::string(58, '0');
  for (int i = 0; i < kMaxCardRows; ++i) line += kZenSpace;
  return line + " " + kZenSpace + " ";
}

std::string BlankRunnerLine() {
  std::string line;
  for (int j = 0; j < kGosouRuns; ++j) line += std::string("000000000") + kZenSpace;
  return line;
}

void BlankComputedLines(YosouLines& lines) {
  lines[6] = lines[7] = "0000";
  // The leading 0 makes the loader skip its check of track and distance.
  lines[8] = "0000000";
  lines[9] = std::string(90, '0');
  lines[10] = lines[11] = BlankStoredMarksLine();
  for (int r = 1; r <= kMaxCardRows; ++r) lines[11 + r] = BlankRunnerLine();
  lines[30] = std::string(kMaxCardRows, '0');
}

std::string StoredMarksLine(const std::string& shoubudo) {
  std::string line = Fit(YosouPace, 4, kZenSpace);
  line += Digits(Shinraido, 3) + Digits(WPickFlag, 1) + Digits(HonmeiLevel, 1) + Digits(TwoPickFlag, 1);
  for (int i = 1; i <= 6; ++i) {
    // Keeps the last two characters: 5 gives 05, 12 gives 12 and -1 stays -1, whereas Digits would
    // lose the sign.
    const std::string text = "0" + std::to_string(TokushutsuArr[i]);
    line += text.substr(text.size() - 2);
  }
  line += Digits(ShirushiCount, 2) + Digits(ShirushiMainCount, 2);
  // Slots past the count are written as 00, so order entries left from an earlier prediction do
  // not reach the file.
  for (int i = 1; i <= kMaxCardRows; ++i) line += i <= ShirushiCount ? Digits(ShirushiOrder[i], 2) : "00";
  for (int r = 1; r <= kMaxCardRows; ++r) line += r <= RunnerCount ? MarkCell(ShirushiArr[r]) : kZenSpace;
  return line + Fit(shoubudo, 4, " ");
}

void ReadStoredMarksLine(const std::string& line) {
  // The counts are read first because the loop and the early return below depend on them; the
  // clamp keeps the loop inside ShirushiOrder.
  ShirushiCount = static_cast<std::uint8_t>(std::clamp(ValInt(LineBytes(line, 23, 2)), 0, kMaxCardRows));
  ShirushiMainCount = static_cast<std::uint8_t>(std::clamp(ValInt(LineBytes(line, 25, 2)), 0, kMaxCardRows));
  for (int i = 1; i <= ShirushiCount; ++i) {
    const int row = StrictField(line, 27 + 2 * (i - 1), 2).value_or(0);
    // A row number beyond the card becomes 0, which SetLoadedFlags passes over.
    ShirushiOrder[i] = static_cast<std::uint8_t>(row <= kMaxCardRows ? row : 0);
  }
  for (int r = 1; r <= kMaxCardRows; ++r) ShirushiArr[r] = LineBytes(line, 63 + 2 * (r - 1), 2);
  // Without this return a blank line would set Shinraido to 0 instead of leaving the current
  // value.
  if (ShirushiCount == 0) return;
  Shinraido = StrictField(line, 5, 3).value_or(70);
  WPickFlag = StrictField(line, 8, 1).value_or(0);
  HonmeiLevel = StrictField(line, 9, 1).value_or(0);
  TwoPickFlag = StrictField(line, 10, 1).value_or(0);
  for (int i = 1; i <= 6; ++i) TokushutsuArr[i] = StrToInt(LineBytes(line, 11 + 2 * (i - 1), 2)).value_or(-1);
}

std::string RunnerLine(int row) {
  std::string line;
  for (int j = 1; j <= kGosouRuns; ++j) {
    line += Digits(GosouSueShisu[row][j], 3) + Digits(GosouSPShisu[row][j], 3) + Digits(GosouSenkouShisu[row][j], 3);
    line += MarkCell(GosouRank[row][j]);
  }
  return line;
}

void ReadRunnerLine(const std::string& line, int row) {
  for (int j = 1; j <= kGosouRuns; ++j) {
    const std::size_t group = 11 * (j - 1) + 1;
    GosouSueShisu[row][j] = StrictField(line, group, 3).value_or(0);
    GosouSPShisu[row][j] = StrictField(line, group + 3, 3).value_or(0);
    GosouSenkouShisu[row][j] = StrictField(line, group + 6, 3).value_or(0);
    GosouRank[row][j] = LineBytes(line, group + 9, 2);
  }
}

YosouLines ComputedLines(const std::string& goodMarks, const std::string& offMarks) {
  YosouLines lines;
  lines.push_back(RightAligned(SeisekiSanshouRitsu, 4));
  lines.push_back(RightAligned(ChuuouSanshouRitsu, 4));
  lines.push_back(Fit(RaceDataKubun, 1, " ") + Fit(RaceTrackCD, 2, " ") + Digits(RaceKyori, 4));
  std::string jockeys;
  // Each row takes five bytes even without a code, so CheckJockeys can find row r at byte 1 + 5 *
  // (r - 1).
  for (int r = 1; r <= kMaxCardRows; ++r)
    jockeys += r <= RunnerCount && !KishuCodeArr[r].empty() ? Fit(KishuCodeArr[r], 5, "0") : "00000";
  lines.push_back(jockeys);
  lines.push_back(goodMarks);
  lines.push_back(offMarks);
  for (int r = 1; r <= kMaxCardRows; ++r) lines.push_back(RunnerLine(r));
  std::string refRaces;
  // The clamp keeps one character per row; without it Digits would turn 12 into 2 rather than 9.
  for (int r = 1; r <= kMaxCardRows; ++r) refRaces += Digits(std::clamp(RefRaceArr[r], 0, 9), 1);
  lines.push_back(refRaces);
  return lines;
}

YosouLines YosouFileLines(const YosouLines& computed) {
  YosouLines lines;
  lines.push_back(CardStateText());
  lines.push_back(Digits(YosouVersion, 3));
  lines.push_back(Digits(ShisuVersion, 3));
  lines.push_back(Digits(YosouSetteiNo, 4) + SettingName() + Fit(YosouStamp, kYosouStampBytes, "0"));
  lines.push_back(kYosouLine5);
  // Only the first 2-byte character of each going is stored, 稍 for 稍重; GoingFromLetter restores
  // the full text on loading.
  lines.push_back(Fit(RaceBaba, 2, " ") + Fit(RaceBabaKijun, 2, " "));
  lines.insert(lines.end(), computed.begin(), computed.end());
  if (YosouCardKind == kCardExpected) {
    AppendTokuTail(lines);
  } else {
    AppendNormalTail(lines);
  }
  lines.push_back(std::to_string(UserJishindo));
  lines.insert(lines.end(), kEmptyEndLines, std::string());
  return lines;
}

int TokuEntryCount(const YosouLines& lines) { return StrToInt(lines[32]).value_or(0); }

bool CheckYosouLines(const YosouLines& lines, bool toku, std::string& error) {
  if (lines.size() < static_cast<std::size_t>(kYosouHeadLines)) return Fail(error, "行が足りません");
  if (lines[1].size() == 3) {
    if (!StrToInt(lines[1]) || !StrToInt(lines[2]) || !StrictField(lines[3], 1, 4))
      return Fail(error, "版または設定番号が数値ではありません");
    if (!CheckStoredMarksLine(lines[10]) || !CheckStoredMarksLine(lines[11]))
      return Fail(error, "印の行が壊れています");
    for (int r = 1; r <= kMaxCardRows; ++r)
      if (!CheckRunnerLine(lines[11 + r])) return Fail(error, "指数の行が壊れています");
    // The loader subtracts '0' from each of these bytes, so they must be digits.
    if (lines[30].size() < static_cast<std::size_t>(kMaxCardRows) || !sys::IsAllDigits(lines[30].substr(0, kMaxCardRows)))
      return Fail(error, "参照レースの行が壊れています");
  }
  if (!toku && lines[0].rfind("特", 0) != 0) {
    if (lines.size() < 69) return Fail(error, "行が足りません");
    return true;
  }
  if (lines.size() < 33 + 1) return Fail(error, "行が足りません");
  const std::optional<std::int32_t> entries = StrToInt(lines[32]);
  // The count is bounded before it enters the size calculation below and serves as an index in the
  // loader.
  if (!entries || *entries < 0 || *entries > kMaxNominees) return Fail(error, "登録頭数が数値ではありません");
  // The head, five fixed lines and three lines per entry: 20 entries need 96 lines.
  if (lines.size() < static_cast<std::size_t>(kTokuTailFixedLines + 31 + 3 * *entries))
    return Fail(error, "行が足りません");
  // Reads the 2-digit runner count at byte 1, then 3-digit nominee numbers at bytes 3, 6 and so on
  // up to 54.
  for (std::size_t pos = 1; pos <= 2 + 3 * kMaxCardRows; pos += pos == 1 ? 2 : 3)
    if (!StrictField(lines[33], pos, pos == 1 ? 2 : 3)) return Fail(error, "出走予定の行が壊れています");
  return true;
}

}  // namespace tavrin
