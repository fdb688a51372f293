/*
 * Finds the earliest and latest days in the race-day lists and derives the lost settings from
 * them. RecoverSetupFromStore restores the stamps before the level, because the level is judged by
 * the RACE stamp, which may have been lost as well. SetupRecoveryLines reads the level from
 * JVSetupLevel, so it must run after the recovery and before that setting changes.
 */
#include "store/setup_recovery.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/folders.h"
#include "store/setup_plan.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// The first year of the data service's races: a store that reaches it holds
// a full set-up.
constexpr std::string_view kFirstServiceYear = "1986";
// Race days from this many years back or more come from a 10-year set-up.
constexpr int kTenYearSpan = 9;

// Eight leading digits are enough, so a list line with more text after the date and a 14-digit
// stamp both pass.
bool IsDate(std::string_view text) { return text.size() >= 8 && sys::IsAllDigits(text.substr(0, 8)); }

const char* KindName(int kind) {
  switch (kind) {
    case kSetupMinimal: return "最小セットアップ";
    case kSetupFull: return "フルセットアップ";
    case kSetupTenYear: return "10年セットアップ";
    default: return "";
  }
}

}  // namespace

StoredRaceDays ReadStoredRaceDays(const std::string& jraDataDir) {
  StoredRaceDays days;
  for (const std::string& year : sys::ListDirs(jraDataDir)) {
    if (year.size() != 4 || !sys::IsAllDigits(year)) continue;
    const std::optional<std::vector<std::string>> lines = sys::ReadLines(RaceDayListFilePath(jraDataDir, year));
    if (!lines) continue;
    for (const std::string& line : *lines) {
      // A list of another year's days is no list of this folder.
      if (!IsDate(line) || line.compare(0, 4, year) != 0) continue;
      const std::string date = line.substr(0, 8);
      // Dates written yyyymmdd sort as text in calendar order, so neither the folders nor the
      // lines need to come sorted.
      if (days.first.empty() || date < days.first) days.first = date;
      if (days.last.empty() || date > days.last) days.last = date;
    }
  }
  return days;
}

std::uint8_t SetupLevelFromStore(const StoredRaceDays& days, const std::string& raceStamp, const std::string& today) {
  if (days.first.empty()) return 0;
  int kind = kSetupMinimal;
  // With today in 2024, a first day in 2015 is 9 years back and gives the 10-year kind; one in
  // 2016 gives minimal.
  if (std::string_view(days.first).substr(0, 4) <= kFirstServiceYear) {
    kind = kSetupFull;
  } else if (std::stoi(today.substr(0, 4)) - std::stoi(days.first.substr(0, 4)) >= kTenYearSpan) {
    kind = kSetupTenYear;
  }
  // A stamp on the first race day itself still counts as interrupted. A full set-up thus gives 5
  // when the stamp is later, else 95.
  const bool raceReadThrough = IsDate(raceStamp) && raceStamp.substr(0, 8) > days.first;
  return static_cast<std::uint8_t>(kind + (raceReadThrough ? 3 : 93));
}

std::string StampFromStore(const StoredRaceDays& days, const std::string& today) {
  // Listed days may lie ahead: a last day of 20240107 with today 20240105 gives 20240105000000.
  return std::min(days.last, today.substr(0, 8)) + "000000";
}

SetupRecovery RecoverSetupFromStore(bool levelLost, const std::vector<ImportSpec>& stampsLost,
                                    const std::string& today) {
  SetupRecovery recovery;
  if (!levelLost && stampsLost.empty()) return recovery;
  const StoredRaceDays days = ReadStoredRaceDays(JraDataDir);
  if (days.first.empty()) return recovery;
  if (!stampsLost.empty()) {
    recovery.from = StampFromStore(days, today);
    for (ImportSpec spec : stampsLost) {
      // Stamp and backup are set equal, so ResumeSpecs sees the spec as unmoved and a resume
      // fetches it again.
      ImportStamp[spec] = recovery.from;
      ImportStampBackup[spec] = recovery.from;
    }
    recovery.stamps = stampsLost;
  }
  if (levelLost) {
    // If the RACE stamp was lost too, it now holds the date from StampFromStore, so a store
    // listing a single day comes out as interrupted.
    JVSetupLevel = SetupLevelFromStore(days, ImportStamp[kSpecRACE], today);
    recovery.level = true;
  }
  return recovery;
}

std::vector<std::string> SetupRecoveryLines(const SetupRecovery& recovery) {
  std::vector<std::string> lines;
  if (!recovery.level && recovery.stamps.empty()) return lines;
  lines.push_back("取り込んだデータ（JraData）から、次の設定を戻しています：");
  if (recovery.level) {
    const int kind = SetupKindOf(JVSetupLevel);
    lines.push_back(std::string("・セットアップの状態：") + KindName(kind) +
                    (JVSetupLevel > 90 ? "が途中で中断されています" : "が完了しています"));
  }
  if (!recovery.stamps.empty()) {
    const std::string& from = recovery.from;
    lines.push_back("・データの取り込み日時：" + from.substr(0, 4) + "/" + from.substr(4, 2) + "/" + from.substr(6, 2) +
                    " から取り込み直します");
  }
  return lines;
}

}  // namespace tavrin
