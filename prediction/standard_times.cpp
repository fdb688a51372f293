#include "prediction/standard_times.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/wait.h"
#include "prediction/standard_time_cache.h"
#include "store/day_files.h"
#include "store/race_day_search.h"
#include "store/store_files.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr int kNearDays = 2;     // the day's neighbours on either side
constexpr int kOldestDay = 33;   // older days looked at, 3 .. 33 days back
constexpr int kMeetingDays = 8;  // race days a meeting is taken to have
constexpr char kMessage[] = "基準タイムを計算しています";

// Going adjustment in tenths when the column of going `from` stands in for
// the asked going: [surface][from][asked], goings 良 稍 重 不.
constexpr std::int32_t kGoingAdjust[kKijunSurfaces][kKijunGoings][kKijunGoings] = {
    {{0, 1, 2, 4}, {-2, 0, 1, 2}, {-4, -2, 0, 1}, {-8, -4, -2, 0}},
    {{0, -2, -4, 0}, {1, 0, -2, 1}, {2, 1, 0, 2}, {0, -2, -4, 0}},
};

int SurfaceIndex(const std::string& surface) { return surface == "芝" ? 0 : 1; }

int GoingIndex(const std::string& going) {
  if (going == "稍") return 1;
  if (going == "重") return 2;
  if (going == "不") return 3;
  return 0;
}

// Races and the sum of their values over day lines of one column.
struct ColumnSum {
  std::int64_t count = 0;
  std::int64_t sum = 0;

  void Add(const KijunTimeLine& day, int surface, int going) {
    const KijunTimeCell& cell = day.cells[surface][going];
    count += cell.count;
    sum += static_cast<std::int64_t>(cell.count) * cell.value;
  }
  // The mean in tenths, Trunc((sum div count) ÷ 10 + 0.5); 0 without races.
  std::int32_t Tenths() const { return count > 0 ? static_cast<std::int32_t>((sum / count + 5) / 10) : 0; }
};

// The column over the lines of date and its neighbours within 2 days.
std::int32_t NearColumn(const KijunTimeTable& table, const std::string& date, int surface, int going) {
  ColumnSum column;
  for (int d = -kNearDays; d <= kNearDays; ++d) {
    const std::string day = d < 0 ? DateMinusDays(date, -d) : DatePlusDays(date, d);
    if (const KijunTimeLine* line = FindKijunTimeLine(table, day)) column.Add(*line, surface, going);
  }
  return column.Tenths();
}

// The column of the nearest older line with data, 3 to 33 days before date.
std::int32_t OlderColumn(const KijunTimeTable& table, const std::string& date, int surface, int going) {
  ColumnSum column;
  for (int d = kNearDays + 1; d <= kOldestDay && column.count == 0; ++d) {
    if (const KijunTimeLine* line = FindKijunTimeLine(table, DateMinusDays(date, d))) column.Add(*line, surface, going);
  }
  return column.Tenths();
}

// The column over every line of the table.
std::int32_t WholeColumn(const KijunTimeTable& table, int surface, int going) {
  ColumnSum column;
  for (const KijunTimeLine& line : table.days) column.Add(line, surface, going);
  return column.Tenths();
}

// The first going column with data, by columnOf(going), adjusted to the
// asked going; 0 when none.
template <class ColumnOf>
std::int32_t OtherGoingColumn(ColumnOf columnOf, int surface, int going) {
  std::int32_t result = 0;
  for (int column = 0; column < kKijunGoings && result == 0; ++column) {
    if (const std::int32_t value = columnOf(column); value > 0) result = value + kGoingAdjust[surface][column][going];
  }
  return result;
}

bool IsInnerCourse(std::string_view jyoCD) { return jyoCD == "04" || jyoCD == "08" || jyoCD == "09"; }

// Adds the line of day to table when it has none, there is room for it and
// the day's results are final. True when it was added.
bool AddKijunTimeDay(KijunTimeTable& table, const std::string& day, const std::string& jyoCD,
                     KijunVariant variant, StoreFaults& faults) {
  if (FindKijunTimeLine(table, day) != nullptr || table.days.size() >= kMaxKijunDays) return false;
  const std::optional<KijunTimeDay> computed = ComputeKijunTimeDay(day, jyoCD, variant, faults);
  if (!computed) return false;
  table.days.push_back(MakeKijunTimeLine(day, *computed));
  return true;
}

// Adds the days of the meeting around date that have become final: earlier
// days until day N − 1 of the meeting has N − 1 days before it, later ones up
// to the eighth day but not past today.
void FillKijunTimeMeeting(const std::string& date, const std::string& jyoCD, const std::string& kaiji,
                          KijunVariant variant, KijunTimeTable& table, StoreFaults& faults) {
  const KijunTimeLine* own = FindKijunTimeLine(table, date);
  if (own == nullptr) return;
  const std::int32_t n = own->nichiji;
  std::int32_t before = 0;
  std::int32_t after = 0;
  for (const KijunTimeLine& line : table.days) {
    if (line.nichiji < n) ++before;
    if (line.nichiji > n) ++after;
  }
  std::string day = date;
  for (std::size_t step = 0; step < kMaxKijunDays && before < n - 1; ++step) {
    day = FindPrevRaceDay(day, jyoCD, kaiji, faults);
    if (day.empty()) break;
    if (AddKijunTimeDay(table, day, jyoCD, variant, faults)) ++before;
  }
  day = date;
  for (std::size_t step = 0; step < kMaxKijunDays && kMeetingDays - n > after; ++step) {
    if (day >= TodayStr) break;
    day = FindNextRaceDay(day, jyoCD, kaiji, false, faults);
    if (day.empty()) break;
    if (AddKijunTimeDay(table, day, jyoCD, variant, faults)) ++after;
  }
}

// The tables remembered while a StandardTimeTables lives, by table file,
// day and variant, each with the count of writes of its file by then.
struct RememberedTable {
  KijunTimeTable table;
  std::uint64_t writes = 0;
};

struct RememberedTables {
  int scopes = 0;
  std::unordered_map<std::string, RememberedTable> tables;
  std::unordered_map<std::string, std::uint64_t> writes;  // by file: writes made here
  std::uint64_t generation = 0;
  std::string storeDir;
  std::string today;
};

RememberedTables remembered;

std::string RememberedKey(const std::string& path, const std::string& date, KijunVariant variant) {
  return path + '\t' + date + '\t' + static_cast<char>('0' + static_cast<int>(variant));
}

// The remembered table of key, when it is still what a request would find;
// nullptr otherwise. Forgets everything once the store, its folder or
// today moved on.
const KijunTimeTable* FindRememberedTable(const std::string& key, const std::string& path) {
  if (remembered.scopes == 0) return nullptr;
  if (remembered.generation != StoreGeneration || remembered.storeDir != JraDataDir || remembered.today != TodayStr) {
    remembered.tables.clear();
    remembered.writes.clear();
    remembered.generation = StoreGeneration;
    remembered.storeDir = JraDataDir;
    remembered.today = TodayStr;
    return nullptr;
  }
  const auto it = remembered.tables.find(key);
  if (it == remembered.tables.end() || it->second.writes != remembered.writes[path]) return nullptr;
  return &it->second.table;
}

void Remember(const std::string& key, const std::string& path, const KijunTimeTable& table) {
  if (remembered.scopes == 0) return;
  remembered.tables[key] = RememberedTable{table, remembered.writes[path]};
}

// The meeting's table with the lines of its final days: loaded from its
// file, the missing days computed, and saved when it changed. Empty when
// the date's meeting has no final day yet or the file cannot be read. A
// day whose store files are damaged stays out (noted in faults).
KijunTimeTable LoadKijunTimeTable(const std::string& date, const std::string& jyoCD, const std::string& kaiji,
                                  KijunVariant variant, StoreFaults& faults) {
  KijunTimeTable table;
  const std::string path = KijunTimeFilePath(date, jyoCD, kaiji, variant == KijunVariant::kInner);
  if (path.empty()) return table;
  const std::string key = RememberedKey(path, date, variant);
  if (const KijunTimeTable* kept = FindRememberedTable(key, path)) return *kept;
  const KijunFileRead read = ReadKijunTimeTable(path, table);
  if (read == KijunFileRead::kFailed) return table;
  const std::size_t stored = table.days.size();
  if (read == KijunFileRead::kLoaded) {
    AddKijunTimeDay(table, date, jyoCD, variant, faults);
    FillKijunTimeMeeting(date, jyoCD, kaiji, variant, table, faults);
  } else if (AddKijunTimeDay(table, date, jyoCD, variant, faults)) {
    // A new table: the meeting's other final days are computed under the busy window.
    BeginWait(kMessage);
    FillKijunTimeMeeting(date, jyoCD, kaiji, variant, table, faults);
    EndWait();
  }
  if (table.days.size() > stored || table.changed) {
    WaitPump();
    // A table whose file could not be written is not remembered: the next
    // request tries again.
    if (!WriteKijunTimeTable(path, table)) return table;
    if (remembered.scopes > 0) ++remembered.writes[path];
  }
  Remember(key, path, table);
  return table;
}

// The standard time in tenths of the latest earlier meeting at jyoCD within
// a year before date: its asked column over all its days, else the first
// going column with data, adjusted for the going. 0 when there is none.
std::int32_t GetPrevMeetingStandardTime(const std::string& date, const std::string& jyoCD,
                                        const std::string& kaiji, int surface, int going,
                                        KijunVariant variant, StoreFaults& faults) {
  const std::int32_t year = std::stoi(date.substr(0, 4));
  char limit[16];
  std::snprintf(limit, sizeof limit, "%04d%s", static_cast<int>(year - 1), date.substr(4, 4).c_str());
  // The meeting looked at last, by its year and number.
  std::string lastYear = date.substr(0, 4);
  std::string lastKaiji = kaiji;
  std::string day = date;
  while (true) {
    WaitPump();
    day = FindPrevRaceDay(day, "", "", faults);
    if (day.empty() || day <= limit) return 0;
    const std::string dayYear = day.substr(0, 4);
    // The racecourses rebuilt in 2002 and 2011 have no comparable earlier meeting.
    if (jyoCD == "05" && year >= 2003 && dayYear == "2002") return 0;
    if (jyoCD == "07" && year >= 2012 && dayYear == "2011") return 0;

    const std::string dayKaiji = RaceDayMeeting(day, jyoCD, faults);
    if (dayKaiji.size() != 2 || !sys::IsAllDigits(dayKaiji)) continue;
    if (dayKaiji == lastKaiji && dayYear == lastYear) continue;

    const KijunTimeTable table = LoadKijunTimeTable(day, jyoCD, dayKaiji, variant, faults);
    lastYear = dayYear;
    lastKaiji = dayKaiji;
    std::int32_t result = WholeColumn(table, surface, going);
    if (result == 0) {
      result = OtherGoingColumn([&](int column) { return WholeColumn(table, surface, column); }, surface, going);
    }
    if (result > 0) return result;
  }
}

}  // namespace

std::int32_t GetDayStandardTime(const std::string& date, const std::string& jyoCD, const std::string& kaiji,
                                const std::string& surfaceText, const std::string& goingText,
                                KijunVariant variant, StoreFaults& faults) {
  if (variant == KijunVariant::kInner && !IsInnerCourse(jyoCD)) return 0;
  if (variant == KijunVariant::kStraight && jyoCD != "04") return 0;
  // One piece of work: the walks over days to the meetings before and after
  // look at each race file once.
  const RaceDayFilesHeld days;
  const KijunTimeTable table = LoadKijunTimeTable(date, jyoCD, kaiji, variant, faults);
  if (table.days.empty()) return 0;
  const int surface = SurfaceIndex(surfaceText);
  const int going = GoingIndex(goingText);
  // Less 0.1 s, and 0.2 s more on 良, for a standard taken from elsewhere.
  const std::int32_t elsewhere = going == 0 ? 3 : 1;

  // The asked column: the day and its neighbours, else the nearest older day.
  std::int32_t result = NearColumn(table, date, surface, going);
  if (result == 0) {
    result = OlderColumn(table, date, surface, going);
    if (result > 0) result -= elsewhere;
  }
  // Another going's column, the day and its neighbours first, adjusted.
  if (result == 0) {
    result = OtherGoingColumn([&](int column) { return NearColumn(table, date, surface, column); }, surface, going);
  }
  if (result == 0) {
    result = OtherGoingColumn([&](int column) { return OlderColumn(table, date, surface, column); }, surface, going);
  }
  if (result == 0) {
    result = GetPrevMeetingStandardTime(date, jyoCD, kaiji, surface, going, variant, faults);
    if (result > 0) result -= elsewhere;
  }
  if (result <= 0) return 0;
  result *= 10;
  if (going != 0) result -= 20;
  return std::max(result, 0);
}

std::int32_t GetStandardTime(const std::string& raceKey, const std::string& surface, const std::string& trackCD,
                             const std::string& going, StoreFaults& faults) {
  if (surface == "障" || raceKey.size() < 14) return 0;
  const RaceKey key(raceKey);
  const std::string date = key.Hiduke();
  const std::string jyoCD = key.JyoCD();
  const std::string kaiji = key.Kaiji();
  if (!sys::IsAllDigits(key.DayKey()) || jyoCD < "01" || jyoCD > "10") return 0;

  const KijunVariant variant = IsInnerCourse(jyoCD) ? TrackVariant(trackCD) : KijunVariant::kAll;
  const std::int32_t r = GetDayStandardTime(date, jyoCD, kaiji, surface, going, variant, faults);
  if (r != 0 || variant == KijunVariant::kAll) return r;
  // The other table of the racecourse stands in, shifted.
  struct StandIn {
    KijunVariant variant;
    std::int32_t shift;
  };
  std::vector<StandIn> standIns;
  switch (variant) {
    case KijunVariant::kOuter: standIns = {{KijunVariant::kInner, -30}, {KijunVariant::kStraight, 30}}; break;
    case KijunVariant::kInner: standIns = {{KijunVariant::kOuter, 30}, {KijunVariant::kStraight, 60}}; break;
    default: standIns = {{KijunVariant::kOuter, -30}, {KijunVariant::kStraight, -60}}; break;
  }
  for (const StandIn& standIn : standIns) {
    if (const std::int32_t v = GetDayStandardTime(date, jyoCD, kaiji, surface, going, standIn.variant, faults);
        v != 0) {
      return v + standIn.shift;
    }
  }
  return 0;
}

StandardTimeTables::StandardTimeTables() { ++remembered.scopes; }

StandardTimeTables::~StandardTimeTables() {
  if (--remembered.scopes <= 0) ResetStandardTimeTables();
}

void ResetStandardTimeTables() { remembered = RememberedTables{}; }

}  // namespace tavrin
