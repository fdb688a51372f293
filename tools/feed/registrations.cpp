/*
 * Builds the nomination records of this weekend's graded races from the generated cards. A first
 * pass marks every horse entered in a race this weekend, and it must finish before the second,
 * which fills up each graded race with horses left unmarked. The marks are not updated as nominees
 * are picked, so one free horse can be nominated for several races.
 */
#include "tools/feed/registrations.h"

#include "store/record_builder.h"
#include "tools/feed/calendar.h"
#include "tools/feed/race_days.h"

namespace tavrin::feed {

namespace {

// Whether a horse may be nominated for race: of its age group and sex.
bool Qualifies(const Horse& h, const Race& race) {
  // Types 11 and 12 take exactly ages 2 and 3, type 14 takes 4 and up, and other types 3 and up.
  // Age is taken on the race day, not on the day the record is made.
  const int age = AgeOn(h, race.day);
  const bool ofAge = race.syubetu == 11   ? age == 2
                     : race.syubetu == 12 ? age == 3
                     : race.syubetu == 14 ? age >= 4
                                          : age >= 3;
  // Limit '2' admits only sex 2, while '4' merely shuts out sex 3; other values admit all.
  const bool ofSex = race.sexLimit == '2' ? h.sex == 2 : race.sexLimit == '4' ? h.sex != 3 : true;
  return ofAge && ofSex;
}

// Nominees beyond the runners: horses of the race's age group and sex that
// were free this weekend, the best first.
std::vector<int> ExtraNominees(const World& w, const Race& race, const std::vector<bool>& running, int count) {
  // Takes the first matches in the order of w.horses without sorting, so the ranking is that of
  // the list. Fewer than count come back when the horses run out.
  std::vector<int> pick;
  for (int i = 0; i < static_cast<int>(w.horses.size()) && static_cast<int>(pick.size()) < count; ++i) {
    const Horse& h = w.horses[i];
    // Winless horses are passed over, as are those entered in any race this weekend, not just this
    // one.
    if (running[i] || h.retired || h.wins == 0 || !Qualifies(h, race)) continue;
    pick.push_back(i);
  }
  return pick;
}

}  // namespace

std::vector<std::string> MakeTKRecords(const World& w, int made) {
  std::vector<bool> running(w.horses.size(), false);
  for (const Race& race : w.races) {
    if (!race.thisWeekend) continue;
    for (const Runner& rn : race.runners) running[rn.horse] = true;
  }
  std::vector<std::string> out;
  for (const Race& race : w.races) {
    // Grades are compared as characters, so only 'A', 'B' and 'C' pass.
    if (!race.thisWeekend || race.grade < 'A' || race.grade > 'C') continue;
    RecordBuilder b("TK", '1');
    b.Set(Head::MakeDate, DateText(made));
    b.Set(TK::RaceKey, race.Key());
    b.Set(TK::YoubiCD, Weekday(race.day) == 6 ? 1 : 2);
    b.SetZen(TK::Hondai, race.name).SetZen(TK::Ryakusyo10, race.name);
    b.SetZen(TK::Ryakusyo6, race.shortName6).SetZen(TK::Ryakusyo3, race.shortName3);
    b.Set(TK::Nkai, race.nkai);
    b.Set(TK::GradeCD, std::string(1, race.grade));
    b.Set(TK::SyubetuCD, race.syubetu);
    b.Set(TK::KigoCD, race.KigoCode());
    b.Set(TK::JyuryoCD, race.jyuryo);
    for (int i = 0; i < 5; ++i) b.Set(TK::JyokenCD.At(i + 1), race.jyoken[i]);
    // Registration comes before any race-day change, so a race moved to another distance or track
    // is described as first planned.
    b.Set(TK::Kyori, race.kyoriBefore > 0 ? race.kyoriBefore : race.kyori);
    b.Set(TK::TrackCD, race.trackBefore > 0 ? race.trackBefore : race.track);
    struct Nominee {
      int horse;
      int futan;
    };
    std::vector<Nominee> nominees;
    for (const Runner& rn : race.runners) nominees.push_back({rn.horse, rn.futan});
    // Extras have no weight from a card, so they get a flat 540 for sex 2 and 560 otherwise.
    for (int h : ExtraNominees(w, race, running, 6)) nominees.push_back({h, w.horses[h].sex == 2 ? 540 : 560});
    b.Set(TK::TorokuTosu, static_cast<int>(nominees.size()));
    for (std::size_t k = 0; k < nominees.size(); ++k) {
      // Slots count from 1, runners first: with 16 runners and 6 extras, the extras fill slots 17
      // to 22.
      const int i = static_cast<int>(k) + 1;
      const Horse& h = w.horses[nominees[k].horse];
      const Person& trainer = w.trainers[h.trainer];
      b.Set(TK::UmaNum.At(i), i);
      b.Set(TK::UmaKettoNum.At(i), h.kettoNum);
      b.SetZen(TK::UmaBamei.At(i), h.name);
      b.Set(TK::UmaSexCD.At(i), h.sex);
      b.Set(TK::UmaTozaiCD.At(i), trainer.tozai);
      b.Set(TK::UmaChokyosiCode.At(i), trainer.code);
      b.SetZen(TK::UmaChokyosiRyakusyo.At(i), trainer.shortName);
      b.Set(TK::UmaFutan.At(i), nominees[k].futan);
    }
    out.push_back(b.Build());
  }
  return out;
}

}  // namespace tavrin::feed
