#include "tools/feed/race_days.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "tools/feed/calendar.h"
#include "tools/feed/named_races.h"
#include "tools/feed/odds.h"
#include "tools/feed/race_records.h"
#include "tools/feed/results.h"

namespace tavrin::feed {

int AgeOn(const Horse& horse, int day) { return YearOf(day) - YearOf(horse.birthDay); }

void RecordCareers(std::vector<Horse>& horses, const Race& race) {
  const std::string ra = MakeRA(race, '7', race.day);
  for (const Runner& rn : race.runners) {
    if (rn.scratched) continue;
    Horse& h = horses[rn.horse];
    ++h.runs;
    h.earned += EarnedByRun(ra, rn.finish, rn.prize, h.earned);
    const int place = std::min(rn.finish, 6) - 1;
    if (!race.Central()) {
      ++h.awayPlacings[place];
      h.lastRun = race.day;
      h.bodyWeight = rn.bodyWeight;
      continue;
    }
    CountCentralRun(h, place, race.track, race.going, race.kyori);
    if (rn.finish == 1) {
      ++h.wins;
      h.winnings += rn.prize;
    }
    h.prize += rn.prize;
    h.lastRun = race.day;
    h.bodyWeight = rn.bodyWeight;
  }
}

namespace {

const int kPostTimes[12] = {590, 620, 650, 680, 735, 765, 795, 825, 860, 895, 930, 970};

// A meeting at one venue: its number in the year and the day within it.
struct Meeting {
  int year = 0;
  int kaiji = 0;
  int nichiji = 0;
  int lastDay = -100;
};

// The meeting of jyo that races on day: a new one after a break or its
// eighth day.
const Meeting& StepMeeting(std::map<std::string, Meeting>& meetings, const std::string& jyo, int day) {
  Meeting& m = meetings[jyo];
  if (m.year != YearOf(day)) m = Meeting{YearOf(day), 0, 0, -100};
  if (day - m.lastDay > 8 || m.nichiji >= 8) {
    ++m.kaiji;
    m.nichiji = 0;
  }
  ++m.nichiji;
  m.lastDay = day;
  return m;
}

struct Slot {
  int syubetu;  // 11 2yo, 12 3yo, 13 3yo and up, 14 4yo and up
  int cls;      // condition code
};

bool Eligible(const Horse& h, int day, const Slot& s) {
  const int age = AgeOn(h, day);
  switch (s.syubetu) {
    case 11: if (age != 2) return false; break;
    case 12: if (age != 3) return false; break;
    case 13: if (age < 3) return false; break;
    default: if (age < 4) return false; break;
  }
  switch (s.cls) {
    case kShinba: return h.runs == 0;
    case kMisyori: return h.wins == 0 && h.runs > 0;
    case kOneWin: return h.wins == 1;
    case kTwoWins: return h.wins == 2;
    case kThreeWins: return h.wins == 3;
    case kOpen: return (s.syubetu <= 12 && h.wins >= 1) || h.wins >= 4;
    default: return true;  // any class
  }
}

// A race for fillies and mares takes no colt or gelding; one for colts and
// fillies no gelding.
bool FitsSex(const Horse& h, char sex) {
  if (sex == kFilliesOnly) return h.sex == 2;
  if (sex == kNoGeldings) return h.sex != 3;
  return true;
}

// The race's condition codes for the field's class and age.
void SetConditions(Race& race, Slot slot) {
  race.syubetu = slot.syubetu;
  race.jyoken.fill(0);
  if (slot.syubetu == 11) race.jyoken[0] = slot.cls;
  if (slot.syubetu == 12 || slot.syubetu == 13) race.jyoken[1] = slot.cls;
  if (slot.syubetu >= 13) race.jyoken[2] = race.jyoken[3] = slot.cls;
  race.jyoken[4] = slot.cls;
}

// The name of a named race and what comes with it: grade, sex condition,
// weight rule and, for a graded race, its edition.
void SetName(Race& race, const NamedRace& named) {
  race.name = named.name;
  race.shortName6 = named.shortName6;
  race.shortName3 = named.shortName3;
  race.grade = named.grade;
  race.sexLimit = named.sex;
  race.jyuryo = named.jyuryo;
  if (named.grade >= 'A' && named.grade <= 'C') race.nkai = YearOf(race.day) - 1950;
}

// Trainers enter a horse on its own surface at a distance it stays, so
// that its past runs tell its indices how it runs at a race like this.
bool Suits(const Horse& h, bool turf, int kyori) { return RunsOnTurf(h) == turf && FitsDistance(h, kyori); }

// The race slots of a day by race number, for the month.
std::vector<Slot> DaySlots(int month, Rng& rng) {
  const bool spring = month <= 5;
  const bool young = month >= 6;  // 2-year-olds race from June
  const int older = spring ? 14 : 13;
  const int maidenAge = month <= 8 ? 12 : 11;
  std::vector<Slot> slots;
  for (int r = 1; r <= 12; ++r) {
    Slot s{older, kOneWin};
    if (r <= 3) s = {maidenAge, kMisyori};
    else if (r <= 5) s = young ? Slot{11, r == 4 ? kShinba : kMisyori} : Slot{12, r == 4 && month <= 3 ? kShinba : kMisyori};
    else if (r <= 8) s = {spring && r == 6 ? 12 : older, kOneWin};
    else if (r == 9) s = {older, kTwoWins};
    else if (r == 10) s = {older, rng.Chance(0.5) ? kTwoWins : kThreeWins};
    else if (r == 11) s = {spring && rng.Chance(0.3) ? 12 : older, kOpen};
    else s = {older, rng.Chance(0.5) ? kOneWin : kTwoWins};
    slots.push_back(s);
  }
  return slots;
}

int Futan(const Horse& h, int day, const Race& race, const Person& jockey) {
  const int age = AgeOn(h, day);
  int kg = age == 2 ? 550 : (race.syubetu == 12 ? 570 : (age == 3 && MonthOf(day) <= 9 ? 560 : 580));
  if (h.sex == 2) kg -= 20;
  if (race.jyuryo == 1) kg += static_cast<int>((h.ability - 0.5) * 20) / 5 * 5;
  if (jockey.apprentice > 0 && race.grade == ' ') kg -= 10 * jockey.apprentice;
  return std::clamp(kg, 480, 600);
}

void SetPrizes(Race& race) {
  int first = 55000;
  switch (race.jyoken[4]) {
    case kOneWin: first = 78000; break;
    case kTwoWins: first = 106000; break;
    case kThreeWins: first = 153000; break;
    case kOpen: first = 230000; break;
  }
  if (race.grade == 'C') first = 400000;
  if (race.grade == 'B') first = 600000;
  if (race.grade == 'A') first = 1500000;
  const int shares[7] = {100, 40, 25, 15, 10, 0, 0};
  for (int i = 0; i < 7; ++i) race.prizes[i] = first * shares[i] / 100;
}

// Brackets of n runners: brackets 1..8, the later ones taking the extra horses.
std::vector<int> Brackets(int n) {
  std::vector<int> waku;
  if (n <= 8) {
    for (int i = 1; i <= n; ++i) waku.push_back(i);
    return waku;
  }
  const int base = n / 8, extra = n % 8;
  for (int b = 1; b <= 8; ++b) {
    const int size = base + (b > 8 - extra ? 1 : 0);
    for (int k = 0; k < size; ++k) waku.push_back(b);
  }
  return waku;
}

// A race of world horses away from the central courses.
struct AwayCourse {
  const char* jyo;
  const char* name;
  const char* short6;
  const char* short3;
  char grade;
  bool turf;
  int kyori;
};

// Local courses take turns, one race a week; the overseas races are the
// first Sunday of their month.
const AwayCourse kLocalRaces[] = {
    {"44", "帝王賞", "帝王賞", "帝王賞", 'A', false, 2000},      {"30", "北斗盃", "北斗盃", "北斗盃", 'C', false, 1800},
    {"43", "かしわ記念", "かしわ記念", "かしわ", 'A', false, 1600}, {"35", "岩手大賞典", "岩手大賞典", "岩手大", 'C', false, 2000},
    {"45", "川崎記念", "川崎記念", "川崎記", 'A', false, 2100},   {"47", "笠松記念", "笠松記念", "笠松記", 'C', false, 1900},
    {"42", "浦和記念", "浦和記念", "浦和記", 'B', false, 2000},   {"55", "佐賀記念", "佐賀記念", "佐賀記", 'C', false, 2000}};
struct OverseasRace {
  int month;
  AwayCourse course;
};
const OverseasRace kOverseasRaces[] = {{3, {"C7", "ドバイワールドＣ", "ドバイＷＣ", "ドバイ", 'A', false, 2000}},
                                       {10, {"A8", "凱旋門賞", "凱旋門賞", "凱旋門", 'A', true, 2400}},
                                       {11, {"A4", "ＢＣターフ", "ＢＣターフ", "ＢＣＴ", 'A', true, 2400}}};

class DayBuilder {
 public:
  DayBuilder(World& w, Rng& rng) : w_(w), rng_(rng) {}

  void AddDay(int day, bool thisWeekend, std::map<std::string, Meeting>& meetings, std::vector<bool>& entered) {
    const std::vector<std::string> venues = WeekendVenues(day, w_.firstDay);
    venueCount_ = static_cast<int>(venues.size());
    // Horses free to run: rested, not retired, not yet entered this weekend.
    std::vector<int> free;
    for (int i = 0; i < static_cast<int>(w_.horses.size()); ++i) {
      const Horse& h = w_.horses[i];
      if (h.retired || entered[i] || day - h.lastRun < 21 || AgeOn(h, day) < 2 || AgeOn(h, day) > 7) continue;
      if (AgeOn(h, day) == 2 && MonthOf(day) < 6) continue;
      free.push_back(i);
    }
    for (int i = static_cast<int>(free.size()) - 1; i > 0; --i) std::swap(free[i], free[rng_.Int(0, i)]);

    for (int v = 0; v < venueCount_; ++v) {
      const std::string& jyo = venues[v];
      const Meeting& m = StepMeeting(meetings, jyo, day);
      w_.schedule.push_back({day, jyo, m.kaiji, m.nichiji, {}});
      const std::size_t scheduled = w_.schedule.size() - 1;
      const std::vector<Slot> slots = DaySlots(SeasonMonth(day), rng_);
      for (int r = 1; r <= 12; ++r) {
        Race race;
        race.day = day;
        race.jyo = jyo;
        race.kaiji = m.kaiji;
        race.nichiji = m.nichiji;
        race.raceNum = r;
        race.thisWeekend = thisWeekend;
        race.postTime = kPostTimes[r - 1] + 10 * v;
        race.tenko = dayWeather_;
        race.going = dayGoing_;
        // This weekend's changes: rain from Sunday's seventh race at the first
        // venue, a later post for Saturday's tenth race at the second.
        if (thisWeekend && Weekday(day) == 0 && v == 0 && r >= 7) {
          race.tenko = dayWeather_ == 3 ? 4 : 3;
          race.going = std::min(dayGoing_ + 1, 4);
        }
        if (thisWeekend && Weekday(day) == 6 && v == 1 && r == 10) {
          race.postTimeBefore = race.postTime;
          race.postTime += 10;
        }
        if (!FillRace(race, slots[r - 1], v, free, entered)) continue;
        if (race.grade >= 'A' && race.grade <= 'D') {
          Race graded = race;
          graded.runners.clear();
          w_.schedule[scheduled].graded.push_back(std::move(graded));
        }
        w_.races.push_back(std::move(race));
      }
    }
  }

  // A race of course a on day for rested horses of two wins or more that
  // are not entered elsewhere: on a local course dirt horses, abroad the best.
  void AddAwayRace(int day, const AwayCourse& a, bool overseas, std::vector<bool>& entered) {
    std::vector<int> field;
    for (int i = 0; i < static_cast<int>(w_.horses.size()); ++i) {
      const Horse& h = w_.horses[i];
      const int age = AgeOn(h, day);
      if (h.retired || entered[i] || day - h.lastRun < 14 || age < 3 || age > 7 || h.wins < 2) continue;
      if (!Suits(h, a.turf, a.kyori)) continue;
      field.push_back(i);
    }
    if (overseas) {
      std::sort(field.begin(), field.end(), [&](int x, int y) { return w_.horses[x].ability > w_.horses[y].ability; });
    } else {
      for (int i = static_cast<int>(field.size()) - 1; i > 0; --i) std::swap(field[i], field[rng_.Int(0, i)]);
    }
    field.resize(std::min<std::size_t>(field.size(), overseas ? 8 : rng_.Int(8, 12)));
    if (field.size() < 5) return;
    Race race;
    race.day = day;
    race.jyo = a.jyo;
    race.kaiji = MonthOf(day);
    race.nichiji = (day - DayNumber(YearOf(day), MonthOf(day), 1)) / 7 + 1;
    race.raceNum = overseas ? 10 : 11;
    race.postTime = overseas ? 22 * 60 : 20 * 60 + 10;
    race.name = a.name;
    race.shortName6 = a.short6;
    race.shortName3 = a.short3;
    race.grade = a.grade;
    race.nkai = YearOf(day) - 1970;
    race.syubetu = 13;
    race.jyoken.fill(kOpen);
    race.jyoken[0] = 0;
    race.jyuryo = 2;
    race.kyori = a.kyori;
    race.track = a.turf ? 17 : 24;
    race.tenko = dayWeather_;
    race.going = dayGoing_;
    SetPrizes(race);
    for (int i = static_cast<int>(field.size()) - 1; i > 0; --i) std::swap(field[i], field[rng_.Int(0, i)]);
    const std::vector<int> waku = Brackets(static_cast<int>(field.size()));
    for (std::size_t k = 0; k < field.size(); ++k) {
      Horse& h = w_.horses[field[k]];
      entered[field[k]] = true;
      Runner rn;
      rn.horse = field[k];
      rn.jockey = rng_.Int(0, static_cast<int>(w_.jockeys.size()) - 1);
      rn.umaban = static_cast<int>(k) + 1;
      rn.waku = waku[k];
      rn.futan = h.sex == 2 ? 550 : 570;
      const int weight = std::clamp(h.bodyWeight + 2 * static_cast<int>(rng_.Normal() * 2.5), 380, 580);
      rn.bodyWeight = weight;
      rn.weightChange = weight - h.bodyWeight;
      race.runners.push_back(rn);
    }
    race.votesWin = 200000;
    RunRace(race, w_, rng_);
    SetMarket(race, rng_);
    w_.awayRaces.push_back(std::move(race));
  }

  void NewDay() {
    const double u = rng_.Uniform();
    dayWeather_ = u < 0.55 ? 1 : (u < 0.85 ? 2 : (u < 0.95 ? 3 : 4));
    dayGoing_ = dayWeather_ >= 3 ? rng_.Int(2, 4) : (rng_.Chance(0.85) ? 1 : 2);
  }

 private:
  // The named race run as race: the day's graded race at its venue, else the
  // venue's special race of that number; nothing for a plain race.
  static std::optional<NamedRace> NamedRaceOf(const Race& race) {
    const std::optional<NamedRace> graded = GradedRaceOf(race.day);
    if (race.raceNum == 11 && graded && graded->jyo == race.jyo) return graded;
    return SpecialRaceOf(race.day, race.jyo, race.raceNum);
  }

  // The course: a named race's own, else one drawn for the race.
  void SetCourse(Race& race, const std::optional<NamedRace>& named, bool courseChange) {
    if (named) {
      race.kyori = named->kyori;
      race.track = named->track;
      return;
    }
    // This weekend's course change moves a turf race to dirt.
    const bool turf = courseChange || (race.raceNum >= 9 ? rng_.Chance(0.65) : rng_.Chance(0.45));
    const int distances[] = {1200, 1400, 1600, 1800, 2000, 2200, 2400};
    const int dirtDistances[] = {1000, 1200, 1400, 1600, 1700, 1800, 2100};
    race.kyori = turf ? distances[rng_.Int(0, 6)] : dirtDistances[rng_.Int(0, 6)];
    race.track = TrackCodeAt(race.jyo, turf, turf && rng_.Chance(0.3));
    if (courseChange) {
      race.kyoriBefore = race.kyori;
      race.trackBefore = race.track;
      race.track = TrackCodeAt(race.jyo, false, false);
    }
  }

  // The field: horses of the slot's class, or of the next class that has
  // them; slot becomes the class taken. A graded race keeps its age and sex
  // and takes the horses that won the most prize money, as the winners of
  // the big races meet again in the next ones; when its class has too few,
  // it is open to every class.
  std::vector<int> PickField(const Race& race, Slot& slot, bool graded, char sex, const std::vector<int>& free,
                             const std::vector<bool>& entered) {
    const bool turf = race.kyoriBefore > 0 ? race.trackBefore < 23 : race.Turf();
    const int kyori = race.kyoriBefore > 0 ? race.kyoriBefore : race.kyori;
    std::vector<Slot> fallbacks = {slot, {slot.syubetu, 0}};
    if (!graded) {
      fallbacks = {slot, {slot.syubetu, kMisyori}, {slot.syubetu == 11 ? 11 : 13, kOneWin},
                   {13, kTwoWins}, {13, kOpen}, {13, kMisyori}, {slot.syubetu, 0}};
    }
    std::vector<int> field;
    for (const Slot& s : fallbacks) {
      field.clear();
      const int want = rng_.Int(10, 16);
      for (int i : free) {
        const Horse& h = w_.horses[i];
        if (!entered[i] && Eligible(h, race.day, s) && FitsSex(h, sex) && Suits(h, turf, kyori)) {
          field.push_back(i);
          if (!graded && static_cast<int>(field.size()) == want) break;
        }
      }
      if (graded) {
        std::stable_sort(field.begin(), field.end(),
                         [&](int a, int b) { return w_.horses[a].winnings > w_.horses[b].winnings; });
        field.resize(std::min<std::size_t>(field.size(), want));
      }
      slot = s;
      if (field.size() >= 9) break;
    }
    if (slot.cls == 0) slot.cls = kOpen;
    return field;
  }

  bool FillRace(Race& race, Slot slot, int venue, std::vector<int>& free, std::vector<bool>& entered) {
    std::optional<NamedRace> named = NamedRaceOf(race);
    const bool graded = named && named->grade >= 'A' && named->grade <= 'C';
    // This weekend: Sunday's eighth race at the second venue moves from turf to dirt.
    const bool courseChange = race.thisWeekend && Weekday(race.day) == 0 && venue == 1 && race.raceNum == 8;
    SetCourse(race, named, courseChange);
    if (named) slot = {named->syubetu, named->cls};
    std::vector<int> field = PickField(race, slot, graded, named ? named->sex : static_cast<char>(kAnySex), free, entered);
    if (field.size() < 5) return false;
    SetConditions(race, slot);
    race.jyuryo = slot.cls == kOpen ? 2 : 3;
    // A special race whose class had too few horses is run as a plain race.
    if (named && (graded || (slot.syubetu == named->syubetu && slot.cls == named->cls))) SetName(race, *named);
    SetPrizes(race);

    // The draw: horse numbers in random order.
    for (int i = static_cast<int>(field.size()) - 1; i > 0; --i) std::swap(field[i], field[rng_.Int(0, i)]);
    const std::vector<int> waku = Brackets(static_cast<int>(field.size()));
    // Jockeys of this venue: every venue has its own share of the riders.
    const int shares = std::max(3, venueCount_);
    std::vector<int> riders;
    for (int j = 0; j < static_cast<int>(w_.jockeys.size()); ++j) {
      if ((j + race.day / 7) % shares == venue % shares) riders.push_back(j);
    }
    for (int i = static_cast<int>(riders.size()) - 1; i > 0; --i) std::swap(riders[i], riders[rng_.Int(0, i)]);
    for (std::size_t k = 0; k < field.size(); ++k) {
      Horse& h = w_.horses[field[k]];
      entered[field[k]] = true;
      Runner rn;
      rn.horse = field[k];
      rn.jockey = riders[k % riders.size()];
      rn.umaban = static_cast<int>(k) + 1;
      rn.waku = waku[k];
      rn.futan = Futan(h, race.day, race, w_.jockeys[rn.jockey]);
      rn.firstRun = h.runs == 0;
      const int weight = std::clamp(h.bodyWeight + 2 * static_cast<int>(rng_.Normal() * 2.5), 380, 580);
      rn.bodyWeight = weight;
      rn.weightChange = weight - h.bodyWeight;
      race.runners.push_back(rn);
    }
    const int pick = rng_.Int(0, static_cast<int>(race.runners.size()) - 1);
    if (!race.thisWeekend && rng_.Chance(0.01)) race.runners[pick].scratched = true;
    // This weekend: one scratch and one jockey change on Saturday's first venue.
    if (race.thisWeekend && Weekday(race.day) == 6 && venue == 0 && race.raceNum == 5) {
      race.runners[pick].scratched = true;
      race.lateScratch = true;
    }
    if (race.thisWeekend && Weekday(race.day) == 6 && venue == 0 && race.raceNum == 7) {
      Runner& rn = race.runners[pick];
      rn.jockeyBefore = rn.jockey;
      rn.jockey = riders[(race.runners.size() + 1) % riders.size()];
    }
    race.votesWin = static_cast<std::int64_t>((60000 + 8000 * race.raceNum) * (race.grade == 'A' ? 12 : race.grade == ' ' ? 1 : 3) *
                                              (0.7 + 0.6 * rng_.Uniform()));
    RunRace(race, w_, rng_);
    SetMarket(race, rng_);
    return true;
  }

  World& w_;
  Rng& rng_;
  int dayWeather_ = 1, dayGoing_ = 1;
  int venueCount_ = 3;  // venues of the day being built
};

// Horses leave: maidens after the summer of their third year, old horses,
// and a few at random.
void RetireHorses(World& w, int day, Rng& rng) {
  for (Horse& h : w.horses) {
    if (h.retired) continue;
    const int age = AgeOn(h, day);
    const bool maidenDone = h.wins == 0 && (age > 3 || (age == 3 && MonthOf(day) >= 9));
    if (maidenDone || age > 7 || (h.runs > 0 && rng.Chance(0.002))) {
      h.retired = true;
      h.retireDay = day;
    }
  }
}

}  // namespace

void SimulateRaceDays(World& w, Rng& rng, const Progress& progress) {
  DayBuilder builder(w, rng);
  std::map<std::string, Meeting> meetings;
  const int weeks = (w.weekendSat - w.firstDay) / 7 + 1;
  for (int sat = w.firstDay; sat <= w.weekendSat; sat += 7) {
    if (progress) progress("simulating race weeks", (sat - w.firstDay) / 7 + 1, weeks);
    const bool thisWeekend = sat == w.weekendSat;
    if (!thisWeekend) RetireHorses(w, sat, rng);
    std::vector<bool> entered(w.horses.size(), false);
    for (int day = sat; day <= sat + 1; ++day) {
      const std::size_t firstRace = w.races.size();
      builder.NewDay();
      builder.AddDay(day, thisWeekend, meetings, entered);
      if (thisWeekend) continue;
      for (std::size_t i = firstRace; i < w.races.size(); ++i) RecordCareers(w.horses, w.races[i]);
    }
    if (thisWeekend) break;
    // Abroad on the first Sunday of the month, then a local race on Wednesday.
    const int sunday = sat + 1;
    const std::size_t firstAway = w.awayRaces.size();
    for (const OverseasRace& o : kOverseasRaces) {
      if (MonthOf(sunday) == o.month && MonthOf(sunday - 7) != o.month) builder.AddAwayRace(sunday, o.course, true, entered);
    }
    const int week = (sat - w.firstDay) / 7;
    builder.NewDay();
    builder.AddAwayRace(sat + 4, kLocalRaces[week % std::size(kLocalRaces)], false, entered);
    for (std::size_t i = firstAway; i < w.awayRaces.size(); ++i) RecordCareers(w.horses, w.awayRaces[i]);
  }
  // Meeting days to come, each with the graded race of its venue.
  for (int sat = w.weekendSat + 7; sat <= w.weekendSat + 7 * kScheduleWeeks; sat += 7) {
    for (int day = sat; day <= sat + 1; ++day) {
      const std::optional<NamedRace> graded = GradedRaceOf(day);
      for (const std::string& jyo : WeekendVenues(day, w.firstDay)) {
        const Meeting& m = StepMeeting(meetings, jyo, day);
        MeetingDay md{day, jyo, m.kaiji, m.nichiji, {}};
        if (graded && graded->jyo == jyo) {
          Race g;
          g.day = day;
          g.jyo = jyo;
          g.kaiji = m.kaiji;
          g.nichiji = m.nichiji;
          g.raceNum = 11;
          g.kyori = graded->kyori;
          g.track = graded->track;
          SetConditions(g, {graded->syubetu, kOpen});
          SetName(g, *graded);
          md.graded.push_back(std::move(g));
        }
        w.schedule.push_back(std::move(md));
      }
    }
  }
}

}  // namespace tavrin::feed
