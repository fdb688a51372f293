// A race day's files parsed into the analysis's fields: each number reads
// as the record readers read it (store/record.h, core/text_routines.h),
// also when it is blank, signed or broken, and the runners and payouts
// find their races whatever the order of the files.
#include "analysis/bunseki_day_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/finishing_counts.h"
#include "core/text_routines.h"
#include "racecard/race_pace.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/record_builder.h"

namespace tavrin {
namespace {

constexpr char kRace1[] = "2026010405010201";
constexpr char kRace2[] = "2026010405010202";
constexpr char kRace3[] = "2026010405010203";

std::int32_t StrictOf(std::string_view rec, Field f) { return StrToInt(FieldText(rec, f)).value_or(kBBadNumber); }

// The texts every number field of a case is given (cut to its width).
struct NumberCase {
  const char* name;
  const char* text;
};

const NumberCase kNumberCases[] = {
    {"digits", "123456789"}, {"zeros", "000000000"}, {"leading blanks", "  7"}, {"plus", "+12"},
    {"minus", "-3"},         {"letter after", "1a"}, {"letter first", "a1"}, {"blank", ""},
    {"sign alone", "-"},     {"blank inside", "1 2"}, {"two signs", "--1"},  {"blank then sign", " -1"},
};

TEST(BunsekiDayParse, NumbersReadAsTheRecordReadersReadThem) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(c.name);
    RecordBuilder ra("RA");
    ra.Set(RA::RaceKey, kRace1);
    for (const Field f : {RA::SyubetuCD, RA::KigoCD, RA::JyokenCD.At(5), RA::Kyori, RA::TrackCD, RA::TorokuTosu,
                          RA::SyussoTosu, RA::SibaBabaCD, RA::LapTime.At(1), RA::LapTime.At(4)})
      ra.Set(f, c.text);
    // Laps enough for a pace where the case leaves the distance a number.
    for (int i = 2; i <= 8; ++i)
      if (i != 4) ra.Set(RA::LapTime.At(i), 120);
    RecordBuilder se("SE");
    se.Set(SE::RaceKey, kRace1).Set(SE::KettoNum, "2022100001").SetZen(SE::Bamei, "アイ");
    se.Set(SE::ChokyosiCode, "01001").Set(SE::KisyuCode, "00009");
    for (const Field f : {SE::Umaban, SE::SexCD, SE::Futan, SE::BaTaijyu, SE::ZogenFugo, SE::ZogenSa, SE::IJyoCD,
                          SE::KakuteiJyuni, SE::Jyuni.At(1), SE::Jyuni.At(3), SE::Odds, SE::Ninki})
      se.Set(f, c.text);
    se.Set(SE::Jyuni.At(2), "01").Set(SE::Jyuni.At(4), "02");
    RecordBuilder hr("HR");
    hr.Set(HR::RaceKey, kRace1);
    for (const Field f : {HR::PayTansyoUmaban.At(1), HR::PayTansyoPay.At(1), HR::PayFukusyoUmaban.At(5),
                          HR::PayFukusyoPay.At(5)})
      hr.Set(f, c.text);
    const std::string raRec = ra.Build(), seRec = se.Build(), hrRec = hr.Build();
    ASSERT_FALSE(raRec.empty() || seRec.empty() || hrRec.empty());

    BDay day;
    ParseBunsekiDay(raRec, seRec, hrRec, day);
    ASSERT_EQ(day.races.size(), 1u);
    ASSERT_EQ(day.runners.size(), 1u);
    ASSERT_EQ(day.groups.size(), 1u);
    const BRace& r = day.races[0];
    EXPECT_EQ(r.raceType, FieldInt(raRec, RA::SyubetuCD));
    EXPECT_EQ(r.symbol, ValInt(FieldText(raRec, RA::KigoCD).substr(1, 2)));
    EXPECT_EQ(r.condition, FieldInt(raRec, RA::JyokenCD.At(5)));
    EXPECT_EQ(r.distance, StrictOf(raRec, RA::Kyori));
    EXPECT_EQ(r.track, FieldText(raRec, RA::TrackCD));
    EXPECT_EQ(r.surface, TrackSurfaceOf(FieldInt(raRec, RA::TrackCD)));
    EXPECT_EQ(r.registered, StrictOf(raRec, RA::TorokuTosu));
    EXPECT_EQ(r.startersText, FieldText(raRec, RA::SyussoTosu));
    EXPECT_EQ(r.starters, FieldInt(raRec, RA::SyussoTosu));
    const std::string pace = GetRacePace(r.distance, FieldText(raRec, RA::LapTime.Span()));
    EXPECT_EQ(r.pace, pace.size() == 4 ? pace.substr(2) : pace);

    const BRunner& u = day.runners[0];
    EXPECT_EQ(u.HorseId(), "2022100001");
    EXPECT_EQ(u.birthYear, 2022);
    EXPECT_EQ(u.Name(), FieldText(seRec, SE::Bamei));
    EXPECT_EQ(u.Trainer(), "01001");
    EXPECT_EQ(u.Jockey(), "00009");
    EXPECT_EQ(u.umaban, FieldInt(seRec, SE::Umaban));
    EXPECT_EQ(u.sex, FieldInt(seRec, SE::SexCD));
    EXPECT_EQ(u.futan, FieldInt(seRec, SE::Futan));
    const std::int32_t weight = FieldInt(seRec, SE::BaTaijyu);
    EXPECT_EQ(u.bodyWeight, weight == 999 ? 0 : weight);
    const std::string change = std::string(FieldText(seRec, SE::ZogenFugo)) + std::string(FieldText(seRec, SE::ZogenSa));
    EXPECT_EQ(u.weightChange, FieldText(seRec, SE::ZogenSa) == "999" ? 0 : ValInt(change));
    EXPECT_EQ(u.abnormal, FieldInt(seRec, SE::IJyoCD));
    EXPECT_EQ(u.finish, FieldInt(seRec, SE::KakuteiJyuni));
    EXPECT_EQ(u.corner3, FieldInt(seRec, SE::Jyuni.At(3)));
    EXPECT_EQ(u.corner4, FieldInt(seRec, SE::Jyuni.At(4)));
    EXPECT_EQ(u.Style(), GetKyakushitsu(FieldText(seRec, SE::Jyuni.Span()), FieldText(raRec, RA::SyussoTosu)));
    EXPECT_EQ(u.odds, FieldInt(seRec, SE::Odds));
    EXPECT_EQ(u.ninki, FieldInt(seRec, SE::Ninki));

    const BRaceGroup& g = day.groups[0];
    EXPECT_TRUE(g.hasPayout);
    EXPECT_EQ(g.win[0].umaban, FieldInt(hrRec, HR::PayTansyoUmaban.At(1)));
    EXPECT_EQ(g.win[0].pay, ValInt64(FieldText(hrRec, HR::PayTansyoPay.At(1))));
    EXPECT_EQ(g.place[4].umaban, FieldInt(hrRec, HR::PayFukusyoUmaban.At(5)));
    EXPECT_EQ(g.place[4].pay, ValInt64(FieldText(hrRec, HR::PayFukusyoPay.At(5))));
  }
}

std::string Race(const char* key, char kind = '1', int starters = 12) {
  RecordBuilder b("RA", kind);
  return b.Set(RA::RaceKey, key).Set(RA::SyussoTosu, starters).Build();
}

std::string Runner(const char* key, int umaban, char kind = '1') {
  RecordBuilder b("SE", kind);
  return b.Set(SE::RaceKey, key).Set(SE::Umaban, umaban).Set(SE::KettoNum, 2022100000 + umaban).Set(SE::Jyuni.Span(), "01010101").Build();
}

std::string Payout(const char* key, int pay, char kind = '1') {
  RecordBuilder b("HR", kind);
  return b.Set(HR::RaceKey, key).Set(HR::PayTansyoUmaban.At(1), 1).Set(HR::PayTansyoPay.At(1), pay).Build();
}

// The horse numbers of a race's runners, in the order the day lists them.
std::vector<std::int32_t> RunnersOf(const BDay& day, const char* key) {
  std::vector<std::int32_t> numbers;
  for (const BRace& r : day.races) {
    if (r.key != key || r.runnerGroup < 0) continue;
    for (const std::uint32_t at : day.RunnersOf(day.groups[static_cast<std::size_t>(r.runnerGroup)]))
      numbers.push_back(day.runners[at].umaban);
    break;
  }
  return numbers;
}

const BRaceGroup* GroupOf(const BDay& day, const char* key) {
  for (const BRace& r : day.races)
    if (r.key == key && r.runnerGroup >= 0) return &day.groups[static_cast<std::size_t>(r.runnerGroup)];
  return nullptr;
}

TEST(BunsekiDayParse, RunnersAndPayoutsFindTheirRacesWhateverTheOrder) {
  struct OrderCase {
    const char* name;
    std::vector<std::string> races, runners, payouts;
  };
  const std::string tail = "RA1 cut short";  // bytes past the last whole record
  const std::vector<OrderCase> cases = {
      {"in key order",
       {Race(kRace1), Race(kRace2), Race(kRace3)},
       {Runner(kRace1, 1), Runner(kRace1, 2), Runner(kRace2, 1), Runner(kRace3, 1), Runner(kRace3, 2)},
       {Payout(kRace1, 110), Payout(kRace2, 120), Payout(kRace3, 130)}},
      {"races and payouts out of order, runners mixed",
       {Race(kRace3), Race(kRace1), Race(kRace2)},
       {Runner(kRace3, 1), Runner(kRace1, 1), Runner(kRace2, 1), Runner(kRace3, 2), Runner(kRace1, 2)},
       {Payout(kRace3, 130), Payout(kRace2, 120), Payout(kRace1, 110)}},
      {"deleted and repeated records",
       {Race(kRace2, '0'), Race(kRace1), Race(kRace2), Race(kRace1, '2'), Race(kRace3)},
       {Runner(kRace1, 9, '0'), Runner(kRace1, 1), Runner(kRace2, 1), Runner(kRace1, 2), Runner(kRace3, 1),
        Runner(kRace3, 2)},
       {Payout(kRace1, 999, '0'), Payout(kRace1, 110), Payout(kRace1, 998), Payout(kRace3, 130),
        Payout(kRace2, 120)}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string ra, se, hr;
    for (const std::string& rec : c.races) ra += rec;
    for (const std::string& rec : c.runners) se += rec;
    for (const std::string& rec : c.payouts) hr += rec;
    // A runner of a race the day does not hold, and cut-off tails.
    se += Runner("2026010405010209", 5) + tail;
    ra += tail;
    hr += tail;
    BDay day;
    ParseBunsekiDay(ra, se, hr, day);
    EXPECT_EQ(day.races.size(), c.races.size());
    EXPECT_EQ(day.groups.size(), 3u);
    EXPECT_EQ(RunnersOf(day, kRace1), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(RunnersOf(day, kRace2), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(RunnersOf(day, kRace3), (std::vector<std::int32_t>{1, 2}));
    // The live records of a key share its group.
    for (const BRace& r : day.races) EXPECT_EQ(r.runnerGroup >= 0, r.kind != '0') << r.key;
    const std::vector<std::pair<const char*, std::int64_t>> pays = {{kRace1, 110}, {kRace2, 120}, {kRace3, 130}};
    for (const auto& [key, pay] : pays) {
      const BRaceGroup* g = GroupOf(day, key);
      ASSERT_NE(g, nullptr) << key;
      EXPECT_TRUE(g->hasPayout) << key;
      EXPECT_EQ(g->win[0].pay, pay) << key;
    }
    // The runner without its race: kept, in no group, without a style.
    ASSERT_FALSE(day.runners.empty());
    EXPECT_EQ(day.runners.back().umaban, 5);
    EXPECT_EQ(day.runners.back().Style(), "");
    EXPECT_EQ(day.runners.front().Style(), "逃");
    EXPECT_EQ(day.runners.front().HorseId(), "2022100001");
  }
}

}  // namespace
}  // namespace tavrin
