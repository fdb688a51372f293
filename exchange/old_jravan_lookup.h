// One race of one horse as the older file layout sees it: the race and the
// horse's runner record looked up in the store, the placing and the going
// turned into the layout's words, and the earned prize the race adds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

class StoreFaults;
class StoreFileCache;
struct OldJravanRaceRecords;

// What a race lookup found. Every lookup starts from a blank one: a lookup
// that stops early leaves the fields it did not reach empty (never those of
// an earlier lookup).
struct OldJravanResult {
  std::string raceDate;    // 8: the race key's yyyymmdd
  std::string courseCode;  // 2: the race key's racecourse code
  std::string raceKind;    // 2: race-type code of the race record
  std::string trackCode;   // 2
  std::string surface;     // "芝", "ダ" or "障" (TrackSurfaceOf)
  std::string distance;    // 4
  std::string going;       // "良", "稍", "重", "不" or empty
  // The finishing position (2 digits), or "消", "除", "止", "失", or empty.
  std::string placing;
  char dataKind = '\0';    // of the runner record
  std::string earnedAdded; // 8 digits: the earned prize the race adds
  std::string prize;       // 8 digits: prize won, units of 100 yen
  std::string addedPrize;  // 8 digits: added prize won
  // The records found (empty where the lookup stopped before them).
  std::string raceRecord;
  std::string runnerRecord;
  // Whether the result is final: runner data kind "6", "7", "A" or "B".
  bool final = false;
};

// True for a track code whose going is the dirt going: the dirt codes of
// TrackSurfaceOf, and 52 (a jump course ending on dirt).
bool TakesDirtGoing(std::int32_t trackCode);

// What a horse's runner record of a race tells of its run: its data kind;
// for a run to count (not of data kind "9" or "0", and with a horse number
// unless its results are final, "B") the placing and whether the results
// are final; else counted false, no placing and not final.
struct OldJravanRunFacts {
  std::string placing;
  char dataKind = '\0';
  bool counted = false;
  bool final = false;
};

// The facts of a runner record (not empty), as LookupOldJravanResult takes
// them.
OldJravanRunFacts OldJravanRunFactsOf(std::string_view runner);

// Looks the race of raceKey (16 characters) up for horseId (10) in files.
// flatEarned and jumpEarned are the horse's earned-prize totals before the
// race (units of 100 yen), the one of the race's surface goes to the earned
// prize of the race; band is passed on to it (CalcShuutokuShoukin). A race
// that a damaged day file touches reads as not stored (noted in faults).
OldJravanResult LookupOldJravanResult(StoreFileCache& files, const std::string& raceKey,
                                      const std::string& horseId, std::int32_t flatEarned,
                                      std::int32_t jumpEarned, bool band, StoreFaults& faults);
// The same from the records of the race of raceKey read already.
OldJravanResult LookupOldJravanResult(const OldJravanRaceRecords& stored, const std::string& raceKey,
                                      const std::string& horseId, std::int32_t flatEarned,
                                      std::int32_t jumpEarned, bool band);
// The same without the records found (raceRecord and runnerRecord empty),
// for a caller that keeps the facts only.
OldJravanResult LookupOldJravanRun(const OldJravanRaceRecords& stored, const std::string& raceKey,
                                   const std::string& horseId, std::int32_t flatEarned, std::int32_t jumpEarned,
                                   bool band);

}  // namespace tavrin
