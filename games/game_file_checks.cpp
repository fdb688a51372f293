/*
 * Checks the game's files for damage and describes the first fault found in a Japanese message,
 * which stays empty when there is none. Settings files, name lists and team files have a check
 * each; a team file is taken record by record through TeamRecordDamage and entry by entry through
 * EntryDamage. CheckGameFolderFile picks the check by file name and also accepts older team files
 * by upgrading their bytes first, while ReadSoundTeamFile takes the current version alone.
 */
#include "games/game_file_checks.h"

#include <optional>
#include <set>

#include "core/line_faults.h"
#include "core/text_routines.h"
#include "core/versions.h"
#include "games/game_edits.h"
#include "games/team_file_upgrade.h"
#include "store/record_checks.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kZenSpace = "　";
constexpr const char* kNoPeriod = "00000000";
constexpr std::size_t kGameFileLines = 7;
constexpr std::size_t kNewGameFileLines = 8;
// Three-digit numbers run from 000 to 999, so no more teams can have a number of their own.
constexpr std::size_t kMaxTeams = 1000;
// The size of a full team file, its head and 1000 records, serves as the limit for each kind of
// game file.
constexpr std::uint64_t kMaxGameFolderFileBytes = kTeamFileHead + kMaxTeams * kTeamRecordSize;

// The text is quoted only when it is printable Shift-JIS, so that stray bytes of a damaged file
// stay out of the message.
std::string LineDamage(std::size_t line, std::string_view what, std::string_view text) {
  return std::to_string(line) + "行目の" + std::string(what) + "が正しくありません" +
         (sys::IsPrintableSjis(text) ? QuotedText(text) : std::string());
}

bool IsFlag(const std::string& text) { return text == "0" || text == "1"; }

// Compares at whole multiples of unit, so a two-byte unit is not matched from the middle of a
// character. A length that is no multiple fails; empty text passes.
bool AllOf(std::string_view text, std::string_view unit) {
  if (text.size() % unit.size() != 0) return false;
  for (std::size_t at = 0; at < text.size(); at += unit.size())
    if (text.substr(at, unit.size()) != unit) return false;
  return true;
}

// Blocks are told apart by their offset in the record; one that matches none of the three tested
// is named as the trainers' block.
const char* BlockName(const MemberBlock& block) {
  if (block.offset == kUmaBlock.offset) return "競走馬";
  if (block.offset == kShubobaBlock.offset) return "種牡馬";
  if (block.offset == kKishuBlock.offset) return "騎手";
  return "調教師";
}

// What is wrong with entry slot (from 1) of block, "" when it is sound.
std::string EntryDamage(std::string_view entry, const MemberBlock& block, std::int32_t slot) {
  const std::string_view name = entry.substr(0, static_cast<std::size_t>(block.nameBytes));
  const std::string_view code = entry.substr(static_cast<std::size_t>(block.nameBytes),
                                             static_cast<std::size_t>(block.codeBytes));
  const std::string_view mark = entry.substr(static_cast<std::size_t>(block.nameBytes + block.codeBytes));
  const std::string where = std::string(BlockName(block)) + std::to_string(slot) + "人目の";
  // A name of nothing but full-width spaces marks a free entry, whose code and mark must then be
  // blank too.
  if (AllOf(name, kZenSpace)) {
    if (!AllOf(code, " ") || (block.markBytes > 0 && mark != kZenSpace)) return where + "空き欄に名前以外が入っています";
    return "";
  }
  if (!sys::IsPrintableSjis(name)) return where + "名前がシフトJISの文字ではありません";
  bool codeOk = sys::IsAllDigits(code);
  // Horses may also carry four digits followed by blanks: "2002" and blanks passes, "20 02" does
  // not. The other blocks need digits throughout.
  if (block.offset == kUmaBlock.offset && !codeOk)
    codeOk = sys::IsAllDigits(code.substr(0, 4)) && AllOf(code.substr(4), " ");
  if (!codeOk) return where + "コードが正しくありません";
  // Each allowed mark fills two bytes in Shift-JIS: "ｾﾝ" is two one-byte characters, the others
  // are one two-byte character.
  if (block.markBytes > 0 && mark != "牡" && mark != "牝" && mark != "ｾﾝ" && mark != "？")
    return where + "性別が正しくありません";
  return "";
}

}  // namespace

GameFileCheck CheckGameFileLines(const std::vector<std::string>& lines) {
  GameFileCheck check;
  // Empty lines at the end are not counted, so seven filled lines followed by blank ones still
  // pass as seven.
  std::size_t count = lines.size();
  while (count > 0 && lines[count - 1].empty()) --count;
  const std::optional<std::int32_t> version =
      count > 0 && sys::IsAllDigits(lines[0]) ? StrToInt(lines[0]) : std::nullopt;
  if (!version || *version < 1) {
    check.damage = "1行目が版の数字ではありません";
    return check;
  }
  // Judged before the number of lines, so that a file of a newer version is reported as newer and
  // not as having too few or too many lines.
  if (*version > GameFileVersion) {
    check.damage = "このプログラムより新しい版（" + lines[0] + "）のファイルです";
    return check;
  }
  if (count < kGameFileLines) {
    check.damage = std::to_string(count) + "行しかありません（7行必要です）";
    return check;
  }
  // An eighth line is allowed, but its content is not looked at here.
  if (count > kNewGameFileLines) {
    check.damage = std::to_string(count) + "行あります（8行までです）";
    return check;
  }
  const std::string& rule = lines[1];
  if (rule != "1" && rule != "2" && rule != "3") {
    check.damage = LineDamage(2, "ゲームルール", rule);
    return check;
  }
  for (std::size_t i = 2; i <= 4; ++i) {
    if (!IsFlag(lines[i])) {
      check.damage = LineDamage(i + 1, "集計対象", lines[i]);
      return check;
    }
  }
  const std::string& start = lines[5];
  const std::string& end = lines[6];
  for (std::size_t i = 5; i <= 6; ++i) {
    if (lines[i] != kNoPeriod && !IsRealDate(lines[i])) {
      check.damage = LineDamage(i + 1, "集計期間の日付", lines[i]);
      return check;
    }
  }
  // A period has both dates or neither; a single "00000000" would leave it open at one end.
  if ((start == kNoPeriod) != (end == kNoPeriod)) {
    check.damage = "集計期間の始めと終わりの一方しかありません";
    return check;
  }
  // Dates written yyyymmdd sort as text in date order. Equal dates pass as a period of one day,
  // and so do two "00000000" values.
  if (start > end) {
    check.damage = "集計期間の始め（" + start + "）が終わり（" + end + "）より後です";
    return check;
  }
  // Version and settings are filled in only after all the tests, so a damaged file leaves them at
  // their defaults.
  check.version = *version;
  check.settings = {rule, lines[2], lines[3], lines[4], start, end};
  return check;
}

std::string NameListDamage(std::string_view bytes) {
  const std::size_t entries = bytes.size() / kListEntrySize;
  std::set<std::string_view> numbers;
  for (std::size_t i = 0; i < entries; ++i) {
    const std::string_view entry = bytes.substr(i * kListEntrySize, kListEntrySize);
    const std::string where = std::to_string(i + 1) + "番目の";
    const std::string_view name = entry.substr(0, kListNameSize);
    // Within the 27 bytes the name starts at 0, the first CR LF at 20, the number at 22 and the
    // second CR LF at 25.
    const std::string_view number = entry.substr(22, 3);
    if (entry.substr(20, 2) != kCrLf || entry.substr(25, 2) != kCrLf) return where + "項目の区切りが正しくありません";
    if (!sys::IsPrintableSjis(name)) return where + "名前がシフトJISの文字ではありません";
    if (!sys::IsAllDigits(number)) return where + "番号が3桁の数字ではありません";
    if (!numbers.insert(number).second) return "番号" + std::string(number) + "が二度あります";
  }
  // What follows the entries is at most one line: the last, odd line that
  // makes no entry.
  const std::string_view rest = bytes.substr(entries * kListEntrySize);
  const std::size_t lineEnd = rest.find('\n');
  // A rest of "abc" and a line end passes, since nothing follows the line end. With "001" after
  // it, it is the beginning of an entry that was cut short.
  if (lineEnd != std::string_view::npos && lineEnd + 1 < rest.size())
    return std::to_string(entries + 1) + "番目の項目が途中で切れています";
  return "";
}

// rec must be a whole record, as the block offsets are cut from it without a length test;
// TeamFileDamage makes sure of that by testing the file's length first.
std::string TeamRecordDamage(std::string_view rec) {
  const std::string_view number = rec.substr(0, kTeamNumberSize);
  if (!sys::IsAllDigits(number)) return "チーム番号が3桁の数字ではありません";
  const std::string team = "チーム" + std::string(number) + "の";
  if (rec.substr(kTeamNumberSize, 2) != kCrLf) return team + "行の区切りが正しくありません";
  for (const MemberBlock& block : {kUmaBlock, kShubobaBlock, kKishuBlock, kChouBlock}) {
    // The line end behind a block is tested before its entries, so a block whose bytes have
    // shifted is reported as such and not as a wrong name or code.
    if (rec.substr(static_cast<std::size_t>(block.offset + block.Bytes()), 2) != kCrLf)
      return team + BlockName(block) + "の行の区切りが正しくありません";
    for (std::int32_t slot = 1; slot <= block.count; ++slot) {
      const std::string_view entry = rec.substr(static_cast<std::size_t>(block.offset + (slot - 1) * block.EntrySize()),
                                                static_cast<std::size_t>(block.EntrySize()));
      const std::string damage = EntryDamage(entry, block, slot);
      if (!damage.empty()) return team + damage;
    }
  }
  return "";
}

std::string TeamFileDamage(std::string_view bytes) {
  const std::string head = std::to_string(GameFileVersion) + std::string(kCrLf);
  // Must come before the length tests: a file too short for the head fails here, so the
  // subtractions below cannot wrap around. The head alone, with no team after it, is sound.
  if (bytes.substr(0, kTeamFileHead) != head) return "1行目が版（" + std::to_string(GameFileVersion) + "）ではありません";
  if ((bytes.size() - kTeamFileHead) % kTeamRecordSize != 0) return "チームのデータが途中で切れています";
  if ((bytes.size() - kTeamFileHead) / kTeamRecordSize > kMaxTeams) return "チームが1000を超えています";
  std::set<std::string_view> numbers;
  for (std::size_t at = kTeamFileHead; at < bytes.size(); at += kTeamRecordSize) {
    const std::string_view rec = bytes.substr(at, kTeamRecordSize);
    const std::string damage = TeamRecordDamage(rec);
    if (!damage.empty()) return damage;
    if (!numbers.insert(rec.substr(0, kTeamNumberSize)).second)
      return "チーム番号" + std::string(rec.substr(0, kTeamNumberSize)) + "が二度あります";
  }
  return "";
}

FileFault ReadSoundTeamFile(const std::string& path, std::string& bytes) {
  if (FileFault fault = ReadFileBytes(path, bytes); fault.Failed()) return fault;
  const std::string damage = TeamFileDamage(bytes);
  // bytes keeps what was read even when damage is reported, so the caller has to look at the fault
  // before using it.
  return damage.empty() ? FileFault{} : DamagedFault(path, damage);
}

FileFault CheckGameFolderFile(const std::string& path) {
  // Tested before reading, so that an oversized file is not loaded into memory. When the size
  // cannot be had, the read below decides.
  if (const std::optional<std::uint64_t> size = sys::FileSize(path); size && *size > kMaxGameFolderFileBytes)
    return DamagedFault(path, "ゲームのファイルとしては大きすぎます（" + std::to_string(*size) + "バイト）");
  std::string bytes;
  if (FileFault fault = ReadFileBytes(path, bytes); fault.Failed()) return fault;
  // The name in any letter case, as the previous product's folder has it.
  std::string name = path.substr(path.find_last_of('/') + 1);
  for (char& c : name) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  std::string damage;
  // The list's name also begins with "GAMEFILE", so it has to be tested before that prefix, or it
  // would be checked as a settings file.
  if (name == "GAMEFILELIST.DAT" || name.starts_with("TEAMLIST")) {
    damage = NameListDamage(bytes);
  } else if (name.starts_with("GAMEFILE")) {
    damage = CheckGameFileLines(sys::SplitLines(bytes)).damage;
  } else if (name.starts_with("TEAMFILE")) {
    const std::string current = std::to_string(GameFileVersion) + std::string(kCrLf);
    if (bytes.starts_with(current)) {
      damage = TeamFileDamage(bytes);
    } else {
      const std::vector<std::string> lines = sys::SplitLines(bytes.substr(0, bytes.find('\n')));
      const std::optional<std::int32_t> version =
          !lines.empty() && sys::IsAllDigits(lines[0]) ? StrToInt(lines[0]) : std::nullopt;
      // The current version is refused here as well: such a file did not begin with the exact
      // head, for instance because its first line ends in a bare LF.
      if (!version || *version < 1 || *version >= GameFileVersion) {
        damage = "1行目が版の数字ではありません";
      } else {
        const TeamFileUpgrade up = UpgradeTeamFileBytes(bytes);
        // The upgraded bytes have to pass the same check as a current file, unless the upgrade
        // itself has already found damage. Only the copy in memory is upgraded.
        damage = up.damage.empty() ? TeamFileDamage(up.bytes) : up.damage;
      }
    }
  } else {
    damage = "ゲームのファイルの名前ではありません";
  }
  return damage.empty() ? FileFault{} : DamagedFault(path, damage);
}

}  // namespace tavrin
