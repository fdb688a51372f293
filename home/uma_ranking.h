// Computing the speed-figure ranking of one birth year: the figure of one
// run, the entry of one horse from its record and its newest five central
// runs with final results, and the whole year from the horse files, kept in
// the year's ranking files (store/rank_uma_file.h). Nothing here touches a
// control: the callers show what comes back.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "home/rank_day_files.h"
#include "home/uma_rank_table.h"

namespace tavrin {

// The surface of a race record by its track code: "芝", "ダ" or "障".
std::string RaceSurfaceText(std::string_view ra);

// The speed figure (10..990) of the run se in the race ra of raceKey; 0 when
// the run gets none: an obstacle race, no last-3-furlong time, no standard
// time, a time that gives no corrected time. The damaged store files the
// standard time's search met are noted in faults.
std::int32_t UmaRunFigure(const std::string& raceKey, std::string_view ra, std::string_view se, StoreFaults& faults);

// The entry of a horse from its horse record um: counts, prizes and its
// newest five central runs with final results, newest first, with their
// figures (none from its first damaged run on: noted in days.faults).
// latestDate moves on to the date of the newest run when that is later.
UmaRankEntry HorseRankEntry(std::string_view um, RankDayFiles& days, std::string& latestDate);

// The entry of the horse id with name (18 bytes) from the store; nullopt
// when there is no horse record, or its file is damaged (noted in
// days.faults).
std::optional<UmaRankEntry> LoadUmaFigures(const std::string& id, const std::string& name, RankDayFiles& days,
                                           std::string& latestDate);

// The as-of date of a ranking whose newest result is of latestDate: the
// next or the day after when the store has a race day then, never looking
// past today.
std::string UpdateRankAsOfDate(const std::string& latestDate);

// The as-of date stored for the birth year (line 2 of its date file);
// nullopt when the file is missing.
std::optional<std::string> LoadRankAsOfDate(const std::string& year);

// How far a ranking's computation or update has come, as the busy window's
// progress line shows it ("12 / 99", "3日目 2024/03/09").
using RankProgress = std::function<void(const std::string& text)>;

// The ranking of a birth year computed from its horse files under the busy
// window, written to its ranking files when it has an entry and met no
// damaged store file (those come back in its faults); nullopt when the
// user closed the busy window (nothing written). A failed write is shown
// and the table still comes back. progress is told before each horse file.
std::optional<UmaRanking> ComputeUmaRanking(const std::string& year, const RankProgress& progress = {});

// The 99 horse-file codes in the order a birth year is scanned.
extern const char* const kUmaFileCodes[99];

}  // namespace tavrin
