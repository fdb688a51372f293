#include "prediction/prediction_file_io.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/kept_files.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/versions.h"
#include "prediction/index_state.h"
#include "prediction/index_table.h"
#include "prediction/index_table_state.h"
#include "prediction/prediction_file_name.h"
#include "prediction/prediction_file_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_confidence.h"
#include "prediction/race_prediction.h"
#include "prediction/reference_rates.h"
#include "prediction/yosou_settei.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {

namespace {

constexpr std::size_t kUMIndexRecordBytes = 31;

// What the open race's prediction file held when the held prediction was
// loaded or last saved, so that a save keeps what another writer (the
// migration, another window) put into it meanwhile.
KeptFile YosouFileKept;

bool UserMarkSet(const std::string& mark) { return !mark.empty() && mark != kZenSpace; }

bool WriteYosouLines(const std::string& path, const YosouLines& lines) {
  if (const sys::IoStatus written = sys::WriteLines(path, lines); !written) {
    ShowFileError(path, written.Error(), FileOperation::kWrite);
    return false;
  }
  // The held prediction's own file: what it holds now.
  if (path == YosouFileKept.path) YosouFileKept.Note(path, lines);
  return true;
}

// Deletes path when it is there; false after the file error is shown.
bool DeleteYosouFile(const std::string& path) {
  const sys::IoStatus deleted = sys::DeleteFile(path);
  if (deleted || deleted.Error() == ENOENT) return true;
  ShowFileError(path, deleted.Error(), FileOperation::kDelete);
  return false;
}

// The lines of path, or nullopt when it cannot be read or is damaged; each
// such file is reported once.
std::optional<YosouLines> ReadYosouLines(const std::string& path, bool toku) {
  sys::IoResult<YosouLines> lines = sys::ReadLines(path);
  std::string error;
  if (lines && CheckYosouLines(*lines, toku, error)) return lines;
  // The same damage of the same file is shown once.
  std::size_t contents = 0;
  if (lines) {
    for (const std::string& line : *lines) contents = contents * 31 + std::hash<std::string>{}(line);
  }
  if (ReportedYosouFiles.insert(path + "\n" + std::to_string(contents)).second) {
    if (!lines) {
      ShowFileError(path, lines.Error(), FileOperation::kRead);
    } else {
      ShowErrorBox("予想ファイルが壊れています: " + path + "\n" + error + "\n" +
                 "保存された予想は使いません。");
    }
  }
  return std::nullopt;
}

std::string GoingFromLetter(const std::string& letter, const std::string& unchanged) {
  if (letter == "良") return "良";
  if (letter == "稍") return "稍重";
  if (letter == "重") return "重";
  if (letter == "不") return "不良";
  return unchanged;
}

// The stored-marks line that applies at the race's going.
const std::string* StoredMarksFor(const YosouLines& lines) {
  const bool good = RaceBaba == "良";
  if (RaceBabaKijun == "稍重") return good ? &lines[10] : &lines[11];
  if (RaceBabaKijun == "重") return good || RaceBaba == "稍重" ? &lines[10] : &lines[11];
  if (RaceBabaKijun == "不良") return good || RaceBaba == "稍重" || RaceBaba == "重" ? &lines[10] : &lines[11];
  return nullptr;
}

// Save stamp of user setting n in UMIndex.dat; fallback when n lies outside
// the table or the file does not hold its record.
std::string CurrentSettingStamp(int n, const std::string& fallback) {
  if (n <= 0 || n > std::min(YosouSetteiCount, kMaxYosouSettei)) return fallback;
  const std::string path = YosouDir + "/UserMake/UMIndex.dat";
  if (!sys::FileExists(path)) return fallback;
  const std::optional<std::string> bytes = sys::ReadWholeFile(path);
  const std::size_t offset = kUMIndexRecordBytes * n - 14;
  if (!bytes || offset + kYosouStampBytes > bytes->size()) return fallback;
  return bytes->substr(offset, kYosouStampBytes);
}

void SetFlags(int row, const std::string& text) {
  const std::string flags = text.size() < kGosouRuns ? "00000" : text;
  for (int j = 1; j <= kGosouRuns; ++j) DogaishiFlags[row][j] = flags[j - 1] == '1' ? 1 : 0;
}

// Nominee k (1..n) of a special-registration file named name; 0 when none.
int FindNominee(const YosouLines& lines, int n, const std::string& name) {
  for (int k = 1; k <= n; ++k)
    if (TrimNamePad(lines[33 + k]) == TrimNamePad(name)) return k;
  return 0;
}

// User data of row from nominee k of a special-registration file.
void TakeNomineeData(const YosouLines& lines, int n, int k, int row) {
  SetFlags(row, lines[34 + n + k]);
  YCommentArr[row] = lines[34 + 2 * n + k];
  UserShirushiArr[row] = LineBytes(lines[34 + n], 4 + 2 * (k - 1), 2);
}

// A horse name as rows of a provisional card were ordered: "ヴ" sorts after "ウ".
std::string NameKey(const std::string& name) {
  std::string key;
  for (std::size_t pos = 0; pos < name.size();) {
    const std::size_t length = sys::SjisCharLength(name, pos);
    const std::string c = name.substr(pos, length);
    if (c == "ヴ") key += "ウ";
    key += c;
    pos += length;
  }
  return key;
}

// Name keys of the race's runners in the day's SE file, ascending; nullopt
// when a damage of the runner file touches the race (the card's day load
// told it).
std::optional<std::vector<std::string>> ProvisionalRowKeys() {
  const RaceDayFiles day = ReadRaceDayFiles(RaceHiduke, RaceJyoCD, kRunnerFile);
  if (!day.RaceWhole(OpenRaceKey)) return std::nullopt;
  std::vector<std::string> keys;
  const std::string_view records = day.Records(kRunnerFile);
  for (std::size_t offset = 0; offset + SE::kLength <= records.size(); offset += SE::kLength) {
    const std::string_view rec = records.substr(offset, SE::kLength);
    if (FieldText(rec, SE::RaceKey) == OpenRaceKey) keys.push_back(NameKey(TrimNamePad(FieldTrim(rec, SE::Bamei))));
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Rows of a file saved on the provisional card moved onto the confirmed
// card's horse numbers, matched by name key (oldKeys, ProvisionalRowKeys).
void ReorderProvisionalRows(const std::string& path, YosouLines& lines, const std::vector<std::string>& oldKeys) {
  lines[0] = "確";
  const bool sameCount = static_cast<int>(oldKeys.size()) == RunnerCount;
  if (!sameCount) BlankRacePrediction(path, lines);
  const auto oldShirushi = ShirushiArr;
  const auto oldSue = GosouSueShisu;
  const auto oldSP = GosouSPShisu;
  const auto oldSenkou = GosouSenkouShisu;
  const auto oldRank = GosouRank;
  const auto oldRef = RefRaceArr;
  const auto oldOrder = ShirushiOrder;
  const NomineeArray<std::string> oldMarks = UserShirushiArr;
  const NomineeArray<std::string> oldComments = YCommentArr;
  const auto oldFlags = DogaishiFlags;
  for (int r = 1; r <= kMaxCardRows; ++r) {
    const std::string key = NameKey(TrimNamePad(UmaNameArr[r]));
    const auto found = std::find(oldKeys.begin(), oldKeys.end(), key);
    const int old = r <= RunnerCount && found != oldKeys.end() && static_cast<int>(found - oldKeys.begin()) < kMaxCardRows
                        ? static_cast<int>(found - oldKeys.begin()) + 1
                        : 0;
    UserShirushiArr[r] = old ? oldMarks[old] : std::string();
    YCommentArr[r] = old ? oldComments[old] : std::string();
    DogaishiFlags[r] = old ? oldFlags[old] : decltype(DogaishiFlags)::value_type{};
    if (!sameCount) continue;
    ShirushiArr[r] = old ? oldShirushi[old] : std::string();
    RefRaceArr[r] = old ? oldRef[old] : 0;
    for (int j = 1; j <= kGosouRuns; ++j) {
      GosouSueShisu[r][j] = old ? oldSue[old][j] : 0;
      GosouSPShisu[r][j] = old ? oldSP[old][j] : 0;
      GosouSenkouShisu[r][j] = old ? oldSenkou[old][j] : 0;
      GosouRank[r][j] = old ? oldRank[old][j] : kZenSpace;
    }
    for (int i = 1; i <= kMaxCardRows; ++i)
      if (old && oldOrder[i] == old) ShirushiOrder[i] = static_cast<std::uint8_t>(r);
  }
  if (sameCount) ShirushiCount = ShirushiMainCount = 0;
}

// Lines 7-31 of a race whose indices have not been computed.
YosouLines BlankComputed() {
  YosouLines blank(kYosouHeadLines);
  BlankComputedLines(blank);
  return YosouLines(blank.begin() + 6, blank.end());
}

// The lines a save would write for the held prediction without indices:
// what the held prediction stands for while the race has no file, so that
// a file another writer makes meanwhile is told from it line by line.
YosouLines BlankHeldLines() { return YosouFileLines(BlankComputed()); }

// The file the held prediction is saved to.
std::string HeldPredictionPath() { return YosouCardKind == kCardExpected ? TokuYosouFilePath() : YosouFilePath(); }

// The user's marks, disregard flags, comments and confidence of a normal
// file's lines (lines 32-69).
void TakeUserLines(const YosouLines& lines) {
  if (lines.size() < 69) return;
  for (int r = 1; r <= kMaxCardRows; ++r) {
    UserShirushiArr[r] = LineBytes(lines[31], 4 + 2 * (r - 1), 2);
    SetFlags(r, lines[31 + r]);
    YCommentArr[r] = lines[49 + r];
  }
  UserJishindo = ValInt(lines[68]);
}

}  // namespace

void ClearPrediction() {
  SeisekiSanshouRitsu = ChuuouSanshouRitsu = "0000";
  ShirushiCount = ShirushiMainCount = 0;
  ShirushiOrder[1] = 0;
  for (int r = 1; r <= kMaxCardRows; ++r) {
    ShirushiArr[r].clear();
    RefRaceArr[r] = RefWeightArr[r] = 0;
  }
  Shinraido = 70;
  WPickFlag = HonmeiLevel = TwoPickFlag = 0;
  TokushutsuArr.fill(-1);
  YosouZumi = ShisuZumi = ShisuZumiPart = false;
}

void BlankRacePrediction(const std::string& path, YosouLines& lines) {
  BlankComputedLines(lines);
  WriteYosouLines(path, lines);
  ClearPrediction();
}

bool SaveRacePrediction() {
  if (!CardOpen || !YosouSaveOK) return true;
  bool worth = ShisuZumi;
  for (int e = 1; e <= std::min(EntryCount, kMaxNominees) && !worth; ++e) {
    const auto& flags = DogaishiFlags[e];
    worth = !YCommentArr[e].empty() || UserMarkSet(UserShirushiArr[e]) ||
            std::any_of(flags.begin() + 1, flags.end(), [](std::uint8_t f) { return f != 0; });
  }
  const std::string path = HeldPredictionPath();
  // What another writer put into the file since it was loaded or saved
  // stays: the held prediction takes it and it is written back with it.
  const bool changed = YosouFileKept.ChangeOf(path).has_value();
  if (!worth && !changed) {
    if (!DeleteYosouFile(path)) return false;
    YosouFileKept.Note(path, BlankHeldLines());
    return true;
  }
  if (const sys::IoStatus made = sys::ForceDirectories(YosouFileFolder()); !made) {
    ShowFileError(YosouFileFolder(), made.Error(), FileOperation::kCreateFolder);
    return false;
  }
  YosouLines computed;
  if (ShisuZumi) {
    // The marks for good and for off going, then those of the race's own going again.
    const std::string going = RaceBaba;
    RaceBaba = "良";
    PredictRace(kYosouModeForFile);
    const std::string goodMarks = StoredMarksLine(GetShoubudoText());
    RaceBaba = "不良";
    PredictRace(kYosouModeForFile);
    const std::string offMarks = StoredMarksLine(GetShoubudoText());
    RaceBaba = going;
    PredictRace(kYosouModeForFile);
    computed = ComputedLines(goodMarks, offMarks);
  } else {
    computed = BlankComputed();
  }
  const WriteBack back = WriteBackLines(YosouFileKept, path, YosouFileLines(computed));
  if (back.merged && YosouCardKind != kCardExpected) TakeUserLines(back.lines);
  if (!WriteYosouLines(path, back.lines)) return false;
  YosouFileKept.Note(path, back.lines);
  // The user data of the special-registration file now live in the normal file.
  if (!TokuFileToDelete.empty() && TokuFileToDelete != path) {
    DeleteYosouFile(TokuFileToDelete);
    TokuFileToDelete.clear();
  }
  return true;
}

namespace {

// The prediction file being loaded and what the load decided about it.
struct LoadingFile {
  std::string path;
  YosouLines lines;
  std::string source;  // its first line's mark: "確", "木", or "特" for a special-registration file
  bool resave = false;  // the file is written again at the end
  // Of a provisional card's file on the confirmed card: the old rows' name keys.
  std::vector<std::string> provisionalKeys;
};

// Forgets the held prediction and the user's data of the open race.
void ForgetHeldPrediction() {
  ClearPrediction();
  for (int r = 1; r <= kMaxCardRows; ++r) UserShirushiArr[r].clear();
  UserShirushiExists = false;
  UserJishindo = 0;
  TokuFileToDelete.clear();
  TokuYosouRefused = false;
  YosouFileKept.Forget();
}

// The race's normal file, else its special-registration file, read; nullopt
// when there is none to load (a special-registration card refuses the
// confirmed card's file: TokuYosouRefused).
std::optional<LoadingFile> OpenPredictionFile() {
  const std::string normalPath = YosouFilePath();
  const bool normalExists = sys::FileExists(normalPath);
  if (CardKind == kCardExpected && normalExists) {
    TokuYosouRefused = true;
    return std::nullopt;
  }
  const std::string tokuPath = TokuYosouFilePath();
  const std::string path = normalExists ? normalPath : tokuPath;
  if (!normalExists && !sys::FileExists(tokuPath)) {
    YosouSaveOK = true;
    return std::nullopt;
  }
  std::optional<YosouLines> read = ReadYosouLines(path, !normalExists);
  if (!read) {
    YosouSaveOK = true;
    return std::nullopt;
  }
  const std::string source = normalExists ? LineBytes((*read)[0], 1, 2) : "特";
  return LoadingFile{path, std::move(*read), source, false, {}};
}

// Versions: an older layout keeps only its user data, an older mark version
// its figures. True when the marks come from an older mark version.
bool CheckFileVersions(LoadingFile& file) {
  YosouLines& lines = file.lines;
  if (lines[1].size() != 3) {
    lines[1] = std::to_string(YosouVersion);
    lines[2] = std::to_string(ShisuVersion);
    lines[3] = lines[4] = kYosouLine5;
    BlankRacePrediction(file.path, lines);
  }
  if (StrToInt(lines[1]).value_or(0) != YosouVersion) {
    if (StrToInt(lines[2]).value_or(0) != ShisuVersion) {
      BlankRacePrediction(file.path, lines);
    } else {
      file.resave = true;
    }
  }
  return file.resave;
}

// Takes the file's setting stamp (YosouStamp); true when its marks are stale:
// another setting is selected or it was saved since.
bool MarksOfAnotherSetting(const YosouLines& lines) {
  const std::string& settingLine = lines[3];
  YosouStamp = settingLine.size() >= 33 ? settingLine.substr(16, 17) : LineBytes(settingLine, 5, 17);
  const int settingNo = StrictField(settingLine, 1, 4).value_or(0);
  const std::string currentStamp = settingNo == 0 ? YosouStamp : CurrentSettingStamp(settingNo, YosouStamp);
  return YosouSetteiNo != settingNo || YosouStamp < currentStamp;
}

// A file predicted for another track or distance keeps only its user data.
void CheckCourse(LoadingFile& file) {
  const std::string& course = file.lines[8];
  if (course.rfind("0", 0) != 0 &&
      (LineBytes(course, 2, 2) != RaceTrackCD || ValInt(LineBytes(course, 4, 4)) != RaceKyori))
    BlankRacePrediction(file.path, file.lines);
}

// The going of the file (RaceBaba, RaceBabaKijun, YosouBaba); withGoing keeps
// the race's own RaceBaba.
void TakeGoing(const YosouLines& lines, bool withGoing) {
  const std::string going = RaceBaba;
  RaceBaba = GoingFromLetter(LineBytes(lines[5], 1, 2), RaceBaba);
  RaceBabaKijun = GoingFromLetter(LineBytes(lines[5], 3, 2), RaceBabaKijun);
  YosouBaba = RaceBaba;
  if (withGoing) RaceBaba = going;
}

// The reference rates, the stored marks of the going, the runners' figures
// and their reference races.
void TakeComputedLines(const YosouLines& lines, bool marksFromOldVersion) {
  const auto leftTrimmed = [](const std::string& text) { return text.substr(std::min(text.find_first_not_of(' '), text.size())); };
  SeisekiSanshouRitsu = leftTrimmed(lines[6]);
  ChuuouSanshouRitsu = leftTrimmed(lines[7]);

  if (const std::string* marks = StoredMarksFor(lines)) ReadStoredMarksLine(*marks);
  if (marksFromOldVersion) ShirushiCount = ShirushiMainCount = 0;
  for (int r = 1; r <= kMaxCardRows; ++r) {
    ReadRunnerLine(lines[11 + r], r);
    RefRaceArr[r] = lines[30][r - 1] - '0';
  }
}

// The user's data of a special-registration file: on the special-registration
// card by nominee, kept only while its expected runners are the card's; on a
// week's card by horse name, the file to be deleted once the normal file is
// written.
void TakeSpecialRegistrationData(LoadingFile& file) {
  const YosouLines& lines = file.lines;
  const int n = TokuEntryCount(lines);
  if (CardKind == kCardExpected) {
    for (int e = 1; e <= std::min(EntryCount, kMaxNominees); ++e) {
      const int k = FindNominee(lines, n, TokuNameArr[e]);
      if (k > 0) {
        TakeNomineeData(lines, n, k, e);
      } else {
        YCommentArr[e].clear();
        UserShirushiArr[e].clear();
      }
    }
    UserJishindo = ValInt(lines[35 + 3 * n]);
    // The expected runners must be those the file was predicted for.
    bool sameRunners = StrictField(lines[33], 1, 2).value_or(-1) == RunnerCount;
    std::set<std::string> expected;
    for (int i = 1; i <= std::min(RunnerCount, kMaxCardRows); ++i) {
      const int k = StrictField(lines[33], 3 + 3 * (i - 1), 3).value_or(0);
      if (k >= 1 && k <= n) expected.insert(TrimNamePad(lines[33 + k]));
    }
    for (int r = 1; r <= RunnerCount && sameRunners; ++r) sameRunners = expected.count(TrimNamePad(UmaNameArr[r])) > 0;
    if (!sameRunners) {
      BlankRacePrediction(file.path, file.lines);
    } else {
      file.resave = true;
    }
  } else {
    ClearPrediction();
    for (int r = 1; r <= kMaxCardRows; ++r) {
      const int k = r <= RunnerCount ? FindNominee(lines, n, UmaNameArr[r]) : 0;
      if (k > 0) TakeNomineeData(lines, n, k, r);
    }
    UserJishindo = ValInt(lines[35 + 3 * n]);
    TokuFileToDelete = file.path;
    file.resave = true;
  }
}

// The user's data of a normal file; a file of the provisional card ("木")
// drops figures made before the final data and moves its rows onto a
// confirmed card's horse numbers.
void TakeUserData(LoadingFile& file) {
  TakeUserLines(file.lines);
  if (file.source == "木") {
    if (RaceDataKubun >= "2" && SeisekiSanshouRitsu != "100") {
      ClearPrediction();
      file.resave = true;
    }
    if (!MokuyouCard) {
      ReorderProvisionalRows(file.path, file.lines, file.provisionalKeys);
      file.resave = true;
    }
  }
}

// Marks given under other jockeys are dropped.
void CheckJockeys(LoadingFile& file) {
  if (ShirushiCount <= 0) return;
  for (int r = 1; r <= RunnerCount; ++r) {
    if (LineBytes(file.lines[9], 1 + 5 * (r - 1), 5) != KishuCodeArr[r]) {
      ShirushiCount = ShirushiMainCount = 0;
      file.resave = true;
      return;
    }
  }
}

// UserShirushiExists, the reference weights, and YosouZumi: the marks hold
// when they are not stale and no marked runner is scratched.
void SetLoadedFlags(bool stale) {
  for (int r = 1; r <= RunnerCount; ++r) UserShirushiExists = UserShirushiExists || UserMarkSet(UserShirushiArr[r]);
  for (int r = 1; r <= kMaxCardRows; ++r) {
    const int run = RefRaceArr[r];
    RefWeightArr[r] = run >= 1 && run <= kGosouRuns ? ValInt(GosouBataijuu[r][run]) : 0;
  }
  if (ShirushiCount > 0 && !stale) {
    YosouZumi = true;
    for (int i = 1; i <= ShirushiCount; ++i) {
      const int row = ShirushiOrder[i];
      if (row >= 1 && row <= kMaxCardRows && IjouArr[row] > 0) YosouZumi = false;
    }
  }
}

// LoadRacePrediction without noting the file.
void LoadHeldPrediction(std::int32_t mode, bool withGoing) {
  ForgetHeldPrediction();
  std::optional<LoadingFile> file = OpenPredictionFile();
  if (!file) return;
  // A provisional card's file whose rows cannot be moved onto the confirmed
  // card (the race's runner file is damaged; the card's day load told it)
  // is left as it is: nothing of it is held, nor saved over it.
  if (file->source == "木" && !MokuyouCard) {
    std::optional<std::vector<std::string>> keys = ProvisionalRowKeys();
    if (!keys) {
      YosouSaveOK = false;
      return;
    }
    file->provisionalKeys = std::move(*keys);
  }

  const bool marksFromOldVersion = CheckFileVersions(*file);
  const bool stale = MarksOfAnotherSetting(file->lines);
  CheckCourse(*file);
  TakeGoing(file->lines, withGoing);
  TakeComputedLines(file->lines, marksFromOldVersion);
  if (file->source == "特") {
    TakeSpecialRegistrationData(*file);
  } else {
    TakeUserData(*file);
  }
  CheckJockeys(*file);
  SetLoadedFlags(stale);

  // Figures from the file: the index table again, and the marks when they
  // do not hold.
  if (SeisekiSanshouRitsu != "0000") {
    ShisuZumi = ShisuZumiPart = true;
    AggregateIndices();
    if (!YosouZumi) PredictAndSave(mode);
  }
  if (file->resave) {
    YosouSaveOK = true;
    SaveRacePrediction();
  }
  YosouSaveOK = true;
}

}  // namespace

void LoadRacePrediction(std::int32_t mode, bool withGoing) {
  LoadHeldPrediction(mode, withGoing);
  NoteHeldPredictionFile();
}

void NoteHeldPredictionFile() {
  const std::string path = HeldPredictionPath();
  if (sys::FileExists(path)) {
    YosouFileKept.NoteNow(path);
  } else {
    YosouFileKept.Note(path, BlankHeldLines());
  }
}

void ResetPredictionFileState() {
  YosouSaveOK = false;
  YosouStamp = std::string(17, '0');
  RaceBabaKijun = "不良";
  UserJishindo = 0;
  UserShirushiExists = false;
  TokuFileToDelete.clear();
  ReportedYosouFiles.clear();
  TokuYosouRefused = false;
  YosouFileKept.Forget();
}

void ClearStoredMarks(bool repredict) {
  const std::string path = YosouFilePath();
  if (sys::FileExists(path)) {
    if (std::optional<YosouLines> lines = ReadYosouLines(path, false)) {
      (*lines)[10] = (*lines)[11] = BlankStoredMarksLine();
      WriteYosouLines(path, *lines);
    }
  }
  if (repredict && YosouZumi && ShisuZumi) {
    YosouZumi = false;
    PredictAndSave(kYosouModeCard);
  }
}

}  // namespace tavrin
