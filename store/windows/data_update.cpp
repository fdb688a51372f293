#include "store/windows/data_update.h"

#include <optional>
#include <string_view>
#include <vector>

#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/web_pages.h"
#include "home/windows/entry.h"
#include "racecard/windows/entry.h"
#include "store/day_needs.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/import_state_machine.h"
#include "store/import_tally.h"
#include "store/setup_plan.h"
#include "store/store_layout.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/setup.h"
#include "store/windows/store_faults_tell.h"
#include "sys/fs.h"
#include "sys/jvlink.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "ui/application.h"

namespace tavrin {
namespace {

constexpr char kUpdateSpecs[] = "YSCHTOKUBLDNHOSNDIFNRACE";
constexpr char kJVHomePage[] = "https://jra-van.jp/";
constexpr ImportSpec kUpdateStamps[] = {kSpecYSCH, kSpecDIFN, kSpecRACE, kSpecTOKU, kSpecBLDN, kSpecHOSN};
// The walk goes on to a listed day no more than this many days before the one handled.
constexpr int kWalkGapDays = 3;

enum class ProbeResult { kNew, kNothing, kFailed };

// How an update, or an import of it, ended.
struct WalkEnd {
  bool changed = false;
  bool failed = false;  // a failure of the service or of a store file was told
  bool setUp = false;   // a set-up ran in place of the import (it told its own end)
  bool cutOff = false;  // the program ended in the middle: nothing more runs, the mark stays
  ImportTally tally;    // what came in
  StoreFaults faults;   // the race days passed over for damaged files, told after the update
};

void HourGlass() { ui::Screen->SetCursor(ui::crHourGlass); }

// An update's scope is open (UpdateUnderWay): the update's own windows may
// run the event loop, and a request made from one is refused.
bool updateUnderWay = false;

// Notes an update under way for a scope, putting back what it was on every
// way out.
class UpdateUnderWay {
 public:
  UpdateUnderWay() : saved_(updateUnderWay) { updateUnderWay = true; }
  ~UpdateUnderWay() { updateUnderWay = saved_; }
  UpdateUnderWay(const UpdateUnderWay&) = delete;
  UpdateUnderWay& operator=(const UpdateUnderWay&) = delete;

 private:
  bool saved_;
};

// Shows the download window for the request as it stands, the update mark
// on disk while it is up, and notes in end what it filed and whether it
// told of a failure; its modal result (cancel when the mark cannot be
// written: nothing is imported then). Once the program is ending no window
// is shown, and a run the end cut off keeps the mark, as a kill would: the
// next start completes the update.
int ShowUpdateDownload(WalkEnd& end) {
  if (ui::Application->Terminated()) {
    end.cutOff = true;
    return ui::mrCancel;
  }
  const std::string mark = JVUpdateMarkPath();
  sys::IoStatus written = sys::ForceDirectories(JraDataDir);
  if (written) written = sys::WriteWholeFile(mark, NowStamp);
  if (!written) {
    ShowFileError(mark, written.Error(), FileOperation::kWrite);
    end.failed = true;
    return ui::mrCancel;
  }
  const int result = ShowJVDownload();
  end.tally.Add(JVRun.tally);
  end.failed |= JVDownloadFailed;
  if (DownloadCutOff()) {
    end.cutOff = true;
    return result;
  }
  if (const sys::IoStatus deleted = sys::DeleteFile(mark); !deleted)
    ShowFileError(mark, deleted.Error(), FileOperation::kDelete);
  return result;
}

void RepaintAfterDownload() {
  HourGlass();
  if (ui::TForm* active = ui::Screen->ActiveForm()) active->Repaint();
}

// The probe of HasNewJVData, telling failures apart from nothing new.
ProbeResult ProbeJVData(const std::string& specs) {
  const HourGlassCursor hourGlass;
  JVRealtimeSpec = specs.substr(0, 252);
  JVOpenOption = kJVOpenUpdate;
  ProbeResult result = ProbeResult::kNothing;
  sys::JVLink* link = DataService();
  for (size_t at = 0; at + 4 <= JVRealtimeSpec.size(); at += 4) {
    if (!link) {
      ShowMessage(OpenFailureMessage(sys::kJVNotInitialised, true));
      result = ProbeResult::kFailed;
      break;
    }
    const std::string spec = JVRealtimeSpec.substr(at, 4);
    const int k = ImportSpecIndex(spec);
    const std::string from = k >= 0 ? ImportStamp[static_cast<size_t>(k)] : "00000000000000";
    int readCount = 0, downloadCount = 0;
    std::string lastStamp;
    const int code = link->JVOpen(spec, from, kJVOpenUpdate, readCount, downloadCount, lastStamp);
    link->JVClose();
    if (code == sys::kJVOk) {
      result = ProbeResult::kNew;
      break;
    }
    if (code >= sys::kJVNoData) continue;
    result = ProbeResult::kFailed;
    if (code == -301 || code == -302) {
      DialogResult = AskYesNo({"JRA-VANの利用キーが有効でありません。", "（有効期限切れ，再インストール等）",
                               "JRA-VANの利用キーを購入なさるか、再発行なさって", "ください。",
                               "JRA-VANのホームページを開きます。"});
      if (DialogResult == 1) ShellOpenPage(kJVHomePage);
    } else {
      ShowMessage(OpenFailureMessage(code, true));
    }
    break;
  }
  // The update's list opens DIFN twice.
  for (size_t at = 0; at + 4 <= JVRealtimeSpec.size(); at += 4) {
    if (JVRealtimeSpec.compare(at, 4, "DIFN") != 0) continue;
    JVRealtimeSpec.insert(at, "DIFN");
    break;
  }
  return result;
}

// Lines of a race-day list, newest first; none when it is missing. nullopt
// when it exists but cannot be read (shown in the file-error box).
std::optional<std::vector<std::string>> RaceDayList(int year) {
  return ReadListFile(RaceDayListFilePath(JraDataDir, std::to_string(year)));
}

// Opens the whole-day realtime spec for date as a probe: kNew when the
// service has data (the control is closed again), kFailed, told to the
// user, when the open fails.
ProbeResult ProbeDay(const std::string& spec, const std::string& date) {
  JVRealtimeSpec = spec;
  JVRealtimeKey = date + std::string(8, ' ');
  sys::JVLink* link = DataService();
  const int code = link ? link->JVRTOpen(spec, date) : sys::kJVNotInitialised;
  if (link) link->JVClose();
  if (code == sys::kJVOk) return ProbeResult::kNew;
  if (code >= sys::kJVNoData) return ProbeResult::kNothing;
  ShowMessage(OpenFailureMessage(code, false));
  return ProbeResult::kFailed;
}

// The realtime fetches of one race day; false when the walk ends here. A
// day whose files are damaged is passed over, its faults kept in end.
bool FetchDay(const std::string& date, WalkEnd& end) {
  const DayNeeds needs = NeedsOfDay(date);
  end.faults.Add(needs.faults);
  if (!needs.oddsKeys.empty()) {
    end.changed = true;
    JVRealtimeSpec = "0B30";
    JVRealtimeKey = needs.oddsKeys;
    DialogResult = ShowUpdateDownload(end);
    if (end.cutOff) return false;
    RepaintAfterDownload();
    if (DialogResult != 1) return false;
    const ProbeResult changes = ProbeDay("0B11", date);
    if (changes == ProbeResult::kFailed) {
      end.failed = true;
      return false;
    }
    if (changes == ProbeResult::kNew) {
      DialogResult = ShowUpdateDownload(end);
      if (end.cutOff) return false;
      RepaintAfterDownload();
      CallLink(RaceCardWindowsEntry.RefreshRaceChanges, 0, true);
      if (DialogResult != 1) return false;
    }
  }
  if (needs.results) {
    const ProbeResult results = ProbeDay("0B12", date);
    if (results == ProbeResult::kFailed) {
      end.failed = true;
      return false;
    }
    if (results == ProbeResult::kNew) {
      end.changed = true;
      DialogResult = ShowUpdateDownload(end);
      if (end.cutOff) return false;
      RepaintAfterDownload();
      CallLink(RaceCardWindowsEntry.RefreshRaceChanges, 0, false);
      if (DialogResult != 1) return false;
    }
  }
  return true;
}

// The walk over the latest race days, newest first: this year's list, then
// the end of last year's, so that an update early in January still reaches
// the last days of December.
void WalkRaceDays(WalkEnd& end) {
  std::vector<std::string> days;
  for (int year : {static_cast<int>(TodayYear), static_cast<int>(TodayYear) - 1}) {
    std::optional<std::vector<std::string>> lines = RaceDayList(year);
    if (!lines) {
      end.failed = true;
      return;
    }
    for (const std::string& line : *lines) {
      if (line.size() >= 8 && sys::IsAllDigits(std::string_view(line).substr(0, 8))) days.push_back(line.substr(0, 8));
    }
  }
  for (size_t j = 0; j < days.size(); ++j) {
    JVRealtimeKey.clear();
    if (!FetchDay(days[j], end)) break;
    if (j + 1 < days.size() && days[j + 1] < DateMinusDays(days[j], kWalkGapDays)) break;
  }
}

// CheckJVUpdate, noting in end what came in, a failure told and a set-up
// run in place of the import.
bool ImportUpdateSpecs(std::uint8_t probe, WalkEnd& end) {
  const UpdateUnderWay underWay;
  UpdateNowStamp();
  const std::string yearBack = SetupFromTime(1).substr(0, 8);
  if (ImportStamp[kSpecRACE].substr(0, 8) <= yearBack) {
    DialogResult = AskYesNo({"前回のデータ更新から１年以上、間が空きました", "ため、データの再セットアップが必要です。",
                             "この処理には時間が掛かります。", "お時間がない場合、最小セットアップを選択", "してください。"});
    if (DialogResult != 1) return false;
    end.setUp = true;
    RunJVSetup();
    return true;
  }
  for (ImportSpec spec : kUpdateStamps) ImportStampBackup[spec] = ImportStamp[spec];
  JVOpenOption = kJVOpenUpdate;
  if (probe != 0 && !HasNewJVData(kUpdateSpecs)) return false;
  JVRealtimeKey.clear();
  ShowUpdateDownload(end);
  RepaintLivePanel();
  if (MainForm) MainForm->Repaint();
  for (ImportSpec spec : kUpdateStamps) {
    if (ImportStamp[spec] == ImportStampBackup[spec]) continue;
    CallLink(HomeEntry.LoadNeraiumaPeriods, std::uint8_t{0});
    return true;
  }
  return false;
}

// Tells what the update or import of end brought in, or that nothing new
// came; nothing after a failure that was told, a set-up run instead or the
// program's end.
void TellWhatCameIn(const WalkEnd& end) {
  if (end.failed || end.setUp || end.cutOff) return;
  ShowMessage(end.tally.Empty() ? NothingNewLines() : ImportTallyLines(end.tally));
}

// The update with what it ran into.
WalkEnd RunUpdate(std::uint8_t report) {
  const UpdateUnderWay underWay;
  WalkEnd end;
  HourGlass();
  const ProbeResult probe = ProbeJVData(kUpdateSpecs);
  if (probe == ProbeResult::kFailed) {
    end.failed = true;
    ui::Screen->SetCursor(ui::crDefault);
    return end;
  }
  if (probe == ProbeResult::kNew) {
    end.changed = true;
    UIReady = false;
    ImportUpdateSpecs(0, end);
    HourGlass();
    UIReady = true;
    if (end.cutOff) {
      ui::Screen->SetCursor(ui::crDefault);
      return end;
    }
    // A full disk was told with what to do: nothing more is fetched.
    if (DownloadToldDiskFull()) {
      end.failed = true;
      ui::Screen->SetCursor(ui::crDefault);
      return end;
    }
  }
  UpdateNowStamp();
  WalkRaceDays(end);
  ui::Screen->SetCursor(ui::crDefault);
  if (report == 1) TellWhatCameIn(end);
  return end;
}

}  // namespace

bool HasNewJVData(const std::string& specs) { return ProbeJVData(specs) == ProbeResult::kNew; }

bool CheckJVUpdate(std::uint8_t probe) {
  WalkEnd end;
  return ImportUpdateSpecs(probe, end);
}

void ImportFoundJVData() {
  WalkEnd end;
  UIReady = false;
  ImportUpdateSpecs(0, end);
  UIReady = true;
  TellWhatCameIn(end);
}

bool UpdateJVData(std::uint8_t report) {
  if (JVSetupLevel == 0 || JVSetupLevel > 90) {
    ShowMessage({"設定ページにてJRA-VANセットアップ完了後に", "このボタンを押すと、データを更新することができます。",
                 "「タヴリン」起動時にも、自動でデータの更新チェックを", "おこないますので、通常はこのボタンを使用する必要は",
                 "ありません。"});
    return false;
  }
  // A request made while an update or a download runs (a window that the
  // update's own work refreshes and that offers to fetch again) starts no
  // second one inside it.
  if (updateUnderWay || JVDownloadShown) {
    ShowMessage({"JRA-VANデータの更新中です。", "更新が終わってから、もう一度おこなってください。"});
    return false;
  }
  const WalkEnd end = RunUpdate(report);
  if (!end.cutOff) TellStoreFaults(end.faults);
  return end.changed;
}

bool DataUpdateUnderWay() { return updateUnderWay; }

void ResetDataUpdate() { updateUnderWay = false; }

std::string JVUpdateMarkPath() { return JraDataDir + "/JVKoushin.dat"; }

bool JVUpdateInterrupted() { return sys::FileExists(JVUpdateMarkPath()); }

void ResumeJVUpdate() {
  ShowMessage({"前回のJRA-VANデータの更新が途中で中断されました。", "続きを取り込みます。"});
  const WalkEnd end = RunUpdate(0);
  if (!end.cutOff) TellStoreFaults(end.faults);
  if (end.failed || end.cutOff) return;
  const std::string mark = JVUpdateMarkPath();
  if (!sys::FileExists(mark)) return;
  if (const sys::IoStatus deleted = sys::DeleteFile(mark); !deleted)
    ShowFileError(mark, deleted.Error(), FileOperation::kDelete);
}

}  // namespace tavrin
