/*
 * Converts a prediction setting to and from a text file of fixed-width lines. SlotFields and
 * PaceFields list the fields once, and the codec passed in decides whether they are written
 * (LineWriter) or read (LineReader). Encoding builds four heading lines, one line per scenario
 * slot and the pace line; decoding expects the same layout and yields either a whole setting or an
 * error text. Writing to disk creates the folder first and reports failures in the file-error box.
 */
#include "prediction/setting_file.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/versions.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {

namespace {

constexpr std::size_t kVersionLine = 2;  // 0-based line indexes
constexpr std::size_t kSakushaLine = 3;
constexpr std::size_t kFirstSlotLine = 4;
// The slot lines fill indexes 4 to 8, so another scenario slot would move this line.
constexpr std::size_t kPaceLine = 9;

// The fields of a slot line in order: flags, or a number with its width in
// digits and its smallest and largest value.
template <class Codec, class Slot>
void SlotFields(Codec& c, Slot& s) {
  // Writer and reader share this list, so order and widths cannot drift apart. Moving a field or
  // changing a width makes existing files decode wrongly.
  c.Flags(s.NShisu);
  c.Number(s.NJuniAtai, 1, 0, 9);
  for (auto& weight : s.NOmomi) c.Number(weight, 3, 0, 999);
  c.Number(s.NYobi, 2, 0, 10);
  c.Flags(s.NKyakushitsu);
  c.Number(s.NZensou, 2, 0, 11);
  c.Number(s.NZenzensou, 2, 0, 22);
  c.Number(s.NRotation, 2, 0, 22);
  c.Flags(s.MShisu);
  c.Number(s.MJuniAtai, 1, 0, 9);
  for (auto& weight : s.MOmomi) c.Number(weight, 3, 0, 999);
  c.Number(s.MYobi, 2, 0, 10);
  c.Flags(s.MKyakushitsu);
  c.Number(s.MZensou, 2, 0, 11);
  c.Number(s.MZenzensou, 2, 0, 22);
  c.Number(s.MRotation, 2, 0, 22);
  c.Number(s.KSanshou1, 2, 0, 9);
  c.Number(s.KSanshou2, 2, 0, 9);
  c.Flags(s.KKyakushitsu);
  c.Number(s.KZensou, 2, 0, 11);
  c.Number(s.KZenzensou, 2, 0, 22);
  c.Number(s.KRotation, 2, 0, 22);
  c.Number(s.SSanshou1, 2, 0, 9);
  c.Number(s.SSanshou2, 2, 0, 9);
  c.Flags(s.SKyakushitsu);
  c.Number(s.SZensou, 2, 0, 11);
  c.Number(s.SZenzensou, 2, 0, 22);
  c.Number(s.SRotation, 2, 0, 22);
  c.Number(s.BJouken1, 2, 0, 13);
  c.Number(s.BJouken2, 2, 0, 31);
  c.Number(s.BJouken3, 2, 0, 11);
  c.Flags(s.BKyakushitsu);
  c.Number(s.CJouken[0], 2, 0, 13);
  c.Number(s.CJouken[1], 2, 0, 31);
  // The first two conditions have their own ranges, so the loop starts at the third.
  for (std::size_t k = 2; k < s.CJouken.size(); ++k) c.Number(s.CJouken[k], 2, 0, 11);
  c.Number(s.Kaikata, 2, 0, 1);
}

// The fields of the pace line in order. STPace cell [g][s][b][p] lands at
// position 12 + 20g + 10s + 5b + p, STPYuusen [s][b][k] at 52 + 4s + 2b + k
// (1-based positions, 0-based indexes).
template <class Codec, class Setting>
void PaceFields(Codec& c, Setting& s) {
  // The three modes take positions 1 to 3 and the two distances 4 to 7 and 8 to 11, which puts the
  // first pace cell at 12. The 40 cells end at 51 and the 8 priority digits at 59.
  c.Number(s.STMode, 1, 0, 2);
  c.Number(s.STShiba, 1, 0, 3);
  c.Number(s.STDart, 1, 0, 3);
  c.Number(s.STSKyori, 4, 0, 9999);
  c.Number(s.STDKyori, 4, 0, 9999);
  for (auto& going : s.STPace) {
    for (auto& surface : going) {
      for (auto& band : surface) {
        for (auto& cell : band) c.Number(cell, 1, 0, 4);
      }
    }
  }
  for (auto& surface : s.STPYuusen) {
    for (auto& band : surface) {
      for (auto& cell : band) c.Number(cell, 1, 0, 1);
    }
  }
}

// Appends the fields to a line.
struct LineWriter {
  std::string line;

  template <std::size_t N>
  void Flags(const std::array<bool, N>& flags) {
    for (bool flag : flags) line += flag ? '1' : '0';
  }
  // The last width characters of zeros followed by the value.
  void Number(std::int32_t value, std::size_t width, std::int32_t, std::int32_t) {
    // With width 3, 5 becomes "005", and 120 becomes "00120", cut to "120". The range arguments
    // are there to match LineReader and have no effect here.
    const std::string digits = std::string(width - 1, '0') + std::to_string(value);
    line += digits.substr(digits.size() - width);
  }
};

// Reads the fields of a line from its start; the first bad number stops the
// reading and leaves its reason in error.
struct LineReader {
  explicit LineReader(const std::string& text) : line(text) {}

  // Refers to the caller's string, which must outlive the reader.
  const std::string& line;
  std::size_t position = 0;
  std::string error;

  template <std::size_t N>
  void Flags(std::array<bool, N>& flags) {
    for (bool& flag : flags) {
      // Anything but '1' reads as false, also past the end of the line, so a line that is too
      // short shows up only at its next number.
      flag = position < line.size() && line[position] == '1';
      ++position;
    }
  }
  void Number(std::int32_t& value, std::size_t width, std::int32_t low, std::int32_t high) {
    // Keeps the first error. Later fields stay unread and the position stops moving with the
    // numbers, so the target must be dropped once error is set.
    if (!error.empty()) return;
    // substr throws when it starts beyond the end, so such a field becomes an empty text and fails
    // the width check below.
    const std::string text = position < line.size() ? line.substr(position, width) : std::string();
    position += width;
    // A number cut off by the end of the line is an error, even if the digits that remain are
    // valid.
    const std::optional<std::int32_t> number = text.size() == width ? StrToInt(text) : std::nullopt;
    if (!number) {
      error = "'" + text + "' は整数ではありません";
    } else if (*number < low || *number > high) {
      error = "'" + text + "' は範囲外の値です";
    } else {
      value = *number;
    }
  }
};

}  // namespace

std::string TrimRightBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string YosouSetteiFilePath(const std::string& name) {
  // Names that differ only in trailing blanks lead to the same file.
  return YosouDir + "/UserMake/UM-" + TrimRightBlanks(name) + ".dat";
}

// The order of these lines must match the line indexes at the top, which the decoder uses.
std::vector<std::string> YosouSetteiFileLines(const YosouSettei& setting, const std::string& stamp) {
  std::vector<std::string> lines = {std::to_string(YosouSetteiFileVersion), stamp, setting.Version,
                                    setting.Sakusha};
  for (const YosouSlot& slot : setting.Slot) {
    LineWriter writer;
    SlotFields(writer, slot);
    lines.push_back(writer.line);
  }
  LineWriter writer;
  PaceFields(writer, setting);
  lines.push_back(writer.line);
  return lines;
}

std::optional<YosouSettei> DecodeYosouSetteiLines(const std::vector<std::string>& lines, std::string& error) {
  // Checked before any line is indexed, so the fixed positions below exist.
  if (lines.size() < kYosouSetteiLineCount) {
    error = "リストのインデックスが範囲を超えています (" + std::to_string(lines.size()) + ")";
    return std::nullopt;
  }
  YosouSettei setting;
  // Both texts are cut to their byte limits, however long the line in the file is.
  setting.Version = sys::SjisSafeLeft(lines[kVersionLine], kYosouVersionBytes);
  setting.Sakusha = sys::SjisSafeLeft(lines[kSakushaLine], kYosouSakushaBytes);
  for (int slot = 0; slot < kScenarioSlots; ++slot) {
    // Each line gets its own reader, so positions start again at 0 and an error belongs to a
    // single line.
    LineReader reader{lines[kFirstSlotLine + slot]};
    SlotFields(reader, setting.Slot[slot]);
    if (!reader.error.empty()) {
      error = reader.error;
      return std::nullopt;
    }
  }
  LineReader reader{lines[kPaceLine]};
  PaceFields(reader, setting);
  if (!reader.error.empty()) {
    error = reader.error;
    return std::nullopt;
  }
  // Reached only when no number in any line failed; the caller never receives a half-filled
  // setting.
  return setting;
}

bool WriteYosouSetteiFile(const std::string& path, const YosouSettei& setting, const std::string& stamp) {
  // Expects a path with a '/', as YosouSetteiFilePath builds it.
  const std::string folder = path.substr(0, path.rfind('/'));
  // The folder may not exist before the first setting is saved, and writing the file needs it.
  if (const sys::IoStatus made = sys::ForceDirectories(folder); !made) {
    ShowFileError(folder, made.Error(), FileOperation::kCreateFolder);
    return false;
  }
  if (const sys::IoStatus written = sys::WriteLines(path, YosouSetteiFileLines(setting, stamp)); !written) {
    ShowFileError(path, written.Error(), FileOperation::kWrite);
    return false;
  }
  return true;
}

}  // namespace tavrin
