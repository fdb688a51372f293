/*
 * Picks the fastest finisher of each past central race, keeps the best of them per course,
 * distance, track and age group, then builds one RC record for each group. The first pass collects
 * pointers into the World and the second looks up horse, trainer and jockey by index, so the World
 * must stay unchanged until the records are built. Records come out in key order, not in race
 * order.
 */
#include "tools/feed/course_records.h"

#include <map>
#include <tuple>

#include "store/record_builder.h"
#include "tools/feed/calendar.h"
#include "tools/feed/results.h"

namespace tavrin::feed {

namespace {

constexpr int kTwoYearOlds = 11;  // race-type code of two-year-old races

struct Holder {
  const Race* race;
  const Runner* runner;
};

}  // namespace

std::vector<std::string> MakeRCRecords(const World& w, int made) {
  // Course, distance, track, two-year-olds: the record.
  std::map<std::tuple<std::string, int, int, bool>, Holder> best;
  for (const Race& race : w.races) {
    if (race.thisWeekend || !race.Central()) continue;
    const Runner* fastest = nullptr;
    for (const Runner& rn : race.runners) {
      // A zero finish or time counts as no result; a zero time would otherwise beat every real
      // one.
      if (rn.finish == 0 || rn.timeTenths == 0) continue;
      // On equal times the runner with the better finishing position is taken.
      if (!fastest || rn.timeTenths < fastest->timeTenths ||
          (rn.timeTenths == fastest->timeTenths && rn.finish < fastest->finish)) {
        fastest = &rn;
      }
    }
    if (!fastest) continue;
    const auto key = std::make_tuple(race.jyo, race.kyori, race.track, race.syubetu == kTwoYearOlds);
    const auto it = best.find(key);
    // Strictly less, so a race further on in w.races that only equals the time leaves the earlier
    // holder in place.
    if (it == best.end() || fastest->timeTenths < it->second.runner->timeTenths) best[key] = {&race, fastest};
  }
  std::vector<std::string> records;
  for (const auto& [key, h] : best) {
    const Race& race = *h.race;
    const Runner& rn = *h.runner;
    const Horse& horse = w.horses[rn.horse];
    const Person& trainer = w.trainers[horse.trainer];
    const Person& jockey = w.jockeys[rn.jockey];
    RecordBuilder b("RC", '1');
    b.Set(Head::MakeDate, DateText(made));
    b.Set(RC::RecInfoKubun, 1).Set(RC::RaceKey, race.Key());
    b.Set(RC::SyubetuCD, race.syubetu).Set(RC::Kyori, race.kyori).Set(RC::TrackCD, race.track);
    b.Set(RC::RecKubun, 2).Set(RC::RecTime, TimeDigits(rn.timeTenths));
    b.Set(RC::TenkoCD, race.tenko).Set(race.Turf() ? RC::SibaBabaCD : RC::DirtBabaCD, race.going);
    b.Set(RC::UmaKettoNum.At(1), horse.kettoNum).SetZen(RC::UmaBamei.At(1), horse.name);
    b.Set(RC::UmaSexCD.At(1), horse.sex);
    b.Set(RC::UmaChokyosiCode.At(1), trainer.code).SetZen(RC::UmaChokyosiName.At(1), trainer.name);
    b.Set(RC::UmaFutan.At(1), rn.futan);
    b.Set(RC::UmaKisyuCode.At(1), jockey.code).SetZen(RC::UmaKisyuName.At(1), jockey.name);
    records.push_back(b.Build());
  }
  return records;
}

}  // namespace tavrin::feed
