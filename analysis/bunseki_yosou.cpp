#include "analysis/bunseki_yosou.h"

#include <optional>
#include <string_view>

#include "core/folders.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "core/versions.h"
#include "prediction/yosou_settei.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// Byte offsets of the fields read, from the file's first byte: line 1 "確"
// and its break, lines 2 and 3 the versions, line 4 the setting number,
// name and stamp, line 6 the going and the off-going threshold, line 7 the
// reference rate ("0000" when no indices were computed), lines 11 and 12 the
// stored marks (each line 102 bytes and its break), line 32 the user marks
// after "000".
constexpr std::size_t kCardMark = 0;
constexpr std::size_t kLine2Break = 7;
constexpr std::size_t kYosouVersionAt = 4;
constexpr std::size_t kShisuVersionAt = 9;
constexpr std::size_t kSettingAt = 14;
constexpr std::size_t kStampAt = 30;
constexpr std::size_t kStampBytes = 17;
constexpr std::size_t kGoingAt = 84;
constexpr std::size_t kThresholdAt = 86;
constexpr std::size_t kRateAt = 90;
constexpr std::size_t kMarksLine0 = 203;
constexpr std::size_t kMarksLineStride = 104;
constexpr std::size_t kMarkInLine = 60;        // + 2 x horse number
constexpr std::size_t kConfidenceInLine = 98;
constexpr std::size_t kUserMarksAt = 1460;
constexpr std::size_t kUserMarksBytes = 36;
constexpr int kMarkedHorses = 18;

std::string_view At(const std::string& bytes, std::size_t offset, std::size_t width) {
  return offset + width <= bytes.size() ? std::string_view(bytes).substr(offset, width) : std::string_view();
}

std::optional<std::int32_t> Strict(std::string_view text) { return StrToInt(std::string(text)); }

// The stored line (0 good going, 1 off going) of the race's going.
std::size_t GoingLine(std::string_view going, std::string_view threshold) {
  if (threshold == "稍") return going == "良" ? 0 : 1;
  if (threshold == "重") return going == "良" || going == "稍" ? 0 : 1;
  if (threshold == "不") return going == "良" || going == "稍" || going == "重" ? 0 : 1;
  return 0;
}

std::string MarkText(std::string_view slot) { return slot == "　" ? "…" : std::string(slot); }

// The stamp a file of setting must not be older than.
std::string ExpectedStamp(std::int32_t setting, std::string_view ownStamp) {
  if (setting == 0) return std::string(ownStamp);
  if (setting >= 1 && setting <= YosouSetteiCount) return YosouSetteiStamp[static_cast<std::size_t>(setting)];
  return {};
}

}  // namespace

std::string BunsekiYosouPath(const std::string& raceKey) {
  if (raceKey.size() < 16) return {};
  const RaceKey key(raceKey);
  return YosouDir + "/" + key.Year() + "/YO/YO" + key.FileKey() + ".dat";
}

BYosou ReadBunsekiYosou(const std::string& raceKey, std::int32_t setting) {
  BYosou y;
  y.program.fill(kBMarkUnread);
  y.user.fill(kBMarkUnread);
  const std::string path = BunsekiYosouPath(raceKey);
  if (path.empty() || !sys::FileExists(path)) return y;
  const std::optional<std::string> read = sys::ReadWholeFile(path);
  if (!read || read->size() < kUserMarksAt + kUserMarksBytes) return y;
  const std::string& bytes = *read;
  y.present = true;
  const std::optional<std::int32_t> yosouVersion = Strict(At(bytes, kYosouVersionAt, 3));
  const std::optional<std::int32_t> shisuVersion = Strict(At(bytes, kShisuVersionAt, 3));
  y.readable = At(bytes, kCardMark, 2) == "確" && bytes[kLine2Break] == '\r' && yosouVersion == YosouVersion &&
               shisuVersion == ShisuVersion;
  const std::string_view stamp = At(bytes, kStampAt, kStampBytes);
  y.current = y.readable && ValInt(std::string(At(bytes, kSettingAt, 4))) == setting &&
              stamp >= ExpectedStamp(setting, stamp);

  const std::size_t line = kMarksLine0 + kMarksLineStride * GoingLine(At(bytes, kGoingAt, 2), At(bytes, kThresholdAt, 2));
  y.confidence = std::string(At(bytes, line + kConfidenceInLine, 4));
  if (y.confidence == " 低 ") y.confidence = " 見 ";
  y.programMarks = At(bytes, kRateAt, 4) != "0000";
  if (y.programMarks) {
    for (int h = 1; h <= kMarkedHorses; ++h)
      y.program[static_cast<std::size_t>(h)] = MarkText(At(bytes, line + kMarkInLine + 2 * static_cast<std::size_t>(h), 2));
  }
  const std::string_view user = At(bytes, kUserMarksAt, kUserMarksBytes);
  bool marked = false;
  for (std::size_t i = 0; i < kUserMarksBytes; i += 2) marked = marked || user.substr(i, 2) != "　";
  if (marked) {
    for (int h = 1; h <= kMarkedHorses; ++h)
      y.user[static_cast<std::size_t>(h)] = MarkText(user.substr(2 * static_cast<std::size_t>(h - 1), 2));
  }
  return y;
}

}  // namespace tavrin
