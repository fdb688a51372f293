/*
 * Turns a team's record into the figures and texts of its roster. StartTeamRoster cuts the record
 * and works out the horses' sex and age; AddRosterFigures then adds starts, wins and prize, from
 * stored career and yearly records under rule "3" and from the period's race days otherwise, and
 * marks entered horses. The cell functions only format what is there. The figure arrays run
 * parallel to the member arrays, so slot i is the same member throughout, and faults met on the
 * way gather in roster.faults.
 */
#include "games/team_roster.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/text_routines.h"
#include "games/day_results.h"
#include "store/day_files.h"
#include "store/race_index_read.h"
#include "store/finders.h"
#include "store/horse_career.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_day_search.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/runner_record_in.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::string_view kZenSpace = "　";

// A stored record found by a finder; nothing when it is missing or its file
// is damaged or cannot be read (noted in faults).
std::optional<std::string> Stored(std::int32_t offset, const std::string& path, int length, StoreFaults& faults) {
  std::string rec;
  if (ReadStoredRecord(path, offset, length, rec, faults) != ReadResult::kFound) return std::nullopt;
  return rec;
}

std::optional<std::string> UmaRecord(const MemberEntry& horse, StoreFaults& faults) {
  std::string path;
  // FindUMRecord fills path, so it runs in a statement of its own before path is passed on.
  const std::int32_t at = FindUMRecord(horse.name, horse.code, path, faults);
  return Stored(at, path, UM::kLength, faults);
}

// The runner record of the horse in the race of raceKey, from the checked
// read of its day; nothing when there is none or a damaged runner file of
// its day touches the race (noted in faults).
std::optional<std::string> RunnerRecord(const std::string& raceKey, const std::string& horseId, StoreFaults& faults) {
  const RaceDayFiles day = ReadRaceDayFilesOf(raceKey, kRunnerFile);
  if (!day.RaceWhole(raceKey)) {
    faults.Note(day);
    return std::nullopt;
  }
  const std::string_view se = RunnerRecordIn(day.Records(kRunnerFile), raceKey, horseId);
  if (se.empty()) return std::nullopt;
  // Returned as a copy, because se is only a view and day ends with this function.
  return std::string(se);
}

std::int64_t Int64Field(std::string_view rec, Field f) { return ValInt64(std::string(FieldText(rec, f))); }

// The race keys of a horse's race index file, oldest first; none of an
// index that is damaged or cannot be read (noted in faults).
std::vector<std::string> RaceKeysOf(const std::string& horseId, StoreFaults& faults) {
  std::vector<std::string> keys;
  const CheckedRaceIndex index = ReadHorseRaceIndex(horseId);
  faults.Note(index, RaceIndexKind::kHorse, horseId);
  // The bound leaves out an incomplete entry at the end.
  for (std::size_t at = 0; at + kRaceIndexEntrySize <= index.entries.size(); at += kRaceIndexEntrySize) {
    keys.push_back(index.entries.substr(at, kRaceIndexKeySize));
  }
  return keys;
}

void AddHorseCareer(const MemberEntry& horse, std::string_view um, MemberFigures& f, StoreFaults& faults) {
  const HorseCareerFigures career = HorseCareerOf(um, horse.code);
  f.starts += career.runs;
  f.wins += career.wins;
  f.prize += career.prize;
  faults.Add(career.faults);
}

// The statistics blocks of a jockey (KS) or trainer (CH) record.
struct PersonBlocks {
  // One block number, counted from 1, indexes all these fields, so the counts and prizes must
  // repeat in step with year.
  RepeatedField year, counts[2], prizes[4];
};
constexpr PersonBlocks kKishuBlocks{KS::SetYear,
                                    {KS::ChakuKaisuHeichi, KS::ChakuKaisuSyogai},
                                    {KS::HonSyokinHeichi, KS::HonSyokinSyogai, KS::FukaSyokinHeichi,
                                     KS::FukaSyokinSyogai}};
constexpr PersonBlocks kChouBlocks{CH::SetYear,
                                   {CH::ChakuKaisuHeichi, CH::ChakuKaisuSyogai},
                                   {CH::HonSyokinHeichi, CH::HonSyokinSyogai, CH::FukaSyokinHeichi,
                                    CH::FukaSyokinSyogai}};

// This year's figures of a jockey or trainer record: the first statistics
// block of today's year, else the second.
void AddPersonYear(std::string_view rec, const PersonBlocks& blocks, MemberFigures& f) {
  const std::string year = TodayStr.substr(0, 4);
  int block = 0;
  if (FieldText(rec, blocks.year.At(1)) == year) {
    block = 1;
  } else if (FieldText(rec, blocks.year.At(2)) == year) {
    block = 2;
  }
  // When neither block is this year's, the figures stay untouched rather than taking in another
  // year.
  if (block == 0) return;
  for (const RepeatedField& counts : blocks.counts) {
    const std::string_view six = FieldText(rec, counts.At(block));
    // The field is a row of six-digit counts; the first is the wins and their sum the starts. A
    // row beginning 000012, 000010, 000008 has given 12 wins and 30 starts after three steps.
    for (std::size_t i = 0; i + 6 <= six.size(); i += 6) {
      const std::int32_t n = ValInt(std::string(six.substr(i, 6)));
      f.starts += n;
      if (i == 0) f.wins += n;
    }
  }
  for (const RepeatedField& total : blocks.prizes) f.prize += Int64Field(rec, total.At(block));
}

bool BlankCode(const std::string& code) { return code.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// A finish of "00" still counts as a start unless ijyo is 1, 2 or 3; any other finish is a start,
// and "01" is also a win. The prize is added in either case. The period roster and the team
// ranking both count through here, so a change affects both.
void AddPeriodRace(MemberFigures& f, const DayResult& r) {
  if (r.Chakujun() == "00") {
    if (r.ijyo != '1' && r.ijyo != '2' && r.ijyo != '3') ++f.starts;
  } else {
    ++f.starts;
    if (r.Chakujun() == "01") ++f.wins;
  }
  f.prize += r.prize;
}

// The name alone decides: an entry with a code but a blank name is treated as empty.
bool IsBlankMember(const MemberEntry& entry) { return IsBlankText(entry.name); }

std::string UmaSeirei(const MemberEntry& horse, std::int32_t todayYear, StoreFaults& faults) {
  std::string sex = horse.mark;
  // Only a horse stored with the mark "？" costs a lookup; if its record is not found or holds
  // another sex code, the "？" stays.
  if (sex == "？") {
    if (const std::optional<std::string> um = UmaRecord(horse, faults)) {
      const std::string_view code = FieldText(*um, UM::SexCD);
      if (code == "1") sex = "牡";
      if (code == "2") sex = "牝";
      if (code == "3") sex = "ｾﾝ";
    }
  }
  const std::string year = horse.code.substr(0, 4);
  std::string age(kZenSpace);
  if (!IsBlankText(year)) {
    // The code's first four characters serve as the birth year: 2021 seen in 2024 gives 3, shown
    // as one full-width digit. That takes two bytes, as does 12 in plain digits, so sex and age
    // fit the four bytes kept below.
    const std::int32_t n = todayYear - ValInt(year);
    age = n < 10 ? ToZenkaku(std::to_string(n)) : std::to_string(n);
  }
  return sys::SjisSafeLeft(sex + age, 4);
}

void AddPeriodFigures(TeamRoster& roster, const std::string& start, const std::string& end) {
  // A start of all zeros stands for no period, so the figures are left as they are.
  if (start == "00000000") return;
  const TeamRecord& team = roster.team;
  // Each member key to the first slot that carries it.
  std::unordered_map<std::string, std::size_t> uma, kishu, chou;
  for (std::size_t i = 0; i < team.uma.size(); ++i) {
    // emplace leaves an existing key alone, so when a horse is entered twice its later slot gains
    // nothing and the race is not counted double.
    if (!IsBlankMember(team.uma[i])) uma.emplace(team.uma[i].name + team.uma[i].code.substr(0, 4), i);
  }
  for (std::size_t i = 0; i < team.kishu.size(); ++i) {
    // People are matched by code alone, so an entry without a code can't be counted and is kept
    // out of the map.
    if (!BlankCode(team.kishu[i].code)) kishu.emplace(team.kishu[i].code, i);
  }
  for (std::size_t i = 0; i < team.chou.size(); ++i) {
    if (!BlankCode(team.chou[i].code)) chou.emplace(team.chou[i].code, i);
  }
  // A team without members counts nothing: no day is read.
  if (uma.empty() && kishu.empty() && chou.empty()) return;
  const std::int32_t last = ValInt(end);
  // As in RankTeams, the search begins a day early so that a race day on the start date is
  // included.
  std::string day = DateMinusDays(start, 1);
  std::string key;
  for (;;) {
    const std::string next = FindNextRaceDay(day, "", "", false, roster.faults);
    // The end date itself still counts: only a day whose yyyymmdd number is greater ends the walk.
    if (next.empty() || ValInt(next) > last) break;
    for (const DayResult& r : DayResults(next, roster.faults)) {
      // The results hand out views while the maps are keyed by strings; one reused key spares a
      // new string for each lookup.
      key.assign(r.Uma());
      if (auto it = uma.find(key); it != uma.end()) AddPeriodRace(roster.uma[it->second], r);
      key.assign(r.Kishu());
      if (auto it = kishu.find(key); it != kishu.end()) AddPeriodRace(roster.kishu[it->second], r);
      key.assign(r.Chou());
      if (auto it = chou.find(key); it != chou.end()) AddPeriodRace(roster.chou[it->second], r);
    }
    day = next;
  }
}

// The kinds differ in span: a horse gets its whole career, a jockey or trainer only the current
// year's block. Members whose record is not found gain nothing.
void AddCareerFigures(TeamRoster& roster) {
  const TeamRecord& team = roster.team;
  for (std::size_t i = 0; i < team.uma.size(); ++i) {
    if (IsBlankMember(team.uma[i])) continue;
    if (const std::optional<std::string> um = UmaRecord(team.uma[i], roster.faults))
      AddHorseCareer(team.uma[i], *um, roster.uma[i], roster.faults);
  }
  for (std::size_t i = 0; i < team.kishu.size(); ++i) {
    // Unlike the period count, which looks only at the code, this needs both a name and a code.
    if (IsBlankMember(team.kishu[i]) || BlankCode(team.kishu[i].code)) continue;
    std::string path;
    const std::int32_t at = FindKSRecord(TodayStr, team.kishu[i].code, path, roster.faults);
    if (const std::optional<std::string> ks = Stored(at, path, KS::kLength, roster.faults)) AddPersonYear(*ks, kKishuBlocks, roster.kishu[i]);
  }
  for (std::size_t i = 0; i < team.chou.size(); ++i) {
    if (IsBlankMember(team.chou[i]) || BlankCode(team.chou[i].code)) continue;
    std::string path;
    const std::int32_t at = FindCHRecord(TodayStr, team.chou[i].code, path, roster.faults);
    if (const std::optional<std::string> ch = Stored(at, path, CH::kLength, roster.faults)) AddPersonYear(*ch, kChouBlocks, roster.chou[i]);
  }
}

// Looks only at the newest race in each horse's index and reads the data kind of its runner record
// there; '1' or '2' marks the horse as entered. A horse without index entries or without that
// runner record keeps its flag as it was.
void MarkEnteredHorses(TeamRoster& roster, bool favourites) {
  const TeamRecord& team = roster.team;
  for (std::size_t i = 0; i < team.uma.size(); ++i) {
    const MemberEntry& horse = team.uma[i];
    if (IsBlankMember(horse)) continue;
    // Under rule "3" a horse whose own record can't be found is not marked, even if its race index
    // has entries.
    if (favourites && !UmaRecord(horse, roster.faults)) continue;
    const std::vector<std::string> keys = RaceKeysOf(horse.code, roster.faults);
    if (keys.empty()) continue;
    // The keys run oldest first, so the last one is the latest race.
    const std::optional<std::string> se = RunnerRecord(keys.back(), horse.code, roster.faults);
    if (!se) continue;
    const char kind = DataKind(*se);
    roster.entered[i] = kind == '1' || kind == '2';
  }
}

// Has to come before AddRosterFigures, which takes the members from roster.team. The figures are
// not touched here, so names can be shown before the slower counting.
TeamRoster StartTeamRoster(std::string_view rec) {
  TeamRoster roster;
  roster.team = ParseTeamRecord(rec);
  for (std::size_t i = 0; i < roster.team.uma.size(); ++i) {
    if (!IsBlankMember(roster.team.uma[i])) roster.umaSeirei[i] = UmaSeirei(roster.team.uma[i], TodayYear, roster.faults);
  }
  return roster;
}

// The figures are added to what the roster already holds, so a second call on the same roster
// would count everything twice. start and end have no effect under rule "3".
void AddRosterFigures(TeamRoster& roster, const std::string& rule, const std::string& start,
                      const std::string& end) {
  const bool favourites = rule == "3";
  if (favourites) {
    AddCareerFigures(roster);
  } else {
    AddPeriodFigures(roster, start, end);
  }
  MarkEnteredHorses(roster, favourites);
}

TeamRoster ComputeTeamRoster(std::string_view rec, const std::string& rule, const std::string& start,
                             const std::string& end) {
  TeamRoster roster = StartTeamRoster(rec);
  AddRosterFigures(roster, rule, start, end);
  return roster;
}

// Right-aligns by padding and then keeping the last width characters: 12 in width 3 gives " 12",
// but 1234 loses its first digit and gives "234". width must be at least 1, since width - 1 would
// wrap around at 0.
std::string RosterCount(std::int64_t n, std::size_t width) {
  const std::string text = std::string(width - 1, ' ') + std::to_string(n);
  return text.substr(text.size() - width);
}

std::string RosterPrize(std::int64_t prize, std::size_t width) {
  // Rounds half up to tenths of the shown unit: 12345 becomes 1235 and is shown as "123.5", 5
  // becomes "0.1", and 4 becomes "0.0", which is shortened to "0".
  const std::int64_t q = prize / 10 + (prize % 10 >= 5 ? 1 : 0);
  const std::string digits = std::to_string(q);
  const std::string head = digits.size() > 1 ? digits.substr(0, digits.size() - 1) : "0";
  const std::string t = head + "." + digits.back();
  const std::string shown = t == "0.0" ? "0" : t;
  // Unlike RosterCount, a text that is too wide is kept whole, so no digit of a prize is lost.
  return shown.size() >= width ? shown : std::string(width - shown.size(), ' ') + shown;
}

RosterCells RosterNameCells(const TeamRoster& roster) {
  RosterCells cells;
  const TeamRecord& team = roster.team;
  for (std::size_t i = 0; i < team.uma.size(); ++i) {
    cells.uma[i].fill(" ");
    if (!IsBlankMember(team.uma[i])) {
      // 23 bytes hold the 18-byte name, one space and the four bytes of sex and age.
      cells.uma[i][0] = sys::SjisSafeLeft(team.uma[i].name + " " + roster.umaSeirei[i], 23);
    }
  }
  // Stallions have a name cell only; an empty slot shows its stored padding.
  for (std::size_t i = 0; i < team.shuboba.size(); ++i) cells.shuboba[i] = team.shuboba[i].name;
  for (std::size_t i = 0; i < team.kishu.size(); ++i) {
    cells.kishu[i].fill(" ");
    cells.kishu[i][0] = team.kishu[i].name;
  }
  for (std::size_t i = 0; i < team.chou.size(); ++i) {
    cells.chou[i].fill(" ");
    cells.chou[i][0] = team.chou[i].name;
  }
  return cells;
}

// Starts from the name cells and overwrites the figure columns of filled slots only, so empty
// slots keep the single spaces set there and show no zeros.
RosterCells RosterGridCells(const TeamRoster& roster) {
  RosterCells cells = RosterNameCells(roster);
  const TeamRecord& team = roster.team;
  for (std::size_t i = 0; i < team.uma.size(); ++i) {
    if (IsBlankMember(team.uma[i])) continue;
    const MemberFigures& f = roster.uma[i];
    cells.uma[i][1] = RosterCount(f.starts, 3);
    cells.uma[i][2] = RosterCount(f.wins, 3);
    cells.uma[i][3] = RosterPrize(f.prize, 8);
    cells.uma[i][4] = roster.entered[i] ? " ○" : " ";
  }
  // Written generically because the jockey and trainer arrays differ in length; entries, figures
  // and rows must have matching slots.
  const auto persons = [](const auto& entries, const auto& figures, auto& rows) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (IsBlankMember(entries[i])) continue;
      rows[i][1] = RosterCount(figures[i].starts, 4);
      rows[i][2] = RosterCount(figures[i].wins, 4);
      rows[i][3] = RosterPrize(figures[i].prize, 9);
    }
  };
  persons(team.kishu, roster.kishu, cells.kishu);
  persons(team.chou, roster.chou, cells.chou);
  return cells;
}

}  // namespace tavrin
