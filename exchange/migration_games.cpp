/*
 * Finds the games in an old game folder and brings them one by one into GameDir. A game is a game
 * file with up to two team files sharing a three-digit number, which a list file ties to a name in
 * entries of two lines. FindOldGames only reads: it sorts what it meets into games, skipped and
 * refused. BringInGame then takes one of those games, copies its files under a free number and
 * lists it. It reads the list afresh on each call, so it sees the numbers given to games before.
 */
#include "exchange/migration_games.h"

#include <map>
#include <optional>
#include <set>

#include "core/file_fault.h"
#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "exchange/migration_names.h"
#include "games/game_file_checks.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kGameNameBytes = 20;
// Numbers run from 000 to 999.
constexpr int kMaxGames = 1000;
const char kListName[] = "GameFileList.dat";

std::string ThreeDigits(int n) {
  // Keeps the last three digits: 7 becomes "007" and 42 becomes "042". n must stay below 1000, as
  // 1000 would give "000".
  const std::string text = "00" + std::to_string(n);
  return text.substr(text.size() - 3);
}

std::string Upper(std::string text) {
  // Changes ASCII letters only. The file map's keys and the names looked up both pass through
  // here, so names match whatever their case.
  for (char& c : text) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return text;
}

bool IsThreeDigits(const std::string& text) { return text.size() == 3 && sys::IsAllDigits(text); }

std::string HerePath(const std::string& kind, const std::string& number) {
  return GameDir + "/" + kind + number + ".dat";
}

// The games of a list file as (name, number) pairs: two lines an entry.
std::vector<std::pair<std::string, std::string>> ListEntries(const std::vector<std::string>& lines) {
  std::vector<std::pair<std::string, std::string>> entries;
  // A last line without a partner is no entry and is ignored.
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
    entries.emplace_back(sys::SjisSafeLeft(TrimNamePad(lines[i]), kGameNameBytes), lines[i + 1].substr(0, 3));
  return entries;
}

std::optional<std::string> Bytes(const std::string& path) {
  // An empty path stands for a team file the game does not have.
  if (path.empty()) return std::nullopt;
  return sys::ReadWholeFile(path);
}

// True when the game numbered number here holds what game holds.
bool SameGame(const OldGame& game, const std::string& name, const std::string& number) {
  if (name != game.name) return false;
  const std::pair<const char*, const std::string*> files[] = {
      {"GameFile", &game.gameFile}, {"TeamList", &game.teamList}, {"TeamFile", &game.teamFile}};
  for (const auto& [kind, source] : files) {
    const std::string here = HerePath(kind, number);
    const bool hereExists = sys::FileExists(here);
    // A file the old game lacks must be absent here as well; one it has must be here with equal
    // bytes.
    if (source->empty() ? hereExists : !hereExists || Bytes(here) != Bytes(*source)) return false;
  }
  return true;
}

std::optional<std::string> FreeNumber(const std::vector<std::pair<std::string, std::string>>& listed) {
  std::set<std::string> taken;
  for (const auto& entry : listed) taken.insert(entry.second);
  for (int n = 0; n < kMaxGames; ++n) {
    const std::string number = ThreeDigits(n);
    // A number is free only when it is neither listed nor used by a file of the three kinds, so a
    // stray unlisted file is not overwritten. With 000 and 001 listed and a TeamList002.dat lying
    // there, the answer is 003.
    if (taken.count(number) || sys::FileExists(HerePath("GameFile", number)) ||
        sys::FileExists(HerePath("TeamList", number)) || sys::FileExists(HerePath("TeamFile", number)))
      continue;
    return number;
  }
  return std::nullopt;
}

std::string ListEntryBytes(const std::string& name, const std::string& number) {
  std::string padded = name;
  // name must be at most 20 bytes, or the unsigned subtraction wraps round; FindOldGames cuts
  // names to that. "ABC" gets 17 spaces.
  padded.append(kGameNameBytes - padded.size(), ' ');
  return padded + "\r\n" + number + "\r\n";
}

}  // namespace

OldGames FindOldGames(const OldFolder& old, const std::string& gameFolder) {
  OldGames found;
  // The files by their names in upper case.
  std::map<std::string, std::string> files;
  for (const std::string& name : sys::ListFiles(gameFolder)) {
    const std::string path = gameFolder + "/" + name;
    found.seen.insert(path);
    if (IsHiddenName(name))
      found.skipped.push_back(old.Shown(path) + "（隠しファイル）");
    else
      files.emplace(Upper(name), name);
  }
  // Upper-case names already accounted for; the last loop reports the files that are not in here.
  std::set<std::string> used;
  // The fault of a file of the game folder; none when it is sound.
  const auto check = [](const std::string& path) { return CheckGameFolderFile(path); };
  // Gives the path of one file of a game, or "" when there is none to use. The file is marked as
  // used even when it lies outside the folder, so it is not reported a second time at the end.
  const auto take = [&](const std::string& kind, const std::string& number) -> std::string {
    const auto it = files.find(Upper(kind + number + ".dat"));
    if (it == files.end()) return "";
    used.insert(it->first);
    const std::string path = gameFolder + "/" + it->second;
    if (old.Holds(path)) return path;
    found.skipped.push_back(old.Shown(path) + "（フォルダの外を指している）");
    return "";
  };
  // Why a game is not brought in: the first of its files that fails.
  const auto gameFault = [&](const OldGame& game) -> std::optional<std::pair<bool, std::string>> {
    for (const std::string* path : {&game.gameFile, &game.teamList, &game.teamFile}) {
      if (path->empty()) continue;
      const FileFault fault = check(*path);
      if (!fault.Failed()) continue;
      const std::string name = path->substr(path->find_last_of('/') + 1);
      if (fault.kind == FileFault::Kind::kDamaged) return std::make_pair(true, name + "：" + fault.damage);
      return std::make_pair(false, name + "が読めない：" + SystemErrorText(fault.error));
    }
    return std::nullopt;
  };
  std::string unlisted = "（ゲーム一覧にないファイル）";
  const auto listPath = OldFolder::FindFile(gameFolder, kListName);
  if (listPath) {
    used.insert(Upper(kListName));
    std::vector<std::string> lines;
    // A list that points outside the old folder is treated like one that cannot be read.
    const FileFault fault = old.Holds(*listPath) ? ReadLinesOf(*listPath, lines) : MissingFault(*listPath);
    if (fault.Failed()) {
      found.skipped.push_back(old.Shown(*listPath) + "（読めない）");
      // Without a list no file can be called unlisted, so the leftover game files get this reason
      // instead.
      unlisted = "（ゲーム一覧が読めない）";
    } else if (lines.size() < 2) {
      found.skipped.push_back(old.Shown(*listPath) + "（ゲームが載っていない）");
    }
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
      const std::string where = old.Shown(*listPath) + "の" + std::to_string(i / 2 + 1) + "番目";
      if (!sys::IsPrintableSjis(lines[i])) {
        found.refused.push_back(where + "（名前がシフトJISの文字ではない）");
        // take has not run for this entry, so its files stay unused and turn up again among the
        // leftovers below.
        continue;
      }
      // Trimmed and cut just as in ListEntries, so that SameGame compares names in the same form.
      const std::string name = sys::SjisSafeLeft(TrimNamePad(lines[i]), kGameNameBytes);
      const std::string& number = lines[i + 1];
      if (!IsThreeDigits(number)) {
        found.skipped.push_back("ゲーム「" + name + "」（番号が想定外）");
        continue;
      }
      // Braces evaluate from left to right, so reports follow this order. All three files are
      // marked as used even when the game is then dropped, which keeps them out of the leftovers.
      OldGame game{name, number, take("GameFile", number), take("TeamList", number), take("TeamFile", number)};
      if (game.gameFile.empty()) {
        found.skipped.push_back("ゲーム「" + name + "」（ゲームファイルがない）");
        continue;
      }
      // One failing file drops the whole game, so a game is never brought in by halves.
      if (const auto why = gameFault(game)) {
        (why->first ? found.refused : found.skipped).push_back("ゲーム「" + name + "」（" + why->second + "）");
        continue;
      }
      found.files += 1 + !game.teamList.empty() + !game.teamFile.empty();
      found.games.push_back(std::move(game));
    }
  }
  for (const auto& [upper, name] : files) {
    if (used.count(upper)) continue;
    // "Team" covers both TeamList and TeamFile.
    const bool gameFile = StartsWithNoCase(name, "GameFile") || StartsWithNoCase(name, "Team");
    found.skipped.push_back(old.Shown(gameFolder + "/" + name) +
                            (gameFile ? unlisted : std::string("（移行の対象ではないファイル）")));
  }
  return found;
}

GameBroughtIn BringInGame(const OldGame& game) {
  const std::string listPath = GameDir + "/" + kListName;
  // The raw bytes are kept beside the parsed entries so that the existing entries go back
  // unchanged, not trimmed or cut.
  const std::string listBytes = sys::ReadWholeFile(listPath).value_or("");
  const auto listLines = sys::ReadLines(listPath).value_or(std::vector<std::string>{});
  const auto listed = ListEntries(listLines);
  // Makes a second run harmless: a game already here under the same name with the same files is
  // not added again.
  for (const auto& [name, number] : listed)
    if (SameGame(game, name, number)) return {false, "", "移行済み（ゲーム番号" + number + "）"};
  const auto number = FreeNumber(listed);
  if (!number) return {false, "", "空いているゲーム番号がない"};
  std::vector<std::string> written;
  const std::pair<const char*, const std::string*> files[] = {
      {"GameFile", &game.gameFile}, {"TeamList", &game.teamList}, {"TeamFile", &game.teamFile}};
  bool ok = true;
  for (const auto& [kind, source] : files) {
    if (source->empty()) continue;
    const std::string target = HerePath(kind, *number);
    ok = sys::CopyFile(*source, target, true);
    if (!ok) break;
    // Recorded only after its copy succeeded, so the clean-up below deletes nothing but what this
    // call made.
    written.push_back(target);
  }
  // Written last, so a game is listed only once its files are all in place. The new entry goes to
  // the top of the list.
  ok = ok && sys::WriteWholeFile(listPath, ListEntryBytes(game.name, *number) + listBytes);
  if (!ok) {
    // Removing the copies leaves the number free for the next try.
    for (const std::string& path : written) sys::DeleteFile(path);
    return {false, "", "書き込めない"};
  }
  return {true, *number, ""};
}

}  // namespace tavrin
