#include "store/windows/index_backfill.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>

#include "core/dates.h"
#include "core/folders.h"
#include "core/keep_awake.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/settei_tab.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/wait_form.h"
#include "store/race_index_backfill.h"
#include "store/record_checks.h"
#include "store/store_error.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

constexpr const char* kNoDate = "00000000";
constexpr const char* kNotBuilt = "99999999";
constexpr int kRecentDays = 28;
constexpr const char* kJockeyBusy = "騎手成績を集計しています";
constexpr const char* kTrainerBusy = "調教師成績を集計しています";
constexpr const char* kProgenyBusy = "産駒成績を集計しています";
// A rebuilt index reaches this many days past today.
constexpr int kRebuildDaysAhead = 15;

// "yyyy/mm/ddのレースを参照中", with "（done/total日）" when total is known.
std::string DayMessage(const std::string& day, int done = 0, int total = 0) {
  std::string text = day.substr(0, 4) + "/" + day.substr(4, 2) + "/" + day.substr(6, 2) + "のレースを参照中";
  if (total > 0) text += "（" + std::to_string(done) + "/" + std::to_string(total) + "日）";
  return text;
}

// The days from first up to the day before stop.
int DaysBetween(const std::string& first, const std::string& stop) {
  int n = 0;
  for (std::string d = first; d < stop && IsRealDate(d); d = DatePlusDays(d, 1)) ++n;
  return n;
}

void ShowBackfillError() { ShowFileFault(LastStoreError()); }

// The days from first up to the day before stop, each under its own busy
// message; cancellable polls WaitCancel before each day. With only set, only
// that index file is written.
BackfillEnd RunDays(IndexFamily family, const std::string& first, const std::string& stop, bool cancellable,
                    const std::string& only = {}) {
  BackfillHooks hooks;
  // A cancellable walk is a long one: it tells how far it has come.
  const int total = cancellable ? DaysBetween(first, stop) : 0;
  int done = 0;
  hooks.dayStarts = [cancellable, total, &done](const std::string& day) {
    if (cancellable && WaitCancel) return false;
    BeginWait(DayMessage(day, ++done, total));
    return true;
  };
  hooks.dayEnds = [] { EndWait(); };
  ClearStoreError();
  const BackfillEnd end = BackfillDays(family, first, stop, hooks, only);
  if (end == BackfillEnd::kFailed) ShowBackfillError();
  return end;
}

// The last 28 days up to today, and the days after it that the store holds
// (a weekend's announced races); start becomes today minus 27.
void BuildRecent(IndexFamily family, const std::string& busy, std::string& start) {
  WaitScope wait(busy);
  const std::string first = DateMinusDays(TodayStr, kRecentDays - 1);
  if (RunDays(family, first, IndexedDaysEnd(TodayStr), false) != BackfillEnd::kDone) return;
  start = first;
  SaveIniFile();
}

// Asks with lines, then the days from firstDay up to the day before start;
// start becomes firstDay. True with busy still up.
bool Extend(IndexFamily family, const std::string& firstDay, const std::string& busy, std::string& start,
            std::initializer_list<std::string> question) {
  DialogResult = AskYesNo(question);
  if (DialogResult != 1) return false;
  BeginWait(busy);
  // "99999999" (no day indexed yet) ends where the recent build does.
  const std::string stop = std::min(start, IndexedDaysEnd(TodayStr));
  const BackfillEnd end = RunDays(family, firstDay, stop, true);
  if (end != BackfillEnd::kDone || WaitCancel) {
    EndWait();
    return false;
  }
  start = firstDay;
  SaveIniFile();
  return true;
}

}  // namespace

void BuildRecentPersonIndex(std::uint8_t kind) {
  if (PersonIndexStart != kNoDate) return;
  BuildRecent(IndexFamily::kPerson,
              kind == 1   ? kJockeyBusy
              : kind == 2 ? kTrainerBusy
                          : "馬主成績を集計しています",
              PersonIndexStart);
}

bool ExtendPersonIndex(const std::string& firstDay, std::uint8_t kind) {
  const bool trainer = kind == 2;
  KeepAwake awake(trainer ? "調教師・騎手のインデックスデータを作成しています" : "騎手・調教師のインデックスデータを作成しています");
  return Extend(IndexFamily::kPerson, firstDay, trainer ? kTrainerBusy : kJockeyBusy, PersonIndexStart,
                {trainer ? "調教師・騎手のインデックスデータを作成します。" : "騎手・調教師のインデックスデータを作成します。",
                 "１年ぶんにつき、だいたい5～30分ほど掛かります。", "次回から同年の検索は、数秒～数十秒で検索できます。"});
}

bool OfferBloodlineSwitchOn() {
  if (ShubobaIndexStart != kNoDate) return true;
  DialogResult = AskYesNo({"現在、種牡馬・繁殖牝馬ウィンドウを利用しない設定に", "なっていますが、利用する設定に切り替えます。",
                           "切替後は、毎週のデータ取り込み時間が若干増えます。",
                           "設定ページの右下辺りからいつでも切替できます。"});
  if (DialogResult != 1) return false;
  ShubobaIndexStart = kNotBuilt;
  SaveIniFile();
  if (MainForm && MainForm->SetteiTab) MainForm->SetteiTab->ShowOptionSettings();
  return true;
}

void BuildRecentBloodlineIndex() {
  for (char digit = '0'; digit <= '9'; ++digit) {
    const std::string folder = JraDataDir + "/HNSE2/" + digit;
    if (sys::DirectoryExists(folder)) continue;
    if (const sys::IoStatus made = sys::ForceDirectories(folder); !made) {
      ShowFileError(folder, made.Error(), FileOperation::kCreateFolder);
      return;
    }
  }
  BuildRecent(IndexFamily::kBloodline, kProgenyBusy, ShubobaIndexStart);
}

bool ExtendBloodlineIndex(const std::string& firstDay) {
  KeepAwake awake("種牡馬・繁殖牝馬のインデックスデータを作成しています");
  return Extend(IndexFamily::kBloodline, firstDay, kProgenyBusy, ShubobaIndexStart,
                {"種牡馬・繁殖牝馬のインデックスデータを作成します。", "１年ぶんにつき、だいたい10～60分ほど掛かります。",
                 "次回から同年の検索は、数秒～数十秒で検索できます。"});
}

bool RebuildRaceIndex(const std::string& path, bool bloodline) {
  const std::string kept = path + ".damaged";
  const std::string& start = bloodline ? ShubobaIndexStart : PersonIndexStart;
  WaitScope wait("インデックスを作り直しています");
  if (sys::FileExists(kept)) {
    if (const sys::IoStatus deleted = sys::DeleteFile(kept); !deleted) {
      ShowFileError(kept, deleted.Error(), FileOperation::kDelete);
      return false;
    }
  }
  if (const sys::IoStatus moved = sys::RenameFile(path, kept); !moved) {
    ShowFileError(path, moved.Error(), FileOperation::kRename);
    return false;
  }
  // Races already entered for the coming days are in the index too.
  const std::string stop = DatePlusDays(TodayStr, kRebuildDaysAhead);
  const BackfillEnd end = IsRealDate(start) ? RunDays(bloodline ? IndexFamily::kBloodline : IndexFamily::kPerson,
                                                       start, stop, true, path)
                                            : BackfillEnd::kDone;
  if (end == BackfillEnd::kDone && !WaitCancel) return true;
  // Not complete: the damaged file goes back, so that nothing reads a part.
  if (sys::FileExists(path)) {
    if (const sys::IoStatus deleted = sys::DeleteFile(path); !deleted) {
      ShowFileError(path, deleted.Error(), FileOperation::kDelete);
      return false;
    }
  }
  if (const sys::IoStatus moved = sys::RenameFile(kept, path); !moved)
    ShowFileError(kept, moved.Error(), FileOperation::kRename);
  return false;
}

}  // namespace tavrin
