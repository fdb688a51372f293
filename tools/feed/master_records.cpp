/*
 * Turns the people, horses and parents of a generated world into fixed-layout master records, one
 * string each. For jockeys, trainers and owners the races are first walked once to add up placings
 * and prizes, and for jockeys and trainers once more to find their milestones; the results are
 * then read by the same index as the world's own list. Horses bring their career figures with
 * them, brought up to date on a copy when the weekend counts. All statistics use the same test of
 * which races count, so the figures of one MasterAsOf agree with each other.
 */
#include "tools/feed/master_records.h"

#include <array>
#include <cstdio>

#include "store/record_builder.h"
#include "tools/feed/calendar.h"
#include "tools/feed/race_days.h"

namespace tavrin::feed {

namespace {

// Placings (1st .. 5th, 6th and below) and prize of one year or a career.
struct Tally {
  std::array<int, 6> placings{};
  std::int64_t prize = 0;
  std::array<std::array<int, 6>, 10> byVenue{};  // racecourses 01..10
};

// Tallies of people: [0] this year, [1] last year, [2] career.
using Tallies = std::array<Tally, 3>;

// Joins the six counts without separators, each zero-filled to width: {1, 0, 2, 0, 0, 11} at width
// 3 gives "001000002000000011". The result has 6 * width characters as long as each count fits; a
// larger count is not cut and would lengthen the text.
std::string Counts(const std::array<int, 6>& c, int width) {
  std::string s;
  char buf[16];
  for (int n : c) {
    std::snprintf(buf, sizeof buf, "%0*d", width, n);
    s += buf;
  }
  return s;
}

// The year of the first statistics block: the feed's year before the
// weekend, the year of the day made after it.
int ThisYear(const World& w, const MasterAsOf& asOf) {
  return YearOf(asOf.withWeekend ? asOf.made : w.options.today);
}

// Whether the records as of asOf count race.
bool Counted(const Race& race, const MasterAsOf& asOf) { return asOf.withWeekend || !race.thisWeekend; }

// Who did what in the races the records count.
struct PeopleStats {
  // Each list has the size and order of the world's list of the same name, so a person's index
  // there finds the tallies here.
  std::vector<Tallies> jockeys, trainers, owners, breeders;

  PeopleStats(const World& w, const MasterAsOf& asOf)
      : jockeys(w.jockeys.size()), trainers(w.trainers.size()), owners(w.owners.size()), breeders(w.breeders.size()) {
    const int thisYear = ThisYear(w, asOf);
    for (const Race& race : w.races) {
      if (!Counted(race, asOf)) continue;
      const int year = YearOf(race.day);
      // The racecourse code becomes an index from 0, "05" giving 4. The code must be 01 to 10 to
      // stay inside byVenue, which is why only the central races are walked.
      const int venue = std::stoi(race.jyo) - 1;
      for (const Runner& rn : race.runners) {
        if (rn.scratched) continue;
        const Horse& h = w.horses[rn.horse];
        // One runner counts for four people at once. Someone with two runners in a race is counted
        // twice, once for each.
        for (Tallies* t : {&jockeys[rn.jockey], &trainers[h.trainer], &owners[h.owner], &breeders[h.breeder]}) {
          for (int block = 0; block < 3; ++block) {
            // The career block takes every counted race, the other two only those of their own
            // year. A race of last year thus goes into blocks 1 and 2, and one from three years
            // ago into block 2 alone.
            if ((block == 0 && year != thisYear) || (block == 1 && year != thisYear - 1)) continue;
            Tally& tally = (*t)[block];
            const int place = std::min(rn.finish, 6) - 1;
            ++tally.placings[place];
            ++tally.byVenue[venue][place];
            tally.prize += rn.prize;
          }
        }
      }
    }
  }
};

// A person's first ride, first win and latest graded wins, from the central
// races the records count.
struct Milestones {
  // The pointers lead into the world's races and stay null for someone without a ride or a win;
  // the world must outlive them.
  const Race* firstRide = nullptr;
  const Runner* firstRideRunner = nullptr;
  const Race* firstWin = nullptr;
  const Runner* firstWinRunner = nullptr;
  std::vector<std::pair<const Race*, const Runner*>> graded;  // the newest first, at most 3
};

// The milestones of every jockey (of the runners' jockeys), or of every
// trainer (of the runners' horses' trainers) with trainers set.
std::vector<Milestones> CollectMilestones(const World& w, const MasterAsOf& asOf, bool trainers) {
  std::vector<Milestones> out(trainers ? w.trainers.size() : w.jockeys.size());
  for (const Race& race : w.races) {
    if (!Counted(race, asOf)) continue;
    for (const Runner& rn : race.runners) {
      if (rn.scratched) continue;
      // The index comes from the same list that sized out, so the trainers flag decides both
      // together.
      Milestones& m = out[trainers ? w.horses[rn.horse].trainer : rn.jockey];
      // The first race met is kept and later ones do not replace it, so this is the earliest ride
      // only if the world's races run from the oldest to the newest. The graded wins below rest on
      // the same order.
      if (!m.firstRide) m.firstRide = &race, m.firstRideRunner = &rn;
      if (rn.finish != 1) continue;
      if (!m.firstWin) m.firstWin = &race, m.firstWinRunner = &rn;
      // Other grades, such as the 'E' that SpecialRaceOf gives to its open races, do not count as
      // graded wins.
      if (race.grade >= 'A' && race.grade <= 'D') {
        // Each new win goes to the front and the fourth falls off the end: after wins W1, W2, W3
        // and W4 the list holds W4, W3, W2.
        m.graded.insert(m.graded.begin(), {&race, &rn});
        if (m.graded.size() > 3) m.graded.pop_back();
      }
    }
  }
  return out;
}

// The fields of the latest graded wins in a jockey's or trainer's record.
struct GradedFields {
  // Naming the fields in one struct lets SetGradedWins fill both record types with the same code.
  // The two tables below are initialised by position, so a new member must be added at the same
  // place in both.
  RepeatedField id, name, short10, short6, short3, grade, starters, horseId, horseName;
};
const GradedFields kJockeyGraded{KS::SaikinJyusyoId,         KS::SaikinJyusyoHondai,     KS::SaikinJyusyoRyakusyo10,
                                 KS::SaikinJyusyoRyakusyo6,  KS::SaikinJyusyoRyakusyo3,  KS::SaikinJyusyoGradeCD,
                                 KS::SaikinJyusyoSyussoTosu, KS::SaikinJyusyoKettoNum,   KS::SaikinJyusyoBamei};
const GradedFields kTrainerGraded{CH::SaikinJyusyoId,         CH::SaikinJyusyoHondai,     CH::SaikinJyusyoRyakusyo10,
                                  CH::SaikinJyusyoRyakusyo6,  CH::SaikinJyusyoRyakusyo3,  CH::SaikinJyusyoGradeCD,
                                  CH::SaikinJyusyoSyussoTosu, CH::SaikinJyusyoKettoNum,   CH::SaikinJyusyoBamei};

void SetGradedWins(RecordBuilder& b, const World& w, const Milestones& m, const GradedFields& f) {
  for (std::size_t k = 0; k < m.graded.size(); ++k) {
    const auto [race, rn] = m.graded[k];
    // The repeated fields count their blocks from 1, the list from 0. With fewer than three wins
    // the remaining blocks are not set.
    const int block = static_cast<int>(k) + 1;
    const Horse& h = w.horses[rn->horse];
    b.Set(f.id.At(block), race->Key());
    b.SetZen(f.name.At(block), race->name);
    b.SetZen(f.short10.At(block), race->shortName6);
    b.SetZen(f.short6.At(block), race->shortName6);
    b.SetZen(f.short3.At(block), race->shortName3);
    b.Set(f.grade.At(block), std::string(1, race->grade));
    b.Set(f.starters.At(block), race->Starters());
    b.Set(f.horseId.At(block), h.kettoNum);
    b.SetZen(f.horseName.At(block), h.name);
  }
}

// The horses with their careers through the races the records count: the
// world's horses stand before this weekend.
std::vector<Horse> CareersAsOf(const World& w, const MasterAsOf& asOf) {
  // The world is const and shared by all record makers, so the weekend's races are added to a
  // copy. The copy keeps the order, and an index into w.horses fits it too.
  std::vector<Horse> horses = w.horses;
  if (!asOf.withWeekend) return horses;
  for (const Race& race : w.races) {
    if (race.thisWeekend) RecordCareers(horses, race);
  }
  return horses;
}

RecordBuilder Start(std::string_view type, int made) {
  RecordBuilder b(type, '1');
  b.Set(Head::MakeDate, DateText(made));
  return b;
}

}  // namespace

std::vector<std::string> MakeUMRecords(const World& w, const MasterAsOf& asOf) {
  const std::vector<Horse> horses = CareersAsOf(w, asOf);
  // Marks every horse entered in a race, central or away. Scratched runners and this weekend's
  // cards count as well, so a horse with no finished race can still get a record.
  std::vector<bool> ran(w.horses.size(), false);
  for (const auto* list : {&w.races, &w.awayRaces}) {
    for (const Race& race : *list) {
      for (const Runner& rn : race.runners) ran[rn.horse] = true;
    }
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i < w.horses.size(); ++i) {
    if (!ran[i]) continue;
    // Taken from the copy and not from w.horses, since only the copy can hold the careers with the
    // weekend counted.
    const Horse& h = horses[i];
    RecordBuilder b = Start("UM", asOf.made);
    b.Set(UM::KettoNum, h.kettoNum);
    if (h.retired) {
      b.Set(UM::DelKubun, 1);
      b.Set(UM::DelDate, DateText(h.retireDay));
    }
    b.Set(UM::BirthDate, DateText(h.birthDay));
    b.SetZen(UM::Bamei, h.name);
    b.Set(UM::SexCD, h.sex);
    b.Set(UM::HinsyuCD, 1);
    b.Set(UM::KeiroCD, h.keiro);
    // Ancestors: sire, dam, sire's sire, sire's dam, dam's sire, dam's dam.
    const Parent& sire = w.parents[h.sire];
    const Parent& dam = w.parents[h.dam];
    // The order of this list fixes which ancestor goes into which block. The indexes are used
    // unchecked, so a horse's sire and dam must both have parents of their own in the world;
    // MakeHNRecords, which also meets parents without any, tests for that.
    const Parent* line[6] = {&sire, &dam, &w.parents[sire.sire], &w.parents[sire.dam], &w.parents[dam.sire],
                             &w.parents[dam.dam]};
    for (int a = 0; a < 6; ++a) {
      b.Set(UM::KettoHansyokuNum.At(a + 1), line[a]->hansyokuNum);
      b.SetZen(UM::KettoBamei.At(a + 1), line[a]->name);
    }
    const Person& trainer = w.trainers[h.trainer];
    b.Set(UM::TozaiCD, trainer.tozai);
    b.Set(UM::ChokyosiCode, trainer.code);
    b.SetZen(UM::ChokyosiRyakusyo, trainer.shortName);
    b.Set(UM::BreederCode, w.breeders[h.breeder].code);
    b.SetZen(UM::BreederName, w.breeders[h.breeder].name);
    b.SetZen(UM::SanchiName, "日高");
    b.Set(UM::BanusiCode, w.owners[h.owner].code);
    b.SetZen(UM::BanusiName, w.owners[h.owner].name);
    b.Set(UM::RuikeiHonsyoHeiti, h.prize);
    b.Set(UM::RuikeiSyutokuHeichi, h.earned);
    // The overall figures add the away placings to the central ones, while the next field takes
    // the central ones alone: two central wins and one away win give 3 and 2.
    std::array<int, 6> all = h.placings;
    // This i counts placings and hides the horse index of the outer loop; h is already bound, so
    // nothing below needs the outer one.
    for (int i = 0; i < 6; ++i) all[i] += h.awayPlacings[i];
    b.Set(UM::ChakuSogo, Counts(all, 3));
    b.Set(UM::ChakuChuo, Counts(h.placings, 3));
    for (size_t i = 0; i < h.byTrack.size(); ++i) b.Set(UM::ChakuKaisuBa.At(i + 1), Counts(h.byTrack[i], 3));
    for (size_t i = 0; i < h.byGoing.size(); ++i) b.Set(UM::ChakuKaisuJyotai.At(i + 1), Counts(h.byGoing[i], 3));
    for (size_t i = 0; i < h.byDistance.size(); ++i) b.Set(UM::ChakuKaisuKyori.At(i + 1), Counts(h.byDistance[i], 3));
    out.push_back(b.Build());
  }
  return out;
}

namespace {

// The statistics blocks of a jockey or trainer record.
template <typename Layout>
void SetBlocks(RecordBuilder& b, const Tallies& t, int thisYear, const Layout& l) {
  // The career block belongs to no year and carries 0. The order matches the blocks of Tallies:
  // this year, last year, career.
  const int years[3] = {thisYear, thisYear - 1, 0};
  for (int block = 0; block < 3; ++block) {
    b.Set(l.setYear.At(block + 1), years[block]);
    b.Set(l.prize.At(block + 1), t[block].prize);
    b.Set(l.placings.At(block + 1), Counts(t[block].placings, 6));
    // The flat figures of a racecourse take the odd columns: index 0 goes to column 1, index 4 to
    // 9 and index 9 to 19. The even columns between them are for jump races.
    for (int v = 0; v < 10; ++v) b.Set(l.byVenue.At(block + 1, 2 * v + 1), Counts(t[block].byVenue[v], 6));
  }
}

// Collects the fields that SetBlocks writes, under the same names for both record types. It is
// filled by position, so the order of the members matters to MakeKSRecords and MakeCHRecords.
struct BlockFields {
  RepeatedField setYear, prize, placings;
  RepeatedField2 byVenue;
};

}  // namespace

std::vector<std::string> MakeKSRecords(const World& w, const MasterAsOf& asOf) {
  const PeopleStats stats(w, asOf);
  // With trainers false the list is indexed like w.jockeys, as the loop below expects.
  const std::vector<Milestones> milestones = CollectMilestones(w, asOf, false);
  const int thisYear = ThisYear(w, asOf);
  const BlockFields fields{KS::SetYear, KS::HonSyokinHeichi, KS::ChakuKaisuHeichi, KS::ChakuKaisuJyo};
  std::vector<std::string> out;
  for (std::size_t i = 0; i < w.jockeys.size(); ++i) {
    const Person& p = w.jockeys[i];
    RecordBuilder b = Start("KS", asOf.made);
    b.Set(KS::KisyuCode, p.code);
    b.Set(KS::IssueDate, DateText(p.licenceDay));
    b.Set(KS::BirthDate, DateText(p.birthDay));
    b.SetZen(KS::KisyuName, p.name);
    b.Set(KS::KisyuNameKana, p.kana);
    b.SetZen(KS::KisyuRyakusyo, p.shortName);
    b.Set(KS::SikakuCD, 1);
    b.Set(KS::MinaraiCD, p.apprentice);
    b.Set(KS::TozaiCD, p.tozai);
    // A negative stable means that the jockey belongs to no trainer; the index may not be used
    // then and both fields stay unset.
    if (p.stable >= 0) {
      b.Set(KS::ChokyosiCode, w.trainers[p.stable].code);
      b.SetZen(KS::ChokyosiRyakusyo, w.trainers[p.stable].shortName);
    }
    // The flat block of the first ride and win; the world has no jump races.
    const Milestones& m = milestones[i];
    if (m.firstRide) {
      const Horse& h = w.horses[m.firstRideRunner->horse];
      b.Set(KS::HatuKiJyoId.At(1), m.firstRide->Key());
      b.Set(KS::HatuKiJyoSyussoTosu.At(1), m.firstRide->Starters());
      b.Set(KS::HatuKiJyoKettoNum.At(1), h.kettoNum);
      b.SetZen(KS::HatuKiJyoBamei.At(1), h.name);
      // Only the first ride needs its placing written; for the first win it is known to be 1.
      b.Set(KS::HatuKiJyoKakuteiJyuni.At(1), m.firstRideRunner->finish);
    }
    if (m.firstWin) {
      const Horse& h = w.horses[m.firstWinRunner->horse];
      b.Set(KS::HatuSyoriId.At(1), m.firstWin->Key());
      b.Set(KS::HatuSyoriSyussoTosu.At(1), m.firstWin->Starters());
      b.Set(KS::HatuSyoriKettoNum.At(1), h.kettoNum);
      b.SetZen(KS::HatuSyoriBamei.At(1), h.name);
    }
    SetGradedWins(b, w, m, kJockeyGraded);
    SetBlocks(b, stats.jockeys[i], thisYear, fields);
    // No jump rides; the distance bands are not tallied.
    const std::string none(36, '0');
    for (int block = 1; block <= 3; ++block) {
      // The 36 zeros are six counts of six digits, the same text that Counts gives for an empty
      // tally at width 6.
      b.Set(KS::ChakuKaisuSyogai.At(block), none);
      // Fills the even columns 2 to 20, which SetBlocks leaves out, so that the two together cover
      // all twenty.
      for (int v = 1; v <= 10; ++v) b.Set(KS::ChakuKaisuJyo.At(block, 2 * v), none);
      for (int d = 1; d <= 6; ++d) b.Set(KS::ChakuKaisuKyori.At(block, d), none);
    }
    out.push_back(b.Build());
  }
  return out;
}

std::vector<std::string> MakeCHRecords(const World& w, const MasterAsOf& asOf) {
  const PeopleStats stats(w, asOf);
  // With trainers true the list is indexed like w.trainers; it must agree with the loop below, as
  // the index is not checked.
  const std::vector<Milestones> milestones = CollectMilestones(w, asOf, true);
  const int thisYear = ThisYear(w, asOf);
  const BlockFields fields{CH::SetYear, CH::HonSyokinHeichi, CH::ChakuKaisuHeichi, CH::ChakuKaisuJyo};
  std::vector<std::string> out;
  for (std::size_t i = 0; i < w.trainers.size(); ++i) {
    const Person& p = w.trainers[i];
    RecordBuilder b = Start("CH", asOf.made);
    b.Set(CH::ChokyosiCode, p.code);
    b.Set(CH::IssueDate, DateText(p.licenceDay));
    b.Set(CH::BirthDate, DateText(p.birthDay));
    b.SetZen(CH::ChokyosiName, p.name);
    b.Set(CH::ChokyosiNameKana, p.kana);
    b.SetZen(CH::ChokyosiRyakusyo, p.shortName);
    b.Set(CH::TozaiCD, p.tozai);
    SetGradedWins(b, w, milestones[i], kTrainerGraded);
    SetBlocks(b, stats.trainers[i], thisYear, fields);
    out.push_back(b.Build());
  }
  return out;
}

std::vector<std::string> MakeBRRecords(const World& w, const MasterAsOf& asOf) {
  const int thisYear = ThisYear(w, asOf);
  std::vector<std::string> out;
  for (const Breeder& br : w.breeders) {
    RecordBuilder b = Start("BR", asOf.made);
    b.Set(BR::BreederCode, br.code);
    b.SetZen(BR::BreederName, br.name);
    b.Set(BR::SetYear.At(1), thisYear);
    out.push_back(b.Build());
  }
  return out;
}

std::vector<std::string> MakeBNRecords(const World& w, const MasterAsOf& asOf) {
  const PeopleStats stats(w, asOf);
  const int thisYear = ThisYear(w, asOf);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < w.owners.size(); ++i) {
    const Owner& o = w.owners[i];
    RecordBuilder b = Start("BN", asOf.made);
    b.Set(BN::BanusiCode, o.code);
    b.SetZen(BN::BanusiName, o.name);
    b.Set(BN::BanusiNameKana, o.kana);
    b.SetZen(BN::Fukusyoku, o.silks);
    b.Set(BN::SetYear.At(1), thisYear);
    for (int block = 0; block < 2; ++block) {
      // An owner's record has two blocks where Tallies has three: this year's and the career, so
      // last year's tally is passed over.
      const Tally& t = stats.owners[i][block == 0 ? 0 : 2];
      b.Set(BN::HonSyokinTotal.At(block + 1), t.prize);
      b.Set(BN::ChakuKaisu.At(block + 1), Counts(t.placings, 6));
    }
    out.push_back(b.Build());
  }
  return out;
}

// Takes only the day made and no MasterAsOf, because nothing in these records depends on which
// races count.
std::vector<std::string> MakeHNRecords(const World& w, int made) {
  std::vector<std::string> out;
  for (const Parent& p : w.parents) {
    RecordBuilder b = Start("HN", made);
    b.Set(HN::HansyokuNum, p.hansyokuNum);
    b.Set(HN::KettoNum, p.kettoNum);
    b.SetZen(HN::Bamei, p.name);
    b.Set(HN::BirthYear, p.birthYear);
    b.Set(HN::SexCD, p.sex);
    b.Set(HN::KeiroCD, p.keiro);
    // A negative index marks a parent whose own sire or dam is not in the world. The test must
    // come before the lookup, and the field is then left as the builder made it.
    if (p.sire >= 0) b.Set(HN::HansyokuFNum, w.parents[p.sire].hansyokuNum);
    if (p.dam >= 0) b.Set(HN::HansyokuMNum, w.parents[p.dam].hansyokuNum);
    out.push_back(b.Build());
  }
  return out;
}

std::vector<std::string> MakeSKRecords(const World& w, int made) {
  // The same choice of horses as in MakeUMRecords, so that each SK record has a UM record with the
  // same KettoNum; change both together.
  std::vector<bool> ran(w.horses.size(), false);
  for (const auto* list : {&w.races, &w.awayRaces}) {
    for (const Race& race : *list) {
      for (const Runner& rn : race.runners) ran[rn.horse] = true;
    }
  }
  std::vector<std::string> out;
  for (std::size_t i = 0; i < w.horses.size(); ++i) {
    if (!ran[i]) continue;
    RecordBuilder b = Start("SK", made);
    b.Set(SK::KettoNum, w.horses[i].kettoNum);
    out.push_back(b.Build());
  }
  return out;
}

}  // namespace tavrin::feed
