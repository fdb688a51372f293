/*
 * Decides which horses were sold at auction, where and for how much, and writes a record for each
 * sale that ended before the given day. Each horse draws from its own generator, so its result
 * depends on neither the other horses nor the day asked for.
 */
#include "tools/feed/sales.h"

#include <cmath>

#include "store/record_builder.h"
#include "tools/feed/calendar.h"

namespace tavrin::feed {

namespace {

struct Sale {
  const char* code;
  const char* host;
  const char* name;
  int age;    // of the horses sold
  int month;  // held from the second Monday of the month
  int days;
  // The shares add up to 1, which PickSale relies on.
  double share;      // of the horses sold
  double basePrice;  // yen
};

constexpr double kSoldShare = 0.35;

const Sale kSales[] = {
    {"000101", "日本競走馬協会", "セレクトセール（当歳）", 0, 7, 1, 0.15, 30e6},
    {"000102", "日本競走馬協会", "セレクトセール（１歳）", 1, 7, 1, 0.15, 40e6},
    {"001002", "日高軽種馬農業協同組合", "サマーセール", 1, 8, 5, 0.45, 5e6},
    {"001003", "日高軽種馬農業協同組合", "オータムセール", 1, 10, 4, 0.15, 3e6},
    {"002001", "日本軽種馬協会", "トレーニングセール", 2, 4, 1, 0.10, 8e6},
};

// Walks the shares, taking each off u: 0.5 becomes 0.35, then 0.2, which is below 0.45 and picks
// the third sale. The final return catches a rounding leftover.
const Sale& PickSale(double u) {
  for (const Sale& s : kSales) {
    if (u < s.share) return s;
    u -= s.share;
  }
  return kSales[2];
}

}  // namespace

std::vector<std::string> MakeHSRecords(const World& w, int made) {
  std::vector<std::string> records;
  for (const Horse& h : w.horses) {
    // Both parents are needed as indexes into w.parents below.
    if (h.sire < 0 || h.dam < 0) continue;
    Rng rng(w.options.seed * 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(h.kettoNum));
    if (!rng.Chance(kSoldShare)) continue;
    const Sale& sale = PickSale(rng.Uniform());
    const int year = YearOf(h.birthDay) + sale.age;
    // The first Monday from the 8th on is the month's second.
    int from = DayNumber(year, sale.month, 8);
    while (Weekday(from) != 1) ++from;
    // The last day counts, so five days run Monday to Friday.
    const int to = from + sale.days - 1;
    if (to >= made) continue;
    const double price = sale.basePrice * std::exp(0.7 * rng.Normal());
    RecordBuilder b("HS", '1');
    b.Set(Head::MakeDate, DateText(made));
    b.Set(HS::KettoNum, h.kettoNum);
    b.Set(HS::HansyokuFNum, w.parents[h.sire].hansyokuNum).Set(HS::HansyokuMNum, w.parents[h.dam].hansyokuNum);
    b.Set(HS::BirthYear, YearOf(h.birthDay));
    b.Set(HS::SaleCode, sale.code).SetZen(HS::SaleHostName, sale.host).SetZen(HS::SaleName, sale.name);
    b.Set(HS::FromDate, DateText(from)).Set(HS::ToDate, DateText(to));
    b.Set(HS::Barei, sale.age);
    // Rounded to 10,000 yen and never below that: 5,234,567 becomes 5,230,000.
    b.Set(HS::Price, std::max<std::int64_t>(1, std::llround(price / 10000)) * 10000);
    records.push_back(b.Build());
  }
  return records;
}

}  // namespace tavrin::feed
