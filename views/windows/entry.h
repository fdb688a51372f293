// The entry routines of the race-result and horse windows.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <cstdint>
#include <array>
#include <functional>
#include <string>

#include "core/links.h"

namespace ui {
class TForm;
}

namespace tavrin {

// One pane of the horse window: the horse, its trainer and its owner.
struct UmaPaneData {
  std::string Kettou;       // [10] horse id
  std::string Name;         // [36]
  std::string ChouCode;     // [5]
  std::string ChouName;     // [8] trainer short name
  std::string BanushiCode;  // [6]
  std::string BanushiName;  // [64]
  std::string Kigou;        // [2] horse symbol code
};

struct ViewsEntries {
  // The race-result window on race raceKey (16 characters) with its laps and
  // payouts, as a new chain of results; the horse window's history is cut to
  // its current entry. Returns the going of the race the window loaded ("良",
  // "稍重", "重" or "不良"), empty when it loaded none.
  std::function<std::string(const std::string& raceKey)> ShowRaceResult;
  // The same on the race's memos: memoFocus 1 the pre-race memo, 2 the
  // post-race memo.
  std::function<void(const std::string& raceKey, std::uint8_t memoFocus)> ShowRaceMemo;
  // The result window on a past race of horse umaName, the name highlighted,
  // as a new chain of results; the horse window's history is cut to its
  // current entry.
  std::function<void(const std::string& raceKey, const std::string& umaName)> ShowPastRaceResult;
  // The result window on race raceKey with horse umaName highlighted, opened
  // from a list: in front already, it shows the race in place of the one it
  // shows; otherwise the race is added to its history.
  std::function<void(const std::string& raceKey, const std::string& umaName)> ShowListRaceResult;
  // The horse window on a runner of a race (kyori, shibaDa, the race date
  // asOf yyyymmdd and its weekday youbi): the same horse already in its left
  // pane for the same date only brings the window back; otherwise runner
  // goes to the left pane and the previous left pane moves to the right, as
  // a new chain, and the result window's history is cut to its current
  // entry. "この競走馬のデータは、登録されていません。" for a horse without a
  // horse record.
  std::function<void(const UmaPaneData& runner, std::int32_t kyori, const std::string& shibaDa,
                     const std::string& asOf, const std::string& youbi)>
      ShowRunnerUmaForm;
  // The same for a horse with its latest data (no race day: 1800 m turf),
  // as the progeny window's name label and the detail-window openers ask;
  // a result window with a history stays up beside it.
  std::function<void(const UmaPaneData& horse)> ShowLatestUmaForm;
  // The same with the distance and surface (芝 or ダ) the window's figures
  // are shown for, as the horse ranking asks.
  std::function<void(const UmaPaneData& horse, std::int32_t kyori, const std::string& shibaDa)> ShowLatestUmaFormAt;
  // The horse window on two runners of a race, left and right, as a new
  // chain; the result window's history is cut to its current entry.
  // "この競走馬のデータは、登録されていません。" when left has no horse record.
  std::function<void(const UmaPaneData& left, const UmaPaneData& right, std::int32_t kyori,
                     const std::string& shibaDa, const std::string& asOf, const std::string& youbi)>
      ShowPairUmaForm;
  // The result window on a race with two horses' names highlighted, as a new
  // chain of results.
  std::function<void(const std::string& raceKey, const std::string& umaName1, const std::string& umaName2)>
      ShowPairRaceResult;
  // The result window on race raceKey with the runners whose flag is set
  // marked "＞" (flags[i - 1] for horse number i), as a new chain of
  // results; the horse window's history is cut to its current entry.
  std::function<void(const std::string& raceKey, const std::array<std::uint8_t, 28>& flags)> ShowFlaggedRaceResult;
  // Whether one of the two research windows' modes is on (the race card is
  // then shown from there).
  std::function<bool()> ResearchModeOn;
  // The one-day research window on the loaded day (raceDate yyyymmdd, the
  // open race's), given the one-day tab's date caption and venue captions;
  // the watched-horse research window.
  std::function<void(const std::string& raceDate, const std::string& hidukeCaption,
                     const std::array<std::string, 3>& jouNames)>
      ShowAYKenkyu;
  std::function<void()> ShowNRKenkyu;
  // The window the pedigree window stands in for: the horse explorer while
  // it is open, else the horse window; and whether that window comes back
  // when the pedigree window closes (the horse window only with a history).
  std::function<ui::TForm*()> PedigreeStandIn;
  std::function<bool()> PedigreeStandInReturns;
};
inline ViewsEntries ViewsEntry;

}  // namespace tavrin
