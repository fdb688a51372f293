#include "tools/feed/world.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "store/earned_prize.h"
#include "tools/feed/calendar.h"
#include "tools/feed/named_races.h"
#include "tools/feed/names.h"
#include "tools/feed/race_days.h"

namespace tavrin::feed {

std::string Race::DayKey() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%s%02d%02d", jyo.c_str(), kaiji, nichiji);
  return DateText(day) + buf;
}

std::string Race::Key() const {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02d", raceNum);
  return DayKey() + buf;
}

std::string Race::KigoCode() const { return std::string(1, grade == ' ' ? 'A' : 'N') + sexLimit + "3"; }

std::string MeetingDay::DayKey() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%s%02d%02d", jyo.c_str(), kaiji, nichiji);
  return DateText(day) + buf;
}

int Race::Starters() const {
  return static_cast<int>(std::count_if(runners.begin(), runners.end(), [](const Runner& r) { return !r.scratched; }));
}

namespace {

constexpr int kJockeys = 140;
constexpr int kTrainers = 180;
constexpr int kOwners = 360;
constexpr int kBreeders = 160;
constexpr int kSires = 60;
constexpr int kMares = 900;

Person MakePerson(Rng& rng, int code, int thisYear, bool jockey) {
  const PersonName n = MakePersonName(rng);
  Person p;
  p.code = code;
  p.name = n.family + "　" + n.given;
  p.shortName = (n.family + n.given).substr(0, 8);
  p.kana = n.kana;
  p.tozai = rng.Int(1, 2);
  const int age = jockey ? rng.Int(19, 50) : rng.Int(35, 70);
  p.birthDay = DayNumber(thisYear - age, rng.Int(1, 12), rng.Int(1, 28));
  p.licenceDay = DayNumber(thisYear - std::min(age - 18, rng.Int(1, 30)), 3, 1);
  if (jockey) {
    p.skill = rng.Normal() * 0.35;
    if (age < 23) p.apprentice = rng.Int(1, 3);
  }
  return p;
}

void MakePeople(World& w, Rng& rng, int thisYear) {
  for (int i = 0; i < kTrainers; ++i) w.trainers.push_back(MakePerson(rng, 1001 + i, thisYear, false));
  for (int i = 0; i < kJockeys; ++i) {
    Person j = MakePerson(rng, 1001 + i, thisYear, true);
    j.stable = rng.Chance(0.5) ? rng.Int(0, kTrainers - 1) : -1;
    if (j.stable >= 0) j.tozai = w.trainers[j.stable].tozai;
    w.jockeys.push_back(j);
  }
  for (int i = 0; i < kOwners; ++i) {
    CompanyNameText owner = CompanyName(rng, false);
    w.owners.push_back({100001 + i, std::move(owner.name), std::move(owner.kana), SilksText(rng)});
  }
  for (int i = 0; i < kBreeders; ++i) w.breeders.push_back({100001 + i, CompanyName(rng, true).name});
}

// A horse name no horse of the world bears yet: a racehorse's name is its
// own, so that no card or pedigree shows two horses under one name.
std::string NewHorseName(Rng& rng, std::unordered_set<std::string>& taken) {
  std::string name = HorseName(rng);
  while (!taken.insert(name).second) name = HorseName(rng);
  return name;
}

// Three older generations above the grandparents, so that a racehorse's
// pedigree reaches five generations. The pools are small enough for horses
// to repeat, and now and then a sire comes from two generations up, so that
// a horse also repeats across generations. One stallion of the oldest
// parents' generation has no parents, which leaves some pedigrees with
// blanks. Drawn from a generator of their own, so that the rest of the world
// stays as it was.
void MakeAncestry(World& w, int grand, int firstCrop, std::unordered_set<std::string>& taken) {
  Rng rng(w.options.seed ^ 0x6A09E667F3BCC908ULL);
  constexpr int kLayers = 3;
  constexpr int kPools[kLayers] = {48, 64, 80};
  int firsts[kLayers + 1] = {};
  int serial = 0;
  for (int layer = 0; layer < kLayers; ++layer) {
    firsts[layer] = static_cast<int>(w.parents.size());
    for (int i = 0; i < kPools[layer]; ++i) {
      Parent p;
      p.sex = i % 2 == 0 ? 1 : 2;
      // Each generation at least three years older than the one below it.
      p.birthYear = firstCrop - 31 - 8 * layer - rng.Int(0, 4);
      p.hansyokuNum = (p.sex == 1 ? 1100000000LL : 1200000000LL) + 70000 + serial;
      p.kettoNum = static_cast<std::int64_t>(p.birthYear) * 1000000 + 700000 + serial;
      p.name = NewHorseName(rng, taken);
      p.keiro = rng.Int(1, 7);
      w.parents.push_back(p);
      ++serial;
    }
  }
  const auto pick = [&](int layer, int sex) {
    return firsts[layer] + 2 * rng.Int(0, kPools[layer] / 2 - 1) + sex - 1;
  };
  // Children: the grandparents, then each pool but the oldest.
  for (int layer = 0; layer < kLayers; ++layer) {
    const int from = layer == 0 ? 0 : firsts[layer - 1];
    const int count = layer == 0 ? grand : kPools[layer - 1];
    for (int j = from; j < from + count; ++j) {
      if (layer == kLayers - 1 && j == from + 2) continue;
      const bool skip = layer + 1 < kLayers && rng.Chance(0.15);
      w.parents[j].sire = pick(skip ? layer + 1 : layer, 1);
      w.parents[j].dam = pick(layer, 2);
    }
  }
}

// Parents older than every foal of the world by three years at least:
// firstCrop is the birth year of the oldest racehorses.
void MakeParents(World& w, Rng& rng, int firstCrop, std::unordered_set<std::string>& taken) {
  // Grandparents first (not breeding in the world), then sires and mares.
  const int grand = 40;
  for (int i = 0; i < grand; ++i) {
    Parent p;
    p.sex = i % 2 == 0 ? 1 : 2;
    p.birthYear = firstCrop - rng.Int(20, 28);
    p.hansyokuNum = (p.sex == 1 ? 1100000000LL : 1200000000LL) + 90000 + i;
    p.kettoNum = static_cast<std::int64_t>(p.birthYear) * 1000000 + 900000 + i;
    p.name = NewHorseName(rng, taken);
    p.keiro = rng.Int(1, 7);
    w.parents.push_back(p);
  }
  auto add = [&](int sex, int i) {
    Parent p;
    p.sex = sex;
    p.birthYear = firstCrop - (sex == 1 ? rng.Int(3, 17) : rng.Int(3, 14));
    p.hansyokuNum = (sex == 1 ? 1100000000LL : 1200000000LL) + i + 1;
    p.kettoNum = static_cast<std::int64_t>(p.birthYear) * 1000000 + 800000 + (sex == 1 ? 0 : 100000) + i;
    p.name = NewHorseName(rng, taken);
    p.keiro = rng.Int(1, 7);
    p.merit = rng.Normal() * (sex == 1 ? 0.5 : 0.3);
    p.sire = 2 * rng.Int(0, grand / 2 - 1);
    p.dam = 2 * rng.Int(0, grand / 2 - 1) + 1;
    w.parents.push_back(p);
  };
  for (int i = 0; i < kSires; ++i) add(1, i);
  for (int i = 0; i < kMares; ++i) add(2, i);
  MakeAncestry(w, grand, firstCrop, taken);
}

// The class earnings of wins before the world, won in the year before
// startYear: one in each class from the maiden races up, the rest in open
// races, each by the program's rule.
std::int64_t EarnedBeforeWorld(int wins, int startYear) {
  const ClassCode climb[] = {kMisyori, kOneWin, kTwoWins, kThreeWins};
  const std::string key = DateText(DayNumber(startYear - 1, 6, 1)) + "05030111";
  std::int64_t earned = 0;
  for (int i = 0; i < wins; ++i) {
    char jouken[8];
    std::snprintf(jouken, sizeof jouken, "%03d", i < 4 ? static_cast<int>(climb[i]) : static_cast<int>(kOpen));
    earned += std::stoll(CalcShuutokuShoukin("", key, "13", "000", " ", jouken, "01", "0", "00000000",
                                             static_cast<std::int32_t>(earned), true, ""));
  }
  return earned;
}

// A crop of foals of birthYear; horses older than 2 on the first race day
// get a career before it.
void MakeCrop(World& w, Rng& rng, int birthYear, int count, std::unordered_set<std::string>& taken) {
  const int grand = 40;
  const int startYear = YearOf(w.firstDay);
  for (int i = 0; i < count; ++i) {
    Horse h;
    h.kettoNum = static_cast<std::int64_t>(birthYear) * 1000000 + 100001 + i;
    h.name = NewHorseName(rng, taken);
    h.birthDay = DayNumber(birthYear, rng.Int(2, 5), rng.Int(1, 28));
    const double s = rng.Uniform();
    h.sex = s < 0.47 ? 1 : (s < 0.92 ? 2 : 3);
    h.keiro = rng.Int(1, 7);
    h.sire = grand + rng.Int(0, kSires - 1);
    h.dam = grand + kSires + rng.Int(0, kMares - 1);
    h.trainer = rng.Int(0, kTrainers - 1);
    h.owner = rng.Int(0, kOwners - 1);
    h.breeder = rng.Int(0, kBreeders - 1);
    h.ability = rng.Normal() + w.parents[h.sire].merit + w.parents[h.dam].merit;
    h.turf = rng.Normal() + 0.3;
    // Its distances, among those of its surface: a turf horse from sprints
    // to 2800 m (the stayers of the long graded races), a dirt horse from
    // 1000 m to 2000 m.
    const int step = rng.Int(0, 8);
    h.bestDistance = RunsOnTurf(h) ? 1200 + 200 * step : 1000 + 200 * (step * 5 / 8);
    h.early = rng.Normal();
    h.bodyWeight = 2 * rng.Int(200, 260) - (h.sex == 2 ? 20 : 0);
    const int ageAtStart = startYear - birthYear;
    if (ageAtStart >= 3) {
      const int seasons = ageAtStart - 2;
      h.runs = seasons * rng.Int(4, 7);
      const double talent = h.ability + 0.8;
      h.wins = std::clamp(static_cast<int>(talent * seasons * 0.9 + rng.Normal()), 0, std::min(h.runs, 8));
      h.placings[0] = h.wins;
      int left = h.runs - h.wins;
      for (int p = 1; p < 5; ++p) {
        const int n = std::min(left, rng.Int(0, seasons + 1));
        h.placings[p] = n;
        left -= n;
      }
      h.placings[5] = left;
      // The runs before the world, on the horse's surface at its distance.
      for (int p = 0; p < 6; ++p) {
        const int n = h.placings[p];
        h.placings[p] = 0;
        for (int i = 0; i < n; ++i) CountCentralRun(h, p, RunsOnTurf(h) ? 17 : 24, 1, h.bestDistance);
      }
      h.prize = h.wins * 60000LL + (h.runs - h.placings[5] - h.wins) * 15000LL;
      h.winnings = h.wins * 60000LL;
      h.earned = EarnedBeforeWorld(h.wins, startYear);
      if (h.wins == 0 && ageAtStart >= 4) {
        h.retired = true;
        h.retireDay = DayNumber(startYear - 1, 10, 1);
      }
    }
    w.horses.push_back(h);
  }
}

}  // namespace

bool RunsOnTurf(const Horse& h) { return h.turf > 0; }

bool FitsDistance(const Horse& h, int kyori) { return std::abs(kyori - h.bestDistance) <= kDistanceBand; }

void CountCentralRun(Horse& h, int place, int track, int going, int distance) {
  ++h.placings[place];
  const bool jump = track >= 51;
  const bool turf = track < 23;
  int byTrack = 6;
  if (!jump) {
    const bool straight = track == 10 || track == 29;
    const bool left = (track >= 11 && track <= 16) || track == 23 || track == 25 || track == 27;
    byTrack = (turf ? 0 : 3) + (straight ? 0 : left ? 2 : 1);
  }
  ++h.byTrack[byTrack][place];
  ++h.byGoing[(jump ? 8 : turf ? 0 : 4) + std::clamp(going, 1, 4) - 1][place];
  if (!jump) ++h.byDistance[(turf ? 0 : 3) + (distance <= 1200 ? 0 : distance <= 1800 ? 1 : 2)][place];
}

World BuildWorld(const WorldOptions& options, const Progress& progress) {
  World w;
  w.options = options;
  Rng rng(options.seed);
  const int today = options.today;
  const int wd = Weekday(today);
  w.weekendSat = wd == 0 ? today - 1 : today + (6 - wd);
  const int first = w.weekendSat - (options.weeks > 0 ? options.weeks * 7 : options.years * 364);
  w.firstDay = first;
  const int thisYear = YearOf(today);
  MakePeople(w, rng, thisYear);
  const int firstCrop = YearOf(first) - 6;
  std::unordered_set<std::string> taken;
  MakeParents(w, rng, firstCrop, taken);
  for (int y = firstCrop; y <= YearOf(w.weekendSat + 1) - 2; ++y) MakeCrop(w, rng, y, options.horsesPerCrop, taken);
  SimulateRaceDays(w, rng, progress);
  return w;
}

}  // namespace tavrin::feed
