/*
 * Runs the program's store readers over fixed days, races, horses and jockeys of the fuzz store
 * and writes down what each one gave. Every function here returns two texts, first the faults the
 * reader told and then all the figures it handed out, so that two runs can be compared as plain
 * strings. StoreReaders lists the functions under their names. They take no arguments, and each
 * builds its texts anew, so what they give follows from the store and whatever the readers
 * themselves keep.
 */
#include "tests/fuzz/store_readers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/bunseki_day.h"
#include "analysis/bunseki_store.h"
#include "betting/win5_result.h"
#include "core/folders.h"
#include "explorers/kettou_lookup.h"
#include "explorers/results_list.h"
#include "explorers/results_records.h"
#include "games/day_results.h"
#include "games/stallion_number.h"
#include "home/uma_name_search.h"
#include "prediction/seiseki_summary.h"
#include "racecard/day_file_cache.h"
#include "store/day_files.h"
#include "store/horse_career.h"
#include "store/leading_table.h"
#include "store/race_index_read.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "store/tansho_odds.h"
#include "store/watch_list_rows.h"
#include "tests/fuzz/fuzz_store.h"
#include "views/seiseki_records.h"

namespace tavrin::fuzz {
namespace {

// Figures written one after the other, each closed by a unit separator.
class Figures {
 public:
  // The closing separator keeps neighbours apart: 1 and 23 do not read the same as 12 and 3, and
  // an empty text still leaves its mark.
  Figures& operator<<(std::string_view text) {
    text_.append(text).push_back('\x1f');
    return *this;
  }
  // Narrower integers have to be widened by the caller, as with std::int64_t{...} below: an int
  // converts equally well to this, to bool and to char, and the call would be ambiguous.
  Figures& operator<<(std::int64_t n) { return *this << std::string_view(std::to_string(n)); }
  // Without this overload a string literal would go to the bool one, since a pointer converts to
  // bool before a string_view is built, and every literal would be written as yes.
  Figures& operator<<(const char* text) { return *this << std::string_view(text); }
  Figures& operator<<(const std::string& text) { return *this << std::string_view(text); }
  Figures& operator<<(bool b) { return *this << std::string_view(b ? "yes" : "no"); }
  // Written as the character itself, not as its number.
  Figures& operator<<(char c) { return *this << std::string_view(&c, 1); }
  std::string Text() const { return text_; }

 private:
  std::string text_;
};

const char* const kDays[] = {kFirstDay, kLastDay};

StoreReading DayFiles() {
  StoreFaults f;
  Figures out;
  for (const char* date : kDays) {
    // All three files are asked for at once, so a fault in any of them is noted for the day and
    // the records of each are compared.
    const RaceDayFiles day = ReadRaceDayFiles(date, "06", kRaceFile | kRunnerFile | kPayoutFile);
    f.Note(day);
    out << day.Records(kRaceFile) << day.Records(kRunnerFile) << day.Records(kPayoutFile);
    for (int n = 1; n <= 2; ++n) out << day.RaceWhole(RaceKeyOf(date, n));
  }
  // The order matters to whoever reads the pair: the faults told come first, the figures second,
  // here and in the functions below.
  return {f.Text(), out.Text()};
}

StoreReading ResultWindow() {
  StoreFaults f;
  Figures out;
  for (const char* date : kDays)
    for (int n = 1; n <= 2; ++n) {
      const SeiRecords r = ReadSeisekiRecords(RaceKeyOf(date, n));
      // The faults come with each race's records, so a file that serves both races may be handed
      // over twice; adding them is left to StoreFaults.
      f.Add(r.Faults);
      out << r.Ra << r.Hr << r.Runners << r.HasRunnerFile;
    }
  return {f.Text(), out.Text()};
}

// Each text is written even if it is empty, so a payout that goes missing or moves to another
// place changes the result.
void PutPayouts(Figures& out, const PayoutTexts& p) {
  for (const std::string& t : p.tan) out << t;
  for (const std::string& t : p.fuku) out << t;
  out << p.umaren << p.wakuren << p.sanren;
  for (const std::string& t : p.wide) out << t;
}

StoreReading ResultsSummary() {
  StoreFaults f;
  Figures out;
  for (const char* date : kDays) {
    const SeisekiDay day = ReadSeisekiDay(date);
    f.Add(day.faults);
    out << day.found << day.hidukeLabel;
    // Three venue slots are written in full, used or not, so that a venue appearing in the wrong
    // slot shows.
    for (std::size_t v = 0; v < 3; ++v) {
      out << day.venueCode[v] << day.venueName[v] << day.keyBase[v];
      for (const std::string& cell : day.cells[v]) out << cell;
    }
    for (int n = 1; n <= 2; ++n) {
      const SeisekiSummary s = SummarizeSeisekiRace(RaceKeyOf(date, n), "");
      f.Add(s.faults);
      // The speed figure has faults of its own beside those of the summary; without this line a
      // fault behind the speed alone would go untold.
      f.Add(s.speedFaults);
      out << s.name << s.course << s.hasPayouts << s.speed;
      // The finish, number and remaining number of a place are written together, so a shift
      // between the three columns shows.
      for (int i = 0; i < 5; ++i) out << s.chaku[i] << s.ban[i] << std::int64_t{s.banLeft[i]};
      PutPayouts(out, s.payouts);
    }
  }
  return {f.Text(), out.Text()};
}

StoreReading GameGrids() {
  StoreFaults f;
  Figures out;
  for (const char* date : kDays)
    for (const DayResult& r : DayResults(date, f))
      out << r.Uma() << r.Kishu() << r.Chou() << r.Chakujun() << r.ijyo << r.prize;
  return {f.Text(), out.Text()};
}

StoreReading Analysis() {
  StoreFaults f;
  Figures out;
  for (const char* date : kDays) {
    const BDay& day = BunsekiDay(date, false);
    // The analysis day keeps the files it was made from, and the faults are taken from those. The
    // same files answer below whether each race is whole.
    f.Note(day.files);
    out << day.hasRunners << day.hasPayouts;
    for (const BRace& r : day.races)
      out << r.kind << r.key << r.name << std::int64_t{r.month} << std::int64_t{r.distance} << r.track
          << std::int64_t{r.registered} << r.startersText << std::int64_t{r.starters} << r.going
          << std::int64_t{r.runnerGroup} << day.files.RaceWhole(r.key);
    for (const BRunner& r : day.runners)
      out << std::int64_t{r.umaban} << std::int64_t{r.abnormal} << std::int64_t{r.futan} << std::int64_t{r.finish}
          << std::int64_t{r.ninki} << r.HorseId() << r.Name() << r.Jockey() << r.Style();
    for (const BRaceGroup& g : day.groups) {
      out << std::int64_t{g.starters} << std::int64_t{g.runnerCount} << g.hasPayout;
      for (const BPayout& p : g.win) out << std::int64_t{p.umaban} << p.pay;
      for (const BPayout& p : g.place) out << std::int64_t{p.umaban} << p.pay;
      // These are indexes, not horse numbers. Writing them shows a runner that was put into the
      // wrong race group even if the runners themselves are right.
      for (const std::uint32_t i : day.RunnersOf(g)) out << std::int64_t{i};
    }
  }
  for (int n = 1; n <= 4; ++n) {
    const std::optional<std::string_view> races = BunsekiHorseRaces(kHorse[n], f);
    // Whether there was an answer is written beside its text, because no answer and an empty one
    // would otherwise look the same.
    out << races.has_value() << races.value_or("");
  }
  return {f.Text(), out.Text()};
}

StoreReading HorseCareer() {
  StoreFaults f;
  Figures out;
  for (int n = 1; n <= 4; ++n) {
    // The record and the id must belong to the same horse, hence the same n for both. Horses are
    // counted from 1 to 4 here, as in the other loops over kHorse.
    const HorseCareerFigures c = HorseCareerOf(HorseRecordOf(n), kHorse[n]);
    f.Add(c.faults);
    out << std::int64_t{c.runs} << std::int64_t{c.wins} << c.prize;
  }
  return {f.Text(), out.Text()};
}

StoreReading HorseIndexes() {
  StoreFaults f;
  Figures out;
  for (int n = 1; n <= 4; ++n) {
    const CheckedRaceIndex index = ReadHorseRaceIndex(kHorse[n]);
    // The check's result is noted together with the kind of index and the horse, since the index
    // read here is handed over without either.
    f.Note(index, RaceIndexKind::kHorse, kHorse[n]);
    // The state goes in with the entries, so an index without entries can still be told from one
    // that could not be used, if the states differ.
    out << std::int64_t{index.state} << index.entries;
  }
  return {f.Text(), out.Text()};
}

StoreReading JockeyIndex() {
  Figures out;
  ResultsList list;
  ResultsSpan span;
  const IndexCollection c =
      CollectResults(list, kJockeyRuns, kJockey, KishuPeriod{"20240000", "99999999", "20240101"}, nullptr, span);
  // The span and the cut mark are written with the count, so a list that lost its oldest or newest
  // runs shows even before the runs are compared.
  out << std::int64_t{c.state} << std::int64_t{list.count} << span.newest << span.oldest << span.cut;
  // The list counts from 1, so the run at index 0 is left out and the one at count is included.
  // The tally below is counted in the same way.
  for (std::int32_t i = 1; i <= list.count; ++i) {
    const ResultsRun& r = list.runs[static_cast<std::size_t>(i)];
    out << r.RaceKey << r.Hiduke << r.RaceNum << std::int64_t{r.Kyori} << r.TrackCD << r.ShibaDa << r.Tousuu
        << r.DataKubun << r.Umaban << r.KishuCode << r.Bamei << r.Futan << r.Chakujun << r.Nyusen << r.Time
        << r.Ninki << std::int64_t{r.TanHaitou} << std::int64_t{r.FukuHaitou} << std::int64_t{r.Rotation};
  }
  for (std::int32_t i = 1; i <= list.tallyCount; ++i) {
    const ResultsTallyEntry& e = list.tally[static_cast<std::size_t>(i)];
    out << e.code << e.name << std::int64_t{e.count};
  }
  // The collection gathers its own faults, so no StoreFaults is kept in this function.
  return {c.faults.Text(), out.Text()};
}

StoreReading WatchList() {
  const NeraiumaRows rows = KonNeraiumaRows(YosouDir, 2024, kLastDay);
  // Faults come from two sources, the day files that fill in the rows and the watch files
  // themselves, and both must end up in the one text.
  std::string told = rows.dayFaults.Text();
  for (const FileFault& fault : rows.faults) told += fault.Text();
  Figures out;
  out << std::int64_t{rows.recordCount} << rows.cut;
  for (const NeraiumaRow& row : rows.rows) {
    for (const std::string& cell : row.cells) out << cell;
    // These are not among the cells, so they are written as well: a row could look right and still
    // point to another race or horse.
    out << row.raceKey << row.stopDate << row.horseId << std::int64_t{row.fileYear};
  }
  return {told, out.Text()};
}

StoreReading Win5Leg() {
  StoreFaults f;
  Figures out;
  for (const char* date : kDays) {
    // Only the first two of the five legs have a race; the others are left empty. The callback
    // answers false whatever it is asked, which keeps the answer independent of anything outside
    // the store.
    out << Win5InterimText({RaceKeyOf(date, 1), RaceKeyOf(date, 2), "", "", ""}, [](const std::string&) { return false; }, f);
    const Win5LegPayout leg = Win5LegWinner(RaceKeyOf(date, 2), f);
    // The state is written beside the winner, so that a leg without a winner still shows why it
    // has none.
    out << std::int64_t{static_cast<int>(leg.state)} << leg.winner;
  }
  return {f.Text(), out.Text()};
}

StoreReading HorseRecords() {
  StoreFaults f;
  Figures out;
  // The records go in whole, so a change in any byte of one shows, not just in the fields a window
  // would use.
  for (int n = 1; n <= 4; ++n) out << CachedUMRecord(kHorseName, kHorse[n], f);
  const UmaSearchResult found = SearchUmaNames(kHorseName, 4);
  f.Add(found.faults);
  for (const std::string& hit : found.hits) out << hit;
  // Written after the hits, because a search that stopped early could give the same hits as one
  // that ran to its end.
  out << found.tooMany;
  return {f.Text(), out.Text()};
}

StoreReading JockeyRecords() {
  StoreFaults f;
  Figures out;
  // Two jockeys are read, so that a record handed out for the wrong code shows up against the
  // other one.
  for (const char* code : {kJockey, kOtherJockey}) out << CachedKSRecord(kLastDay, code, f);
  const LeadingTable table = ComputeLeading(LeadingKind::kKishu, false, 2024, kToday);
  f.Add(table.faults);
  // The table's date and its cut mark go in ahead of the rows, so that a table built from fewer
  // records can be told even if its rows agree.
  out << table.asOf << table.cut;
  for (const LeadingEntry& e : table.entries)
    out << e.name << e.code << e.age << e.tozai << e.shozoku << std::int64_t{e.wins} << std::int64_t{e.seconds}
        << std::int64_t{e.thirds} << std::int64_t{e.others} << e.winRate;
  return {f.Text(), out.Text()};
}

StoreReading BreedingHorses() {
  StoreFaults f;
  Figures out;
  KettouHorse horse;
  // The scan fills horse and returns its outcome separately. Both are written, so a horse filled
  // in by a scan that reports no success would show too.
  const HNScan scan = ScanHNFile(RecordFilePath(JraDataDir, SireRecord()), kSire, horse, f);
  out << std::int64_t{static_cast<int>(scan)} << horse.Name << horse.Number << horse.BirthYear << horse.ColorCode
      << horse.SireNumber << horse.DamNumber;
  // The second lookup goes by name and takes only the first eight characters of the sire's number.
  out << StallionBreedingNumber(kHorseName, std::string(kSire).substr(0, 8), f);
  return {f.Text(), out.Text()};
}

StoreReading WinOdds() {
  StoreFaults f;
  Figures out;
  for (int n = 1; n <= 2; ++n)
    for (std::uint8_t umaban = 1; umaban <= 2; ++umaban) {
      // Two races with two horse numbers each give four prices, all of the last day.
      const TanshoOdds odds = GetTanshoOdds(RaceKeyOf(kLastDay, n), umaban, f);
      out << odds.Odds << odds.Ninki;
    }
  return {f.Text(), out.Text()};
}

}  // namespace

// The order of this list is the order in which a caller walks through the readers. A new reader
// function has no effect until it has an entry here.
std::vector<StoreReader> StoreReaders() {
  return {
      {"day files", DayFiles},
      {"result window", ResultWindow},
      {"results summary", ResultsSummary},
      {"game grids", GameGrids},
      {"analysis", Analysis},
      {"horse career", HorseCareer},
      {"horse index", HorseIndexes},
      {"jockey window", JockeyIndex},
      {"watch list", WatchList},
      {"WIN5 leg", Win5Leg},
      {"horse records", HorseRecords},
      {"jockey records", JockeyRecords},
      {"breeding horses", BreedingHorses},
      {"win odds", WinOdds},
  };
}

}  // namespace tavrin::fuzz
