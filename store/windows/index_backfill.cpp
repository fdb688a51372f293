/*
 * Runs the index builds over a range of days and moves the matching start setting,
 * PersonIndexStart or ShubobaIndexStart, once the days are done. BuildRecent fills the latest
 * weeks without asking, while Extend asks first and then works back to an earlier day. Both get
 * the setting by reference and save it only after RunBackfillDays succeeds, so a failed run never
 * claims days it did not finish. The public functions choose the index family, the texts and the
 * setting.
 */
#include "store/windows/index_backfill.h"

#include <algorithm>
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
#include "core/wait.h"
#include "store/race_index_backfill.h"
#include "store/windows/index_repair.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

constexpr const char* kNoDate = "00000000";
// Days are "yyyymmdd" strings compared as text, so this value sorts after every real day, and
// kNoDate before.
constexpr const char* kNotBuilt = "99999999";
constexpr int kRecentDays = 28;
constexpr const char* kJockeyBusy = "騎手成績を集計しています";
constexpr const char* kTrainerBusy = "調教師成績を集計しています";
constexpr const char* kProgenyBusy = "産駒成績を集計しています";

// The last 28 days up to today, and the days after it that the store holds
// (a weekend's announced races); start becomes today minus 27.
void BuildRecent(IndexFamily family, const std::string& busy, std::string& start) {
  // The first day counts too, hence minus 27: with today "20240328" the build starts at
  // "20240301", which makes 28 days. The walk is not cancellable.
  WaitScope wait(busy);
  const std::string first = DateMinusDays(TodayStr, kRecentDays - 1);
  if (RunBackfillDays(family, first, IndexedDaysEnd(TodayStr), false) != BackfillEnd::kDone) return;
  start = first;
  SaveIniFile();
}

// Asks with lines, then the days from firstDay up to the day before start;
// start becomes firstDay. True with busy still up.
bool Extend(IndexFamily family, const std::string& firstDay, const std::string& busy, std::string& start,
            std::initializer_list<std::string> question) {
  DialogResult = AskYesNo(question);
  if (DialogResult != 1) return false;
  // No WaitScope here: on success the busy message must outlive this function for the caller to
  // end, so each failing path has to call EndWait itself.
  BeginWait(busy);
  // "99999999" (no day indexed yet) ends where the recent build does.
  const std::string stop = std::min(start, IndexedDaysEnd(TodayStr));
  const BackfillEnd end = RunBackfillDays(family, firstDay, stop, true);
  // The day hook looks at WaitCancel only as a day starts, so closing the busy window during the
  // last day can still give kDone; the second test catches that.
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
  // Any other value means the index is already on, and its start is kept.
  if (PersonIndexStart != kNoDate) return;
  BuildRecent(IndexFamily::kPerson,
              kind == 1   ? kJockeyBusy
              : kind == 2 ? kTrainerBusy
                          : "馬主成績を集計しています",
              PersonIndexStart);
}

bool ExtendPersonIndex(const std::string& firstDay, std::uint8_t kind) {
  // kind changes only the wording: jockeys and trainers share the kPerson family and one start
  // setting.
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
  // Marks the index as on with no day built yet; Extend then takes IndexedDaysEnd as its stop, the
  // smaller of the two.
  ShubobaIndexStart = kNotBuilt;
  SaveIniFile();
  if (MainForm && MainForm->SetteiTab) MainForm->SetteiTab->ShowOptionSettings();
  return true;
}

// Makes the folders HNSE2/0 to HNSE2/9 before the build. If one can't be made, the error is shown
// and the setting stays; folders already made remain, and a later call skips them.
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

}  // namespace tavrin
