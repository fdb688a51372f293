// The store files the index computation reads, each read at its first use
// through the store's checked readers: the runner (SE) and race (RA) day
// files (store/day_files.h), kept as the few figures the computation takes
// of each live record, by race, and the horses' race indexes (UMSE,
// store/race_index_read.h) kept whole. A file is read once however often
// the computation looks into it. A race that a damage of its day file
// touches is kept without records, and a damaged index without entries:
// each lookup of them answers nothing and notes the damage in the faults
// the computation hands back to its window. What was taken of a day file
// stays from one computation to the next while the store's checked reader
// answers with the same reads of the day's files (looked at once a
// computation), and the horse indexes while the store does not move on
// (StoreGeneration: an index is written through the store);
// BeginIndexDayFiles drops everything when the store folder moved on, or
// when more than 256 MB are kept. Nothing is dropped between
// two BeginIndexDayFiles, so the references handed out stay valid until the
// next one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

// Store files read by this cache since the start, for benchmarks.
inline std::uint64_t IndexFilesRead = 0;

// What the computation takes of one live runner record (SE), read by the
// record's own field rules (FieldText, FieldInt).
struct IndexRunner {
  std::array<char, 10> horseId{};  // KettoNum
  std::array<char, 16> raceKey{};  // RaceKey
  std::array<char, 2> number{};    // Umaban as its text
  char kind = '\0';                // data kind
  std::int16_t horseNumber = 0;    // Umaban
  std::int16_t arrival = 0;        // NyusenJyuni
  std::int16_t official = 0;       // KakuteiJyuni
  std::int16_t time = 0;           // Time (m ss t)
  std::int16_t last3f = 0;         // HaronTimeL3
  std::int16_t corner4 = 0;        // Jyuni at the fourth corner

  std::string_view HorseId() const { return {horseId.data(), horseId.size()}; }
  std::string_view RaceKey() const { return {raceKey.data(), raceKey.size()}; }
  std::string_view Number() const { return {number.data(), number.size()}; }
};

// What the computation takes of a race record (RA).
struct DayRace {
  std::int32_t distance = 0;    // Kyori
  std::int32_t track = 0;       // TrackCD
  std::int32_t registered = 0;  // TorokuTosu
  std::int32_t turfGoing = 0;   // SibaBabaCD
  std::int32_t dirtGoing = 0;   // DirtBabaCD
};

// Starts a computation: writes what an import holds back, and drops the
// kept files when the store moved on or they take too much memory.
void BeginIndexDayFiles();

// The live runner records (data kind not "0") of one race, in file order,
// from the runner day file of date (yyyymmdd) of racecourse jyoCD (the SEb
// file outside "01".."10"); the race is racecourse code and race number
// (2 digits each). Empty when the file or the race is not there; nullptr
// when the runner file is damaged at the race (or as a whole, or cannot be
// read): its fault is noted in faults.
const std::vector<IndexRunner>* DayRaceRunners(const std::string& date, const std::string& jyoCD,
                                               const std::string& raceNum, StoreFaults& faults);

// The first live race record of a 16-character race key (date, racecourse
// and race number compared). nullptr when there is none, or when the race
// file is damaged at the race: its fault is noted in faults.
const DayRace* DayRaceRecord(const std::string& raceKey, StoreFaults& faults);

// The whole entries of the race index of a horse (18 bytes each, race key
// and horse number, ascending). nullptr when horseId is not ten digits (or
// all zeros), the horse has no index file, or its index is damaged or
// cannot be read: what is wrong is noted in faults.
const std::string* HorseIndexEntries(const std::string& horseId, StoreFaults& faults);

// Drops every kept file.
void ResetIndexDayFiles();

}  // namespace tavrin
