/*
 * Turns a set-up level into its label and kind, chooses the plan and from-times of a new set-up,
 * and picks the specs a resumed one still has to fetch. ImportStamp and ImportStampBackup carry
 * the progress between these steps: a stamp equal to its backup counts as not yet moved.
 */
#include "store/setup_plan.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "store/rank_uma_file.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

constexpr char kAllData[] = "00000000000000";

}  // namespace

std::string SetupStateText(std::uint8_t level) {
  if (level >= 91 && level <= 99) return "前回、セットアップが途中で中断されました。このボタンでセットアップをおこなってください。";
  switch (level) {
    case 1:
    case 4:
      return "最小セットアップが完了しています。このボタンでフルセットアップへ移行できます。";
    case 2:
    case 5:
      return "フルセットアップが完了しています。再セットアップする場合、このボタンをお押しください。";
    case 3:
    case 6:
      return "10年セットアップが完了しています。このボタンでフルセットアップへ移行できます。";
    default:
      return "このボタンを押して、セットアップをおこなってください。";
  }
}

int SetupKindOf(std::uint8_t level) {
  // Interrupted levels lose 90 first, then 4 to 6 fold onto 1 to 3: 95 becomes 5, then 2, a full
  // set-up. A level such as 97 ends as 7 and gives kSetupNone.
  int k = level > 90 ? level - 90 : level;
  if (k >= 4 && k <= 6) k -= 3;
  return k >= kSetupMinimal && k <= kSetupTenYear ? k : kSetupNone;
}

std::string SetupFromTime(int years) {
  // With TodayStr 20240315 and 2 years this gives 20220315000000. The floor of 1000 keeps the year
  // at four digits and the stamp at 14 characters.
  const int year = std::max(1000, static_cast<int>(TodayYear) - years);
  return std::to_string(year) + TodayStr.substr(4, 4) + "000000";
}

std::string ResumeSpecs() {
  auto unmoved = [](ImportSpec spec) { return ImportStamp[spec] == ImportStampBackup[spec]; };
  std::string specs;
  const std::pair<ImportSpec, const char*> early[] = {
      {kSpecYSCH, "YSCH"}, {kSpecTOKU, "TOKU"}, {kSpecBLDN, "BLDN"}, {kSpecHOSN, "HOSN"}};
  for (const auto& [spec, name] : early) {
    if (unmoved(spec)) specs += name;
  }
  specs += "DIFN";
  if (unmoved(kSpecRACE)) specs += "RACE";
  return specs;
}

SetupPlan PlanSetup(int kind, int doneKind) {
  // The cases that build on a completed set-up come before the general line of their kind, which
  // would otherwise catch them and wipe the store. A 10-year set-up after a full one matches no
  // such case and does wipe.
  if (kind == kSetupFull && doneKind == kSetupMinimal) return {false, 6144, "６Ｇバイト以上空けたのち、設定ページの"};
  if (kind == kSetupFull && doneKind == kSetupTenYear) return {false, 4096, "４Ｇバイト以上空けたのち、設定ページの"};
  if (kind == kSetupFull) return {true, 8192, "８Ｇバイト以上空けたのち、設定ページの"};
  if (kind == kSetupTenYear && doneKind == kSetupMinimal)
    return {false, 3072, "３Ｇバイト以上空けたのち、設定ページの"};
  if (kind == kSetupTenYear) return {true, 4096, "４Ｇバイト以上空けたのち、設定ページの"};
  return {true, 2048, "２Ｇバイト以上空けたのち、設定ページの"};
}

void SetFromTimes(int kind, bool wiped, int doneKind) {
  const std::string from = kind == kSetupMinimal   ? SetupFromTime(2)
                           : kind == kSetupTenYear ? SetupFromTime(10)
                                                   : kAllData;
  for (ImportSpec spec : {kSpecYSCH, kSpecRACE, kSpecTOKU, kSpecHOSN}) ImportStamp[spec] = from;
  // Even a minimal set-up takes DIFN and SLOP from the beginning. A larger one that builds on the
  // store leaves these two stamps where they stand.
  if (kind == kSetupMinimal || wiped) {
    ImportStamp[kSpecDIFN] = kAllData;
    ImportStamp[kSpecSLOP] = kAllData;
  }
  // BLDN goes back to the beginning for a 10-year set-up too, since a minimal one before it
  // reached only two years. A full set-up after a 10-year one keeps the stamp it has.
  if (kind == kSetupMinimal)
    ImportStamp[kSpecBLDN] = from;
  else if (!(kind == kSetupFull && doneKind == kSetupTenYear))
    ImportStamp[kSpecBLDN] = kAllData;
}

namespace {

// Deletes path when it is there; a file that stays is shown in the error box.
void DeleteShowingError(const std::string& path) {
  if (!sys::FileExists(path)) return;
  if (const sys::IoStatus deleted = sys::DeleteFile(path); !deleted)
    ShowFileError(path, deleted.Error(), FileOperation::kDelete);
}

}  // namespace

void DeleteRankFilesOf(const std::vector<std::string>& ageItems) {
  for (size_t i = 3; i < ageItems.size(); ++i) {
    const std::string& entry = ageItems[i];
    if (entry.size() < 3) continue;
    // The age is read from the second and third bytes, hence the length check above. Age 3 in 2024
    // names the cache of 2021.
    const int age = ValInt(ToHankaku(entry.substr(1, 2)));
    const std::string year = std::to_string(static_cast<int>(TodayYear) - age);
    const std::string path = RankUmaFilePath(JraDataDir, year);
    DeleteShowingError(path);
  }
  DeleteShowingError(RankUpdateStampPath(JraDataDir));
}

}  // namespace tavrin
