// The store files the index computation reads, each read whole at its first
// use and kept: the runner (SE) and race (RA) day files, indexed by race,
// and the horses' results indexes (UMSE). A file is read once however often
// the computation looks into it. The files stay from one computation to the
// next while the store folder and the store (StoreGeneration) are the same;
// BeginIndexDayFiles drops them when either moved on, or when more than
// 256 MB are kept. Nothing is dropped between two BeginIndexDayFiles, so the
// views handed out stay valid until the next one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// Store files read by this cache since the start, for benchmarks.
inline std::uint64_t IndexFilesRead = 0;

// Starts a computation: writes what an import holds back, and drops the
// kept files when the store moved on or they take too much memory.
void BeginIndexDayFiles();

// The live runner records (data kind not "0") of one race, in file order,
// from the runner day file of date (yyyymmdd) of racecourse jyoCD (the SEb
// file outside "01".."10"); the race is racecourse code and race number
// (2 digits each). Empty when the file or the race is not there.
const std::vector<std::string_view>& DayRaceRunners(const std::string& date, const std::string& jyoCD,
                                                     const std::string& raceNum);

// The first live race record of a 16-character race key (date, racecourse
// and race number compared). Empty when there is none.
std::string_view DayRaceRecord(const std::string& raceKey);

// The whole entries of the results index of a horse (18 bytes each, race
// key and horse number, ascending). nullptr when horseId is not ten digits
// (or all zeros) or the horse has no index file.
const std::string* HorseIndexEntries(const std::string& horseId);

// Drops every kept file.
void ResetIndexDayFiles();

}  // namespace tavrin
