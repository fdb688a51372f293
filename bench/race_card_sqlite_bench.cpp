// BM_RaceCard/sqlite_cold and sqlite_warm: the yardstick of the card's rows
// (BM_RaceCard/rows_cold and rows_warm). The same rows the race card reads -
// the runners of each race of the race day with their horse, trainer and
// jockey records, and the last five runs of each runner with their races -
// loaded from the default world's store into an SQLite database with an
// index for each query, and fetched by two prepared queries a card. cold: a new connection
// for each card (nothing of the database in its cache; the system's file
// cache holds it, as it holds the store's files for BM_RaceCard/cold);
// warm: one connection and its statements for every card. Counters: seconds
// per card and the rows fetched per card.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin::bench {
namespace {

constexpr char kSchema[] =
    "CREATE TABLE runs(horse TEXT, race TEXT, date TEXT, umaban TEXT, trainer TEXT, jockey TEXT, rec BLOB);"
    "CREATE TABLE races(race TEXT PRIMARY KEY, rec BLOB) WITHOUT ROWID;"
    "CREATE TABLE horses(horse TEXT PRIMARY KEY, rec BLOB) WITHOUT ROWID;"
    "CREATE TABLE trainers(code TEXT PRIMARY KEY, rec BLOB) WITHOUT ROWID;"
    "CREATE TABLE jockeys(code TEXT PRIMARY KEY, rec BLOB) WITHOUT ROWID;"
    "CREATE INDEX runs_of_race ON runs(race, umaban);"
    "CREATE INDEX runs_of_horse ON runs(horse, date);";
constexpr char kRunnersQuery[] =
    "SELECT runs.horse, runs.date, horses.rec, trainers.rec, jockeys.rec FROM runs "
    "LEFT JOIN horses ON horses.horse = runs.horse LEFT JOIN trainers ON trainers.code = runs.trainer "
    "LEFT JOIN jockeys ON jockeys.code = runs.jockey WHERE runs.race = ?1 ORDER BY runs.umaban";
constexpr char kPastRunsQuery[] =
    "SELECT runs.rec, races.rec FROM runs LEFT JOIN races ON races.race = runs.race "
    "WHERE runs.horse = ?1 AND runs.date < ?2 ORDER BY runs.date DESC LIMIT 5";

// The race of a record (RA or SE) as one key: date, racecourse, race number
// (the finders' key, without meeting and day).
std::string RaceOf(std::string_view rec) { return RaceKey(FieldText(rec, RA::RaceKey)).FileKey(); }

using Db = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Db Open(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    db = nullptr;
  }
  return Db(db, &sqlite3_close);
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) statement = nullptr;
  return Statement(statement, &sqlite3_finalize);
}

void Bind(sqlite3_stmt* statement, int at, std::string_view text) {
  sqlite3_bind_text(statement, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The live records of length in the files of folder whose names match
// pattern, each bound to statement s by bind and inserted; false when one
// cannot be.
template <class Bind>
bool LoadRecords(sqlite3* db, const char* sql, const std::string& folder, const std::string& pattern,
                 std::size_t length, Bind bind) {
  Statement s = Prepare(db, sql);
  if (!s) return false;
  for (const std::string& name : sys::ListFiles(folder, pattern)) {
    const std::string bytes = sys::ReadWholeFile(folder + "/" + name).value_or("");
    for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
      const std::string_view rec = std::string_view(bytes).substr(at, length);
      if (DataKind(rec) == '0') continue;
      bind(s.get(), rec);
      sqlite3_bind_blob(s.get(), 2, rec.data(), static_cast<int>(rec.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(s.get()) != SQLITE_DONE) return false;
      sqlite3_reset(s.get());
    }
  }
  return true;
}

// The horse, trainer and jockey records of the store's year folders.
bool LoadMasters(sqlite3* db, const std::string& year) {
  const std::string folder = JraDataDir + "/" + year;
  return LoadRecords(db, "INSERT OR REPLACE INTO horses VALUES(?1, ?2)", folder + "/UM", "UM*.dat", UM::kLength,
                     [](sqlite3_stmt* s, std::string_view rec) { Bind(s, 1, FieldText(rec, UM::KettoNum)); }) &&
         LoadRecords(db, "INSERT OR REPLACE INTO trainers VALUES(?1, ?2)", folder, "CH????.dat", CH::kLength,
                     [](sqlite3_stmt* s, std::string_view rec) { Bind(s, 1, FieldText(rec, CH::ChokyosiCode)); }) &&
         LoadRecords(db, "INSERT OR REPLACE INTO jockeys VALUES(?1, ?2)", folder, "KS????.dat", KS::kLength,
                     [](sqlite3_stmt* s, std::string_view rec) { Bind(s, 1, FieldText(rec, KS::KisyuCode)); });
}

// Every live runner and race record of the store's day files, and the
// horse, trainer and jockey records, into the database at path; false when
// it cannot be written.
bool LoadStore(const std::string& path) {
  Db db = Open(path);
  if (!db || sqlite3_exec(db.get(), kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  Statement run = Prepare(db.get(), "INSERT INTO runs VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  Statement race = Prepare(db.get(), "INSERT OR REPLACE INTO races VALUES(?1, ?2)");
  if (!run || !race) return false;
  for (const std::string& year : sys::ListDirs(JraDataDir)) {
    if (!LoadMasters(db.get(), year)) return false;
    for (const char* type : {"SE", "RA"}) {
      const bool runners = type[0] == 'S';
      const std::size_t length = runners ? SE::kLength : RA::kLength;
      const std::string folder = JraDataDir + "/" + year + "/" + type;
      for (const std::string& name : sys::ListFiles(folder, std::string(type) + "????????.dat")) {
        if (!sys::IsAllDigits(name.substr(2, 8))) continue;  // the day files alone
        const std::string bytes = sys::ReadWholeFile(folder + "/" + name).value_or("");
        for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
          const std::string_view rec = std::string_view(bytes).substr(at, length);
          if (DataKind(rec) == '0') continue;
          sqlite3_stmt* s = runners ? run.get() : race.get();
          if (runners) {
            Bind(s, 1, FieldText(rec, SE::KettoNum));
            Bind(s, 2, RaceOf(rec));
            Bind(s, 3, RaceKey(FieldText(rec, SE::RaceKey)).Hiduke());
            Bind(s, 4, FieldText(rec, SE::Umaban));
            Bind(s, 5, FieldText(rec, SE::ChokyosiCode));
            Bind(s, 6, FieldText(rec, SE::KisyuCode));
            sqlite3_bind_blob(s, 7, rec.data(), static_cast<int>(rec.size()), SQLITE_TRANSIENT);
          } else {
            Bind(s, 1, RaceOf(rec));
            sqlite3_bind_blob(s, 2, rec.data(), static_cast<int>(rec.size()), SQLITE_TRANSIENT);
          }
          if (sqlite3_step(s) != SQLITE_DONE) return false;
          sqlite3_reset(s);
        }
      }
    }
  }
  return sqlite3_exec(db.get(), "COMMIT; ANALYZE;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The races of the race day at its first racecourse, as BM_RaceCard builds
// them (the finders' keys).
std::vector<std::string> DayRaceKeys() {
  std::vector<std::string> keys;
  const std::string bytes = sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", kRaceDay, "05")).value_or("");
  std::string_view jyo;
  for (std::size_t at = 0; at + RA::kLength <= bytes.size(); at += RA::kLength) {
    const std::string_view rec = std::string_view(bytes).substr(at, RA::kLength);
    if (jyo.empty()) jyo = FieldText(rec, RA::JyoCD);
    if (DataKind(rec) != '0' && FieldText(rec, RA::JyoCD) == jyo) keys.push_back(RaceOf(rec));
  }
  return keys;
}

// A blob column copied out as the card copies its records.
std::string Copied(sqlite3_stmt* s, int column) {
  return std::string(static_cast<const char*>(sqlite3_column_blob(s, column)),
                     static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
}

// One card: its runners with their horse, trainer and jockey records, then
// each runner's last five runs with their races, every row copied out as
// the card copies its records. The rows.
std::int64_t FetchCard(sqlite3_stmt* runners, sqlite3_stmt* pastRuns, const std::string& race) {
  std::int64_t rows = 0;
  std::vector<std::pair<std::string, std::string>> horses;
  Bind(runners, 1, race);
  while (sqlite3_step(runners) == SQLITE_ROW) {
    horses.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(runners, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(runners, 1)));
    for (int column = 2; column <= 4; ++column) {
      const std::string rec = Copied(runners, column);
      benchmark::DoNotOptimize(rec);
    }
    ++rows;
  }
  sqlite3_reset(runners);
  for (const auto& [horse, date] : horses) {
    Bind(pastRuns, 1, horse);
    Bind(pastRuns, 2, date);
    while (sqlite3_step(pastRuns) == SQLITE_ROW) {
      const std::string run = Copied(pastRuns, 0);
      const std::string raceRec = Copied(pastRuns, 1);
      benchmark::DoNotOptimize(run);
      benchmark::DoNotOptimize(raceRec);
      ++rows;
    }
    sqlite3_reset(pastRuns);
  }
  return rows;
}

// The database of the default world, loaded once.
const std::string& Database() {
  static sys::test::TempDir folder;
  static const std::string path = [] {
    const std::string p = folder.Path("runs.db");
    return LoadStore(p) ? p : std::string();
  }();
  return path;
}

void Report(benchmark::State& state, std::int64_t cards, std::int64_t rows) {
  if (cards == 0) return;
  state.counters["s/card"] = benchmark::Counter(static_cast<double>(cards),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rows/card"] = static_cast<double>(rows) / static_cast<double>(cards);
  state.SetItemsProcessed(cards);
}

void Run(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  const std::string path = store.Ready() ? Database() : std::string();
  const std::vector<std::string> races = path.empty() ? std::vector<std::string>{} : DayRaceKeys();
  if (races.empty()) {
    state.SkipWithError("the store or its database could not be set up");
    return;
  }
  Db db = Open(path);
  Statement runners = Prepare(db.get(), kRunnersQuery);
  Statement pastRuns = Prepare(db.get(), kPastRunsQuery);
  if (warm)
    for (const std::string& race : races) FetchCard(runners.get(), pastRuns.get(), race);
  std::int64_t cards = 0, rows = 0;
  for (auto _ : state) {
    for (const std::string& race : races) {
      if (!warm) {
        state.PauseTiming();
        runners.reset();
        pastRuns.reset();
        db.reset();
        state.ResumeTiming();
        db = Open(path);
        runners = Prepare(db.get(), kRunnersQuery);
        pastRuns = Prepare(db.get(), kPastRunsQuery);
      }
      rows += FetchCard(runners.get(), pastRuns.get(), race);
      ++cards;
    }
  }
  Report(state, cards, rows);
}

void BM_RaceCardSqliteCold(benchmark::State& state) { Run(state, false); }
void BM_RaceCardSqliteWarm(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_RaceCardSqliteCold)->Name("BM_RaceCard/sqlite_cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceCardSqliteWarm)->Name("BM_RaceCard/sqlite_warm")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
