#include "games/game_files.h"

#include <cerrno>
#include <optional>

#include "core/folders.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "games/game_edits.h"
#include "games/game_state.h"
#include "games/team_record.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kListNameBytes = 20;
constexpr std::string_view kCrLf = "\r\n";

// The lines of a file that must exist; the error box's text otherwise.
std::optional<std::vector<std::string>> ReadExistingLines(const std::string& path, std::string& error) {
  if (!sys::FileExists(path)) {
    error = FileErrorText(path, ENOENT, FileOperation::kOpen);
    return std::nullopt;
  }
  errno = 0;
  std::optional<std::vector<std::string>> lines = sys::ReadLines(path);
  if (!lines) error = FileErrorText(path, errno != 0 ? errno : EIO, FileOperation::kRead);
  return lines;
}

std::string WriteError(const std::string& path) {
  return FileErrorText(path, errno != 0 ? errno : EIO, FileOperation::kWrite);
}

// The file's lines cut at CR LF; bytes after the last break make a last line.
std::vector<std::string_view> CrLfLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    const std::size_t at = bytes.find(kCrLf, from);
    if (at == std::string_view::npos) {
      lines.push_back(bytes.substr(from));
      break;
    }
    lines.push_back(bytes.substr(from, at - from));
    from = at + kCrLf.size();
  }
  return lines;
}

std::string LineWidthDamage(std::size_t line, std::string_view what) {
  return std::to_string(line) + "行目が" + std::string(what) + "の行ではありません";
}

}  // namespace

std::string GameFileListPath() { return GameDir + "/GameFileList.dat"; }
std::string GameFilePath(const std::string& gameNumber) { return GameDir + "/GameFile" + gameNumber + ".dat"; }
std::string TeamListPath(const std::string& gameNumber) { return GameDir + "/TeamList" + gameNumber + ".dat"; }
std::string TeamFilePath(const std::string& gameNumber) { return GameDir + "/TeamFile" + gameNumber + ".dat"; }

NameList ReadNameList(const std::string& path) {
  NameList list;
  if (!sys::FileExists(path)) return list;
  std::optional<std::vector<std::string>> lines = ReadExistingLines(path, list.error);
  if (!lines) return list;
  for (std::size_t i = 0; i + 1 < lines->size(); i += 2) {
    list.names.push_back(sys::SjisSafeLeft(TrimNamePad((*lines)[i]), kListNameBytes));
    list.numbers.push_back((*lines)[i + 1].substr(0, 3));
  }
  return list;
}

GameFileContents ReadGameFile(const std::string& path) {
  GameFileContents game;
  std::optional<std::vector<std::string>> lines = ReadExistingLines(path, game.error);
  if (!lines) return game;
  const std::optional<std::int32_t> version = lines->empty() ? std::nullopt : StrToInt((*lines)[0]);
  if (!version) {
    game.error = DamagedFileText(path, "1行目が版の数字ではありません");
    return game;
  }
  if (lines->size() < 7) {
    game.error = DamagedFileText(path, std::to_string(lines->size()) + "行しかありません（7行必要です）");
    return game;
  }
  game.version = *version;
  const std::vector<std::string>& l = *lines;
  game.settings = {l[1].substr(0, 1), l[2].substr(0, 1), l[3].substr(0, 1), l[4].substr(0, 1),
                   l[5].substr(0, 8), l[6].substr(0, 8)};
  return game;
}

std::vector<std::string> GameFileLines(const GameSettings& s) {
  return {std::to_string(GameFileVersion), s.rule, s.uma, s.kishu, s.chou, s.start, s.end};
}

std::string WriteGameFile(const std::string& path, const GameSettings& settings) {
  errno = 0;
  if (!sys::WriteLines(path, GameFileLines(settings))) return WriteError(path);
  return "";
}

std::int32_t TeamRecordOffset(std::string_view teamFile, const std::string& teamNumber) {
  const std::size_t size = teamFile.size();
  for (std::size_t at = kTeamFileHead; at + kTeamRecordSize <= size; at += kTeamRecordSize) {
    if (teamFile.substr(at, kTeamNumberSize) == teamNumber) return static_cast<std::int32_t>(at);
  }
  return kTeamRecordMissing;
}

TeamRecordPlace FindTeamRecord() {
  TeamRecordPlace place;
  if (GameCount <= 0 || TeamCount <= 0) return place;
  if (SelGame < 0 || SelGame >= static_cast<std::int32_t>(GameNumbers.size()) || SelTeam < 0 ||
      SelTeam >= static_cast<std::int32_t>(TeamNumbers.size())) {
    place.missing = true;
    return place;
  }
  const std::optional<std::string> bytes =
      ReadFileBytes(TeamFilePath(GameNumbers[static_cast<std::size_t>(SelGame)]), place.error);
  if (!bytes) return place;
  const std::int32_t offset = TeamRecordOffset(*bytes, TeamNumbers[static_cast<std::size_t>(SelTeam)]);
  if (offset == kTeamRecordMissing) {
    place.missing = true;
  } else {
    place.offset = offset;
  }
  return place;
}

TeamFileUpgrade UpgradeTeamFileBytes(std::string_view old) {
  TeamFileUpgrade up;
  std::vector<std::string_view> lines = CrLfLines(old);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.empty()) {
    up.damage = "版の行がありません";
    return up;
  }
  const std::string empties = [] {
    std::string s;
    for (std::int32_t i = kOldUmaCount; i < kUmaBlock.count; ++i) s += EmptyMemberEntry(kUmaBlock);
    return s;
  }();
  up.bytes = std::to_string(GameFileVersion);
  up.bytes += kCrLf;
  const struct {
    std::size_t width;
    const char* what;
  } others[] = {{static_cast<std::size_t>(kShubobaBlock.Bytes()), "種牡馬"},
                {static_cast<std::size_t>(kKishuBlock.Bytes()), "騎手"},
                {static_cast<std::size_t>(kChouBlock.Bytes()), "調教師"}};
  const std::size_t oldUmaWidth = static_cast<std::size_t>(kOldUmaCount * kUmaBlock.EntrySize());
  const std::size_t umaWidth = static_cast<std::size_t>(kUmaBlock.Bytes());
  std::size_t i = 1;
  while (i < lines.size()) {
    if (lines.size() - i < 5) {
      up.damage = std::to_string(i + 1) + "行目からのチームが途中で切れています";
      break;
    }
    const std::string_view number = lines[i];
    if (number.size() != static_cast<std::size_t>(kTeamNumberSize) || !sys::IsAllDigits(number)) {
      up.damage = LineWidthDamage(i + 1, "チーム番号");
      break;
    }
    const std::string_view uma = lines[i + 1];
    if (uma.size() != oldUmaWidth && uma.size() != umaWidth) {
      up.damage = LineWidthDamage(i + 2, "競走馬");
      break;
    }
    up.bytes.append(number).append(kCrLf).append(uma);
    if (uma.size() == oldUmaWidth) up.bytes += empties;
    up.bytes += kCrLf;
    for (std::size_t k = 0; k < 3 && up.damage.empty(); ++k) {
      const std::string_view line = lines[i + 2 + k];
      if (line.size() != others[k].width) {
        up.damage = LineWidthDamage(i + 3 + k, others[k].what);
      } else {
        up.bytes.append(line).append(kCrLf);
      }
    }
    if (!up.damage.empty()) break;
    i += 5;
  }
  if (!up.damage.empty()) up.bytes.clear();
  return up;
}

LoadedGame ReadGame(const std::string& gameNumber) {
  LoadedGame game;
  game.teams = ReadNameList(TeamListPath(gameNumber));
  if (!game.teams.error.empty()) {
    game.error = game.teams.error;
    return game;
  }
  const std::string gamePath = GameFilePath(gameNumber);
  GameFileContents file = ReadGameFile(gamePath);
  if (!file.error.empty()) {
    game.error = file.error;
    return game;
  }
  game.settings = file.settings;
  if (file.version >= GameFileVersion) return game;
  // An older game: its team file first, then its game file with its own
  // settings, so that a stop between the two leaves a game that upgrades
  // again to the same bytes.
  const std::string teamPath = TeamFilePath(gameNumber);
  const std::optional<std::string> old = ReadFileBytes(teamPath, game.error);
  if (!old) return game;
  const TeamFileUpgrade up = UpgradeTeamFileBytes(*old);
  if (!up.damage.empty()) {
    game.error = DamagedFileText(teamPath, up.damage);
    return game;
  }
  errno = 0;
  if (!sys::WriteWholeFile(teamPath, up.bytes)) {
    game.error = WriteError(teamPath);
    return game;
  }
  game.error = WriteGameFile(gamePath, game.settings);
  game.upgraded = game.error.empty();
  return game;
}

void ApplyLoadedGame(const LoadedGame& game) {
  TeamNames = game.teams.names;
  TeamNumbers = game.teams.numbers;
  TeamCount = static_cast<std::int32_t>(TeamNames.size());
  SelTeam = 0;
  GameRule = game.settings.rule;
  if (GameRule != "3") {
    GUmaFlag = game.settings.uma;
    GKishuFlag = game.settings.kishu;
    GChouFlag = game.settings.chou;
  }
  GKikanStart = game.settings.start;
  GKikanEnd = game.settings.end;
}

std::string ReadGameList() {
  NameList list = ReadNameList(GameFileListPath());
  GameNames = std::move(list.names);
  GameNumbers = std::move(list.numbers);
  GameCount = static_cast<std::int32_t>(GameNames.size());
  SelGame = 0;
  return list.error;
}

GameSave WriteLoadedGameFile() {
  GameSave save;
  if (GameCount <= 0 || SelGame < 0 || SelGame >= static_cast<std::int32_t>(GameNumbers.size())) return save;
  if (GUmaFlag == "0" && GKishuFlag == "0" && GChouFlag == "0") {
    GUmaFlag = "1";
    save.horsesTicked = true;
  }
  save.error = WriteGameFile(GameFilePath(GameNumbers[static_cast<std::size_t>(SelGame)]),
                             {GameRule, GUmaFlag, GKishuFlag, GChouFlag, GKikanStart, GKikanEnd});
  return save;
}

}  // namespace tavrin
