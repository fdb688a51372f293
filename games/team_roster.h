// The figures of a team's roster: for each horse, jockey and trainer the
// starts, wins and prize, over the game's scoring period (contest rules "1"
// and "2") or over the career, a jockey's and trainer's this year (the
// favourites rule "3"); each horse's sex and age, and whether it is entered
// for a coming race. Plain functions over the store; the game page writes
// the cells into its grids (ShowTeamRoster).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "games/day_results.h"
#include "games/team_record.h"
#include "store/store_faults.h"

namespace tavrin {

struct MemberFigures {
  std::int32_t starts = 0;
  std::int32_t wins = 0;
  std::int64_t prize = 0;  // units of 100 yen
};

struct TeamRoster {
  TeamRecord team;
  std::array<std::string, 27> umaSeirei;  // sex mark and age, at most 4 bytes
  std::array<MemberFigures, 27> uma;
  std::array<bool, 27> entered{};
  std::array<MemberFigures, 10> kishu;
  std::array<MemberFigures, 7> chou;
  // The damaged store files the figures met (the race and runner files of
  // the period, the horses' race indexes), for the page to tell once: a
  // race they touch is not counted.
  StoreFaults faults;
};

// Adds a race of a period to a member's figures: a position "00" is a start
// unless the runner was scratched or excluded (abnormality "1" to "3"), any
// other position a start and "01" a win; the prize counts in every case.
void AddPeriodRace(MemberFigures& f, const DayResult& r);

// Whether a member's name field is blank (no member in that slot).
bool IsBlankMember(const MemberEntry& entry);

// The sex mark and age of a horse entry in year todayYear: the stored mark,
// or for "？" the sex of the horse's record when the store has it now; the
// age in a full-width digit below 10, else in half-width digits, or "　"
// for an id without a birth year. Cut to 4 bytes. A damaged horse file is
// noted in faults.
std::string UmaSeirei(const MemberEntry& horse, std::int32_t todayYear, StoreFaults& faults);

// The figures of team's members over the period start..end (yyyymmdd): every
// race day from start up to end and not after today, each day's results
// read once. A horse is matched by its name and birth year (the first
// matching horse in slot order takes the race), a jockey or trainer by code.
// A damaged day counts its whole races only, its damage in roster.faults;
// a day whose race file cannot be read counts nothing and is named there.
// Nothing for a start of "00000000".
void AddPeriodFigures(TeamRoster& roster, const std::string& start, const std::string& end);

// The career figures of the horses that have a horse record, as the
// favourites count them (store/horse_career.h), and this year's figures of
// the jockeys and trainers (today's year of their statistics blocks).
void AddCareerFigures(TeamRoster& roster);

// Marks the horses whose newest race is a coming one (entry list or race
// card); under the favourites rule only those with a horse record.
void MarkEnteredHorses(TeamRoster& roster, bool favourites);

// The team record rec cut into its entries, with each horse's sex and age;
// no figures yet (the page shows the names first).
// REQUIRES: rec.size() >= kTeamRecordSize.
[[nodiscard]] TeamRoster StartTeamRoster(std::string_view rec);
// The figures under rule ("3" the favourites' career figures, any other the
// period's) and the entered marks.
void AddRosterFigures(TeamRoster& roster, const std::string& rule, const std::string& start,
                      const std::string& end);

// The whole roster of the team record rec under rule for the period.
// REQUIRES: rec.size() >= kTeamRecordSize.
[[nodiscard]] TeamRoster ComputeTeamRoster(std::string_view rec, const std::string& rule, const std::string& start,
                                           const std::string& end);

// A count right-aligned in width characters (the last width kept).
std::string RosterCount(std::int64_t n, std::size_t width);
// A prize (units of 100 yen) in units of 10,000 yen with one decimal, the
// thousands rounded half up, right-aligned in width; "0" for 0.0.
std::string RosterPrize(std::int64_t prize, std::size_t width);

// The cells of the four grids' member rows (columns from 0), as the roster
// writes them: a blank slot's cells " " (a stallion, jockey or trainer slot
// its name field as stored).
struct RosterCells {
  std::array<std::array<std::string, 5>, 27> uma;
  std::array<std::string, 5> shuboba;
  std::array<std::array<std::string, 4>, 10> kishu;
  std::array<std::array<std::string, 4>, 7> chou;
};
// The name columns alone (figures " "), shown while the figures are
// gathered.
RosterCells RosterNameCells(const TeamRoster& roster);
RosterCells RosterGridCells(const TeamRoster& roster);

}  // namespace tavrin
