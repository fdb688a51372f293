// The trainers-for-jockey ranking "よく乗る厩舎": the trainers who put the
// results explorer's jockey on their horses, most rides first, with their
// finishing counts, rates, expected returns and averages, computed from the
// explorer's ride list and trainer tally.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavrin {

// One entry of the explorer's trainer tally, in tally (ranking) order.
struct NoruKyuushaTrainer {
  std::string ChouCode, ChouName;
  std::int32_t Kijou = 0;  // rides in the list
};

// What the ranking reads of one ride of the explorer's list.
struct NoruKyuushaRide {
  std::string ChouCode;
  std::string Chakujun;  // "01".. or a mark such as "止"
  std::string Ninki;
  std::int32_t TanHaitou = 0, FukuHaitou = 0;
};

// What the ranking reads of the results explorer and asks it to do.
struct NoruKyuushaSource {
  std::function<std::vector<NoruKyuushaTrainer>()> Tally;
  std::function<std::vector<NoruKyuushaRide>()> Rides;
  // The explorer's period text (its KikanLbl).
  std::function<std::string()> KikanText;
  // Puts item index on the explorer's period box and its period index.
  std::function<void(int)> SetKikan;
  // Puts tally index on the explorer's trainer box and its selected trainer.
  std::function<void(int)> SetChou;
  // The explorer's collection for its period and filters (pumps messages).
  std::function<void()> Collect;
  // Lets the explorer repaint.
  std::function<void()> Repaint;
};

inline constexpr int kNoruKyuushaCols = 13;
using NoruKyuushaRow = std::array<std::string, kNoruKyuushaCols>;

// The grid's header row.
NoruKyuushaRow NoruKyuushaHeader();

// One row per trainer of the tally, in its order: rank (equal rides share
// the rank above), name, counts, rates, expected returns and averages.
std::vector<NoruKyuushaRow> NoruKyuushaRows(const std::vector<NoruKyuushaTrainer>& tally,
                                            const std::vector<NoruKyuushaRide>& rides);

// An average of sum over n as the grid shows it: " 5.23", "12.00"; " 0.00" for n 0.
std::string NoruKyuushaAverage(std::int64_t sum, std::int64_t n);

}  // namespace tavrin
