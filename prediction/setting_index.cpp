/*
 * Converts between the user's table of prediction settings in memory and its index file.
 * YosouIndexLines turns the count, names and stamps into fixed-width lines for SaveYosouIndex, and
 * ReadYosouIndex cuts them out again by byte position. SafeFileName judges a name both when it
 * comes from the index and when CheckYosouName tests a new one. Swapping and removing change
 * memory only, so SaveYosouIndex must follow for the change to last.
 */
#include "prediction/setting_index.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "prediction/setting_file.h"
#include "prediction/yosou_settei.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {

namespace {

constexpr std::size_t kCountBytes = 3;
constexpr std::size_t kHeadBytes = kCountBytes + 2;                           // count, CR LF
constexpr std::size_t kEntryBytes = kYosouNameBytes + kYosouStampBytes;      // 29
// Entry i starts at byte 5 + 31 x (i - 1), so entry 3 is at 67.
constexpr std::size_t kEntryPitch = kEntryBytes + 2;                         // with CR LF

const char* const kStandardName = "標準予想";

std::string Padded(const std::string& text, std::size_t width) {
  std::string out = sys::SjisSafeLeft(text, width);
  out.resize(width, ' ');
  return out;
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a file system sees of the name: the name of its file, ignoring the
// case of ASCII letters as some file systems do.
std::string FileKey(const std::string& name) {
  std::string key = TrimRightBlanks(name);
  for (std::size_t pos = 0; pos < key.size();) {
    // Steps by whole characters, because the second byte of a double-byte character can lie in 'a'
    // to 'z' and must stay as it is.
    const std::size_t len = static_cast<std::size_t>(sys::SjisCharLength(key, pos));
    if (len == 1 && key[pos] >= 'a' && key[pos] <= 'z') key[pos] = static_cast<char>(key[pos] - 'a' + 'A');
    pos += len;
  }
  return key;
}

// Whether the trimmed name can be the <name> of UM-<name>.dat inside the
// settings folder: no separator, no character a file name cannot hold, no
// control character, no "..", no broken double-byte character, and not
// ending in a dot.
bool SafeFileName(const std::string& name) {
  if (name.empty() || name.back() == '.' || name.find("..") != std::string::npos) return false;
  for (std::size_t pos = 0; pos < name.size();) {
    const unsigned char c = static_cast<unsigned char>(name[pos]);
    // The second byte is skipped untested: in Shift-JIS it can equal a forbidden character, as in
    // 表 (95 5C), whose second byte is a backslash.
    if (sys::IsSjisLeadByte(c)) {
      if (pos + 1 >= name.size()) return false;
      pos += 2;
      continue;
    }
    if (c < 0x20 || c == 0x7F) return false;
    if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) return false;
    ++pos;
  }
  return true;
}

}  // namespace

std::string UMIndexFilePath() { return YosouDir + "/UserMake/UMIndex.dat"; }

std::vector<std::string> YosouIndexLines() {
  const std::int32_t count = std::clamp(YosouSetteiCount, 0, kMaxYosouSettei);
  // Two zeros go in front and the last three characters are kept: 7 gives "007", 12 gives "0012"
  // and then "012".
  const std::string digits = "00" + std::to_string(count);
  std::vector<std::string> lines = {digits.substr(digits.size() - kCountBytes)};
  for (std::int32_t i = 1; i <= count; ++i)
    lines.push_back(Padded(YosouSetteiName[i], kYosouNameBytes) + Padded(YosouSetteiStamp[i], kYosouStampBytes));
  return lines;
}

bool SaveYosouIndex() {
  const std::string path = UMIndexFilePath();
  const std::string folder = path.substr(0, path.rfind('/'));
  if (const sys::IoStatus made = sys::ForceDirectories(folder); !made) {
    ShowFileError(folder, made.Error(), FileOperation::kCreateFolder);
    return false;
  }
  if (const sys::IoStatus written = sys::WriteLines(path, YosouIndexLines()); !written) {
    ShowFileError(path, written.Error(), FileOperation::kWrite);
    return false;
  }
  return true;
}

bool ReadYosouIndex(std::string& error) {
  // Set before anything can fail, so that a missing, unreadable or miscounted file leaves an empty
  // table and not the earlier one.
  YosouSetteiCount = 0;
  const std::string path = UMIndexFilePath();
  if (!sys::FileExists(path)) return true;
  const sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) {
    error = path + ": " + SystemErrorText(bytes.Error());
    return false;
  }
  const std::string countText = bytes->substr(0, kCountBytes);
  if (countText.size() < kCountBytes || !AllDigits(countText)) {
    error = "'" + countText + "' は整数ではありません";
    return false;
  }
  const std::int32_t count = std::stoi(countText);
  for (std::int32_t i = 1; i <= count; ++i) {
    const std::size_t start = kHeadBytes + kEntryPitch * static_cast<std::size_t>(i - 1);
    // The CR LF of the last entry is not required: two entries need 5 + 31 + 29 = 65 bytes, not
    // 67.
    if (bytes->size() < start + kEntryBytes) {
      error = "ファイルの末尾以降を読み込みました";
      return false;
    }
    const std::string name = bytes->substr(start, kYosouNameBytes);
    if (!SafeFileName(TrimRightBlanks(name))) {
      error = "予想名 '" + TrimRightBlanks(name) + "' はファイル名に使えません";
      return false;
    }
    YosouSetteiName[i] = name;
    YosouSetteiStamp[i] = bytes->substr(start + kYosouNameBytes, kYosouStampBytes);
    // Raised entry by entry, which is what keeps the entries before a damaged one.
    YosouSetteiCount = i;
  }
  return true;
}

std::string PadYosouField(const std::string& text, std::size_t width) { return Padded(text, width); }

std::string PadYosouName(const std::string& text) { return Padded(TrimRightBlanks(text), kYosouNameBytes); }

YosouNameProblem CheckYosouName(const std::string& name) {
  // Padding first cuts the name to what would be stored, so a longer name whose stored part equals
  // a saved name is found as a duplicate.
  const std::string padded = PadYosouName(name);
  const std::string trimmed = TrimRightBlanks(padded);
  // Tested before SafeFileName, which also refuses an empty name and would have it reported as
  // kBadName.
  if (trimmed.empty()) return YosouNameProblem::kEmpty;
  if (!SafeFileName(trimmed)) return YosouNameProblem::kBadName;
  if (!sys::SjisRoundTrips(trimmed)) return YosouNameProblem::kBadText;
  // The standard setting needs its own test, since the loop below looks only at the user's table.
  if (padded == Padded(kStandardName, kYosouNameBytes)) return YosouNameProblem::kDuplicate;
  const std::string key = FileKey(padded);
  for (std::int32_t i = 1; i <= std::min(YosouSetteiCount, kMaxYosouSettei); ++i) {
    if (FileKey(YosouSetteiName[i]) == key) return YosouNameProblem::kDuplicate;
  }
  return YosouNameProblem::kNone;
}

bool YosouTableFull() { return YosouSetteiCount >= kMaxYosouSettei; }

void SwapYosouEntries(std::int32_t a, std::int32_t b) {
  std::swap(YosouSetteiName[a], YosouSetteiName[b]);
  std::swap(YosouSetteiStamp[a], YosouSetteiStamp[b]);
}

void RemoveYosouEntry(std::int32_t n) {
  // A number outside the table changes nothing.
  if (n < 1 || n > YosouSetteiCount) return;
  for (std::int32_t i = n; i < YosouSetteiCount; ++i) {
    YosouSetteiName[i] = YosouSetteiName[i + 1];
    YosouSetteiStamp[i] = YosouSetteiStamp[i + 1];
  }
  // After the shift the last place still holds its old values, so it is cleared. Removing 2 of 4
  // moves 3 to 2 and 4 to 3, clears 4 and leaves a count of 3.
  YosouSetteiName[YosouSetteiCount].clear();
  YosouSetteiStamp[YosouSetteiCount].clear();
  --YosouSetteiCount;
}

}  // namespace tavrin
