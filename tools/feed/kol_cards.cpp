/*
 * Builds the card and result records of a race from the world's data plus details it makes up:
 * workouts, marks and notes. These draw from generators seeded by the world, the race day and
 * either the horse or the race, so building a race again gives the same bytes. The order of the
 * draws is part of the result: adding or moving one changes what follows it. A runner's training
 * and mark are made once and shared by its card and its results record.
 */
#include "tools/feed/kol_cards.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "store/kol_layouts.h"
#include "tools/feed/calendar.h"
#include "tools/feed/kol_record.h"
#include "tools/feed/results.h"
#include "tools/feed/rng.h"
#include "tools/feed/training.h"

namespace tavrin::feed {

namespace {

constexpr const char* kGoings[] = {"良", "稍", "重", "不"};
// Terms as the service writes them, from easy to hard.
constexpr const char* kTerms[] = {"馬なり", "馬ナリ", "強め　", "強目　", "末強め", "一杯　", "末一杯"};
constexpr const char* kNotes[] = {"併せ馬で先着", "単走で余力十分", "外を回って併入", "終い重点で鋭い伸び", "馬なりのまま先着"};
// Grade codes of Ｓ Ａ Ｂ Ｃ Ｄ.
constexpr int kGradeCodes[] = {1, 4, 2, 5, 3};

// Seeded by the horse and the day, not by the runner's place in the list, so a horse's workouts
// stay the same when other runners change.
Rng RunnerRng(const World& w, const Race& race, const Horse& h) {
  return Rng(w.options.seed ^ (static_cast<std::uint64_t>(h.kettoNum) * 0x9E3779B97F4A7C15ULL) ^
             (static_cast<std::uint64_t>(race.day) * 0xC2B2AE3D27D4EB4FULL));
}

// 523 gives "  52.3", six characters, the width of a split-time field.
std::string Seconds(int tenths) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%4d.%d", tenths / 10, tenths % 10);
  return buf;
}

// One workout on day: on the slope or a course of the horse's centre,
// quicker for better horses and harder terms.
std::string Workout(const World& w, const Horse& h, const Runner& rn, char kind, int day, Rng& rng) {
  const bool miho = w.trainers[h.trainer].tozai == 1;
  const bool slope = rng.Chance(0.5);
  const int term = rng.Int(0, static_cast<int>(std::size(kTerms)) - 1);
  const int effort = term / 2;  // 0 easy .. 3 all out
  // Bounds what ability can do to the times. At form 3 and effort 3 the last furlong is 125 - 12 -
  // 9 = 104 tenths plus 0 to 8; at form -2 and effort 0 it is 133 plus 0 to 8.
  const double form = std::clamp(h.ability, -2.0, 3.0);
  KolRecord b(KOL::kBlockLength);
  b.Text(KOL::Block::Kind, std::string(1, kind));
  b.Text(KOL::Block::Rider, rng.Chance(0.3) ? w.jockeys[rn.jockey].shortName : "助手");
  b.Text(KOL::Block::Date, DateText(day).substr(4, 4));
  b.Text(KOL::Block::Condition, kGoings[rng.Chance(0.7) ? 0 : rng.Int(1, 3)]);
  // Lap of the last furlong and the laps before it, in tenths.
  const int last = 125 - static_cast<int>(form * 4) - 3 * effort + rng.Int(0, 8);
  // Earlier laps are 0.5 to 1.5 seconds slower than the last one, drawn anew at each call.
  auto lap = [&] { return last + 5 + rng.Int(0, 10); };
  if (slope) {
    b.Text(KOL::Block::Course, miho ? "美浦" : "栗東");
    b.Text(KOL::Block::Completion, "坂");
    // The count lies inside the 6F split, which is free here because the loop below fills only
    // elements 6, 5 and 4.
    b.Number(KOL::Block::SlopeRuns, rng.Int(1, 3));
    int total = last;
    for (int f = 2; f <= 4; ++f) {
      total += lap();
      b.Text(KOL::Block::Times.At(8 - f), Seconds(total));  // 2F in the 3F field .. 4F in the 5F field
    }
  } else {
    b.Text(KOL::Block::Course, miho ? (rng.Chance(0.7) ? "美南Ｗ" : "美南Ｐ") : (rng.Chance(0.7) ? "栗ＣＷ" : "栗ＤＰ"));
    const int furlongs = rng.Int(5, 7);
    int total = last + lap();  // 2 furlongs: not shown
    // Split f goes to element 9 - f: 3 furlongs to element 6, 7 furlongs to element 2. With a last
    // furlong of 120 and laps of 128 and 130 the first split shown is 378 tenths, or 37.8 seconds.
    for (int f = 3; f <= furlongs; ++f) {
      total += lap();
      b.Text(KOL::Block::Times.At(9 - f), Seconds(total));
    }
  }
  b.Text(KOL::Block::Times.At(7), Seconds(last));
  b.Text(KOL::Block::Term, kTerms[term]);
  // Lower is better. Without the random part, form 3 gives -0.5, cut to 0 (code 1), form 0 gives 2
  // (code 2) and form -2 gives 4 (code 3); the clamp keeps the index inside kGradeCodes.
  const int grade = std::clamp(static_cast<int>(2.5 - form + rng.Normal() * 0.8), 0, 4);
  b.Number(KOL::Block::Grade, kGradeCodes[grade]);
  return b.Bytes();
}

struct Training {
  std::array<std::string, 3> blocks;
  int noteBlock = 0;  // 2 or 3 when a note is given on that block
  std::string note;
};

// Block 1 the last workout before the previous run (this race's earliest
// without one), blocks 2 and 3 the last two workouts for this race.
Training RunnerTraining(const World& w, const Race& race, const Runner& rn, const KolRuns& runs) {
  const Horse& h = w.horses[rn.horse];
  Rng rng = RunnerRng(w, race, h);
  // Indexed 0 to 2 below, so WorkoutDays has to return at least three days; days[0] is used only
  // for a horse without a previous run.
  const std::vector<int> days = WorkoutDays(race.day);
  const KolRun previous = runs.Previous(rn.horse, race.day);
  Training t;
  t.blocks[0] = previous.race ? Workout(w, h, rn, '0', WorkoutDays(previous.race->day).back(), rng)
                              : Workout(w, h, rn, '1', days[0], rng);
  t.blocks[1] = Workout(w, h, rn, '1', days[1], rng);
  t.blocks[2] = Workout(w, h, rn, '1', days[2], rng);
  if (rng.Chance(0.15)) {
    t.noteBlock = rng.Int(2, 3);
    t.note = kNotes[rng.Int(0, static_cast<int>(std::size(kNotes)) - 1)];
  }
  return t;
}

// The newspaper's marks by horse number: 0..4 = ◎○▲△× for the runners it
// expects most of, -1 for the rest.
std::vector<int> Marks(const World& w, const Race& race) {
  Rng rng(w.options.seed ^ 0x5DEECE66DULL ^ static_cast<std::uint64_t>(race.day * 100 + race.raceNum) ^
          (static_cast<std::uint64_t>(race.jyo[1]) << 40));
  std::vector<std::pair<double, int>> view;
  for (const Runner& rn : race.runners) {
    // Negated so that the ascending sort puts the highest expectation first; equal views go to the
    // lower horse number. Scratched runners take neither a draw nor a mark.
    if (!rn.scratched) view.push_back({-(rn.expected + rng.Normal() * 0.3), rn.umaban});
  }
  std::sort(view.begin(), view.end());
  // Ranks four and five share mark 3, and at most six runners are marked.
  constexpr int kMarkOfRank[] = {0, 1, 2, 3, 3, 4};
  // Indexed by horse number, so slot 0 is unused and no number may exceed the count of runners.
  std::vector<int> marks(race.runners.size() + 1, -1);
  for (std::size_t i = 0; i < view.size() && i < std::size(kMarkOfRank); ++i) marks[view[i].second] = kMarkOfRank[i];
  return marks;
}

KolRecord RunnerRecord(const World& w, const Race& race, const Runner& rn, int length, Field umaban, Field bamei) {
  KolRecord r = KolRaceRecord(race, length);
  r.Number(umaban, rn.umaban);
  r.Text(bamei, w.horses[rn.horse].name);
  return r;
}

}  // namespace

KolCardRecords MakeKolCardRecords(const World& w, const Race& race, const KolRuns& runs, bool results) {
  const std::vector<int> marks = Marks(w, race);
  KolCardRecords out;
  for (const Runner& rn : race.runners) {
    const Training t = RunnerTraining(w, race, rn, runs);
    const int mark = marks[rn.umaban];
    KolRecord card = RunnerRecord(w, race, rn, KOL::B32::kLength, KOL::B32::Umaban, KOL::B32::Bamei);
    if (mark >= 0) card.Number(KOL::B32::Hyouka, mark);
    for (int i = 0; i < 3; ++i) card.Text(KOL::B32::Workouts.At(i + 1), t.blocks[i]);
    if (t.noteBlock > 0) card.Number(KOL::B32::NoteBlock, t.noteBlock).Text(KOL::B32::Note, t.note);
    out.cards.push_back(card.Bytes());
    if (!results) continue;
    KolRecord result = RunnerRecord(w, race, rn, KOL::A32::kLength, KOL::A32::Umaban, KOL::A32::Bamei);
    result.Number(KOL::A32::Chakujun, rn.finish);
    if (mark >= 0) result.Number(KOL::A32::Hyouka, mark);
    result.Text(KOL::A32::Workout, t.blocks[2]);
    out.results.push_back(result.Bytes());
  }
  return out;
}

std::vector<std::string> MakeKolUmaRecords(const World& w, const Race& race) {
  std::vector<std::string> out;
  for (const Runner& rn : race.runners) {
    const Horse& h = w.horses[rn.horse];
    KolRecord r = RunnerRecord(w, race, rn, KOL::Uma::kLength, KOL::Uma::Umaban, KOL::Uma::Bamei);
    r.Number(KOL::Uma::KettoNum, h.kettoNum).Number(KOL::Uma::Sex, h.sex);
    r.Number(KOL::Uma::BirthYear, YearOf(h.birthDay));
    r.Text(KOL::Uma::Jockey, w.jockeys[rn.jockey].shortName).Text(KOL::Uma::Trainer, w.trainers[h.trainer].shortName);
    out.push_back(r.Bytes());
  }
  return out;
}

std::vector<std::string> MakeKolSei3Records(const Race& race) {
  std::vector<std::string> out;
  for (const Runner& rn : race.runners) {
    KolRecord r = KolRaceRecord(race, KOL::Sei3::kLength);
    r.Number(KOL::Sei3::Umaban, rn.umaban).Number(KOL::Sei3::Chakujun, rn.finish);
    // A scratched runner's record keeps its number and finish, but time, Ninki and odds are left
    // unfilled.
    if (!rn.scratched) {
      r.Number(KOL::Sei3::Time, TimeDigits(rn.timeTenths)).Number(KOL::Sei3::Ninki, rn.ninki);
      r.Number(KOL::Sei3::TanOdds, rn.winOdds);
    }
    out.push_back(r.Bytes());
  }
  return out;
}

std::string MakeKolRaceRecord(const Race& race, bool results) {
  KolRecord r = KolRaceRecord(race, KOL::RaceHeader::kLength);
  r.Text(KOL::RaceHeader::Name, KolRaceName(race)).Number(KOL::RaceHeader::Kyori, race.kyori);
  r.Text(KOL::RaceHeader::Track, race.Turf() ? "芝" : "ダ");
  r.Number(KOL::RaceHeader::Tosu, static_cast<int>(race.runners.size()));
  r.Number(KOL::RaceHeader::PostTime, HourMinute(race.postTime));
  if (results) {
    // The clamp keeps the index at 0 to 3, so a going of 0 reads as the first entry.
    r.Text(KOL::RaceHeader::Going, kGoings[std::clamp(race.going, 1, 4) - 1]);
    // Stays 0 if no runner has finish 1; in a dead heat the last one listed sets it.
    int winner = 0;
    for (const Runner& rn : race.runners) {
      if (rn.finish == 1) winner = rn.timeTenths;
    }
    r.Number(KOL::RaceHeader::WinnerTime, TimeDigits(winner));
  }
  return r.Bytes();
}

}  // namespace tavrin::feed
