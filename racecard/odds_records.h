// Reading the odds records of one race from the store's day files (and the
// KOL predicted odds files): the record is found by its header; every
// figure is then taken from it in memory. The O1 and O2 layouts serve the current odds
// (O1, O2 day files) and the time-series odds (JO1, JO2) alike.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "racecard/odds_state.h"
#include "store/store_faults.h"

namespace tavrin {

// The bytes of a record's header handed to a match: positions 1-35, from the
// record type to the announce time.
inline constexpr std::size_t kOddsHeaderBytes = 35;

// The first record of length bytes in the file at path whose first
// headerBytes bytes satisfy match, read whole: each header is read by itself,
// then the one record found. nullopt when the file is missing or holds no
// such record (a torn tail is no record). An existing file that cannot be
// opened or read shows the file-error box and gives nullopt.
// REQUIRES: headerBytes <= length.
std::optional<std::string> FindFixedRecord(const std::string& path, int length, std::size_t headerBytes,
                                           const std::function<bool(std::string_view header)>& match);

// The first record of length bytes in the store's odds file at path (a
// time-series or snapshot file) whose odds header (kOddsHeaderBytes)
// satisfies match, skipping deleted records (data kind "0"): the next record
// of the key is taken instead. Read through the store's memory
// (store/store_bytes.h): nullopt when the file is missing or holds no such
// record, or when it is damaged or cannot be read (noted in faults).
std::optional<std::string> FindOddsRecord(const std::string& path, int length,
                                          const std::function<bool(std::string_view header)>& match,
                                          StoreFaults& faults);

// The runners the odds are read for: RunnerCount within 0..18.
std::int32_t OddsRunners();

// The bracket-quinella indexes of the bracket pairs (WakubanArr) of every two
// runners 1..RunnerCount, a runner with itself included, each once; a
// bracket outside 1..8 gives none.
std::vector<std::int32_t> RunnerBracketPairs();

// A vote total of 11 digits as a 64-bit number; 0 when the field is blank,
// not all digits, or missing.
std::int64_t VoteCount(std::string_view field);

// Where the figures of an O1-layout record go.
struct WinPlaceArrays {
  RowArray<std::string>& tanOdds;
  RowArray<std::string>& tanOddsDisp;
  RowArray<std::string>& fukuLow;
  RowArray<std::string>& fukuHigh;
  RowArray<std::string>& fukuDisp;
  ComboArray<kWakurenCount>& wakuren;
  std::int64_t& hyouTan;
  std::int64_t& hyouFuku;
  std::int64_t& hyouWakuren;
};

// From an O1-layout record: the three vote totals; for runners 1..RunnerCount
// the raw and shown win and place odds; the bracket-quinella odds of the
// bracket pairs of the runners (WakubanArr; a bracket outside 1..8 is
// skipped). Fields missing from a short record read empty.
void ReadWinPlaceOdds(std::string_view rec, const WinPlaceArrays& to);

// From an O2-layout record: the quinella votes and the odds of every pair of
// runners 1..RunnerCount.
void ReadQuinellaOdds(std::string_view rec, ComboArray<kUmarenCount>& umaren, std::int64_t& hyouUmaren);

}  // namespace tavrin
