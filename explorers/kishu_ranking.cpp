/*
 * Turns the explorer's tally and ride list into the text rows of the trainer ranking.
 * NoruKyuushaRows takes the trainers in the order given, runs Count over the rides with the same
 * code, and formats the sums into 13 columns of padded text. Nothing is sorted here, so equal ride
 * counts must already be adjacent for ranks to be shared.
 */
#include "explorers/kishu_ranking.h"

#include <algorithm>

#include "core/finishing_counts.h"
#include "core/text_routines.h"

namespace tavrin {
namespace {

// a / b rounded half up; b above 0.
std::int64_t Rounded(std::int64_t a, std::int64_t b) { return (a * 2 + b) / (2 * b); }

// 2 of 3 gives (400 + 3) / 6 = 67; with no counted rides the rate is 0.
std::string Percent(std::int64_t part, std::int64_t all) {
  return RightAligned(all > 0 ? Rounded(part * 100, all) : 0, 3) + "%";
}

// Payout per counted ride, at most 9999: 340 over 4 rides gives 85.
std::string Expected(std::int64_t sum, std::int64_t all) {
  return RightAligned(all > 0 ? std::min<std::int64_t>(9999, Rounded(sum, all)) : 0, 5) + "円";
}

struct Tally {
  std::int64_t first = 0, second = 0, third = 0, other = 0, win = 0, place = 0;
  std::int64_t ninkiSum = 0, ninkiN = 0, chakuSum = 0, chakuN = 0;
};

void Count(const NoruKyuushaRide& r, Tally& t) {
  const std::string& c = r.Chakujun;
  if (c == "01") {
    ++t.first;
    t.win += r.TanHaitou;
    t.place += r.FukuHaitou;
  } else if (c == "02" || c == "03") {
    ++(c == "02" ? t.second : t.third);
    t.place += r.FukuHaitou;
  } else if ((c >= "04" && c <= "98") || c == "止" || c == "失") {
    ++t.other;
  }
  const std::int32_t ninki = ValInt(r.Ninki);
  if (!c.empty() && ninki > 0) {
    t.ninkiSum += ninki;
    ++t.ninkiN;
  }
  const std::int32_t chaku = ValInt(c);
  if (chaku > 0) {
    t.chakuSum += chaku;
    ++t.chakuN;
  }
}

}  // namespace

NoruKyuushaRow NoruKyuushaHeader() {
  return {"順位", " 調教師名", "１着", "２着", "３着", "着外", "単率", "連率", "複率", " 単期", " 複期", "平人気", "平着順"};
}

std::string NoruKyuushaAverage(std::int64_t sum, std::int64_t n) {
  if (n <= 0) return " 0.00";
  // 47 over 9 gives 522, padded to "000522", cut to "0522" and shown as " 5.22". Four digits
  // remain, so the average must stay below 100.
  const std::string x = "000" + std::to_string(Rounded(sum * 100, n));
  std::string t = x.substr(x.size() - 4);
  if (t[0] == '0') t[0] = ' ';
  return t.substr(0, 2) + "." + t.substr(2);
}

std::vector<NoruKyuushaRow> NoruKyuushaRows(const std::vector<NoruKyuushaTrainer>& tally,
                                            const std::vector<NoruKyuushaRide>& rides) {
  std::vector<NoruKyuushaRow> rows;
  rows.reserve(tally.size());
  for (size_t i = 0; i < tally.size(); ++i) {
    const NoruKyuushaTrainer& trainer = tally[i];
    const int k = static_cast<int>(i) + 1;
    NoruKyuushaRow row;
    // Ride counts 12, 9, 9, 7 give ranks 1, 2, 2, 4, as k keeps counting through ties.
    if (k > 1 && trainer.Kijou == tally[i - 1].Kijou)
      row[0] = rows.back()[0];
    else
      row[0] = k < 10 ? "  " + ZenkakuBelow10(k) : RightAligned(k, 4);
    row[1] = " " + trainer.ChouName;
    Tally t;
    for (const NoruKyuushaRide& r : rides)
      if (r.ChouCode == trainer.ChouCode) Count(r, t);
    const std::int64_t all = t.first + t.second + t.third + t.other;
    row[2] = RightAligned(t.first, 4);
    row[3] = RightAligned(t.second, 4);
    row[4] = RightAligned(t.third, 4);
    row[5] = RightAligned(t.other, 5);
    row[6] = Percent(t.first, all);
    row[7] = Percent(t.first + t.second, all);
    row[8] = Percent(t.first + t.second + t.third, all);
    row[9] = Expected(t.win, all);
    row[10] = Expected(t.place, all);
    row[11] = " " + NoruKyuushaAverage(t.ninkiSum, t.ninkiN);
    row[12] = " " + NoruKyuushaAverage(t.chakuSum, t.chakuN);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace tavrin
