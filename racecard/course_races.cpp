/*
 * Builds the list of a course's past races by walking the race days backwards from the end of a
 * period. For each day the matching race records are picked out of the day's files, then each
 * record becomes an entry completed from the runner and payout records. Both results are kept in
 * one static store tied to the open race's globals, so another period over the same course can
 * reuse them. Those globals must be set before a build, since the filter and the entries read
 * them.
 */
#include "racecard/course_races.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "racecard/race_card_state.h"
#include "racecard/race_pace.h"
#include "store/day_files.h"
#include "store/race_day_search.h"
#include "store/store_files.h"

namespace tavrin {
namespace {

constexpr size_t kRALength = 1272;
constexpr size_t kSELength = 555;
constexpr size_t kHRLength = 719;
// FindPrevRaceDay looks at most this many days back.
constexpr int kDaySearchLimit = 26;

// Field at 1-based position p of n bytes; shorter when the record is.
std::string At(const std::string& record, size_t p, size_t n) {
  // Positions count from 1; p = 0 would wrap around and give an empty field.
  return p - 1 < record.size() ? record.substr(p - 1, n) : std::string();
}

std::int32_t Number(const std::string& text) {
  std::int32_t n = 0;
  for (char c : text) {
    // One non-digit, a blank included, makes the whole field 0, so callers treat 0 as no value.
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The races of the course on a day, and the damage of its files that
// touches them (or may have lost some).
struct CourseDay {
  std::vector<std::string> races;
  StoreFaults faults;
};

// What the lists of the open race's course kept: the races of each day and
// each race's entry, while the store and the open race's course stay.
struct KeptCourse {
  std::string context;
  std::unordered_map<std::string, CourseDay> days;
  std::unordered_map<std::string, CourseRace> races;  // by race record
};

KeptCourse& Kept() {
  static KeptCourse kept;
  // Holds each global that the kept days and entries are built from; another global read there has
  // to be added here, or stale entries would be shown. Today's date is absent because it only
  // shapes the period. The line breaks keep neighbouring fields from running together.
  const std::string context = JraDataDir + '\n' + std::to_string(StoreGeneration) + '\n' + RaceJyoCD + '\n' +
                              std::to_string(RaceKyori) + '\n' + RaceTrackCD + '\n' + RaceHiduke + '\n' + RaceNumStr +
                              '\n' + RaceKeibajouName + '\n' + RaceShibaDa + '\n' + OpenRaceKey;
  if (kept.context != context) {
    kept.days.clear();
    kept.races.clear();
    kept.context = context;
  }
  return kept;
}

std::string YearOf(const std::string& date) { return date.substr(0, 4); }

std::string BabaKanji(const std::string& code) {
  static const char* const kBaba[] = {"良", "稍", "重", "不"};
  const int n = Number(code);
  return n >= 1 && n <= 4 && code.size() == 1 ? kBaba[n - 1] : "";
}

// The third-corner order: the last block of corner 3, else of corner 4.
std::string ThirdCornerOrder(const std::string& ra) {
  std::string third, fourth;
  for (size_t k = 0; k < 4; ++k) {
    // Four blocks of 72 bytes: the corner number, one more byte, then 70 bytes of order. A later
    // block for the same corner overwrites an earlier one.
    const size_t at = 982 + 72 * k;
    const std::string corner = At(ra, at, 1);
    if (corner == "3") third = At(ra, at + 2, 70);
    if (corner == "4") fourth = At(ra, at + 2, 70);
  }
  return !third.empty() ? third : fourth;
}

// First 1-based position of umaban as a whole number in order; 0 when none.
size_t FindWholeNumber(const std::string& order, const std::string& umaban) {
  if (umaban.empty()) return 0;
  // Looking for "1" in "(12,1)", the hit inside 12 is refused because a digit follows, and the
  // next one gives position 5.
  for (size_t at = order.find(umaban); at != std::string::npos; at = order.find(umaban, at + 1)) {
    const bool before = at > 0 && std::isdigit(static_cast<unsigned char>(order[at - 1]));
    const size_t end = at + umaban.size();
    const bool after = end < order.size() && std::isdigit(static_cast<unsigned char>(order[end]));
    if (!before && !after) return at + 1;
  }
  return 0;
}

std::string KinryouText(const std::string& w) {
  if (w.size() < 3) return "";
  // "555" gives "55.5", while "550" gives a full-width 55; a last digit other than 5 is dropped.
  if (w[2] == '5') return w.substr(0, 2) + ".5";
  const std::string full = ToZenkaku(w.substr(0, 2));
  return full == "００" ? "" : full;
}

// The blank strings keep the widths CourseRace starts with: 4 for time, 3 for agari, 8 for
// corners.
void ClearResults(CourseRace& e) {
  e.chaku.clear();
  e.placed[0] = "00";
  e.bamei.clear();
  e.kinryou.clear();
  e.styles = {};
  e.myPace.clear();
  e.ninki.clear();
  e.time = "    ";
  e.agari = "   ";
  e.corners = "        ";
}

std::string OwnPace(const CourseRace& e, const std::string& laps) {
  // Goes through a number to lose the leading zero: "05" is searched for as "5" in the corner
  // order.
  const std::string uma = std::to_string(Number(e.placed[0]));
  const size_t p = FindWholeNumber(e.corner3, uma);
  const std::int32_t agari = Number(e.agari);
  if (p == 0 || e.pace.empty() || agari <= 0) return "";
  auto lap = [&](int i) { return i >= 1 ? Number(At(laps, static_cast<size_t>(3 * (i - 1) + 1), 3)) : 0; };
  std::int32_t front = lap(1) + lap(2) + lap(3);
  // When the distance is no multiple of 200, part of lap 4 is added, rounded half up. At 1700 m
  // with a fourth lap of 121: (121 × 100 × 10 ÷ 200 + 5) ÷ 10 = 61.
  if (e.kyori % 200 != 0) front += (lap(4) * (200 - e.kyori % 200) * 10 / 200 + 5) / 10;
  // Number of the last lap, an odd hundred counting as a lap of its own: 1700 m gives 8 + 1 = 9,
  // so back sums laps 7 to 9.
  const int n = (e.kyori / 100) / 2 + (e.kyori / 100) % 2;
  const std::int32_t back = lap(n - 2) + lap(n - 1) + lap(n);
  return GetPaceClass(front + CornerGap(e.corner3, static_cast<std::int32_t>(p)), (back + agari) / 2);
}

void ReadPayouts(CourseRace& e) {
  const RaceDayFiles day = ReadRaceDayFilesOf(e.key, kPayoutFile);
  // Leaving here keeps the payouts at 0.
  if (!day.RaceWhole(e.key)) return;
  const std::string hr(RaceRecordIn(day.Records(kPayoutFile), static_cast<int>(kHRLength), e.key));
  if (hr.empty()) return;
  e.tanPay = Number(At(hr, 105, 9));
  e.fukuPay = Number(At(hr, 144, 9));
  e.renPay = Number(At(hr, 250, 9));
  // The field at 209 is used only when the one at 250 is zero or not numeric.
  if (e.renPay == 0) e.renPay = Number(At(hr, 209, 9));
}

void ReadRunners(CourseRace& e, const std::string& laps, std::int32_t registered) {
  const RaceDayFiles day = ReadRaceDayFilesOf(e.key, kRunnerFile);
  const std::string_view se = day.Records(kRunnerFile);
  if (se.empty() || !day.RaceWhole(e.key)) {
    ClearResults(e);
    return;
  }
  std::vector<std::string> runners;
  // Stops at the registered count and ignores an incomplete record at the end of the data.
  for (size_t at = 0; at + kSELength <= se.size() && static_cast<std::int32_t>(runners.size()) < registered;
       at += kSELength)
    if (se.compare(at + 11, 16, e.key) == 0) runners.push_back(std::string(se.substr(at, kSELength)));
  // Pairs of (first, second) of each finishing position 01, 02, 03.
  std::array<const std::string*, 6> found{};
  for (const std::string& r : runners) {
    const std::int32_t chaku = Number(At(r, 335, 2));
    if (chaku < 1 || chaku > 3) continue;
    // Two slots per position: 1st takes 0 and 1, 2nd 2 and 3, 3rd 4 and 5. In a dead heat for 1st
    // the second horse goes to slot 1 and slots 2 and 3 stay "00"; a third horse on the same
    // position is dropped.
    const size_t i = static_cast<size_t>(2 * (chaku - 1));
    if (!found[i]) found[i] = &r;
    else if (!found[i + 1]) found[i + 1] = &r;
  }
  for (size_t i = 0; i < 6; ++i) e.placed[i] = found[i] ? At(*found[i], 29, 2) : "00";
  for (size_t i = 1; i < 4; ++i)
    if (found[i]) e.styles[i] = GetKyakushitsu(BlankCorners(At(*found[i], 352, 8)), e.tousuu);
  e.chaku = "01";
  if (const std::string* w = found[0]) {
    e.bamei = At(*w, 41, 36);
    e.kinryou = KinryouText(At(*w, 289, 3));
    e.time = At(*w, 339, 4);
    e.corners = BlankCorners(At(*w, 352, 8));
    e.styles[0] = GetKyakushitsu(e.corners, e.tousuu);
    e.ninki = At(*w, 364, 2);
    e.agari = At(*w, 391, 3);
    // Has to follow agari and placed[0], which OwnPace reads along with the pace and corner3 set
    // by MakeCourseRace.
    e.myPace = OwnPace(e, laps);
  }
}

// Races of the course on day d (at most 15), highest race number first,
// read checked: a race that a damaged file of the day touches (its race,
// runner or payout records) is left out, and a race file that lost races
// may have lost some of the course; either is noted in the day's faults.
CourseDay ReadCourseRacesOfDay(const std::string& d) {
  CourseDay day;
  const RaceDayFiles files = ReadRaceDayFiles(d, RaceJyoCD, kRaceFile | kRunnerFile | kPayoutFile);
  if (files.ra.fault.Failed()) day.faults.Note(files.ra.fault, d);
  const std::string_view ra = files.Records(kRaceFile);
  const std::string kyori = [] {
    std::string k = std::to_string(RaceKyori);
    // The record holds the distance as 4 characters, so 800 becomes "0800". The size test keeps
    // the unsigned subtraction from wrapping.
    return std::string(k.size() < 4 ? 4 - k.size() : 0, '0') + k;
  }();
  // Reads from the last record backwards, so the limit of 15 keeps the records nearest the file's
  // end; the order by race number is made afterwards.
  for (size_t n = ra.size() / kRALength; n > 0 && day.races.size() < 15; --n) {
    const std::string r(ra.substr((n - 1) * kRALength, kRALength));
    if (At(r, 20, 2) != RaceJyoCD || At(r, 698, 4) != kyori || At(r, 706, 2) != RaceTrackCD) continue;
    // On the open race's own day, races with a higher number are left out.
    if (d == RaceHiduke && Number(At(r, 26, 2)) > Number(RaceNumStr)) continue;
    // The open race itself shows no results; it needs none of its files.
    if (At(r, 12, 16) != OpenRaceKey && !files.RaceWhole(r)) {
      day.faults.Note(files);
      continue;
    }
    day.races.push_back(r);
  }
  std::stable_sort(day.races.begin(), day.races.end(),
                   [](const std::string& a, const std::string& b) { return At(a, 26, 2) > At(b, 26, 2); });
  return day;
}

const CourseDay& CourseRacesOfDay(KeptCourse& kept, const std::string& d) {
  auto it = kept.days.find(d);
  // The reference stays valid while other days are added, but not once the map is cleared.
  if (it == kept.days.end()) it = kept.days.emplace(d, ReadCourseRacesOfDay(d)).first;
  return it->second;
}

const CourseRace& KeptCourseRace(KeptCourse& kept, const std::string& ra) {
  // The whole record is the key, so a record whose bytes differ gets a fresh entry.
  auto it = kept.races.find(ra);
  if (it == kept.races.end()) it = kept.races.emplace(ra, MakeCourseRace(ra)).first;
  return it->second;
}

}  // namespace

void ForgetCourseRaces() {
  KeptCourse& kept = Kept();
  kept.days.clear();
  kept.races.clear();
  kept.context.clear();
}

std::string BlankCorners(const std::string& corners) {
  std::string out = corners;
  // Padding to 8 first keeps out[i + 1] in range for short or empty input. "10" stays as it is,
  // since only a leading zero is blanked.
  out.resize(8, ' ');
  for (size_t i = 0; i < 8; i += 2)
    if (out[i] == '0') {
      out[i] = ' ';
      if (out[i + 1] == '0') out[i + 1] = ' ';
    }
  return out;
}

CourseRace MakeCourseRace(const std::string& ra) {
  CourseRace e;
  // Course fields are copied from the open race, not read from ra, so ra must be a race of that
  // same course.
  e.keibajouName = RaceKeibajouName;
  e.jyoCD = RaceJyoCD;
  e.trackCD = RaceTrackCD;
  e.shibaDa = RaceShibaDa;
  e.kyori = RaceKyori;
  e.key = At(ra, 12, 16);
  e.date = RaceKey(e.key).Hiduke();
  e.raceNum = RaceKey(e.key).RaceNum();
  e.ryakushou = At(ra, 605, 6);
  e.classLabel = GetClassLabel(At(ra, 635, 3), At(ra, 615, 1), e.jyoCD);
  const std::string kind = At(ra, 3, 1);
  // Such races get only the registered count, and no runner or payout file is read for them.
  if (e.key == OpenRaceKey || (kind != "6" && kind != "7")) {
    e.tousuu = At(ra, 882, 2);
    return e;
  }
  const std::int32_t registered = Number(At(ra, 882, 2));
  // Set before ReadRunners, which passes the count on to GetKyakushitsu.
  e.tousuu = At(ra, 884, 2);
  const bool dirt = e.trackCD == "23" || e.trackCD == "24" || e.trackCD == "52";
  e.baba = BabaKanji(At(ra, dirt ? 890 : 889, 1));
  const std::string laps = At(ra, 891, 75);
  e.pace = GetRacePace(e.kyori, laps);
  // Emptied because OwnPace takes an empty pace as the sign that no pace can be worked out.
  if (e.pace == "不明") e.pace.clear();
  e.corner3 = ThirdCornerOrder(ra);
  ReadRunners(e, laps, registered);
  // Without runner records the entry goes back to the registered count.
  if (!e.HasResults()) e.tousuu = At(ra, 882, 2);
  ReadPayouts(e);
  return e;
}

CoursePeriod CoursePeriodOf(int k) {
  CoursePeriod p;
  p.end = RaceHiduke;
  if (k == 0) {
    p.start = DateMinusDays(TodayStr, 140);
  } else if (k <= 3) {
    // May name a day that does not exist, such as 29 February in a common year; start is only
    // compared as text, so this does no harm.
    p.start = std::to_string(TodayYear - k) + TodayStr.substr(4, 4);
  } else {
    const std::string y = std::to_string(TodayYear - (k - 4));
    // "0000" sorts before 1 January, so the exclusive start still lets the whole year in. With
    // TodayYear 2020, k = 6 covers 2018, from "20180000" to "20181231".
    p.start = y + "0000";
    // In the open race's own year the end stays at its race day.
    if (YearOf(RaceHiduke) != y) p.end = y + "1231";
  }
  return p;
}

CourseScan CollectCourseRaces(int k) {
  CourseScan scan;
  CourseRaces.clear();
  const CoursePeriod period = CoursePeriodOf(k);
  const int raceYear = Number(YearOf(RaceHiduke));
  // One day past the end, because the search returns a race day before the one it is given and the
  // end itself belongs to the period.
  std::string day = DatePlusDays(period.end, 1);
  KeptCourse& kept = Kept();
  while (static_cast<int>(CourseRaces.size()) < kCourseRaceMax) {
    WaitPump();
    const std::string d = FindPrevRaceDay(day, "", "", scan.faults);
    if (d.empty()) {
      // An empty answer may only mean that the search limit was hit. From 20230331 it reaches
      // 20230305: with a start of 20230101 the list is cut short, with 20230310 the period was
      // covered.
      const std::string reached = DateMinusDays(day, kDaySearchLimit);
      scan.cutShort = !reached.empty() && reached > period.start;
      break;
    }
    if (d <= period.start) break;
    // The walk goes backwards, so these breaks end the list at the first race day of the named
    // year instead of skipping that year. Other periods are not cut this way.
    if (k >= 1 && k <= 3) {
      if (RaceKeibajouName == "東京" && raceYear >= 2003 && YearOf(d) == "2002") break;
      if (RaceKeibajouName == "中京" && raceYear >= 2012 && YearOf(d) == "2011") break;
    }
    // Set before the course's races are looked up, so a race day without any of them still counts
    // in newest and oldest.
    if (scan.newest.empty()) scan.newest = d;
    scan.oldest = d;
    const CourseDay& races = CourseRacesOfDay(kept, d);
    scan.faults.Add(races.faults);
    for (const std::string& r : races.races) {
      const std::string kind = At(r, 3, 1);
      if (kind == "9" || kind == "0") continue;
      WaitPump();
      CourseRaces.push_back(KeptCourseRace(kept, r));
      // Leaves only the day's loop; the size test of the outer loop then ends the walk.
      if (static_cast<int>(CourseRaces.size()) >= kCourseRaceMax) break;
    }
    day = d;
  }
  return scan;
}

}  // namespace tavrin
