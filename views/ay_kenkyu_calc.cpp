/*
 * Replays a fixed betting rule on a day's payout records. For each record FillAYKenkyuColumn looks
 * up the race's marks, turns them into ticket strings for the budget, and lets one function per
 * bet type compare those strings with the winning combinations in the record. Hits, payouts and
 * stakes add up in the cells of one AYColumn, which AYCellText and AYRollingText later turn into
 * display text. ReadAYPayouts supplies the records and must run first.
 */
#include "views/ay_kenkyu_calc.h"

#include <algorithm>
#include <cmath>

#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {
namespace {

// The one budget that also makes trio and trifecta tickets and fills the hit lists.
constexpr std::int32_t kFullBudget = 17;

std::string Two(std::int32_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// Lower number first, so that 12 and 5 give "0512" whatever their mark order; Holds compares whole
// strings.
std::string Pair(std::int32_t a, std::int32_t b) { return a < b ? Two(a) + Two(b) : Two(b) + Two(a); }

std::string Text(const std::string& rec, Field f) { return std::string(FieldText(rec, f)); }

// An unused payout slot may hold zeros, blanks or nothing.
bool RealPair(const std::string& kumi) { return kumi != "0000" && kumi != "    " && !kumi.empty(); }

std::int64_t Payout(const std::string& rec, Field f) { return ValInt(Text(rec, f)); }

std::string Yen(std::int64_t pay) { return ToZenkaku(std::to_string(pay)) + "円"; }

// Grade rows of a race: 1 "穴のみ", 2 "ＡとＢ", 3 "Ａのみ".
std::vector<int> GradeRows(const std::string& g) {
  if (g == "穴") return {1};
  if (g == "Ｓ" || g == "Ａ") return {2, 3};
  if (g == "Ｂ") return {2};
  // Other grades enter no grade row, though their races still count in the venue rows.
  return {};
}

bool Rolls(const std::string& g) { return g == "Ｓ" || g == "Ａ" || g == "Ｂ"; }

// The box size whose pairs make `count` tickets.
std::int32_t BoxOf(std::int32_t count) {
  // Smallest m with m(m-1)/2 >= count: 3 tickets give 3 horses, 6 give 4, 10 give 5.
  std::int32_t m = 2;
  while (m * (m - 1) / 2 < count) ++m;
  return m;
}

// The last mark position paired with the first mark, so the result minus one is the number of
// partners. Budget 4 with six horses and a blank sign gives 5: pairs 1-2 to 1-5. The cap at the
// number of horses keeps w[j - 1] in range for the callers.
std::int32_t PartnerCount(const AYRaceMarks& m, std::int32_t budget, std::int32_t o) {
  const std::int32_t p = static_cast<std::int32_t>(m.horses.size());
  std::int32_t e = AYConfidence(m.sign) == 30 ? (budget <= 2 ? 2 : 3) : std::min(p, budget + 1);
  if (o == 1) e = 2;
  return std::min(e, p);
}

struct RaceTickets {
  std::vector<std::string> quinella, exacta, trio, trifecta;
  std::vector<std::int32_t> win;
};

// Exacta tickets put the first mark on top and are not sorted, unlike quinella and trio, because
// the record gives them in finishing order.
RaceTickets Tickets(const AYRaceMarks& m, std::int32_t budget) {
  RaceTickets t;
  const auto& w = m.horses;
  const std::int32_t o = AYQuinellaCount(m, budget);
  const std::int32_t e = PartnerCount(m, budget, o);
  t.quinella = AYQuinellaTickets(m, budget);
  // Third horses come from the ranked marks alone, and never from beyond the list.
  const std::int32_t c = std::min<std::int32_t>(m.ranked, static_cast<std::int32_t>(w.size()));
  for (std::int32_t j = 2; j <= e; ++j) {
    t.exacta.push_back(Two(w[0]) + Two(w[j - 1]));
    if (budget != kFullBudget) continue;
    for (std::int32_t i = j + 1; i <= c; ++i) {
      std::array<std::int32_t, 3> trio = {w[0], w[j - 1], w[i - 1]};
      std::sort(trio.begin(), trio.end());
      t.trio.push_back(Two(trio[0]) + Two(trio[1]) + Two(trio[2]));
      const std::string a = Two(w[0]), b = Two(w[j - 1]), d = Two(w[i - 1]);
      // The first mark finishes first or second in these four orders; no ticket has it third.
      for (const std::string& order : {a + b + d, a + d + b, b + a + d, d + a + b}) t.trifecta.push_back(order);
    }
  }
  // Other budgets buy no win tickets, and Win then leaves the race uncounted.
  const std::int32_t wins = budget == 1 ? 1 : budget == 2 ? 2 : budget == 4 ? 3 : 0;
  for (std::int32_t i = 0; i < wins && i < static_cast<std::int32_t>(w.size()); ++i) t.win.push_back(w[i]);
  return t;
}

bool Holds(const std::vector<std::string>& tickets, const std::string& kumi) {
  return std::find(tickets.begin(), tickets.end(), kumi) != tickets.end();
}

// Adds a payout slot's text to a hit text: the first with its bet name.
void AddHitText(std::string& text, const std::string& name, std::int64_t pay) {
  text += text.empty() ? name + Yen(pay) : " " + Yen(pay);
}

// Holds references to locals of the loop in FillAYKenkyuColumn, so it must not outlive one pass of
// it.
struct Race {
  const std::string& rec;
  std::int32_t venue;
  const std::string& grade;
  const RaceTickets& t;
  std::int32_t budget;
  std::int32_t quinellaCount;
};

// A template because venue tables have five cells and grade tables four. Call it once per race and
// row: it counts one race each time, whatever the number of hits.
template <class Cells>
void CountIn(Cells& cells, std::int32_t row, std::int32_t hits, std::int64_t pay, std::int64_t stake) {
  cells[row].hits += hits;
  cells[row].payout += pay;
  cells[row].stake += stake;
  cells[row].races += 1;
}

void Quinella(const Race& r, AYColumn& col, std::string& umaText, std::string& tanText) {
  const bool quinella = RealPair(Text(r.rec, HR::PayUmarenKumi.At(1)));
  // Without a quinella payout the bracket quinella stands in, but bracket numbers equal horse
  // numbers only in fields of up to eight. Larger fields are left out altogether, stake included.
  if (!quinella && ValInt(Text(r.rec, HR::TorokuTosu)) > 8) return;
  std::int32_t hits = 0;
  std::int64_t pay = 0;
  for (int s = 1; s <= 3; ++s) {
    std::string kumi = quinella ? Text(r.rec, HR::PayUmarenKumi.At(s)) : Text(r.rec, HR::PayWakurenUmaban.At(s));
    const std::int64_t x = Payout(r.rec, quinella ? HR::PayUmarenPay.At(s) : HR::PayWakurenPay.At(s));
    // Widens a bracket pair to the ticket form: "35" becomes "0305". An unused slot becomes empty
    // and is passed over below.
    if (!quinella) kumi = kumi.size() == 2 && kumi != "00" && kumi != "  " ? std::string("0") + kumi[0] + "0" + kumi[1] : "";
    if (!RealPair(kumi) || !Holds(r.t.quinella, kumi)) continue;
    // Exacta slots are scanned once, at the first quinella hit, or a dead heat would list them
    // twice. No exacta hit is missed this way, since the same two horses are also a quinella
    // ticket.
    if (hits == 0 && r.budget == kFullBudget) {
      for (int x6 = 1; x6 <= 6; ++x6) {
        const std::string ex = Text(r.rec, HR::PayUmatanKumi.At(x6));
        if (RealPair(ex) && Holds(r.t.exacta, ex)) AddHitText(tanText, "馬単", Payout(r.rec, HR::PayUmatanPay.At(x6)));
      }
    }
    if (r.budget == kFullBudget) AddHitText(umaText, quinella ? "馬連" : "枠連", x);
    // Set, not added: in a dead heat both payouts count but the race stays one hit, so the hit
    // rate cannot pass 100%.
    hits = 1;
    pay += x;
  }
  // 100 yen a ticket; the count equals the number of pairs AYQuinellaTickets returns.
  const std::int64_t stake = 100 * static_cast<std::int64_t>(r.quinellaCount);
  CountIn(col.umarenVenue, kAYAll, hits, pay, stake);
  CountIn(col.umarenVenue, r.venue, hits, pay, stake);
  for (int g : GradeRows(r.grade)) CountIn(col.umarenGrade, g, hits, pay, stake);
}

// Plays the quinella pairs as wide tickets. Several of them can win in one race; their payouts add
// up to a single hit.
void Wide(const Race& r, AYColumn& col) {
  if (!RealPair(Text(r.rec, HR::PayWideKumi.At(1)))) return;
  std::int32_t hits = 0;
  std::int64_t pay = 0;
  for (int s = 1; s <= 7; ++s) {
    const std::string kumi = Text(r.rec, HR::PayWideKumi.At(s));
    if (!RealPair(kumi) || !Holds(r.t.quinella, kumi)) continue;
    hits = 1;
    pay += Payout(r.rec, HR::PayWidePay.At(s));
  }
  for (int g : GradeRows(r.grade)) CountIn(col.wideGrade, g, hits, pay, 100 * static_cast<std::int64_t>(r.quinellaCount));
}

// Needs no check for unused slots, as a blank combination equals no ticket.
void Triples(const Race& r, std::string& trioText, std::string& trifectaText) {
  for (int s = 1; s <= 3; ++s) {
    const std::string kumi = Text(r.rec, HR::PaySanrenpukuKumi.At(s));
    if (Holds(r.t.trio, kumi)) AddHitText(trioText, "３連複", Payout(r.rec, HR::PaySanrenpukuPay.At(s)));
  }
  for (int s = 1; s <= 6; ++s) {
    const std::string kumi = Text(r.rec, HR::PaySanrentanKumi.At(s));
    if (Holds(r.t.trifecta, kumi)) AddHitText(trifectaText, "３連単", Payout(r.rec, HR::PaySanrentanPay.At(s)));
  }
}

// One race of the rolling bet: a dead heat adds its payouts to one return,
// and the race counts one hit at most.
void Roll(AYRolling& rolling, std::int64_t pay, std::int32_t tickets) {
  rolling.races += 1;
  if (pay <= 0) return;
  rolling.hits += 1;
  // Payouts are per 100 yen, so x is the return in percent of the race's stake. Returns of 250 and
  // then 180 compound to 250 * 180 / 100 = 450. A value of 0 means that nothing has been won yet.
  const double x = static_cast<double>(pay) / tickets;
  rolling.value = rolling.value == 0 ? x : rolling.value * x / 100;
}

void Win(const Race& r, AYColumn& col) {
  const auto& win = r.t.win;
  if (win.empty()) return;
  std::int32_t hits = 0;
  std::int64_t pay = 0;
  for (int s = 1; s <= 3; ++s) {
    const std::int32_t horse = ValInt(Text(r.rec, HR::PayTansyoUmaban.At(s)));
    if (horse == 0 || std::find(win.begin(), win.end(), horse) == win.end()) continue;
    hits = 1;
    pay += Payout(r.rec, HR::PayTansyoPay.At(s));
  }
  const std::int64_t stake = 100 * static_cast<std::int64_t>(win.size());
  CountIn(col.tanVenue, kAYAll, hits, pay, stake);
  CountIn(col.tanVenue, r.venue, hits, pay, stake);
  for (int g : GradeRows(r.grade)) CountIn(col.tanGrade, g, hits, pay, stake);
  if (Rolls(r.grade)) Roll(col.tanRolling, pay, static_cast<std::int32_t>(win.size()));
}

void Place(const Race& r, std::int32_t first, AYColumn& col) {
  std::int32_t hits = 0;
  std::int64_t pay = 0;
  for (int s = 1; s <= 5; ++s) {
    if (ValInt(Text(r.rec, HR::PayFukusyoUmaban.At(s))) != first) continue;
    hits = 1;
    pay += Payout(r.rec, HR::PayFukusyoPay.At(s));
  }
  for (int g : GradeRows(r.grade)) CountIn(col.fukuGrade, g, hits, pay, 100);
  if (Rolls(r.grade)) Roll(col.fukuRolling, pay, 1);
}

std::string RaceLabel(const std::string& jyo, std::int32_t race) {
  // One full-width digit takes the room of two half-width ones, which keeps the labels aligned.
  const std::string n = race < 10 ? ToZenkaku(std::to_string(race)) : std::to_string(race);
  return GetKeibajouName(jyo) + n + "Ｒ";
}

std::int32_t Round(double v) { return static_cast<std::int32_t>(std::floor(v + 0.5)); }

std::string RightIn(std::int64_t n, std::size_t width) {
  std::string s = std::to_string(n);
  return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

}  // namespace

std::int32_t AYConfidence(char sign) {
  switch (sign) {
    case 'S': return 95;
    case '*': return 90;
    case '+': return 80;
    case '-': return 30;
    // Within these calculations just the 30 is treated differently; the other values bet alike.
    default: return 70;
  }
}

std::int32_t AYQuinellaCount(const AYRaceMarks& m, std::int32_t budget) {
  const std::int32_t p = static_cast<std::int32_t>(m.horses.size());
  std::int32_t o = p - 1;
  if (AYConfidence(m.sign) == 30) {
    o = p * (p - 1) / 2;
    // Cuts down to a full box of 2, 3, 4 or 5 horses. Six horses make 15 pairs: budget 10 buys 10,
    // budget 4 buys 3.
    if (o > budget) o = budget <= 2 ? 1 : budget <= 5 ? 3 : budget <= 9 ? 6 : 10;
  }
  return std::min(o, budget);
}

std::vector<std::string> AYQuinellaTickets(const AYRaceMarks& m, std::int32_t budget) {
  std::vector<std::string> tickets;
  const auto& w = m.horses;
  const std::int32_t o = AYQuinellaCount(m, budget);
  // A count of 1 falls through to the code below, which pairs the first two marks.
  if (AYConfidence(m.sign) == 30 && o > 1) {
    // A doubtful race buys a box of the first marked horses.
    const std::int32_t box = std::min<std::int32_t>(BoxOf(o), static_cast<std::int32_t>(w.size()));
    for (std::int32_t a = 0; a < box; ++a)
      for (std::int32_t b = a + 1; b < box; ++b) tickets.push_back(Pair(w[a], w[b]));
    return tickets;
  }
  const std::int32_t e = PartnerCount(m, budget, o);
  for (std::int32_t j = 2; j <= e; ++j) tickets.push_back(Pair(w[0], w[j - 1]));
  return tickets;
}

AYColumn FillAYKenkyuColumn(const std::vector<std::string>& payouts, std::int32_t budget,
                            const std::vector<std::string>& venueCodes, const std::string& date,
                            const AYMarksLookup& lookup) {
  AYColumn col;
  for (const std::string& rec : payouts) {
    const std::string jyo = Text(rec, HR::JyoCD);
    const auto at = std::find(venueCodes.begin(), venueCodes.end(), jyo);
    const std::int32_t venue = static_cast<std::int32_t>(at - venueCodes.begin()) + 1;
    const std::int32_t race = ValInt(Text(rec, HR::RaceNum));
    AYRaceMarks marks;
    // The order matters: the lookup is asked only for venues 1 to 3, the rows the tables have. At
    // least three horses are needed, so the bet functions can index the first marks freely.
    if (at == venueCodes.end() || venue > 3 || !lookup(venue, race, marks) || marks.horses.size() < 3) continue;
    const RaceTickets t = Tickets(marks, budget);
    const Race r{rec, venue, marks.grade, t, budget, AYQuinellaCount(marks, budget)};
    std::array<std::string, 4> texts;
    Quinella(r, col, texts[0], texts[1]);
    Wide(r, col);
    if (budget == kFullBudget) Triples(r, texts[2], texts[3]);
    if (budget <= 4) Win(r, col);
    if (budget == 1) Place(r, marks.horses[0], col);
    if (budget != kFullBudget) continue;
    const std::string key = date + RaceKey(FieldText(rec, HR::RaceKey)).RaceOfDay();
    // The order of texts is that of hitLists: quinella, exacta, trio, trifecta.
    for (std::size_t l = 0; l < texts.size(); ++l) {
      if (!texts[l].empty()) col.hitLists[l].push_back({key, "♪" + RaceLabel(jyo, race) + " " + texts[l]});
    }
  }
  return col;
}

std::string AYCellText(const AYCell& c) {
  if (c.races == 0) return " ";
  if (c.hits == 0) return "的中  0％　" + ToZenkaku(std::to_string(c.races)) + "戦";
  const std::int32_t rate = Round(100.0 * c.hits / c.races);
  // Capped at 9999 to fit the four columns. Two hits in 8 races with 1840 yen back on 2400 show
  // 25% and 77%.
  const std::int64_t ret = c.stake > 0 ? std::min<std::int64_t>(9999, Round(100.0 * c.payout / c.stake)) : 0;
  return "的中" + RightIn(rate, 3) + "％　回収" + RightIn(ret, 4) + "％";
}

std::string AYRollingText(const AYRolling& r) {
  if (r.races == 0) return " ";
  // A single miss loses the whole roll, so the compounded value is shown only when every race hit.
  if (r.hits < r.races) return "転がし失敗 " + ToZenkaku(std::to_string(r.races)) + "戦";
  const std::int64_t v = std::min<std::int64_t>(9999, static_cast<std::int64_t>(std::floor(r.value + 0.5)));
  return "的中100％　回収" + RightIn(v, 4) + "％";
}

AYPayouts ReadAYPayouts(const std::string& date) {
  AYPayouts payouts;
  const RaceDayFiles day = ReadRaceDayFiles(date, "01", kRaceFile | kPayoutFile);
  // Noted before the filter below, so the damage is reported even when its races are dropped.
  payouts.faults.Note(day);
  const std::string_view file = day.Records(kPayoutFile);
  // A tail shorter than one record is not read.
  for (std::size_t at = 0; at + HR::kLength <= file.size(); at += HR::kLength) {
    const std::string_view rec = file.substr(at, HR::kLength);
    // Copies the record out of the file's view, so the result does not depend on day.
    if (DataKind(rec) != '0' && day.RaceWhole(rec)) payouts.records.emplace_back(rec);
  }
  return payouts;
}

}  // namespace tavrin
