/*
 * Turns the generated world into the realtime files of this weekend, one race at a time, and
 * returns them as a list of paths with their records. The helpers build record text and pair each
 * change with a minute; RealtimeFiles turns that minute into the stamp in the file name. Markets
 * are rebuilt for each announcement time, while a single closing market feeds the final odds, the
 * confirmed odds and the payouts. Weather and WIN5 files come after the race loop because they
 * belong to a day rather than to one race.
 */
#include "tools/feed/realtime.h"

#include <algorithm>

#include "core/race_key.h"
#include "store/layouts_changes.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "tools/feed/calendar.h"
#include "tools/feed/odds.h"
#include "tools/feed/race_records.h"
#include "tools/feed/win5.h"

namespace tavrin::feed {

// Hourly from 09:00, then at 60, 30, 10 and 2 minutes before the post time. The strict bound keeps
// the hourly times below the first of the fixed ones, so no time appears twice: a post time of
// 10:05 gives 09:00, 09:05, 09:35, 09:55 and 10:03, and one of 10:00 gives 09:00 once.
std::vector<int> OddsTimes(const Race& race) {
  std::vector<int> times;
  for (int t = 9 * 60; t < race.postTime - 60; t += 60) times.push_back(t);
  for (int before : {60, 30, 10, 2}) times.push_back(race.postTime - before);
  return times;
}

namespace {

// A runner scratched on the race day is announced after the morning's first
// odds (09:00), which still price it: a card opened and bet on before meets
// the scratch later.
constexpr int kLateScratchMinute = 9 * 60 + 15;

// Ends in a slash because callers append the file name directly. The key is a race key, a day's
// date or whatever the data kind is looked up by.
std::string Folder(const char* spec, const std::string& key) { return std::string("realtime/") + spec + "/" + key + "/"; }

// All six records share one market and one stamp, so the bet types in a file agree with each
// other.
std::vector<std::string> OddsRecords(const Race& race, const Market& m, const OddsStamp& at) {
  return {MakeO1(race, m, at), MakeO2(race, m, at), MakeO3(race, m, at),
          MakeO4(race, m, at), MakeO5(race, m, at), MakeO6(race, m, at)};
}

// Fills the slot numbered by each runner's umaban, not by its place in the list, so gaps or
// another runner order do not shift entries.
std::string BodyWeights(const World& w, const Race& race, int minute) {
  RecordBuilder b("WH", '1');
  b.Set(Head::MakeDate, DateText(race.day));
  b.Set(WH::RaceKey, race.Key());
  b.Set(WH::HappyoTime, HappyoTime(race.day, minute));
  for (const Runner& rn : race.runners) {
    const int i = rn.umaban;
    b.Set(WH::Umaban.At(i), rn.umaban);
    b.SetZen(WH::Bamei.At(i), w.horses[rn.horse].name);
    if (rn.scratched) {
      // A scratched horse keeps its number and name but has blanks for weight and change, and the
      // loop skips the numeric fields below.
      b.Set(WH::BaTaijyu.At(i), "   ");
      b.Set(WH::ZogenSa.At(i), "   ");
      continue;
    }
    b.Set(WH::BaTaijyu.At(i), rn.bodyWeight);
    // A first run has no earlier weight to compare with, so the change is blank rather than 0,
    // which would read as an unchanged weight.
    if (rn.firstRun) {
      b.Set(WH::ZogenSa.At(i), "   ");
    } else {
      // Sign and size are separate fields: a change of -4 is written as "-" and 4, and no change
      // as a space and 0. Without std::abs the minus would end up in the size field too.
      b.Set(WH::ZogenFugo.At(i), rn.weightChange > 0 ? "+" : (rn.weightChange < 0 ? "-" : " "));
      b.Set(WH::ZogenSa.At(i), std::abs(rn.weightChange));
    }
  }
  return b.Build();
}

// The day's change records of race, with the minute each is announced.
std::vector<std::pair<int, std::string>> Changes(const World& w, const Race& race) {
  // Gathered runner by runner, then for the race as a whole, so the list is not sorted by minute.
  // The caller needs no order, since each entry carries its own time.
  std::vector<std::pair<int, std::string>> out;
  const int announced = kLateScratchMinute;
  for (const Runner& rn : race.runners) {
    // Both flags are needed: a runner scratched in a race without lateScratch gets no record here.
    if (race.lateScratch && rn.scratched) {
      RecordBuilder b("AV", '1');
      b.Set(Head::MakeDate, DateText(race.day));
      b.Set(AV::RaceKey, race.Key());
      b.Set(AV::HappyoTime, HappyoTime(race.day, announced));
      b.Set(AV::Umaban, rn.umaban);
      out.emplace_back(announced, b.Build());
    }
    // Jockey indexes start at 0, so a negative value marks no change and 0 is a real jockey.
    if (rn.jockeyBefore >= 0) {
      const Person& after = w.jockeys[rn.jockey];
      const Person& before = w.jockeys[rn.jockeyBefore];
      RecordBuilder b("JC", '1');
      b.Set(Head::MakeDate, DateText(race.day));
      b.Set(JC::RaceKey, race.Key());
      // Half an hour after the scratches, at 09:45. The same minute goes into the record and into
      // the pair, so that text and file stamp agree.
      b.Set(JC::HappyoTime, HappyoTime(race.day, announced + 30));
      b.Set(JC::Umaban, rn.umaban);
      b.Set(JC::FutanAfter, rn.futan).Set(JC::KisyuCodeAfter, after.code).Set(JC::MinaraiCDAfter, after.apprentice);
      b.Set(JC::FutanBefore, rn.futan).Set(JC::KisyuCodeBefore, before.code).Set(JC::MinaraiCDBefore, before.apprentice);
      out.emplace_back(announced + 30, b.Build());
    }
  }
  if (race.postTimeBefore > 0) {
    // Counted from the old post time, the one known until then: a race first set for 15:35 has its
    // change announced at 14:35. A postTimeBefore of 0 means the time never moved.
    const int at = race.postTimeBefore - 60;
    RecordBuilder b("TC", '1');
    b.Set(Head::MakeDate, DateText(race.day));
    b.Set(TC::RaceKey, race.Key());
    b.Set(TC::HappyoTime, HappyoTime(race.day, at));
    b.Set(TC::HassoTimeAfter, HourMinute(race.postTime)).Set(TC::HassoTimeBefore, HourMinute(race.postTimeBefore));
    out.emplace_back(at, b.Build());
  }
  if (race.kyoriBefore > 0) {
    const int at = 9 * 60;
    RecordBuilder b("CC", '1');
    b.Set(Head::MakeDate, DateText(race.day));
    b.Set(CC::RaceKey, race.Key());
    b.Set(CC::HappyoTime, HappyoTime(race.day, at));
    b.Set(CC::KyoriAfter, race.kyori).Set(CC::TrackCDAfter, race.track);
    b.Set(CC::KyoriBefore, race.kyoriBefore).Set(CC::TrackCDBefore, race.trackBefore);
    out.emplace_back(at, b.Build());
  }
  return out;
}

// A race holds a single going, which is written for both turf and dirt.
std::string WeatherRecord(const Race& race, int minute, int henko) {
  RecordBuilder b("WE", '1');
  b.Set(Head::MakeDate, DateText(race.day));
  b.Set(WE::DayKey, race.DayKey());
  b.Set(WE::HappyoTime, HappyoTime(race.day, minute));
  b.Set(WE::HenkoID, henko);
  b.Set(WE::TenkoCD, race.tenko);
  b.Set(WE::SibaBabaCD, race.going).Set(WE::DirtBabaCD, race.going);
  return b.Build();
}

// Weather and going of each meeting day of this weekend, with the minute
// each is announced: in the morning, then whenever they change between
// races ("1" both changed, "2" the weather, "3" the going).
std::vector<std::pair<int, std::string>> Weather(const World& w) {
  // Compares each race with the one before it in w.races, so the races of one meeting day must
  // stand next to each other there. If meetings were mixed, each switch would look like a new day
  // and repeat the 08:00 record.
  std::vector<std::pair<int, std::string>> out;
  const Race* before = nullptr;
  for (const Race& race : w.races) {
    if (!race.thisWeekend) continue;
    if (!before || before->DayKey() != race.DayKey()) {
      out.emplace_back(8 * 60, WeatherRecord(race, 8 * 60, 1));
    } else if (race.tenko != before->tenko || race.going != before->going) {
      // With the weather the same and only the going moved the result is 3; with the going the
      // same it is 2; with both changed it is 1.
      const int henko = race.tenko == before->tenko ? 3 : (race.going == before->going ? 2 : 1);
      // The change is announced five minutes after the previous race's post time, though its
      // values come from the race that follows.
      out.emplace_back(before->postTime + 5, WeatherRecord(race, before->postTime + 5, henko));
    }
    before = &race;
  }
  return out;
}

}  // namespace

std::vector<FeedFileOut> RealtimeFiles(const World& w) {
  std::vector<FeedFileOut> files;
  for (const Race& race : w.races) {
    if (!race.thisWeekend) continue;
    const std::string key = race.Key();
    const int d = race.day;
    // Odds through the day, then the final and the confirmed odds.
    for (int t : OddsTimes(race)) {
      // The share of the time from 08:00 to the post time that has passed. For a post time of
      // 15:40, 09:00 gives 60/460, about 0.13, and 15:38 gives 0.996, cut to 0.98, so that only
      // the closing market below reaches 1.0.
      const double progress = std::clamp(static_cast<double>(t - 8 * 60) / (race.postTime - 8 * 60), 0.05, 0.98);
      const Market m(race, progress, t < kLateScratchMinute);
      const OddsStamp at{'1', d, t, d};
      AddFile(files, Folder("0B30", key) + Stamp(d, t) + "-odds.dat", OddsRecords(race, m, at));
      AddFile(files, Folder("0B41", key) + Stamp(d, t) + "-odds.dat", {MakeO1(race, m, at)});
      AddFile(files, Folder("0B42", key) + Stamp(d, t) + "-odds.dat", {MakeO2(race, m, at)});
    }
    // Also passed to MakeHR below, so payouts come from the same market as the final odds.
    const Market closing(race, 1.0);
    const OddsStamp final{'3', d, race.postTime, d};
    // The records carry the post time itself, but the file is stamped a minute later.
    AddFile(files, Folder("0B30", key) + Stamp(d, race.postTime + 1) + "-odds.dat", OddsRecords(race, closing, final));
    AddFile(files, Folder("0B41", key) + Stamp(d, race.postTime + 1) + "-odds.dat", {MakeO1(race, closing, final)});
    AddFile(files, Folder("0B42", key) + Stamp(d, race.postTime + 1) + "-odds.dat", {MakeO2(race, closing, final)});
    const OddsStamp confirmed{'4', d, race.postTime + 15, d};
    AddFile(files, Folder("0B30", key) + Stamp(d, race.postTime + 15) + "-odds.dat",
            OddsRecords(race, closing, confirmed));

    // Body weights an hour before the race.
    AddFile(files, Folder("0B11", key) + Stamp(d, race.postTime - 60) + "-weights.dat",
            {BodyWeights(w, race, race.postTime - 60)});

    // Results: the order at the line a few minutes after the race, then
    // with the corners and the confirmed payouts.
    std::vector<std::string> first{MakeRA(race, '5', d)};
    // Both result files have the same layout: the race, its runners, then the payouts. The first
    // has kind '5' with provisional payouts, three minutes after the post time; the second has
    // kind '6' with final ones, nine minutes later.
    std::vector<std::string> second{MakeRA(race, '6', d)};
    for (const Runner& rn : race.runners) {
      first.push_back(MakeSE(w, race, rn, '5', d));
      second.push_back(MakeSE(w, race, rn, '6', d));
    }
    first.push_back(MakeHR(race, closing, '1', d));
    second.push_back(MakeHR(race, closing, '2', d));
    AddFile(files, Folder("0B12", key) + Stamp(d, race.postTime + 3) + "-result.dat", first);
    AddFile(files, Folder("0B12", key) + Stamp(d, race.postTime + 12) + "-result.dat", second);

    // The day's changes, by date and with the race's own data.
    for (const auto& [minute, record] : Changes(w, race)) {
      // A record starts with its two-letter type, which keeps a scratch and a distance change of
      // one race in separate files.
      const std::string type = record.substr(0, 2);
      AddFile(files, Folder("0B14", DateText(d)) + Stamp(d, minute) + "-" + type + "-" + key + ".dat", {record});
      AddFile(files, Folder("0B11", key) + Stamp(d, minute) + "-" + type + ".dat", {record});
    }
  }
  for (const auto& [minute, record] : Weather(w)) {
    // Weather returns only minute and text, so the meeting day is read back out of the record.
    const std::string dayKey(FieldText(record, WE::DayKey));
    const std::string date = RaceKey(dayKey).Hiduke();
    // Dereferenced unchecked: this relies on the day key holding a date that ParseDate accepts.
    const int d = *ParseDate(date);
    AddFile(files, Folder("0B14", date) + Stamp(d, minute) + "-WE-" + dayKey + ".dat", {record});
    AddFile(files, Folder("0B11", date) + Stamp(d, minute) + "-WE-" + dayKey + ".dat", {record});
  }
  // This Sunday's WIN5: the legs with the cards, the tickets alive after
  // each leg's result, the payout after the last.
  for (const Win5& v : Win5Days(w)) {
    if (v.day != w.weekendSat + 1) continue;
    const std::string date = DateText(v.day);
    const int friday = w.weekendSat - 1;
    // No leg has been run on Friday, hence 0 results.
    AddFile(files, Folder("0B51", date) + Stamp(friday, 11 * 60) + "-WF.dat", {MakeWF(v, '1', 0, friday)});
    for (int n = 1; n <= 5; ++n) {
      // Twelve minutes after the leg's post time, the same delay as its second result file. Legs 1
      // to 4 give kind '2', and the fifth gives '3' with the payout.
      const int at = v.legs[n - 1]->postTime + 12;
      AddFile(files, Folder("0B51", date) + Stamp(v.day, at) + "-WF.dat", {MakeWF(v, n < 5 ? '2' : '3', n, v.day)});
    }
  }
  return files;
}

}  // namespace tavrin::feed
