#include "core/settings_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/main_form.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "sys/folders.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

// One line of the file: where its value lives and how it is written and read.
struct IniLine {
  enum Form { kNumber, kByte, kText, kFixed, kFormatVersion, kProgramVersion };
  Form form;
  std::int32_t* number = nullptr;
  std::uint8_t* byte = nullptr;
  std::string* text = nullptr;
  size_t width = 0;                // kText: field width in bytes, 0 for none
  const char* fixed = nullptr;     // kFixed: always written so, never read
  std::string_view readFrom = {};  // first writer version that has the line; "" all
  bool emptyIsZero = false;        // kByte: an empty line reads as 0
  bool byMigration = false;        // read by the migration step, not the table walk
  bool secret = false;             // kText: written empty; a value read is an old file's
  bool digits = false;             // kText: an import stamp, digits only

  // False for the lines that are written but never read (1, 16, 17, 58, 90).
  constexpr bool HoldsSetting() const { return number || byte || text; }
};

constexpr IniLine Number(std::int32_t* p, std::string_view readFrom = {}) {
  return {.form = IniLine::kNumber, .number = p, .readFrom = readFrom};
}
constexpr IniLine Byte(std::uint8_t* p, bool emptyIsZero = false) {
  return {.form = IniLine::kByte, .byte = p, .emptyIsZero = emptyIsZero};
}
constexpr IniLine Text(std::string* p, size_t width = 0, std::string_view readFrom = {},
                       bool byMigration = false) {
  return {.form = IniLine::kText, .text = p, .width = width, .readFrom = readFrom,
          .byMigration = byMigration};
}
// An import stamp or its backup: yyyymmddhhnnss, or "0" for none.
constexpr IniLine Stamp(std::string* p) {
  return {.form = IniLine::kText, .text = p, .width = 14, .digits = true};
}
// A value kept out of the file (in the secret store); its line stays, empty.
constexpr IniLine Secret(std::string* p, size_t width, std::string_view readFrom = {}) {
  return {.form = IniLine::kText, .text = p, .width = width, .readFrom = readFrom, .secret = true};
}
constexpr IniLine Fixed(const char* value) { return {.form = IniLine::kFixed, .fixed = value}; }
constexpr IniLine FormatVersion() { return {.form = IniLine::kFormatVersion}; }
constexpr IniLine ProgramVersionLine() { return {.form = IniLine::kProgramVersion}; }

constexpr size_t kIniLineCount = 90;
constexpr size_t kVersionLine = 58;
constexpr size_t kKishuChouIndexLine = 84;
constexpr size_t kShubobaIndexLine = 85;
constexpr size_t kOJHozonRootLine = 55;
constexpr const char* kNoStamp = "00000000000000";

// Line n of the file is kIniLines[n - 1].
constexpr std::array<IniLine, kIniLineCount> kIniLines = {{
    FormatVersion(),  // 1
    Number(&MainPosLeft),
    Number(&MainPosTop),
    Number(&UmaStartLeft),
    Number(&UmaStartTop),
    Number(&SeisekiStartLeft),
    Number(&SeisekiStartTop),
    Stamp(&ImportStamp[kSpecYSCH]),  // 8
    Stamp(&ImportStamp[kSpecDIFN]),
    Stamp(&ImportStamp[kSpecRACE]),
    Stamp(&ImportStamp[kSpecBLDN]),
    Stamp(&ImportStamp[kSpecTOKU]),
    Stamp(&ImportStamp[kSpecSLOP]),
    Byte(&JikeiretsuOddsOpt),
    Byte(&HyousuuOpt),
    Fixed("1"),   // 16
    Fixed("30"),  // 17
    Number(&KishuStartLeft),
    Number(&KishuStartTop),
    Number(&ChouStartLeft),  // 20
    Number(&ChouStartTop),
    Number(&ShubobaStartLeft),
    Number(&ShubobaStartTop),
    Number(&KaimeStartLeft),
    Number(&KaimeStartTop),
    Text(&KolCardDir),
    Text(&KolCommentDir),
    Text(&KolOddsDir),
    Byte(&JVSetupLevel),
    Byte(&ChoukyouSource),  // 30
    Byte(&KaimeShuruiSel),
    Byte(&KaimeFormation),
    Byte(&KaimeBox),
    Text(&IPatINetID[1], 20),
    Text(&IPatKanyushaNo[1], 20),
    Secret(&IPatPArsNo[1], 20),
    Byte(&KaimeMulti, true),
    Text(&KaimeTanka, 5),
    Byte(&KaimeHideOwnMarks),
    Number(&ShuushiKoumoku),  // 40
    Byte(&ShuukeiMark),
    Byte(&IroUma),
    Byte(&IroKishu),
    Byte(&YCommentMode),
    Text(&OJHozonDir),
    Text(&OJLastDate, 8),
    Text(&OJLastKind, 1),
    Byte(&OJDataDw),
    Byte(&OJDataS3),
    Byte(&OJDataS6),  // 50
    Byte(&OJDataKK),
    Byte(&OJDataCC),
    Byte(&IniReserved53),
    Byte(&IniReserved54),
    Text(&OJHozonRoot),
    Number(&ShutsubaJouSel),
    Number(&VerCheckSkipNo),
    ProgramVersionLine(),  // 58
    Byte(&OJDataTT),
    Byte(&IniReserved60),  // 60
    Byte(&OJDataM1),
    Stamp(&ImportStampBackup[kSpecYSCH]),
    Stamp(&ImportStampBackup[kSpecTOKU]),
    Stamp(&ImportStampBackup[kSpecBLDN]),
    Stamp(&ImportStampBackup[kSpecDIFN]),
    Stamp(&ImportStampBackup[kSpecRACE]),
    Stamp(&ImportStampBackup[kSpecSLOP]),
    Number(&YosouSetteiNo),
    Text(&LastSakusha, 18),
    Text(&IniReserved70, 8),  // 70
    Number(&JikkyouStartLeft, "1.08"),
    Number(&JikkyouStartTop, "1.08"),
    Number(&JikkyouTate, "1.08"),
    Number(&JikkyouWaku1Side, "1.08"),
    Stamp(&ImportStamp[kSpecHOSN]),
    Stamp(&ImportStampBackup[kSpecHOSN]),
    Text(&KolNaviPath),
    Text(&APatCode[1], 8, "1.28"),
    Number(&IPatSelID, "1.29"),
    Text(&IPatINetID[2], 20, "1.29"),  // 80
    Text(&IPatKanyushaNo[2], 20, "1.29"),
    Secret(&IPatPArsNo[2], 20, "1.29"),
    Text(&APatCode[2], 8, "1.29"),
    Text(&KishuChouIndexFrom, 8, {}, true),
    Text(&ShubobaIndexFrom, 8, {}, true),
    Number(&BanushiStartLeft, "1.51"),
    Number(&BanushiStartTop, "1.51"),
    Number(&JikkyouKoteiSide, "1.73"),
    Number(&JikkyouStartWidth, "1.73"),
    Fixed("0"),  // 90
}};

// A writer's version as the file writes it: a digit, a point, one or two
// digits ("1.97", "1.5").
bool IsVersion(std::string_view v) {
  const auto digit = [&](size_t i) { return std::isdigit(static_cast<unsigned char>(v[i])) != 0; };
  return (v.size() == 3 || v.size() == 4) && digit(0) && v[1] == '.' && digit(2) && (v.size() == 3 || digit(3));
}

// The number of lines the writer of version could have written: each later
// version added lines at the end. A version after this program's may have
// added more (none are read).
size_t LinesWrittenBy(std::string_view version) {
  if (version > ProgramVersion) return std::string_view::npos;
  if (version < "1.28") return 77;
  if (version < "1.29") return 78;
  if (version < "1.48") return 83;
  if (version < "1.51") return 85;
  if (version < "1.73") return 87;
  return kIniLineCount;
}

// The number of lines up to the last one that holds anything.
size_t LinesHeld(const std::vector<std::string>& lines) {
  size_t n = lines.size();
  while (n > 0 && lines[n - 1].empty()) --n;
  return n;
}

// A whole decimal number with an optional leading "-", nothing else.
std::optional<std::int32_t> StrictNumber(std::string_view s) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Stores one line's text in its global. False when a number line holds no
// number (or a byte line a number outside 0..255).
bool ReadValue(const IniLine& entry, const std::string& value) {
  switch (entry.form) {
    case IniLine::kNumber: {
      const std::optional<std::int32_t> n = StrictNumber(value);
      if (!n) return false;
      *entry.number = *n;
      return true;
    }
    case IniLine::kByte: {
      if (value.empty() && entry.emptyIsZero) {
        *entry.byte = 0;
        return true;
      }
      const std::optional<std::int32_t> n = StrictNumber(value);
      if (!n || *n < 0 || *n > 255) return false;
      *entry.byte = static_cast<std::uint8_t>(*n);
      return true;
    }
    case IniLine::kText: {
      std::string text = entry.width > 0 ? sys::SjisSafeLeft(value, entry.width) : value;
      if (entry.digits && (text.empty() || !sys::IsAllDigits(text))) return false;
      *entry.text = std::move(text);
      return true;
    }
    case IniLine::kFixed:
    case IniLine::kFormatVersion:
    case IniLine::kProgramVersion:
      return true;
  }
  return true;
}

// The 90 lines of the file from the globals; a number global that live
// names is written with its live value instead.
std::vector<std::string> IniFileLines(const std::vector<LivePosition>& live = {}) {
  std::vector<std::string> lines;
  lines.reserve(kIniLineCount);
  for (const IniLine& entry : kIniLines) {
    switch (entry.form) {
      case IniLine::kNumber: {
        std::int32_t value = *entry.number;
        for (const auto& [global, liveValue] : live)
          if (global == entry.number) value = liveValue;
        lines.push_back(std::to_string(value));
        break;
      }
      case IniLine::kByte:
        lines.push_back(std::to_string(*entry.byte));
        break;
      case IniLine::kText:
        if (entry.secret) {
          lines.emplace_back();
          break;
        }
        // A line break inside a value would shift every later line.
        lines.push_back(entry.text->substr(0, entry.text->find_first_of("\r\n")));
        break;
      case IniLine::kFixed:
        lines.push_back(entry.fixed);
        break;
      case IniLine::kFormatVersion:
        lines.push_back(std::to_string(IniFileVersion));
        break;
      case IniLine::kProgramVersion:
        lines.push_back(ProgramVersion);
        break;
    }
  }
  return lines;
}

}  // namespace

std::string IniFile() { return sys::ExeDir() + "/Tavrin-ini.dat"; }

std::string IniLineGroup(size_t n) {
  if (n < 1 || n > kIniLineCount || !kIniLines[n - 1].HoldsSetting()) return "";
  if ((n >= 2 && n <= 7) || (n >= 18 && n <= 25) || (n >= 71 && n <= 74) || (n >= 86 && n <= 89))
    return "ウィンドウの位置";
  if ((n >= 8 && n <= 13) || (n >= 62 && n <= 67) || n == 75 || n == 76) return "データの取り込み日時";
  if (n == 14 || n == 15 || n == 30) return "データ取り込みの設定";
  if ((n >= 26 && n <= 28) || n == 77) return "競馬道OnLineのフォルダ";
  if (n == 29) return "セットアップの状態";
  if ((n >= 31 && n <= 33) || (n >= 37 && n <= 39)) return "買い目の設定";
  if ((n >= 34 && n <= 36) || (n >= 78 && n <= 83)) return "投票サービスの設定";
  if ((n >= 40 && n <= 44) || n == 56) return "表示の設定";
  if ((n >= 45 && n <= 52) || n == 55 || n == 59 || n == 61) return "旧形式データ出力の設定";
  if (n == 68 || n == 69) return "予想設定の選択";
  if (n == 84 || n == 85) return "成績集計の開始日";
  return "その他の設定";
}

std::string IniDamageMessage(const IniDamage& damage, const std::vector<std::string>& fromStore,
                             bool setupLostOverData) {
  std::string text = "設定ファイル（Tavrin-ini.dat）が壊れていました。\n";
  if (!damage.keptCopy.empty()) {
    text += "壊れたファイルは「Tavrin-ini.dat.damaged」として残しています。\n";
  } else {
    text += "壊れたファイルを残すことができませんでした。\n";
  }
  const auto groupsOf = [](const std::vector<size_t>& lines) {
    std::vector<std::string> groups;
    for (size_t n : lines) {
      const std::string group = IniLineGroup(n);
      if (!group.empty() && std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
    }
    return groups;
  };
  const std::vector<std::string> defaulted = groupsOf(damage.defaultedLines);
  const std::vector<std::string> restored = groupsOf(damage.restoredLines);
  if (!defaulted.empty()) {
    text += "次の設定を初期値に戻しています：\n";
    for (const std::string& group : defaulted) text += "・" + group + "\n";
  }
  if (!restored.empty()) {
    text += "次の設定は、ファイルに残っていた控えから戻しています：\n";
    for (const std::string& group : restored) text += "・" + group + "\n";
  }
  if (defaulted.empty() && restored.empty() && fromStore.empty()) text += "設定はすべて読み込めました。\n";
  for (const std::string& line : fromStore) text += line + "\n";
  if (fromStore.empty() && setupLostOverData) {
    text += "セットアップの状態は失われましたが、取り込んだデータ（JraData）は残っています。\n"
            "設定タブの「初期データ全取り込み」でセットアップをやり直すまで、データの更新はできません。\n";
  }
  text.pop_back();
  return text;
}

IniFileStatus LoadIniFile(IniDamage* damage) {
  ResetSettingsGlobals();
  const std::string path = IniFile();
  if (sys::DirectoryExists(path)) return IniFileStatus::kFolder;
  if (!sys::FileExists(path)) return IniFileStatus::kMissing;
  std::vector<size_t> defaulted;
  std::vector<size_t> restored;
  const auto damaged = [&] {
    const bool kept = sys::CopyFile(path, path + ".damaged", false);
    if (damage != nullptr) {
      damage->defaultedLines = defaulted;
      damage->restoredLines = restored;
      damage->keptCopy = kept ? path + ".damaged" : "";
    }
    return IniFileStatus::kDamaged;
  };

  // 1. Load all lines. A file too short to say its version is taken as one of
  // this version: no migration runs and its missing lines keep their defaults.
  // A version line that is no version, or one that names a writer who could
  // not have written as many lines as the file holds, is damage: the file is
  // read as one of this version, and no migration runs.
  const std::optional<std::vector<std::string>> lines = sys::ReadLines(path);
  if (!lines) {
    for (size_t n = 1; n <= kIniLineCount; ++n) {
      if (kIniLines[n - 1].HoldsSetting()) defaulted.push_back(n);
    }
    return damaged();
  }
  // A NUL byte is no text: it costs its own line, not the others.
  const auto holdsNul = [&](size_t n) { return n <= lines->size() && (*lines)[n - 1].find('\0') != std::string::npos; };
  bool nulFound = false;
  for (size_t n = 1; n <= lines->size(); ++n) nulFound = nulFound || holdsNul(n);
  const std::string written = lines->size() >= kVersionLine && !holdsNul(kVersionLine)
                                  ? sys::SjisSafeLeft((*lines)[kVersionLine - 1], 4)
                                  : ProgramVersion;
  const bool versionKnown = IsVersion(written) && LinesHeld(*lines) <= LinesWrittenBy(written);
  const bool migrate = lines->size() >= kVersionLine && versionKnown;
  const std::string version = migrate ? written : ProgramVersion;
  const auto readLine = [&](size_t n) {
    if (n > lines->size() || holdsNul(n) || !ReadValue(kIniLines[n - 1], (*lines)[n - 1])) defaulted.push_back(n);
  };

  // 2. Convert each line into its global, in order. A line added by a later
  // version than the writer's is not read and keeps its default; a line
  // missing from the file or not holding its number keeps it too.
  for (size_t n = 1; n <= kIniLineCount; ++n) {
    const IniLine& entry = kIniLines[n - 1];
    if (!entry.HoldsSetting() || entry.byMigration) continue;
    if (version < entry.readFrom) continue;
    readLine(n);
  }
  if (lines->size() < kOJHozonRootLine) OJHozonRoot = OJHozonDir;

  // 3. Stamps written as "0" stand for none; so does a "0" program path.
  for (std::string& stamp : ImportStampBackup) {
    if (stamp == "0") stamp = kNoStamp;
  }
  if (ImportStamp[kSpecHOSN] == "0") ImportStamp[kSpecHOSN] = kNoStamp;
  if (KolNaviPath == "0") KolNaviPath = DefaultKolNaviPath();
  FollowTheFeedsKolFolder();

  // 4. Set-up states 7-9 and 97-99 of versions before 1.82 are now 4-6 and 94-96.
  if (migrate && version < "1.82" &&
      ((JVSetupLevel >= 7 && JVSetupLevel <= 9) || (JVSetupLevel >= 97 && JVSetupLevel <= 99))) {
    JVSetupLevel -= 3;
  }

  // 5. The index dates of lines 84 and 85.
  if (migrate && version < "1.48") {
    KishuChouIndexFrom = "00000000";
    ShubobaIndexFrom = "00000000";
    const int years = JVSetupLevel == 1 ? 2 : JVSetupLevel == 3 ? 10 : 0;
    if (years > 0) {
      const std::string from = std::to_string(std::max(TodayYear - years, 1000)) + TodayStr.substr(4, 4);
      KishuChouIndexFrom = from;
      ShubobaIndexFrom = from;
    } else if (JVSetupLevel == 2) {
      KishuChouIndexFrom = "19541023";
      ShubobaIndexFrom = "19541023";
    }
  } else if (migrate && version == "1.48") {
    const std::string jraData = sys::ExeDir() + "/JraData";
    DeleteFolderFiles(jraData + "/CHSE", false);
    DeleteFolderFiles(jraData + "/BNSE", false);
    KishuChouIndexFrom = "00000000";
    readLine(kShubobaIndexLine);
  } else {
    readLine(kKishuChouIndexLine);
    readLine(kShubobaIndexLine);
  }

  // 6. A lost import stamp is taken from its backup copy, a lost backup from
  // its stamp: the next import then fetches from a time not later than the
  // lost one.
  for (int spec = 0; spec < kImportSpecCount; ++spec) {
    const size_t stampLine = kImportStampLines[spec];
    const size_t backupLine = kImportStampBackupLines[spec];
    const bool stampLost = std::find(defaulted.begin(), defaulted.end(), stampLine) != defaulted.end();
    const bool backupLost = std::find(defaulted.begin(), defaulted.end(), backupLine) != defaulted.end();
    if (stampLost == backupLost) continue;
    const size_t lost = stampLost ? stampLine : backupLine;
    std::string& to = *kIniLines[lost - 1].text;
    const std::string& from = *kIniLines[(stampLost ? backupLine : stampLine) - 1].text;
    if (from == kNoStamp) continue;
    to = from;
    defaulted.erase(std::find(defaulted.begin(), defaulted.end(), lost));
    restored.push_back(lost);
  }
  std::sort(defaulted.begin(), defaulted.end());
  if (!versionKnown || nulFound || !defaulted.empty() || !restored.empty()) return damaged();
  return IniFileStatus::kOk;
}

bool SaveIniFile() {
  std::vector<LivePosition> live = LiveWindowPositions ? LiveWindowPositions() : std::vector<LivePosition>{};
  if (MainForm) {
    // A window cut to a small screen keeps no place: the next start centres it.
    live.emplace_back(&MainPosLeft, MainWindowCutToScreen ? kCentreOnStart : MainForm->Left);
    live.emplace_back(&MainPosTop, MainWindowCutToScreen ? kCentreOnStart : MainForm->Top);
  }
  // Saved at every quit: a file that holds these settings already is not
  // written again, so the quit does not wait for the disk.
  return sys::WriteLinesIfChanged(IniFile(), IniFileLines(live), sys::FileAccess::kOwnerOnly);
}

bool WriteDefaultIniFile() { return sys::WriteLines(IniFile(), IniFileLines(), sys::FileAccess::kOwnerOnly); }

std::string IniFolderMessage() {
  return "設定ファイル（Tavrin-ini.dat）の場所に、同じ名前のフォルダがあります。\n" + IniFile() +
         "\n設定を読み込めなかったため、すべての設定を初期値で始めます。\n"
         "フォルダはそのまま残しています。別の場所へ移すか名前を変えるまで、設定は保存できません。";
}

void ReportIniWriteFailure() {
  const std::string failed = "設定ファイル（Tavrin-ini.dat）を書き込めませんでした。\n";
  if (sys::DirectoryExists(IniFile())) {
    ui::MessageBox(failed + "その場所に同じ名前のフォルダがあります。\n" + IniFile() +
                   "\nフォルダを別の場所へ移すか、名前を変えてください。");
    return;
  }
  ui::MessageBox(failed + "ディスクの空きと、フォルダに書き込めるかを確かめてください。");
}

}  // namespace tavrin
