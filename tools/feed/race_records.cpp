/*
 * Turns simulated races, runners and betting markets into fixed-width text records, returned as
 * one string apiece. The record makers share one path: a builder is started with the type, kind,
 * make date and race key, the fields known at that stage are set, and Build gives the text. The
 * kind is compared as a character, so a later stage unlocks more fields, and for a race of this
 * weekend a kind below '3' shows the state before the changes. The odds and vote tables put
 * combination k in slot k + 1, so a combination that is left out leaves a gap and does not shift
 * the rest. EarnedByRun goes the other way and reads its inputs back from a built RA record.
 */
#include "tools/feed/race_records.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "store/earned_prize.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "tools/feed/calendar.h"
#include "tools/feed/results.h"

namespace tavrin::feed {

namespace {

// The make date sits in the common head, but the race key is a different field for each record
// type, so the caller passes it in.
RecordBuilder Start(std::string_view type, char kind, int made, const Race& race, Field key) {
  RecordBuilder b(type, kind);
  b.Set(Head::MakeDate, DateText(made));
  b.Set(key, race.Key());
  return b;
}

// Youbi code: 1 Saturday, 2 Sunday.
int YoubiCode(int day) { return Weekday(day) == 6 ? 1 : 2; }

// Zero-pads to at least width and does not cut: Pad(7, 2) is "07" but Pad(123, 2) is "123", so the
// caller must keep the value within the width. A minus sign takes up one of the places.
std::string Pad(int value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  return buf;
}

// Joins the first count numbers at two digits each: {3, 11, 0} with count 2 gives "0311". count
// must not exceed 3, the size of the array.
std::string Numbers(const std::array<int, 3>& n, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += Pad(n[i], 2);
  return s;
}

// Odds capped at the field's width ("9999" is 999.9).
std::int64_t Cap(std::int64_t value, Field f) {
  // max grows to 10 to the power of the width: a width of 4 gives 10000, so 12345 becomes 9999 and
  // 512 stays 512. Only the upper end is limited.
  std::int64_t max = 1;
  for (int i = 0; i < f.width; ++i) max *= 10;
  return std::min(value, max - 1);
}

}  // namespace

std::string MakeRA(const Race& race, char kind, int made) {
  RecordBuilder b = Start("RA", kind, made, race, RA::RaceKey);
  b.Set(RA::YoubiCD, YoubiCode(race.day));
  // A race without a name leaves the three title fields as the builder starts them. EarnedByRun
  // reads Hondai back from this record.
  if (!race.name.empty()) {
    b.SetZen(RA::Hondai, race.name);
    b.SetZen(RA::Ryakusyo6, race.shortName6);
    b.SetZen(RA::Ryakusyo3, race.shortName3);
  }
  b.Set(RA::Nkai, race.nkai);
  // Wrapped in a one-character string because a bare char promotes to an integer and could be
  // written as its character code.
  b.Set(RA::GradeCD, std::string(1, race.grade));
  b.Set(RA::SyubetuCD, race.syubetu);
  b.Set(RA::KigoCD, race.KigoCode());
  b.Set(RA::JyuryoCD, race.jyuryo);
  for (int i = 0; i < 5; ++i) b.Set(RA::JyokenCD.At(i + 1), race.jyoken[i]);
  // A card of this weekend shows the race as entered, before the day's changes.
  const bool beforeChanges = race.thisWeekend && kind < '3';
  // A kyoriBefore above 0 marks a changed course; trackBefore is read only in that case.
  const bool courseChanged = race.kyoriBefore > 0;
  // For a race cut from 1800 to 1700, this weekend's card shows 1800 and leaves the Before fields
  // unset, while later records show 1700 with 1800 in KyoriBefore. The track follows the same
  // rule.
  b.Set(RA::Kyori, beforeChanges && courseChanged ? race.kyoriBefore : race.kyori);
  b.Set(RA::TrackCD, beforeChanges && courseChanged ? race.trackBefore : race.track);
  if (!beforeChanges && courseChanged) b.Set(RA::KyoriBefore, race.kyoriBefore).Set(RA::TrackCDBefore, race.trackBefore);
  for (int i = 0; i < 7; ++i) b.Set(RA::Honsyokin.At(i + 1), race.prizes[i]);
  // Filled from the same array as the prizes above, so the two tables agree on the five places
  // they share.
  for (int i = 0; i < 5; ++i) b.Set(RA::HonsyokinBefore.At(i + 1), race.prizes[i]);
  const int post = beforeChanges && race.postTimeBefore > 0 ? race.postTimeBefore : race.postTime;
  b.Set(RA::HassoTime, HourMinute(post));
  if (!beforeChanges && race.postTimeBefore > 0) b.Set(RA::HassoTimeBefore, HourMinute(race.postTimeBefore));
  b.Set(RA::TorokuTosu, static_cast<int>(race.runners.size()));
  // Before the changes the scratchings are not yet known, so the card counts the whole field as
  // starters.
  b.Set(RA::SyussoTosu, beforeChanges ? static_cast<int>(race.runners.size()) : race.Starters());
  if (kind >= '3') {
    b.Set(RA::NyusenTosu, race.Starters());
    b.Set(RA::TenkoCD, race.tenko);
    // One going is held for the race, and the surface picks which of the two fields gets it; the
    // other stays unset.
    b.Set(race.Turf() ? RA::SibaBabaCD : RA::DirtBabaCD, race.going);
    for (std::size_t i = 0; i < race.laps.size() && i < 25; ++i) b.Set(RA::LapTime.At(static_cast<int>(i) + 1), race.laps[i]);
  }
  if (kind >= '6') {
    // Corners with text are packed from block 1 on. With text for the third and fourth corners
    // alone, c = 2 fills block 1 with corner number 3, and c = 3 fills block 2 with 4.
    int block = 1;
    for (int c = 0; c < 4; ++c) {
      if (race.cornerText[c].empty()) continue;
      b.Set(RA::Corner.At(block), c + 1);
      b.Set(RA::Syukaisu.At(block), 1);
      b.Set(RA::CornerJyuni.At(block), race.cornerText[c]);
      ++block;
    }
  }
  return b.Build();
}

// Builds the record in stages: entry data for all kinds, then a return for cards and scratched
// runners, then the result. The horse, trainer, owner and jockey values are used as unchecked
// indexes into the world's vectors, so they must be valid there.
std::string MakeSE(const World& world, const Race& race, const Runner& rn, char kind, int made) {
  const Horse& h = world.horses[rn.horse];
  const Person& trainer = world.trainers[h.trainer];
  // A card of this weekend shows the runners as entered, before the day's changes.
  const bool beforeChanges = race.thisWeekend && kind < '3';
  // 0 is a valid jockey index, so a negative jockeyBefore is what marks an unchanged rider.
  const Person& jockey = world.jockeys[beforeChanges && rn.jockeyBefore >= 0 ? rn.jockeyBefore : rn.jockey];
  const Owner& owner = world.owners[h.owner];
  RecordBuilder b = Start("SE", kind, made, race, SE::RaceKey);
  if (kind >= '2') {
    b.Set(SE::Wakuban, rn.waku);
    b.Set(SE::Umaban, rn.umaban);
  }
  b.Set(SE::KettoNum, h.kettoNum);
  b.SetZen(SE::Bamei, h.name);
  b.Set(SE::SexCD, h.sex);
  b.Set(SE::TozaiCD, trainer.tozai);
  b.Set(SE::ChokyosiCode, trainer.code);
  b.SetZen(SE::ChokyosiRyakusyo, trainer.shortName);
  b.Set(SE::BanusiCode, owner.code);
  b.SetZen(SE::Fukusyoku, owner.silks);
  b.Set(SE::Futan, rn.futan);
  b.Set(SE::KisyuCode, jockey.code);
  b.SetZen(SE::KisyuRyakusyo, jockey.shortName);
  b.Set(SE::MinaraiCD, jockey.apprentice);
  if (!beforeChanges && rn.jockeyBefore >= 0) {
    const Person& before = world.jockeys[rn.jockeyBefore];
    b.Set(SE::KisyuCodeBefore, before.code);
    b.SetZen(SE::KisyuRyakusyoBefore, before.shortName);
    b.Set(SE::MinaraiCDBefore, before.apprentice);
  }
  // Blanks go in first so that records leaving at the early return below carry spaces for the
  // weight. Starters overwrite them with their figures further down.
  b.Set(SE::BaTaijyu, "   ");
  b.Set(SE::ZogenSa, "   ");
  if (rn.scratched && !beforeChanges) b.Set(SE::IJyoCD, 1);
  // From here on the runner has a result. A scratched horse stops here even in a result record, so
  // its finish, time and odds stay unset.
  if (kind < '3' || rn.scratched) return b.Build();

  b.Set(SE::BaTaijyu, rn.bodyWeight);
  // A first run has no earlier weight to compare with, so the difference stays blank, which keeps
  // it apart from a true change of 0.
  if (rn.firstRun) {
    b.Set(SE::ZogenSa, "   ");
  } else {
    // Sign and size go to separate fields: -6 is written as "-" and 6, and no change as a space
    // and 0.
    b.Set(SE::ZogenFugo, rn.weightChange > 0 ? "+" : (rn.weightChange < 0 ? "-" : " "));
    b.Set(SE::ZogenSa, std::abs(rn.weightChange));
  }
  b.Set(SE::NyusenJyuni, rn.finish);
  b.Set(SE::KakuteiJyuni, rn.finish);
  b.Set(SE::Time, TimeDigits(rn.timeTenths));
  b.Set(SE::ChakusaCD, rn.margin);
  if (kind >= '6') {
    for (int c = 0; c < 4; ++c) b.Set(SE::Jyuni.At(c + 1), rn.corners[c]);
  }
  b.Set(SE::Odds, Cap(rn.winOdds, SE::Odds));
  b.Set(SE::Ninki, rn.ninki);
  b.Set(SE::Honsyokin, rn.prize);
  b.Set(SE::HaronTimeL4, rn.last4f);
  b.Set(SE::HaronTimeL3, rn.last3f);
  // Opponents: the second for the winner, the winner for the others.
  int slot = 1;
  // slot moves on with each match, so several horses sharing the wanted finish would fill
  // successive slots. A winner with no second behind it gets no opponent.
  for (const Runner& other : race.runners) {
    if (other.scratched || &other == &rn) continue;
    if ((rn.finish == 1 && other.finish == 2) || (rn.finish != 1 && other.finish == 1)) {
      b.Set(SE::ChakuUmaKettoNum.At(slot), world.horses[other.horse].kettoNum);
      b.SetZen(SE::ChakuUmaBamei.At(slot), world.horses[other.horse].name);
      ++slot;
    }
  }
  const int diff = rn.timeDiff;
  // The sign is written apart from the three digits: -3 gives "-003", 12 gives "+012" and 0 gives
  // "+000". Without std::abs, Pad would count the minus as one of the three places.
  b.Set(SE::TimeDiff, (diff < 0 ? "-" : "+") + Pad(std::abs(diff), 3));
  return b.Build();
}

// ra must be a complete RA record such as MakeRA returns, because the race's conditions are cut
// out of its text. The finish and prize are passed as padded digits, so a prize of 5000000 goes in
// as "05000000".
std::int64_t EarnedByRun(const std::string& ra, int finish, int prize, std::int64_t earnedBefore) {
  const auto text = [&](Field f) { return std::string(FieldText(ra, f)); };
  // The running total is 64-bit but the calculation takes 32 bits. Clamping holds a larger total
  // at 2147483647 and a negative one at 0, where a plain cast would change the value.
  const auto before = static_cast<std::int32_t>(std::clamp<std::int64_t>(earnedBefore, 0, INT32_MAX));
  // A runner's final record holds no dead heat ("0") in this world.
  const std::string earned = CalcShuutokuShoukin(
      ra, text(RA::RaceKey), text(RA::SyubetuCD), text(RA::KigoCD), text(RA::GradeCD), text(RA::JyokenCD.At(5)),
      Pad(finish, 2), "0", Pad(prize, 8), before, true, text(RA::Hondai));
  // std::stoll throws if the text does not start with a number.
  return std::stoll(earned);
}

std::string MakeHR(const Race& race, const Market& closing, char kind, int made) {
  RecordBuilder b = Start("HR", kind, made, race, HR::RaceKey);
  b.Set(HR::TorokuTosu, static_cast<int>(race.runners.size()));
  b.Set(HR::SyussoTosu, race.Starters());
  for (const Runner& rn : race.runners) {
    // The slot is the horse's own number, so a scratched number 5 sets slot 5.
    if (rn.scratched) b.Set(HR::HenkanUma.At(rn.umaban), 1);
  }
  // Payouts of one type share a counter, which gives the 1-based slot: the third kFukusyo payout
  // goes to slot 3, however the types are mixed in the list.
  int count[kBetTypes] = {};
  for (const Payout& p : Payouts(race, closing)) {
    const int i = ++count[p.type];
    switch (p.type) {
      case kTansyo:
        b.Set(HR::PayTansyoUmaban.At(i), p.numbers[0]).Set(HR::PayTansyoPay.At(i), p.pay);
        b.Set(HR::PayTansyoNinki.At(i), p.ninki);
        break;
      case kFukusyo:
        b.Set(HR::PayFukusyoUmaban.At(i), p.numbers[0]).Set(HR::PayFukusyoPay.At(i), p.pay);
        b.Set(HR::PayFukusyoNinki.At(i), p.ninki);
        break;
      case kWakuren:
        // Two one-digit numbers are packed into one value, so 3 and 7 become 37. This holds only
        // while both stay below 10.
        b.Set(HR::PayWakurenUmaban.At(i), p.numbers[0] * 10 + p.numbers[1]).Set(HR::PayWakurenPay.At(i), p.pay);
        b.Set(HR::PayWakurenNinki.At(i), p.ninki);
        break;
      case kUmaren:
        b.Set(HR::PayUmarenKumi.At(i), Numbers(p.numbers, 2)).Set(HR::PayUmarenPay.At(i), p.pay);
        b.Set(HR::PayUmarenNinki.At(i), p.ninki);
        break;
      case kWide:
        b.Set(HR::PayWideKumi.At(i), Numbers(p.numbers, 2)).Set(HR::PayWidePay.At(i), p.pay);
        b.Set(HR::PayWideNinki.At(i), p.ninki);
        break;
      case kUmatan:
        b.Set(HR::PayUmatanKumi.At(i), Numbers(p.numbers, 2)).Set(HR::PayUmatanPay.At(i), p.pay);
        b.Set(HR::PayUmatanNinki.At(i), p.ninki);
        break;
      case kSanrenpuku:
        b.Set(HR::PaySanrenpukuKumi.At(i), Numbers(p.numbers, 3)).Set(HR::PaySanrenpukuPay.At(i), p.pay);
        b.Set(HR::PaySanrenpukuNinki.At(i), p.ninki);
        break;
      case kSanrentan:
        b.Set(HR::PaySanrentanKumi.At(i), Numbers(p.numbers, 3)).Set(HR::PaySanrentanPay.At(i), p.pay);
        b.Set(HR::PaySanrentanNinki.At(i), p.ninki);
        break;
      default:
        break;
    }
  }
  return b.Build();
}

namespace {

// Kind and make date come from the stamp of the odds, so one race can give many records as its
// market moves.
RecordBuilder StartOdds(std::string_view type, const Race& race, const OddsStamp& at, Field key) {
  return Start(type, at.kind, at.made, race, key);
}

}  // namespace

std::string MakeO1(const Race& race, const Market& m, const OddsStamp& at) {
  RecordBuilder b = StartOdds("O1", race, at, O1::RaceKey);
  b.Set(O1::HappyoTime, HappyoTime(at.day, at.minute));
  const std::vector<int> winNinki = m.Ninkis(kTansyo), placeNinki = m.Ninkis(kFukusyo);
  for (int k = 0; k < static_cast<int>(race.runners.size()); ++k) {
    // The numbers are written for all registered horses, before the vote check, so a horse without
    // votes still shows its number but no odds.
    b.Set(O1::TansyoUmaban.At(k + 1), k + 1);
    b.Set(O1::FukusyoUmaban.At(k + 1), k + 1);
    // The win votes decide for both bets: without them the place odds are left out too.
    if (m.Votes(kTansyo, k) <= 0) continue;
    // At(1) serves only to give Cap the width of the slot.
    b.Set(O1::TansyoOdds.At(k + 1), Cap(m.Odds(kTansyo, k), O1::TansyoOdds.At(1)));
    b.Set(O1::TansyoNinki.At(k + 1), winNinki[k]);
    const auto range = m.OddsRange(kFukusyo, k);
    b.Set(O1::FukusyoOddsLow.At(k + 1), Cap(range[0], O1::FukusyoOddsLow.At(1)));
    b.Set(O1::FukusyoOddsHigh.At(k + 1), Cap(range[1], O1::FukusyoOddsHigh.At(1)));
    b.Set(O1::FukusyoNinki.At(k + 1), placeNinki[k]);
  }
  // Below nine starters this table stays empty and its total further down is written as 0. MakeH1
  // applies the same limit, and the two must stay in step.
  if (race.Starters() >= 9) {
    const std::vector<int> ninki = m.Ninkis(kWakuren);
    for (int k = 0; k < ComboCount(kWakuren); ++k) {
      if (m.Votes(kWakuren, k) <= 0) continue;
      const auto n = ComboNumbers(kWakuren, k);
      b.Set(O1::WakurenKumi.At(k + 1), n[0] * 10 + n[1]);
      b.Set(O1::WakurenOdds.At(k + 1), Cap(m.Odds(kWakuren, k), O1::WakurenOdds.At(1)));
      b.Set(O1::WakurenNinki.At(k + 1), ninki[k]);
    }
  }
  b.Set(O1::TotalHyosuTansyo, m.Pool(kTansyo));
  b.Set(O1::TotalHyosuFukusyo, m.Pool(kFukusyo));
  b.Set(O1::TotalHyosuWakuren, race.Starters() >= 9 ? m.Pool(kWakuren) : 0);
  return b.Build();
}

namespace {

// The fields of a table of combination odds (O2 to O6); high is unused
// (width 0) but for the wide odds range.
struct ComboTable {
  std::string_view type;
  BetType bet;
  Field key, happyo;
  // Slot k + 1 of these holds combination k. The width of kumi also tells how many numbers a
  // combination has.
  RepeatedField kumi, odds, high, ninki;
  Field total;
};

// A table of combination odds in one record: the numbers of every
// combination of registered horses, odds and popularity of those on sale.
std::string ComboOdds(const ComboTable& t, const Race& race, const Market& m, const OddsStamp& at) {
  RecordBuilder b = StartOdds(t.type, race, at, t.key);
  b.Set(t.happyo, HappyoTime(at.day, at.minute));
  const int registered = static_cast<int>(race.runners.size());
  // Two characters per number, so a width of 4 means pairs and 6 means triples.
  const int digits = t.kumi.width / 2;
  const std::vector<int> ninki = m.Ninkis(t.bet);
  for (int k = 0; k < ComboCount(t.bet); ++k) {
    const auto n = ComboNumbers(t.bet, k);
    // With 12 registered horses, a combination containing 13 is skipped and its slot left unset.
    // All three entries are tested even for pairs, so the unused third must not exceed the
    // registered count.
    if (n[0] > registered || n[1] > registered || n[2] > registered) continue;
    b.Set(t.kumi.At(k + 1), Numbers(n, digits));
    // A combination without votes, such as one with no sales yet, keeps its numbers but gets no
    // odds or popularity.
    if (m.Votes(t.bet, k) <= 0) continue;
    if (t.high.width > 0) {
      const auto r = m.OddsRange(t.bet, k);
      b.Set(t.odds.At(k + 1), Cap(r[0], t.odds.At(1)));
      b.Set(t.high.At(k + 1), Cap(r[1], t.high.At(1)));
    } else {
      b.Set(t.odds.At(k + 1), Cap(m.Odds(t.bet, k), t.odds.At(1)));
    }
    b.Set(t.ninki.At(k + 1), ninki[k]);
  }
  b.Set(t.total, m.Pool(t.bet));
  return b.Build();
}

// The zero width sends ComboOdds to the single-odds branch, so this table is not written to.
constexpr RepeatedField kNoRange{0, 0, 0, 0, FieldKind::kDigits};

}  // namespace

std::string MakeO2(const Race& race, const Market& m, const OddsStamp& at) {
  return ComboOdds({"O2", kUmaren, O2::RaceKey, O2::HappyoTime, O2::UmarenKumi, O2::UmarenOdds, kNoRange,
                    O2::UmarenNinki, O2::TotalHyosuUmaren},
                   race, m, at);
}
std::string MakeO3(const Race& race, const Market& m, const OddsStamp& at) {
  // The one table here with a real high field, so its low and high odds both come from OddsRange.
  return ComboOdds({"O3", kWide, O3::RaceKey, O3::HappyoTime, O3::WideKumi, O3::WideOddsLow, O3::WideOddsHigh,
                    O3::WideNinki, O3::TotalHyosuWide},
                   race, m, at);
}
std::string MakeO4(const Race& race, const Market& m, const OddsStamp& at) {
  return ComboOdds({"O4", kUmatan, O4::RaceKey, O4::HappyoTime, O4::UmatanKumi, O4::UmatanOdds, kNoRange,
                    O4::UmatanNinki, O4::TotalHyosuUmatan},
                   race, m, at);
}
std::string MakeO5(const Race& race, const Market& m, const OddsStamp& at) {
  return ComboOdds({"O5", kSanrenpuku, O5::RaceKey, O5::HappyoTime, O5::SanrenKumi, O5::SanrenOdds, kNoRange,
                    O5::SanrenNinki, O5::TotalHyosuSanrenpuku},
                   race, m, at);
}
std::string MakeO6(const Race& race, const Market& m, const OddsStamp& at) {
  return ComboOdds({"O6", kSanrentan, O6::RaceKey, O6::HappyoTime, O6::SanrentanKumi, O6::SanrentanOdds, kNoRange,
                    O6::SanrentanNinki, O6::TotalHyosuSanrentan},
                   race, m, at);
}

// Unlike the odds tables, a combination's numbers are written only when it has votes, so an unsold
// one leaves its whole slot unset.
std::string MakeH1(const Race& race, const Market& m, char kind, int made) {
  RecordBuilder b = Start("H1", kind, made, race, H1::RaceKey);
  b.Set(H1::TorokuTosu, static_cast<int>(race.runners.size()));
  b.Set(H1::SyussoTosu, race.Starters());
  for (const Runner& rn : race.runners) {
    if (rn.scratched) b.Set(H1::HenkanUma.At(rn.umaban), 1);
  }
  struct Table {
    BetType bet;
    RepeatedField numbers, votes, ninki;
    int digits;  // numbers in the combination
  };
  const Table tables[] = {
      {kTansyo, H1::HyoTansyoUmaban, H1::HyoTansyoHyo, H1::HyoTansyoNinki, 1},
      {kFukusyo, H1::HyoFukusyoUmaban, H1::HyoFukusyoHyo, H1::HyoFukusyoNinki, 1},
      {kWakuren, H1::HyoWakurenUmaban, H1::HyoWakurenHyo, H1::HyoWakurenNinki, 0},
      {kUmaren, H1::HyoUmarenKumi, H1::HyoUmarenHyo, H1::HyoUmarenNinki, 2},
      {kWide, H1::HyoWideKumi, H1::HyoWideHyo, H1::HyoWideNinki, 2},
      {kUmatan, H1::HyoUmatanKumi, H1::HyoUmatanHyo, H1::HyoUmatanNinki, 2},
      {kSanrenpuku, H1::HyoSanrenpukuKumi, H1::HyoSanrenpukuHyo, H1::HyoSanrenpukuNinki, 3},
  };
  // Totals go to every second slot: the seven tables fill 1, 3, 5 and so on up to 13, and the
  // slots between are left unset.
  int total = 1;
  for (const Table& t : tables) {
    const bool sold = t.bet != kWakuren || race.Starters() >= 9;
    const std::vector<int> ninki = m.Ninkis(t.bet);
    // An unsold bet skips the loop altogether but still gets its total of 0 below, which keeps the
    // later totals in their slots.
    for (int k = 0; sold && k < ComboCount(t.bet); ++k) {
      if (m.Votes(t.bet, k) <= 0) continue;
      const auto n = ComboNumbers(t.bet, k);
      // digits 0 marks kWakuren, whose two numbers are packed into one value (3 and 7 as 37) where
      // the others are joined at two digits each.
      if (t.digits == 0) {
        b.Set(t.numbers.At(k + 1), n[0] * 10 + n[1]);
      } else {
        b.Set(t.numbers.At(k + 1), Numbers(n, t.digits));
      }
      b.Set(t.votes.At(k + 1), m.Votes(t.bet, k));
      b.Set(t.ninki.At(k + 1), ninki[k]);
    }
    b.Set(H1::HyoTotal.At(total), sold ? m.Pool(t.bet) : 0);
    total += 2;
  }
  return b.Build();
}

// Holds the votes of kSanrentan, the one bet type of the odds records that MakeH1 has no table
// for. The rules are the same: slots follow the combination index, and those without votes stay
// unset.
std::string MakeH6(const Race& race, const Market& m, char kind, int made) {
  RecordBuilder b = Start("H6", kind, made, race, H6::RaceKey);
  b.Set(H6::TorokuTosu, static_cast<int>(race.runners.size()));
  b.Set(H6::SyussoTosu, race.Starters());
  for (const Runner& rn : race.runners) {
    if (rn.scratched) b.Set(H6::HenkanUma.At(rn.umaban), 1);
  }
  const int n = ComboCount(kSanrentan);
  const std::vector<int> rank = m.Ninkis(kSanrentan);
  for (int k = 0; k < n; ++k) {
    if (m.Votes(kSanrentan, k) <= 0) continue;
    b.Set(H6::HyoSanrentanKumi.At(k + 1), Numbers(ComboNumbers(kSanrentan, k), 3));
    b.Set(H6::HyoSanrentanHyo.At(k + 1), m.Votes(kSanrentan, k));
    b.Set(H6::HyoSanrentanNinki.At(k + 1), rank[k]);
  }
  b.Set(H6::HyoTotal.At(1), m.Pool(kSanrentan));
  return b.Build();
}

}  // namespace tavrin::feed
