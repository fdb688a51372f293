#include "analysis/bunseki_engine.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/bunseki_yosou.h"
#include "core/dates.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "store/race_day_search.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

constexpr std::array<const char*, 5> kStyles = {"逃", "先", "好", "差", "追"};

constexpr std::size_t kBIndexEntry = 18;
// The days FindPrevRaceDay looks back at most.
constexpr int kRaceDaySearchDays = 26;

bool Holds(std::string_view set, std::string_view what) { return SjisHolds(set, what); }

// Whether code stands among the ancestors that kettou names (父馬, 母馬,
// 父父, 母父, 父３代, 母３代, 全３代), in the 14 of pedigree (父, 母, 父父,
// 父母, 母父, 母母, 父父父 .. 母母母).
bool BloodlineHolds(const std::vector<std::string>& pedigree, std::int32_t kettou, const std::string& code) {
  // Per ancestor, the items that take it in.
  static const std::array<std::vector<std::int32_t>, 14> kTakenBy = {{
      {0, 4, 6}, {1, 5, 6}, {2, 4, 6}, {4, 6}, {3, 5, 6}, {5, 6},
      {4, 6}, {4, 6}, {4, 6}, {4, 6}, {5, 6}, {5, 6}, {5, 6}, {5, 6}}};
  for (std::size_t k = 0; k < pedigree.size() && k < kTakenBy.size(); ++k) {
    const auto& by = kTakenBy[k];
    if (pedigree[k] == code && std::find(by.begin(), by.end(), kettou) != by.end()) return true;
  }
  return false;
}

// lo <= v <= hi, each side open when its bound is 0.
bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) { return (lo == 0 || v >= lo) && (hi == 0 || v <= hi); }

// The race's sex and age condition and class against c.
bool ClassPasses(const BRaceClassCondition& c, const BRace& r) {
  switch (c.ageClass) {
    case 2: if (r.raceType != 11 && r.raceType != 21) return false; break;
    case 3: if (r.raceType != 12 && r.raceType != 22) return false; break;
    case 4: if (!InRange(r.raceType, 13, 19) && !InRange(r.raceType, 23, 24)) return false; break;
    default: break;
  }
  if (c.sex == 2 && !InRange(r.symbol, 20, 24)) return false;
  if (c.sex == 3 && r.symbol >= 20 && r.symbol <= 24) return false;
  const std::int32_t k = c.classCode;
  if (k >= 1 && k <= 100) return r.condition <= k && r.condition >= k - 3;
  if (k >= 701 && k <= 703) return r.condition == k;
  switch (k) {
    case 997: return r.condition == 999 && r.grade == 'E';
    case 998: return r.grade == 'L';
    case 999: return r.condition == 999;
    case 1000: return r.grade == 'C';
    case 2000: return r.grade == 'B';
    case 3000: return r.grade == 'A';
    case 4000: return r.grade == 'A' || r.grade == 'B' || r.grade == 'C';
    default: return true;
  }
}

// The list line of a matched race: "2002/01/05 東京10Ｒ(３/18頭)", made
// in one text; course is the racecourse's name.
std::string ListLine(const BRace& r, std::string_view course, std::int32_t matched) {
  const RaceKey k(r.key);
  std::string line;
  line.reserve(48);
  line.append(k.Year()).append("/").append(k.Month()).append("/").append(k.Day()).append(" ");
  line.append(course).append(ZenkakuBelow10(ValInt(k.RaceNum()))).append("Ｒ(");
  line.append(ZenkakuBelow10(matched)).append("/").append(ZenkakuBelow10(r.registered)).append("頭)");
  return line;
}

// Whether the damage of a day's files may touch a race of the racecourse
// jyoCD ("00" any): a file damaged as a whole, or one of the races told.
bool DamageTouches(const RaceDayFiles& files, const std::string& jyoCD) {
  for (const DayFileKind kind : {kRaceFile, kRunnerFile, kPayoutFile}) {
    const CheckedDayFile& file = files.File(kind);
    if (!(files.kinds & kind) || !file.fault.Failed()) continue;
    if (jyoCD == "00" || file.whole) return true;
    for (const std::string& race : file.races)
      if (race.compare(8, 2, jyoCD) == 0) return true;
  }
  return false;
}

// A runner's previous run, as far as it was found.
struct PrevRun {
  bool damaged = false;  // its horse's index or its race is damaged: the runner is left out
  bool found = false;  // the previous race's record (not cancelled)
  std::string day;
  const BRace* race = nullptr;
  std::string course = "？", going = "？";
  std::int32_t distance = 0;
  // From its runner record.
  std::int32_t futan = 0, abnormal = 0, finish = 0, ninki = 0, corner3 = 0, corner4 = 0;
  std::string jockey;
  std::string style = "？";
};

// The stored prediction of the race being tested, read at its first need.
struct RacePrediction {
  bool read = false;
  BYosou yosou;
  bool predicted = false;  // read again after the day was predicted
};

class Scan {
 public:
  Scan(const BunsekiQuery& q, std::int32_t setting, const BunsekiHooks& hooks, std::int32_t limit,
       BunsekiResult& out)
      : q_(q),
        setting_(setting),
        hooks_(hooks),
        limit_(limit),
        out_(out),
        needsPrev_(q.NeedsPreviousRun()),
        nalMarked_(q.nalMark != "全"),
        ninMarked_(q.ninMark != "全") {}

  void Run();

 private:
  // Pumps messages; true when the user asked to stop.
  bool PumpCancelled() {
    if (hooks_.pump) {
      hooks_.pump();
    } else {
      WaitPump();
    }
    return WaitCancel;
  }
  void Fail(const BStoreFailure& failure) {
    out_.outcome = BunsekiOutcome::kFailed;
    out_.failure = failure;
  }

  // A day's races; false when the scan ends with it.
  bool ScanDay(const std::string& day, bool& passed);
  void NotePassedOver(const std::string& day, const std::string& end);
  bool RaceFieldsPass(const BRace& r) const;
  bool ConfidencePasses(const BRace& r, const std::string& day);
  const BYosou& Prediction(const BRace& r, const std::string& day, bool mayPredict);
  // False when the run ends (failure or limit).
  bool RunRace(const BDay& d, const BRace& r, const std::string& day);
  std::optional<bool> RunnerPasses(const BRunner& u, const BRace& r, const std::string& day);
  // The tests that take the runner's previous run p (noPrevRun_ when the
  // query needs none), and those after them.
  std::optional<bool> RunnerPassesAfter(const BRunner& u, const PrevRun& p, const std::string& day);
  bool PrevRunPasses(const PrevRun& p) const;
  PrevRun FindPrevRun(const BRunner& u, const BRace& r);
  void Record(const BRunner& u, const BRace& r, const BRaceGroup& g);

  const BunsekiQuery& q_;
  std::int32_t setting_;
  const BunsekiHooks& hooks_;
  std::int32_t limit_;
  BunsekiResult& out_;
  const bool needsPrev_;
  const bool nalMarked_, ninMarked_;  // the runner's marks are a condition
  const PrevRun noPrevRun_;  // a runner's when the query needs none
  bool stop_ = false;
  std::string meeting_;
  std::string lastPredicted_;
  RacePrediction prediction_;
  std::string courseCode_, courseName_;  // of the race listed last
  // The race being recorded.
  std::array<std::uint8_t, kBUmaFlags> flags_{};
  std::array<bool, 6> best_{};
  std::int32_t raceMatched_ = 0;
};

void Scan::Run() {
  std::string end = q_.endDate;
  BunsekiTotals& t = out_.totals;
  while (!end.empty()) {
    const std::string day = FindPrevRaceDay(end, "", "", out_.faults);
    NotePassedOver(day, end);
    if (day.empty()) break;
    bool passed = false;
    const bool goesOn = ScanDay(day, passed);
    if (out_.outcome == BunsekiOutcome::kFailed || out_.outcome == BunsekiOutcome::kLimit) return;
    if (stop_) break;
    if (passed) {
      if (t.newestDay.empty()) t.newestDay = day;
      t.oldestDay = day;
      ++t.days;
    }
    if (hooks_.progress) hooks_.progress({day, t.days, t.matchedRaces});
    if (!goesOn || t.days == q_.dayLimit) break;
    end = day;
  }
  if (stop_) out_.outcome = BunsekiOutcome::kCancelled;
}

bool Scan::ScanDay(const std::string& day, bool& passed) {
  const BDay& d = BunsekiDay(day, false);
  // The day's damage is told once the scan takes the day (a race of it
  // within the window, or all of it), where it may touch a race asked for.
  const bool damaged = DamageTouches(d.files, q_.jyoCD);
  bool taken = false;
  const auto take = [&] {
    if (damaged && !taken) out_.faults.Note(d.files);
    taken = true;
  };
  // A day without its runner or payout file is passed over.
  if (!d.hasRunners || !d.hasPayouts) {
    take();
    return true;
  }
  for (auto it = d.races.rbegin(); it != d.races.rend(); ++it) {
    if (PumpCancelled()) {
      stop_ = true;
      return false;
    }
    const BRace& r = *it;
    if (r.kind != '6' && r.kind != '7') continue;
    if (q_.jyoCD != "00" && RaceKey(r.key).JyoCD() != q_.jyoCD) continue;
    if (meeting_.empty()) meeting_ = r.meeting;
    if (q_.dayLimit == kBUntilMeetingChanges && r.meeting != meeting_) return false;
    if (q_.dayLimit == kBUntilStartDate && day < q_.startDate) return false;
    take();
    // A race that a damaged file touches is no sound race: not counted.
    if (damaged && !d.files.RaceWhole(r.key)) continue;
    if (r.month == kBBadNumber || r.distance == kBBadNumber || r.registered == kBBadNumber) {
      Fail({d.files.ra.path, 0});
      return false;
    }
    if (!RaceFieldsPass(r)) continue;
    // A race's prediction is read at its first need: the one before is dropped.
    if (prediction_.read) prediction_ = RacePrediction{};
    if (q_.confidence != 6 && !ConfidencePasses(r, day)) continue;
    passed = true;
    if (!RunRace(d, r, day)) return false;
  }
  take();
  return true;
}

// The days the race-day search passed over, before end and after day (or
// as far back as it looked when it found none), within the date window. A
// race file that holds no race it takes is no race day to the search; one
// emptied beside its runner file is a day of damaged files, told as a race
// day's damage is (its races counted nowhere).
void Scan::NotePassedOver(const std::string& day, const std::string& end) {
  std::string date = end;
  for (int i = 0; i < kRaceDaySearchDays; ++i) {
    date = DateMinusDays(date, 1);
    if (date.empty() || date <= day) return;
    if (q_.dayLimit == kBUntilStartDate && date < q_.startDate) return;
    if (!BunsekiDayHasFiles(date)) continue;
    const BDay& d = BunsekiDay(date, false);
    if (DamageTouches(d.files, q_.jyoCD)) out_.faults.Note(d.files);
  }
}

bool Scan::RaceFieldsPass(const BRace& r) const {
  std::int32_t month = r.month;
  if (q_.monthTo == 14 && month >= 1 && month <= 11) month += 12;
  if (!Holds(q_.courseSet, TrackSurfaceText(r.surface))) return false;
  if (!InRange(r.distance, q_.kyoriFrom, q_.kyoriTo)) return false;
  if (!q_.turn.empty()) {
    static constexpr std::array<std::string_view, 6> kInner = {"11", "17", "14", "15", "20", "21"};
    const bool inner = std::find(kInner.begin(), kInner.end(), r.track) != kInner.end();
    if (q_.turn != (inner ? "内" : "外")) return false;
  }
  if (!Holds(q_.goingSet, r.going)) return false;
  if (!ClassPasses(q_.raceClass, r)) return false;
  if (!Holds(q_.paceSet, r.pace) && !(q_.paceSet == "ＳＭＨ" && r.pace == "明")) return false;
  if (!InRange(r.starters, q_.fieldFrom, q_.fieldTo)) return false;
  if (!InRange(month, q_.monthFrom, q_.monthTo)) return false;
  if (!q_.raceName.empty() && !Holds(r.name, q_.raceName) && !Holds(r.shortName, q_.raceName)) return false;
  return true;
}

const BYosou& Scan::Prediction(const BRace& r, const std::string& day, bool mayPredict) {
  RacePrediction& p = prediction_;
  if (!p.read) {
    p.yosou = ReadBunsekiYosou(std::string(r.key), setting_);
    p.read = true;
  }
  const bool usable = p.yosou.current && (!nalMarked_ || p.yosou.programMarks);
  if (!usable && !p.predicted && mayPredict && !WaitCancel && day != lastPredicted_ && hooks_.predictDay) {
    hooks_.predictDay(day);
    out_.predictedDays = true;
    lastPredicted_ = day;
    if (!WaitCancel) {
      p.yosou = ReadBunsekiYosou(std::string(r.key), setting_);
      // Made just now under the run's setting: read as it stands.
      p.predicted = p.yosou.present;
    }
  }
  return p.yosou;
}

bool Scan::ConfidencePasses(const BRace& r, const std::string& day) {
  const BYosou& y = Prediction(r, day, true);
  if (!y.current && !prediction_.predicted) return false;
  const std::string c = y.confidence.size() == 4 ? y.confidence.substr(1, 2) : std::string();
  switch (q_.confidence) {
    case 0: return c != "見";
    case 1: return c == "Ａ" || c == "Ｂ";
    case 2: return c == "Ａ";
    case 3: return c == "Ｂ";
    case 4: return c == "穴";
    case 5: return c == "見";
    default: return true;
  }
}

bool Scan::RunRace(const BDay& d, const BRace& r, const std::string& day) {
  flags_.fill(0);
  best_.fill(false);
  raceMatched_ = 0;
  if (r.runnerGroup >= 0) {
    const BRaceGroup& g = d.groups[static_cast<std::size_t>(r.runnerGroup)];
    for (const std::uint32_t at : d.RunnersOf(g)) {
      const BRunner& u = d.runners[at];
      ++out_.rows;
      const std::optional<bool> passes = RunnerPasses(u, r, day);
      if (!passes) return false;
      if (*passes) Record(u, r, g);
    }
  }
  if (raceMatched_ == 0) return true;
  BunsekiTotals& t = out_.totals;
  const auto place = std::find(best_.begin(), best_.end(), true);
  ++t.races[static_cast<std::size_t>(place - best_.begin())];
  t.starters += r.starters;
  if (t.matchedRaces + 1 > limit_) {
    out_.outcome = BunsekiOutcome::kLimit;
    return false;
  }
  ++t.matchedRaces;
  // A day's races come racecourse by racecourse: the name is looked up
  // once a racecourse.
  if (const std::string jyo = RaceKey(r.key).JyoCD(); jyo != courseCode_) {
    courseCode_ = jyo;
    courseName_ = GetKeibajouName(jyo);
  }
  out_.races.push_back({std::string(r.key), flags_, ListLine(r, courseName_, raceMatched_)});
  return true;
}

// Nullopt when the run ends (a file could not be read).
std::optional<bool> Scan::RunnerPasses(const BRunner& u, const BRace& r, const std::string& day) {
  if (u.umaban == 0 || (u.abnormal >= 1 && u.abnormal <= 3)) return false;
  if (q_.sex != 3 && u.sex - 1 != q_.sex) return false;
  // The horse's age in the race's year.
  const std::int32_t age = r.year - u.birthYear;
  if (!InRange(age, q_.ageFrom, q_.ageTo)) return false;

  // Body weight: the custom bounds in tenths, else the change; never a
  // runner without a body weight.
  if (q_.taijuuLow != 0 ? u.bodyWeight * 10 < q_.taijuuLow || u.bodyWeight == 0
                        : q_.taijuuChangeFrom != kBOpenChange &&
                              (u.weightChange < q_.taijuuChangeFrom || u.bodyWeight == 0))
    return false;
  if (q_.taijuuHigh != 0 ? u.bodyWeight * 10 > q_.taijuuHigh || u.bodyWeight == 0
                         : q_.taijuuChangeTo != kBOpenChange && (u.weightChange > q_.taijuuChangeTo || u.bodyWeight == 0))
    return false;
  // Carried weight, custom bounds; its change since the previous run is
  // tested with the previous run below.
  if (q_.kinryouLow != 0 && u.futan < q_.kinryouLow) return false;
  if (q_.kinryouHigh != 0 && u.futan > q_.kinryouHigh) return false;

  const bool h = u.umaban >= 1 && u.umaban <= 18;
  if (nalMarked_) {
    const BYosou& y = Prediction(r, day, true);
    const bool usable = (y.current && y.programMarks) || prediction_.predicted;
    if ((usable && h ? y.program[static_cast<std::size_t>(u.umaban)] : std::string(kBMarkUnread)) != q_.nalMark)
      return false;
  }
  if (ninMarked_) {
    const BYosou& y = Prediction(r, day, false);
    const bool usable = y.readable || prediction_.predicted;
    if ((usable && h ? y.user[static_cast<std::size_t>(u.umaban)] : std::string(kBMarkUnread)) != q_.ninMark)
      return false;
  }

  if (!InRange(u.umaban, q_.umabanFrom, q_.umabanTo) || !InRange(u.ninki, q_.ninkiFrom, q_.ninkiTo)) return false;
  if (q_.oddsLow != 0 ? u.odds < q_.oddsLow : q_.oddsFrom != 0 && u.odds < q_.oddsFrom) return false;
  if (q_.oddsHigh != 0 ? u.odds > q_.oddsHigh : q_.oddsTo != 0 && u.odds > q_.oddsTo) return false;

  // The previous run is looked up only for the runners still in: the
  // lookup reads the horse's race index and a day, the tests above do not.
  if (!needsPrev_) return RunnerPassesAfter(u, noPrevRun_, day);
  const PrevRun prev = FindPrevRun(u, r);
  // A previous run that cannot be taken as right (told) leaves the runner out.
  if (prev.damaged) return false;
  return RunnerPassesAfter(u, prev, day);
}

std::optional<bool> Scan::RunnerPassesAfter(const BRunner& u, const PrevRun& p, const std::string& day) {
  const std::int32_t futanChange = p.futan != 0 ? u.futan - p.futan : 0;
  if (q_.kinryouLow == 0 && q_.kinryouChangeFrom != kBOpenChange && futanChange < q_.kinryouChangeFrom) return false;
  if (q_.kinryouHigh == 0 && q_.kinryouChangeTo != kBOpenChange && futanChange > q_.kinryouChangeTo) return false;

  // Rotation: months and weeks since the previous run (-1 and 99 without
  // one). An interval counted in months is past every count of weeks.
  std::int32_t months = -1, weeks = kBRotationSkip;
  if (p.found) {
    CalcInterval(p.day, day);
    months = KankakuTsuki;
    weeks = KankakuTsuki >= 2 ? kBRotationSkip : ChuuShuu;
  }
  auto side = [](std::int32_t bound, std::int32_t value, bool lower) {
    return bound == kBRotationSkip || (lower ? value >= bound : value <= bound);
  };
  if (!side(q_.rotationFromMonths, months, true) || !side(q_.rotationFromWeeks, weeks, true) ||
      !side(q_.rotationToMonths, months, false) || !side(q_.rotationToWeeks, weeks, false))
    return false;

  if (!q_.kyaku.styles.empty() && !Holds(q_.kyaku.styles, u.Style())) return false;
  if (q_.kyaku.corner3 != 0 && u.corner3 > q_.kyaku.corner3) return false;
  if (q_.kyaku.corner4 != 0 && u.corner4 > q_.kyaku.corner4) return false;
  if (!q_.kishuCode.empty()) {
    const bool rides = u.Jockey() == q_.kishuCode, rodeBefore = p.jockey == q_.kishuCode;
    if (q_.kishuKubun == 0 && !rides) return false;
    if (q_.kishuKubun == 1 && (!rides || rodeBefore)) return false;
    if (q_.kishuKubun == 2 && (rides || !rodeBefore)) return false;
  }
  if (!q_.chouCode.empty() && u.Trainer() != q_.chouCode) return false;
  if (!q_.kettouCode.empty()) {
    BStoreFailure failure;
    const std::optional<std::vector<std::string>> pedigree = BunsekiPedigree(std::string(u.Name()), std::string(u.HorseId()), failure);
    if (!pedigree) {
      Fail(failure);
      return std::nullopt;
    }
    if (!BloodlineHolds(*pedigree, q_.kettou, q_.kettouCode)) return false;
  }
  return PrevRunPasses(p);
}

bool Scan::PrevRunPasses(const PrevRun& p) const {
  if (!InRange(p.finish, q_.zChakuFrom, q_.zChakuTo)) return false;
  if (q_.zAbnormal != 0 && p.abnormal != q_.zAbnormal) return false;
  if (!InRange(p.ninki, q_.zNinkiFrom, q_.zNinkiTo)) return false;
  if (!q_.zKyaku.styles.empty() && !Holds(q_.zKyaku.styles, p.style)) return false;
  if (q_.zKyaku.corner3 != 0 && (p.corner3 == 0 || p.corner3 > q_.zKyaku.corner3)) return false;
  if (q_.zKyaku.corner4 != 0 && (p.corner4 == 0 || p.corner4 > q_.zKyaku.corner4)) return false;
  if (!q_.zKishuCode.empty() && p.jockey != q_.zKishuCode) return false;
  if (!q_.zCourseSet.empty() && !Holds(q_.zCourseSet, p.course)) return false;
  if (!InRange(p.distance, q_.zKyoriFrom, q_.zKyoriTo)) return false;
  if (!q_.zGoingSet.empty() && !Holds(q_.zGoingSet, p.going)) return false;
  if (q_.zClass != BRaceClassCondition{} && (!p.race || !ClassPasses(q_.zClass, *p.race))) return false;
  return true;
}

// Damaged when the horse's race index or its previous race is damaged
// (noted for the window).
PrevRun Scan::FindPrevRun(const BRunner& u, const BRace& r) {
  PrevRun p;
  const std::optional<std::string_view> entries = BunsekiHorseRaces(std::string(u.HorseId()), out_.faults);
  if (!entries) {
    p.damaged = true;
    return p;
  }
  // The last entry of this race, and the one before it.
  const std::size_t count = entries->size() / kBIndexEntry;
  std::size_t at = count;
  while (at > 0 && entries->compare((at - 1) * kBIndexEntry, RaceKey::kSize, r.key) > 0) --at;
  if (at < 2 || entries->compare((at - 1) * kBIndexEntry, RaceKey::kSize, r.key) != 0) return p;
  const RaceKey before(entries->substr((at - 2) * kBIndexEntry));
  const std::string key = before.Text();
  const std::string day = before.Hiduke();
  const bool local = !IsCentralJyo(before.JyoCD());
  const BDay& d = BunsekiDay(day, local);
  if (d.files.Damaged()) {
    // The previous run takes the race and runner records, not the payouts.
    RaceDayFiles taken = d.files;
    taken.kinds &= kRaceFile | kRunnerFile;
    if (!taken.RaceWhole(key)) {
      out_.faults.Note(taken);
      p.damaged = true;
      return p;
    }
  }
  const BRace* race = d.FindRace(key);
  if (!race || race->kind == '9') return p;
  p.found = true;
  p.day = day;
  p.race = race;
  p.distance = race->distance == kBBadNumber ? 0 : race->distance;
  p.course = TrackSurfaceText(race->surface);
  p.going = race->going;
  if (const BRunner* prev = d.FindRunner(u.HorseId())) {
    p.futan = prev->futan;
    p.jockey = prev->Jockey();
    p.abnormal = prev->abnormal == 2 || prev->abnormal == 3 ? 1 : prev->abnormal;
    p.finish = prev->finish;
    p.corner3 = prev->corner3;
    p.corner4 = prev->corner4;
    p.style = prev->Style();
    p.ninki = prev->ninki;
  }
  return p;
}

void Scan::Record(const BRunner& u, const BRace& r, const BRaceGroup& g) {
  BunsekiTotals& t = out_.totals;
  ++raceMatched_;
  if (u.umaban >= 1 && u.umaban <= kBUmaFlags) flags_[static_cast<std::size_t>(u.umaban - 1)] = 1;
  const std::int32_t finish = u.finish;
  const std::size_t place = finish >= 1 && finish <= 5 ? static_cast<std::size_t>(finish - 1) : 5;
  ++t.runners[place];
  best_[place] = true;
  ++t.matched;
  const bool h = u.umaban >= 1 && u.umaban <= 18;
  if (h) ++t.byUmaban[static_cast<std::size_t>(u.umaban)];
  // Payouts for a placed runner only: a runner without a finish has none.
  if (finish >= 1 && finish <= 3 && g.hasPayout) {
    auto same = [&u](const BPayout& e) { return e.umaban == u.umaban; };
    if (finish == 1)
      if (const auto it = std::find_if(g.win.begin(), g.win.end(), same); it != g.win.end()) t.winSum += it->pay;
    if (const auto it = std::find_if(g.place.begin(), g.place.end(), same); it != g.place.end()) t.placeSum += it->pay;
  }
  if (finish < 1 || finish > q_.subLimit) return;
  if (q_.sub == 1) {
    const auto style = std::find(kStyles.begin(), kStyles.end(), u.Style());
    if (style == kStyles.end()) return;
    const auto s = static_cast<std::size_t>(style - kStyles.begin());
    ++t.byStyle[s];
    if (r.pace == "Ｓ") ++t.byStyleS[s];
    if (r.pace == "Ｈ") ++t.byStyleH[s];
  } else if (q_.sub == 2 && h) {
    ++t.byUmabanWithin[static_cast<std::size_t>(u.umaban)];
  }
}

}  // namespace

BunsekiResult RunBunseki(const BunsekiJouken& j, const std::string& today, std::int32_t setting,
                         const BunsekiHooks& hooks, std::int32_t limit) {
  BunsekiResult out;
  out.query = DeriveBunsekiQuery(j, today);
  Scan(out.query, setting, hooks, limit, out).Run();
  return out;
}

}  // namespace tavrin
