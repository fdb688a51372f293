// Fills the loaded race day's tables with the races and runners of one
// racecourse on one date, read from the store, as the race-day loading keeps
// them: race records in DayRAText by race number, runner records in
// DaySEText by horse number; a race whose runners are not all found has -1
// for every runner slot.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/folders.h"
#include "racecard/race_day_state.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/whole_file.h"

namespace tavrin {

inline void LoadDayTables(const std::string& date, const std::string& jyoCD) {
  ResetRaceDayState();
  CardHiduke = date;
  CardKind = kCardRegular;
  KaisaiCount = 1;
  KaisaiJyoCD[1] = jyoCD;
  KaisaiBaba[1] = 1;
  RAOffsetTbl[1].fill(-1);
  for (auto& race : SEOffsetTbl[1]) race.fill(-1);
  const std::string races =
      sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", date, jyoCD)).value_or("");
  for (std::size_t at = 0; at + RA::kLength <= races.size(); at += RA::kLength) {
    const std::string_view rec = std::string_view(races).substr(at, RA::kLength);
    const int num = FieldInt(rec, RA::RaceNum);
    if (FieldText(rec, RA::JyoCD) != jyoCD || DataKind(rec) == '0' || num < 1 ||
        num > kMaxVenueRaces) {
      continue;
    }
    RAOffsetTbl[1][num] = static_cast<std::int32_t>(DayRAText.size());
    DayRAText += rec;
    KaisaiRaceCount[1] = std::max<std::uint8_t>(KaisaiRaceCount[1], num);
  }
  KaisaiDefRace[1] = 1;
  const std::string runners =
      sys::ReadWholeFile(DayFilePath(JraDataDir, "SE", date, jyoCD)).value_or("");
  for (std::size_t at = 0; at + SE::kLength <= runners.size(); at += SE::kLength) {
    const std::string_view rec = std::string_view(runners).substr(at, SE::kLength);
    const int num = FieldInt(rec, SE::RaceNum);
    const int umaban = FieldInt(rec, SE::Umaban);
    if (FieldText(rec, SE::JyoCD) != jyoCD || DataKind(rec) == '0' || num < 1 ||
        num > kMaxVenueRaces || umaban < 1 || umaban > kMaxRunners) {
      continue;
    }
    SEOffsetTbl[1][num][umaban] = static_cast<std::int32_t>(DaySEText.size());
    DaySEText += rec;
  }
  for (int num = 1; num <= kMaxVenueRaces; ++num) {
    if (RAOffsetTbl[1][num] < 0) continue;
    const std::string_view rec = std::string_view(DayRAText).substr(RAOffsetTbl[1][num], RA::kLength);
    const int count = std::min(FieldInt(rec, RA::TorokuTosu), kMaxRunners);
    bool all = true;
    for (int i = 1; i <= count; ++i) all = all && SEOffsetTbl[1][num][i] >= 0;
    if (!all) SEOffsetTbl[1][num].fill(-1);
  }
}

}  // namespace tavrin
