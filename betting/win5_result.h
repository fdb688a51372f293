// The WIN5 result check: what the day's WIN5 record says of the result,
// final or after some legs, and the one-line message that tells it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/store_faults.h"

namespace tavrin {

// The WIN5 day file (WF) of the day (yyyymmdd).
std::string Win5DayFile(const std::string& win5Day);

struct Win5Kekka {
  enum class Kind { kNoWinner, kPaid, kInterim, kNotYet };
  Kind kind = Kind::kNotYet;
  std::string kumiban;      // the first payout entry's five 2-digit horse numbers
  std::int64_t pay = 0;     // yen per 100-yen ticket
  std::int64_t tickets = 0; // winning tickets
  int leg = 0;              // kInterim: the last leg with tickets alive
  std::int64_t alive = 0;   // kInterim: the tickets alive after it
};

// The first WIN5 record of the day (yyyymmdd): none when the day has no
// WIN5 file or the file no whole record; failed when the file is damaged
// or cannot be read (noted in faults, for the window to tell).
struct Win5DayRecord {
  enum class State { kNone, kFailed, kFound };
  State state = State::kNone;
  std::string wf;
  StoreFaults faults;
};
Win5DayRecord ReadWin5DayRecord(const std::string& win5Day);

// The race keys of the five legs of the loaded day (Win5LegRAOffset into
// DayRAText); empty for a leg without a race.
std::array<std::string, 5> Win5LegRaceKeys();

// The result held in the first WIN5 record wf: no winner when its flag is
// "1", else paid when the first payout is not 0, else interim after the
// last leg with valid votes, else not yet settled.
Win5Kekka ReadWin5Kekka(std::string_view wf);

// A 2-digit horse number as the message writes it: "0d" as the full-width
// digit d, any other as it stands.
std::string Win5UmabanText(std::string_view twoDigits);

// A WIN5 leg's payout as the checked reader of its day's payout file
// (store/day_files.h) finds it.
struct Win5LegPayout {
  enum class State { kPaid, kNotPaid, kDamaged };
  State state = State::kNotPaid;
  // kPaid: the horse number (2 digits) of the first win payout of the race's
  // payout record; empty when that entry is empty.
  std::string winner;
};

// The payout of the leg raceKey: kNotPaid when the day holds no payout record
// of the race; kDamaged when a damaged payout file of its day touches the
// race (noted in faults): then no record of it is taken.
// REQUIRES: JraDataDir is set.
Win5LegPayout Win5LegWinner(const std::string& raceKey, StoreFaults& faults);

// The interim combination: each leg's winner (Win5LegWinner of legKeys),
// "？" for a leg without one, joined by "－". For a leg not paid yet
// fetch(key) is asked first to bring its results; when it says it did, the
// record is looked up again. Empty when a damaged payout file touches a leg
// (noted in faults): that leg is neither asked for nor shown as unknown.
std::string Win5InterimText(const std::array<std::string, 5>& legKeys,
                            const std::function<bool(const std::string& key)>& fetch, StoreFaults& faults);

// The message of a result; interim is the text of Win5InterimText, used
// for kInterim only.
std::string Win5KekkaMessage(const Win5Kekka& kekka, const std::string& interim);

// The message when the day has no WIN5 file.
inline constexpr std::string_view kWin5NoData = "JRA-VANのWIN5データが見つかりません。";

}  // namespace tavrin
