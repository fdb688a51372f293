// BM_Analysis: the past-race analysis over the default world's store
// (TAVRIN_BENCH_YEARS years), from the store's start ("10年前の始め").
//   neutral/warm, neutral/cold: every stored race, every runner that
//     started; warm with the parsed days kept from the run before, cold
//     with them dropped before each run.
//   conditions/warm: 東京, from 1600 m, popularity 1 to 3, previous finish
//     1st to 3rd (each runner's previous run looked up).
//   neutral/sqlite, conditions/sqlite: the same two queries in SQLite over
//     the same rows, loaded (untimed) into indexed tables of a database in
//     memory; the answer is checked against the engine's.
// Counter: seconds per runner row of the window (s/row), the same rows
// for every case; tested: the rows the engine's query tested.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/import_harness.h"
#include "core/dates.h"
#include "core/keibajou_codes.h"
#include "analysis/bunseki_engine.h"
#include "analysis/bunseki_items.h"
#include "analysis/bunseki_query.h"
#include "analysis/bunseki_store.h"
#include "core/race_key.h"
#include "store/race_day_search.h"
#include "store/store_layout.h"

namespace tavrin::bench {
namespace {

// The query's fields hold positions in the combo lists, not texts. An unknown combo or a text not
// in its list gives -1.
int ItemOf(const char* combo, const std::string& text) {
  const BunsekiComboSpec* spec = FindBunsekiComboSpec(combo);
  for (std::size_t i = 0; spec && i < spec->items.size(); ++i)
    if (spec->items[i] == text) return static_cast<int>(i);
  return -1;
}

// Only the period is set; the other conditions keep their defaults.
BunsekiJouken NeutralQuery() {
  BunsekiJouken j;
  j.Days = ItemOf("BDaysBox", "10年前の始め");
  return j;
}

// The ranges are list positions: 0 to 2 stands for 1 to 3 in kConditionsSql. These conditions and
// that SQL describe the same question, so a change to one needs the same change in the other.
BunsekiJouken ConditionsQuery() {
  BunsekiJouken j = NeutralQuery();
  j.Keibajou = ItemOf("BKeibajouBox", "東京");
  j.KyoriAText = "1600m";
  j.NinkiA = 0;
  j.NinkiB = 2;
  j.ZChakuA = 0;
  j.ZChakuB = 2;
  return j;
}

// What both ways of answering must agree on.
struct Answer {
  std::int64_t runners = 0, first = 0, second = 0, third = 0, winSum = 0, placeSum = 0;
  bool operator==(const Answer&) const = default;
};

// The values follow the member order of Answer, which is also the column order of both SELECTs.
Answer AnswerOf(const BunsekiResult& r) {
  const BunsekiTotals& t = r.totals;
  return {t.matched, t.runners[0], t.runners[1], t.runners[2], t.winSum, t.placeSum};
}

// An inverted rate is time divided by the count: 200,000 rows in each of 10 runs taking 4 s give 4
// / 2,000,000 = 0.000002 s/row.
void Report(benchmark::State& state, std::int64_t rowsPerRun, std::int64_t runs) {
  state.counters["s/row"] = benchmark::Counter(static_cast<double>(rowsPerRun * runs),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rows"] = static_cast<double>(rowsPerRun);
}

void RunEngine(benchmark::State& state, const BunsekiJouken& j, bool warm) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("the default world's store could not be set up");
    return;
  }
  ClearBunsekiStore();
  // This untimed run shows that the analysis finishes, supplies the tested and matched counters,
  // and leaves the parsed days in place for the warm case.
  BunsekiResult first = RunBunseki(j, TodayStr, 0, {});
  if (first.outcome != BunsekiOutcome::kDone) {
    state.SkipWithError("the analysis did not finish");
    return;
  }
  // The rows of the window, as the SQLite cases count them, so that the
  // two ways compare per the same row.
  const std::int64_t windowRows = RunBunseki(NeutralQuery(), TodayStr, 0, {}).rows;
  std::int64_t runs = 0;
  for (auto _ : state) {
    // Inside the timed part, so a cold run includes dropping the days as well as parsing them
    // again.
    if (!warm) ClearBunsekiStore();
    const BunsekiResult result = RunBunseki(j, TodayStr, 0, {});
    benchmark::DoNotOptimize(result.totals.matched);
    ++runs;
  }
  Report(state, windowRows, runs);
  state.counters["tested"] = static_cast<double>(first.rows);
  state.counters["matched"] = first.totals.matched;
  // Leaves no parsed days behind for the next benchmark.
  ClearBunsekiStore();
}

// --- SQLite -------------------------------------------------------------

class Db {
 public:
  Db() { sqlite3_open(":memory:", &db_); }
  // sqlite3_close refuses while a statement is still open, so each one must be finalized before
  // the Db goes.
  ~Db() { sqlite3_close(db_); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  // Runs several statements separated by semicolons and stops at the first that fails.
  bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // Gives null when the SQL does not compile. The caller owns the statement and finalizes it.
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    return s;
  }

 private:
  sqlite3* db_ = nullptr;
};

// A prepared statement run once per bound row.
class Insert {
 public:
  // Owns its statement; the Db has to outlive it.
  Insert(Db& db, const char* sql) : s_(db.Prepare(sql)) {}
  ~Insert() { sqlite3_finalize(s_); }
  Insert(const Insert&) = delete;
  Insert& operator=(const Insert&) = delete;
  // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes at once: LoadDb binds
  // text taken from a temporary RaceKey in one statement and calls Run in the next, when the
  // temporary is gone.
  Insert& Text(int at, std::string_view v) {
    sqlite3_bind_text(s_, at, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Insert& Int(int at, std::int64_t v) {
    sqlite3_bind_int64(s_, at, v);
    return *this;
  }
  // The reset readies the statement for the next row but keeps the bound values, so a parameter
  // not bound again would carry over from the row before.
  void Run() {
    sqlite3_step(s_);
    sqlite3_reset(s_);
  }

 private:
  sqlite3_stmt* s_;
};

// race.window is 1 for the days under analysis and 0 for days loaded only for earlier runs.
// pay.kind is 0 for win and 1 for place; entry.pos is the race's position in the horse's index.
constexpr const char* kSchema =
    "CREATE TABLE race(key TEXT PRIMARY KEY, day TEXT, jyo TEXT, kind TEXT, distance INT, window INT);"
    "CREATE TABLE runner(key TEXT, umaban INT, horse TEXT, finish INT, abnormal INT, ninki INT);"
    "CREATE TABLE pay(key TEXT, kind INT, umaban INT, pay INT, PRIMARY KEY(key, kind, umaban));"
    "CREATE TABLE entry(horse TEXT, pos INT, key TEXT);";
// Created after loading, so the inserts need not maintain them. ANALYZE gives the query planner
// statistics on the filled tables.
constexpr const char* kIndexes =
    "CREATE INDEX race_day ON race(window, day);"
    "CREATE INDEX runner_key ON runner(key, horse);"
    "CREATE INDEX entry_key ON entry(horse, key);"
    "CREATE INDEX entry_pos ON entry(horse, pos);"
    "ANALYZE;";

// Loads the window's race days (and the days of the runners' previous runs)
// as the engine reads them; the runner rows of the window in rows.
bool LoadDb(Db& db, const BunsekiQuery& q, std::int64_t& rows) {
  // One transaction covers the whole load, which spares a commit per row. After a false return it
  // stays open, and the caller discards the database.
  if (!db.Exec(kSchema) || !db.Exec("BEGIN")) return false;
  Insert race(db, "INSERT OR IGNORE INTO race VALUES(?1,?2,?3,?4,?5,?6)");
  Insert runner(db, "INSERT INTO runner VALUES(?1,?2,?3,?4,?5,?6)");
  Insert pay(db, "INSERT OR IGNORE INTO pay VALUES(?1,?2,?3,?4)");
  Insert entry(db, "INSERT INTO entry VALUES(?1,?2,?3)");
  // A day is loaded once for each date and local flag. The window's days come first, so a horse's
  // index that lists one of them again cannot take away its window mark.
  std::set<std::pair<std::string, bool>> loaded;
  std::set<std::string> horses;
  auto loadDay = [&](const std::string& date, bool local, bool window) {
    if (!loaded.insert({date, local}).second) return true;
    const BDay* d = &BunsekiDay(date, local);
    // A day without runners or without payouts is loaded but does not count as part of the window.
    window = window && d->hasRunners && d->hasPayouts;
    for (const BRace& r : d->races) {
      if (r.kind == '0' || r.runnerGroup < 0) continue;
      race.Text(1, r.key).Text(2, date).Text(3, RaceKey(r.key).JyoCD()).Text(4, std::string_view(&r.kind, 1));
      // The kind is a single character, passed as a view of length one.
      race.Int(5, r.distance).Int(6, window ? 1 : 0).Run();
    }
    for (const BRaceGroup& g : d->groups) {
      for (const std::uint32_t at : d->RunnersOf(g)) {
        const BRunner& u = d->runners[at];
        if (window) horses.insert(std::string(u.HorseId()));
      }
    }
    for (const BRace& r : d->races) {
      if (r.kind == '0' || r.runnerGroup < 0) continue;
      const BRaceGroup& g = d->groups[static_cast<std::size_t>(r.runnerGroup)];
      if (&r != d->FindRace(r.key)) continue;  // a second record of the key
      for (const std::uint32_t at : d->RunnersOf(g)) {
        const BRunner& u = d->runners[at];
        runner.Text(1, r.key).Int(2, u.umaban).Text(3, u.HorseId()).Int(4, u.finish).Int(5, u.abnormal);
        runner.Int(6, u.ninki).Run();
        // Counts the race kinds that the queries select, before their conditions on the runner.
        if (window && (r.kind == '6' || r.kind == '7')) ++rows;
      }
      if (!g.hasPayout) continue;
      for (const BPayout& w : g.win) pay.Text(1, r.key).Int(2, 0).Int(3, w.umaban).Int(4, w.pay).Run();
      for (const BPayout& p : g.place) pay.Text(1, r.key).Int(2, 1).Int(3, p.umaban).Int(4, p.pay).Run();
    }
    return true;
  };
  // Walks back from the query's end date, each day found becoming the next search's end, until no
  // day is left or one lies before the start. The dates are compared as text.
  std::string end = q.endDate;
  StoreFaults searched;
  while (true) {
    const std::string day = FindPrevRaceDay(end, "", "", searched);
    if (day.empty() || day < q.startDate) break;
    if (!loadDay(day, false, true)) return false;
    end = day;
  }
  // The horses' race indexes, and the days of the races they list.
  for (const std::string& horse : horses) {
    StoreFaults faults;
    const std::optional<std::string_view> entries = BunsekiHorseRaces(horse, faults);
    if (!entries) return false;
    // Entries of 18 bytes lie end to end: 54 bytes give positions 0, 1 and 2. A shorter remainder
    // at the end is ignored.
    for (std::size_t at = 0; at + 18 <= entries->size(); at += 18) {
      const RaceKey key(entries->substr(at));
      entry.Text(1, horse).Int(2, static_cast<std::int64_t>(at / 18)).Text(3, key.Text()).Run();
      // Outside the window, so these days supply previous finishes without adding to the rows or
      // to the list of horses.
      if (!loadDay(key.Hiduke(), !IsCentralJyo(key.JyoCD()), false)) return false;
    }
  }
  return db.Exec("COMMIT") && db.Exec(kIndexes);
}

// The payouts are left-joined so that a runner without one still counts, and the key of pay allows
// one match per kind, so no runner counts twice. TOTAL gives 0 instead of NULL when nothing
// matches. The last condition compares the leading four digits of race key and horse: 2024 and
// 2021 differ by 3 and pass, while 2024 and 0000 fail.
constexpr const char* kNeutralSql =
    "SELECT COUNT(*), TOTAL(u.finish=1), TOTAL(u.finish=2), TOTAL(u.finish=3),"
    " TOTAL(CASE WHEN u.finish=1 THEN w.pay END), TOTAL(CASE WHEN u.finish BETWEEN 1 AND 3 THEN p.pay END)"
    " FROM race r JOIN runner u ON u.key=r.key"
    " LEFT JOIN pay w ON w.key=u.key AND w.kind=0 AND w.umaban=u.umaban"
    " LEFT JOIN pay p ON p.key=u.key AND p.kind=1 AND p.umaban=u.umaban"
    " WHERE r.window=1 AND r.kind IN ('6','7') AND u.umaban<>0 AND NOT (u.abnormal BETWEEN 1 AND 3)"
    " AND CAST(substr(r.key,1,4) AS INT)-CAST(substr(u.horse,1,4) AS INT) BETWEEN 2 AND 98";

// The previous run is found through entry: e is this race in the horse's index, pe the position
// before it, pr that race and pu the horse's row in it. These are inner joins, so a runner at
// position 0 looks for -1, finds nothing and drops out.
constexpr const char* kConditionsSql =
    "SELECT COUNT(*), TOTAL(u.finish=1), TOTAL(u.finish=2), TOTAL(u.finish=3),"
    " TOTAL(CASE WHEN u.finish=1 THEN w.pay END), TOTAL(CASE WHEN u.finish BETWEEN 1 AND 3 THEN p.pay END)"
    " FROM race r JOIN runner u ON u.key=r.key"
    " JOIN entry e ON e.horse=u.horse AND e.key=u.key"
    " JOIN entry pe ON pe.horse=u.horse AND pe.pos=e.pos-1"
    " JOIN race pr ON pr.key=pe.key AND pr.kind NOT IN ('9','0')"
    " JOIN runner pu ON pu.key=pe.key AND pu.horse=u.horse"
    " LEFT JOIN pay w ON w.key=u.key AND w.kind=0 AND w.umaban=u.umaban"
    " LEFT JOIN pay p ON p.key=u.key AND p.kind=1 AND p.umaban=u.umaban"
    " WHERE r.window=1 AND r.kind IN ('6','7') AND r.jyo='05' AND r.distance>=1600"
    " AND u.umaban<>0 AND NOT (u.abnormal BETWEEN 1 AND 3) AND u.ninki BETWEEN 1 AND 3"
    " AND pu.finish BETWEEN 1 AND 3"
    " AND CAST(substr(r.key,1,4) AS INT)-CAST(substr(u.horse,1,4) AS INT) BETWEEN 2 AND 98";

// An aggregate without GROUP BY yields exactly one row; if the step fails the answer stays all
// zero. TOTAL returns floating point, hence the casts. The reset lets the same statement run
// again.
Answer AskDb(sqlite3_stmt* s) {
  Answer a;
  if (sqlite3_step(s) == SQLITE_ROW) {
    a = {sqlite3_column_int64(s, 0),
         static_cast<std::int64_t>(sqlite3_column_double(s, 1)),
         static_cast<std::int64_t>(sqlite3_column_double(s, 2)),
         static_cast<std::int64_t>(sqlite3_column_double(s, 3)),
         static_cast<std::int64_t>(sqlite3_column_double(s, 4)),
         static_cast<std::int64_t>(sqlite3_column_double(s, 5))};
  }
  sqlite3_reset(s);
  return a;
}

// The engine runs first because its result carries the resolved dates that LoadDb needs and the
// answer to compare with. Loading, compiling and comparing all happen before the timed loop.
void RunSqlite(benchmark::State& state, const BunsekiJouken& j, const char* sql) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("the default world's store could not be set up");
    return;
  }
  ClearBunsekiStore();
  const BunsekiResult engine = RunBunseki(j, TodayStr, 0, {});
  Db db;
  std::int64_t rows = 0;
  if (!LoadDb(db, engine.query, rows)) {
    state.SkipWithError("the rows could not be loaded");
    return;
  }
  sqlite3_stmt* s = db.Prepare(sql);
  if (!s) {
    state.SkipWithError("the query does not compile");
    return;
  }
  if (AskDb(s) != AnswerOf(engine)) {
    // Finalized before returning, because db is closed as the function is left.
    sqlite3_finalize(s);
    state.SkipWithError("SQLite and the engine answer differently");
    return;
  }
  std::int64_t runs = 0;
  for (auto _ : state) {
    // The statement stays compiled between runs, so only its execution is timed.
    benchmark::DoNotOptimize(AskDb(s));
    ++runs;
  }
  sqlite3_finalize(s);
  Report(state, rows, runs);
  state.counters["matched"] = engine.totals.matched;
  ClearBunsekiStore();
}

void BM_AnalysisNeutralWarm(benchmark::State& state) { RunEngine(state, NeutralQuery(), true); }
void BM_AnalysisNeutralCold(benchmark::State& state) { RunEngine(state, NeutralQuery(), false); }
void BM_AnalysisConditionsWarm(benchmark::State& state) { RunEngine(state, ConditionsQuery(), true); }
// The query and the SQL passed together must ask the same thing, or the case ends with an error
// instead of a time.
void BM_AnalysisNeutralSqlite(benchmark::State& state) { RunSqlite(state, NeutralQuery(), kNeutralSql); }
void BM_AnalysisConditionsSqlite(benchmark::State& state) { RunSqlite(state, ConditionsQuery(), kConditionsSql); }

}  // namespace

// The given names replace the function names and share the prefix BM_Analysis, so one filter can
// select the whole group.
BENCHMARK(BM_AnalysisNeutralWarm)->Name("BM_Analysis/neutral/warm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisNeutralCold)->Name("BM_Analysis/neutral/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisConditionsWarm)->Name("BM_Analysis/conditions/warm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisNeutralSqlite)->Name("BM_Analysis/neutral/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisConditionsSqlite)->Name("BM_Analysis/conditions/sqlite")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
