#include "racecard/race_day_loading.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "racecard/expected_runners.h"
#include "racecard/nominee_ranking.h"
#include "racecard/race_day_lines.h"
#include "racecard/race_day_state.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_bytes.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// The feature race of a regular day is the first to start at 15:15 or later.
constexpr std::int32_t kFeaturePostTime = 1515;
// Race 12 of a special-registration week is never its feature race.
constexpr std::int32_t kLastRaceNum = 12;

// The whole records of bytes whose data kind is not "0" and whose
// racecourse is central, appended to kept. Sets sawDeleted when a record of
// data kind "0" was met.
void KeepRecords(const std::string& bytes, int length, std::string& kept, bool& sawDeleted) {
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
    WaitPump();
    const std::string_view rec = std::string_view(bytes).substr(at, length);
    if (DataKind(rec) == '0') {
      sawDeleted = true;
      continue;
    }
    if (IsCentralJyo(FieldText(rec, RA::JyoCD))) kept.append(rec);
  }
}

// Every line of the year's race-day list cut to its date, so that the
// race-day picker builds each line again. False after a file error (shown).
bool CutRaceDayList(const std::string& year) {
  const std::string path = RAListFilePath(year);
  if (!sys::FileExists(path)) return true;
  sys::IoResult<std::vector<std::string>> lines = sys::ReadLines(path);
  if (!lines) {
    ShowFileError(path, lines.Error(), FileOperation::kRead);
    return false;
  }
  for (std::string& line : *lines) line = line.substr(0, std::min<std::size_t>(line.size(), 8));
  const sys::IoStatus written = sys::WriteLines(path, *lines);
  if (!written) ShowFileError(path, written.Error(), FileOperation::kWrite);
  return written.ok();
}

std::string_view Rec(const std::string& text, std::int32_t offset, int length) {
  return std::string_view(text).substr(static_cast<std::size_t>(offset), length);
}

// The runner slots of a race (index 1..18) from DaySEText; the records of
// se are in file order. False when not all registered runners were found.
bool FillRunnerSlots(std::string_view ra, const std::vector<std::int32_t>& se, std::array<std::int32_t, kMaxRunners + 1>& slots) {
  const std::int32_t registered = std::clamp(FieldInt(ra, RA::TorokuTosu), 0, kMaxRunners);
  const std::string_view jyo = FieldText(ra, RA::JyoCD);
  const std::string_view num = FieldText(ra, RA::RaceNum);
  auto ofRace = [&](std::int32_t offset) {
    const std::string_view rec = Rec(DaySEText, offset, SE::kLength);
    return FieldText(rec, SE::JyoCD) == jyo && FieldText(rec, SE::RaceNum) == num;
  };
  auto umaban = [](std::int32_t offset) { return FieldText(Rec(DaySEText, offset, SE::kLength), SE::Umaban); };
  std::int32_t found = 0;
  if (DataKind(ra) != '1') {
    for (std::int32_t h = 1; h <= registered; ++h) {
      const auto it = std::find_if(se.begin(), se.end(),
                                   [&](std::int32_t offset) { return ofRace(offset) && FieldInt(umaban(offset), {1, 2, FieldKind::kDigits}) == h; });
      if (it == se.end()) continue;
      slots[h] = *it;
      ++found;
    }
    return registered > 0 && found == registered;
  }
  // Entries announced: the numbers may not be drawn yet.
  for (std::int32_t offset : se)
    if (found < registered && ofRace(offset)) slots[++found] = offset;
  if (registered == 0 || found < registered) return false;
  const std::string_view first = umaban(slots[1]);
  if (first == "00" || first == "  ") {
    std::stable_sort(slots.begin() + 1, slots.begin() + 1 + registered, [](std::int32_t a, std::int32_t b) {
      return KanaSortKey(FieldText(Rec(DaySEText, a, SE::kLength), SE::Bamei)) <
             KanaSortKey(FieldText(Rec(DaySEText, b, SE::kLength), SE::Bamei));
    });
    return true;
  }
  std::array<std::int32_t, kMaxRunners + 1> numbered;
  numbered.fill(-1);
  for (std::int32_t i = 1; i <= registered; ++i) {
    const std::int32_t h = FieldInt(umaban(slots[i]), {1, 2, FieldKind::kDigits});
    if (h < 1 || h > registered || numbered[h] >= 0) return false;
    numbered[h] = slots[i];
  }
  slots = numbered;
  return true;
}

// The default race of a regular day's venue: the first race at 15:15 or
// later, else the second-to-last.
std::int32_t DefaultDayRace(int v) {
  const std::int32_t count = KaisaiRaceCount[v];
  auto post = [v](std::int32_t r) { return FieldInt(Rec(DayRAText, RAOffsetTbl[v][r], RA::kLength), RA::HassoTime); };
  std::int32_t race = count - 1;
  if (count >= 2 && post(1) != 0) {
    while (race > 0 && post(race) >= kFeaturePostTime) --race;
    if (race == 0) return count - 1;
    while (race <= count && post(race) < kFeaturePostTime) ++race;
    if (race > count) race = count - 1;
  }
  return race;
}

// The default race of a special-registration venue: the best graded race up
// to a second G1 on another day, else the race of the highest age condition.
std::int32_t DefaultWeekRace(int v) {
  const std::int32_t count = KaisaiRaceCount[v];
  auto rec = [v](std::int32_t r) { return Rec(DayRAText, RAOffsetTbl[v][r], TK::kLength); };
  std::int32_t race = count;
  if (FieldInt(rec(count), TK::RaceNum) == kLastRaceNum) --race;
  std::string best;
  std::string firstG1Day;
  for (std::int32_t r = 1; r <= count; ++r) {
    const std::string grade(FieldText(rec(r), TK::GradeCD));
    if (grade.size() != 1 || grade < "A" || grade > "F" || grade == "E") continue;
    if (grade == "A") {
      const std::string day(FieldText(rec(r), TK::MonthDay));
      if (firstG1Day.empty())
        firstG1Day = day;
      else if (day != firstG1Day)
        break;
    }
    if (best.empty() || grade <= best) {
      best = grade;
      race = r;
    }
  }
  if (best.empty()) {
    auto condition = [&](std::int32_t r) {
      const std::string_view code = FieldText(rec(r), TK::JyokenCD.At(5));
      return code == "701" || code == "702" || code == "703" ? 0 : FieldInt(rec(r), TK::JyokenCD.At(5));
    };
    std::int32_t bestCode = race >= 1 ? condition(race) : 0;
    for (std::int32_t r = 1; r <= count; ++r) {
      if (FieldInt(rec(r), TK::RaceNum) == kLastRaceNum) continue;
      if (condition(r) > bestCode || (condition(r) == bestCode && r > race)) {
        bestCode = condition(r);
        race = r;
      }
    }
  }
  return race;
}

// The score of a venue's default race for choosing the venue to show.
std::int64_t VenueScore(int v, bool special) {
  const std::string_view rec = Rec(DayRAText, RAOffsetTbl[v][KaisaiDefRace[v]], special ? TK::kLength : RA::kLength);
  static constexpr std::pair<char, std::int64_t> kGrades[] = {
      {'A', 990000000}, {'F', 980000000}, {'B', 970000000}, {'G', 960000000},
      {'C', 950000000}, {'H', 940000000}, {'D', 930000000}, {'E', 920000000}};
  const std::string_view grade = FieldText(rec, special ? TK::GradeCD : RA::GradeCD);
  std::int64_t score = 0;
  for (const auto& [code, points] : kGrades)
    if (grade.size() == 1 && grade[0] == code) score = points;
  score += 10000LL * FieldInt(rec, special ? TK::JyokenCD.At(5) : RA::JyokenCD.At(5));
  return score - FieldInt(rec, RA::MonthDay) + 9999;
}

// Races of a racecourse that found no place in the day tables.
struct CutRaces {
  std::string jyoCD;
  std::int32_t races = 0;
};

// The message that names the races left out of the day tables, a line a
// racecourse (at most kCutLines, the rest summed up in the last).
std::vector<std::string> CutRacesMessage(const std::vector<CutRaces>& cut) {
  constexpr std::size_t kCutLines = 7;
  auto count = [](std::int32_t n) { return ToZenkaku(std::to_string(n)); };
  std::vector<std::string> lines = {
      "読み込めるのは" + count(kMaxVenues) + "場、１場につき" + count(kMaxVenueRaces) + "レース",
      "までのため、次のレースは出馬表に入りませんでした。"};
  for (std::size_t i = 0; i < cut.size(); ++i) {
    if (i + 1 == kCutLines && cut.size() > kCutLines) {
      std::int32_t rest = 0;
      for (std::size_t j = i; j < cut.size(); ++j) rest += cut[j].races;
      lines.push_back("　ほか" + count(static_cast<std::int32_t>(cut.size() - i)) + "場　" + count(rest) + "レース");
      break;
    }
    lines.push_back("　" + GetKeibajouName(cut[i].jyoCD) + "　" + count(cut[i].races) + "レース");
  }
  return lines;
}

// The kept records of the day, each length bytes.
std::vector<std::string_view> KeptRecords(int length) {
  std::vector<std::string_view> kept;
  for (std::size_t at = 0; at + length <= DayRAText.size(); at += length)
    kept.push_back(std::string_view(DayRAText).substr(at, length));
  return kept;
}

int DayRecordLength() { return CardKind == kCardExpected ? TK::kLength : RA::kLength; }

// A venue of the kept records and the races it counts.
struct VenueCount {
  std::string jyoCD;
  std::uint8_t races = 0;
};

// The venues of the kept records in the order of the records, at most
// kMaxVenues with at most kMaxVenueRaces races each, then put in racecourse
// order; the races that found no place go to cut.
std::vector<VenueCount> CountDayVenues(const std::vector<std::string_view>& kept, std::vector<CutRaces>& cut) {
  std::vector<VenueCount> venues;
  for (std::string_view rec : kept) {
    const std::string jyo(FieldText(rec, RA::JyoCD));
    auto v = std::find_if(venues.begin(), venues.end(), [&](const VenueCount& c) { return c.jyoCD == jyo; });
    if (v == venues.end() && venues.size() < kMaxVenues) v = venues.insert(venues.end(), VenueCount{jyo, 0});
    if (v != venues.end() && v->races < kMaxVenueRaces) {
      ++v->races;
      continue;
    }
    auto it = std::find_if(cut.begin(), cut.end(), [&](const CutRaces& c) { return c.jyoCD == jyo; });
    if (it == cut.end()) it = cut.insert(cut.end(), CutRaces{jyo, 0});
    ++it->races;
  }
  std::stable_sort(venues.begin(), venues.end(),
                   [](const VenueCount& a, const VenueCount& b) { return JouOrder(a.jyoCD) < JouOrder(b.jyoCD); });
  return venues;
}

// The venues of the kept records into the day tables (CountDayVenues); the
// races that found no place are returned.
std::vector<CutRaces> CountVenues(const std::vector<std::string_view>& kept) {
  KaisaiCount = 0;
  for (int v = 1; v <= kMaxVenues; ++v) {
    KaisaiRaceCount[v] = 0;
    KaisaiJyoCD[v].clear();
    HassouHourTbl[v] = HassouMinTbl[v] = MaeHassouHourTbl[v] = MaeHassouMinTbl[v] = {};
    KaisaiBaba[v] = 1;
  }
  std::vector<CutRaces> cut;
  for (const VenueCount& venue : CountDayVenues(kept, cut)) {
    ++KaisaiCount;
    KaisaiJyoCD[KaisaiCount] = venue.jyoCD;
    KaisaiRaceCount[KaisaiCount] = venue.races;
  }
  return cut;
}

// True when the race record rec of a regular day gets a slot of the day
// tables: PlaceRaceOffsets takes race numbers 1 to kMaxVenueRaces.
bool TakesSlot(std::string_view rec) {
  const std::int32_t num = FieldInt(rec, RA::RaceNum);
  return num >= 1 && num <= kMaxVenueRaces;
}

// The race offsets of each venue: a regular day's races in race-number
// order, a week's in file order. A race whose number is not
// 1..kMaxVenueRaces takes no slot.
void PlaceRaceOffsets(const std::vector<std::string_view>& kept, bool special, int length) {
  RAOffsetTbl = {};
  for (int v = 1; v <= KaisaiCount; ++v) {
    std::uint8_t slot = 0;
    if (special) {
      for (std::size_t i = 0; i < kept.size() && slot < KaisaiRaceCount[v]; ++i)
        if (FieldText(kept[i], TK::JyoCD) == KaisaiJyoCD[v]) RAOffsetTbl[v][++slot] = static_cast<std::int32_t>(i) * length;
    } else {
      for (std::int32_t num = 1; num <= kMaxVenueRaces && slot < KaisaiRaceCount[v]; ++num) {
        const auto it = std::find_if(kept.begin(), kept.end(), [&](std::string_view rec) {
          return FieldText(rec, RA::JyoCD) == KaisaiJyoCD[v] && FieldInt(rec, RA::RaceNum) == num;
        });
        if (it != kept.end()) RAOffsetTbl[v][++slot] = static_cast<std::int32_t>(it - kept.begin()) * length;
      }
    }
    KaisaiRaceCount[v] = slot;
  }
}

// Drops the venues left without a race.
void DropEmptyVenues() {
  int venues = 0;
  for (int v = 1; v <= KaisaiCount; ++v) {
    if (KaisaiRaceCount[v] == 0) continue;
    ++venues;
    if (venues == v) continue;
    KaisaiJyoCD[venues] = std::move(KaisaiJyoCD[v]);
    KaisaiRaceCount[venues] = KaisaiRaceCount[v];
    RAOffsetTbl[venues] = RAOffsetTbl[v];
    KaisaiJyoCD[v].clear();
    KaisaiRaceCount[v] = 0;
  }
  KaisaiCount = static_cast<std::uint8_t>(venues);
}

// The post times of every race, and the post times before a change (the
// current one where the record holds none).
void FillPostTimes() {
  for (int v = 1; v <= KaisaiCount; ++v)
    for (int r = 1; r <= KaisaiRaceCount[v]; ++r) {
      const std::string_view ra = Rec(DayRAText, RAOffsetTbl[v][r], RA::kLength);
      const std::int32_t post = FieldInt(ra, RA::HassoTime);
      const std::int32_t before = FieldInt(ra, RA::HassoTimeBefore);
      HassouHourTbl[v][r] = post / 100;
      HassouMinTbl[v][r] = post % 100;
      MaeHassouHourTbl[v][r] = before / 100 != 0 ? before / 100 : post / 100;
      MaeHassouMinTbl[v][r] = before % 100 != 0 ? before % 100 : post % 100;
    }
}

}  // namespace

std::vector<std::string> NoCardMessage(DayLoadStep step) {
  if (step == DayLoadStep::kRunnersMissing)
    return {"選択なさった日の出馬表は、競走馬データが不足して", "いますので、開くことができませんでした。"};
  return {"選択なさった日の出馬表は、データが削除", "されたため、開くことができませんでした。"};
}

DayLoadStep ReadDayRaces(StoreFaults& faults) {
  const bool special = CardKind == kCardExpected;
  const int length = DayRecordLength();
  std::optional<std::string> bytes;
  if (special) {
    // The special registrations through the store's reader: a file changed
    // since it was written, or one that cannot be read, ends the load, told.
    StoreFaults met;
    const std::shared_ptr<const std::string> held = StoreBytesAt(TKFilePath(JraDataDir), met);
    faults.Add(met);
    if (met.Any()) return DayLoadStep::kStopped;
    bytes = held ? *held : std::string();
  } else {
    // A race file that lost races keeps the races it holds; one that cannot
    // be taken at all ends the load, told.
    const RaceDayFiles day = ReadRaceDayFiles(CardHiduke, "01", kRaceFile);
    faults.Note(day);
    if (day.ra.whole) return DayLoadStep::kStopped;
    bytes = std::string(day.Records(kRaceFile));
  }
  DayRAText.clear();
  TKSouteiText.clear();
  bool sawDeleted = false;
  KeepRecords(*bytes, length, DayRAText, sawDeleted);
  if (sawDeleted && !CutRaceDayList(CardHiduke.substr(0, 4))) return DayLoadStep::kStopped;
  const std::vector<std::string_view> kept = KeptRecords(length);
  if (kept.empty()) return DayLoadStep::kDataDeleted;
  if (special && !LoadExpectedRunners(kept, TKSouteiText, faults)) return DayLoadStep::kStopped;
  return DayLoadStep::kDone;
}

DayLoadStep PlaceDayRaces() {
  const int length = DayRecordLength();
  const std::vector<std::string_view> kept = KeptRecords(length);
  const std::vector<CutRaces> cut = CountVenues(kept);
  PlaceRaceOffsets(kept, CardKind == kCardExpected, length);
  DropEmptyVenues();
  if (KaisaiCount == 0) return DayLoadStep::kDataDeleted;
  if (!cut.empty()) ShowMessage(CutRacesMessage(cut));
  return DayLoadStep::kDone;
}

DayLoadStep ReadDayRunners(StoreFaults& faults) {
  FillPostTimes();
  DaySEText.clear();
  for (auto& venue : SEOffsetTbl)
    for (auto& race : venue) race.fill(-1);
  // A runner file that lost runners of a race is told, and that race shows
  // none; one that cannot be taken at all ends the load, told.
  const RaceDayFiles day = ReadRaceDayFiles(CardHiduke, "01", kRunnerFile);
  faults.Note(day);
  if (day.se.whole) return DayLoadStep::kStopped;
  bool ignored = false;
  KeepRecords(std::string(day.Records(kRunnerFile)), SE::kLength, DaySEText, ignored);
  std::vector<std::int32_t> se;
  for (std::size_t at = 0; at + SE::kLength <= DaySEText.size(); at += SE::kLength)
    se.push_back(static_cast<std::int32_t>(at));
  bool anyComplete = false;
  for (int v = 1; v <= KaisaiCount; ++v)
    for (int r = 1; r <= KaisaiRaceCount[v]; ++r) {
      std::array<std::int32_t, kMaxRunners + 1> slots;
      slots.fill(-1);
      const std::string_view race = Rec(DayRAText, RAOffsetTbl[v][r], RA::kLength);
      if (day.RaceWhole(race) && FillRunnerSlots(race, se, slots)) {
        SEOffsetTbl[v][r] = slots;
        anyComplete = true;
      }
    }
  return anyComplete ? DayLoadStep::kDone : DayLoadStep::kRunnersMissing;
}

void LabelDayRaces() {
  const bool special = CardKind == kCardExpected;
  const int length = DayRecordLength();
  WaitPump();
  CardUMText.clear();
  CardUMLen = 0;
  UMFetchedTbl = {};

  for (int v = 1; v <= KaisaiCount; ++v)
    for (int r = 1; r <= KaisaiRaceCount[v]; ++r) {
      const std::string_view rec = Rec(DayRAText, RAOffsetTbl[v][r], length);
      const std::string num(FieldText(rec, RA::RaceNum));
      const std::string number = FieldInt(rec, RA::RaceNum) < 10 ? ToZenkaku(num.substr(1)) : num;
      const std::string_view shortName = FieldText(rec, RA::Ryakusyo3);
      RaceLabelTbl[v][r] = shortName == "　　　" ? number + "Ｒ 　　" : number + "R" + std::string(shortName);
    }

  for (int v = 1; v <= KaisaiCount; ++v)
    KaisaiDefRace[v] = static_cast<std::uint8_t>(std::max(1, special ? DefaultWeekRace(v) : DefaultDayRace(v)));
}

void ChooseDayRace() {
  const bool special = CardKind == kCardExpected;
  if (SelKeibajou == 0) {
    std::int64_t best = 0;
    for (int v = 1; v <= KaisaiCount; ++v) {
      const std::int64_t score = VenueScore(v, special);
      if (SelKeibajou == 0 || score > best) {
        best = score;
        SelKeibajou = v;
      }
    }
  }
  SelKeibajou = std::clamp<std::int32_t>(SelKeibajou, 1, KaisaiCount);
  if (SelRace == 0) {
    SelRace = KaisaiDefRace[SelKeibajou];
  } else if (!special) {
    const std::int32_t firstNum = FieldInt(Rec(DayRAText, RAOffsetTbl[SelKeibajou][1], RA::kLength), RA::RaceNum);
    SelRace -= firstNum - 1;
  }
  SelRace = std::clamp<std::int32_t>(SelRace, 1, KaisaiRaceCount[SelKeibajou]);
}

std::optional<std::int32_t> DayVenueOfRace(std::string_view dayRecords, std::string_view jyoCD) {
  std::vector<std::string_view> kept;
  for (std::size_t at = 0; at + RA::kLength <= dayRecords.size(); at += RA::kLength) {
    const std::string_view rec = dayRecords.substr(at, RA::kLength);
    if (DataKind(rec) != '0' && IsCentralJyo(FieldText(rec, RA::JyoCD))) kept.push_back(rec);
  }
  std::vector<CutRaces> cut;
  std::vector<VenueCount> venues = CountDayVenues(kept, cut);
  // A venue without a race that takes a slot is dropped, as the load drops it.
  std::erase_if(venues, [&](const VenueCount& venue) {
    return std::none_of(kept.begin(), kept.end(), [&](std::string_view rec) {
      return FieldText(rec, RA::JyoCD) == venue.jyoCD && TakesSlot(rec);
    });
  });
  const auto it = std::find_if(venues.begin(), venues.end(), [&](const VenueCount& v) { return v.jyoCD == jyoCD; });
  if (it == venues.end()) return std::nullopt;
  return static_cast<std::int32_t>(it - venues.begin()) + 1;
}

}  // namespace tavrin
