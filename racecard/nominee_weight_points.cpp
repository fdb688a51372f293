/*
 * Starts from the weight and adds 20 for sex code "2", then at most one age allowance, which
 * shrinks with the season: for three-year-olds in two-month steps, for four-year-olds in a single
 * early step.
 */
#include "racecard/nominee_weight_points.h"

#include "core/text_routines.h"

namespace tavrin {

std::int32_t NomineeWeightPoints(std::int32_t weight, const std::string& sexCD,
                                 const std::string& horseId, const std::string& raceDate,
                                 std::int32_t distance, const std::string& joukenCD) {
  if (weight <= 0) return 0;
  std::int32_t points = weight;
  if (sexCD == "2") points += 20;
  if (raceDate.size() < 6 || horseId.size() < 4) return points;
  const std::int32_t age = ValInt(raceDate.substr(0, 4)) - ValInt(horseId.substr(0, 4));
  const std::int32_t month = ValInt(raceDate.substr(4, 2));
  // The distance band: up to 1600, 1601-2200, longer.
  const int band = distance <= 1600 ? 0 : distance <= 2200 ? 1 : 2;
  if (age == 3) {
    // The month up to which the full 40 points hold; 10 fewer for each two
    // months after it.
    const std::int32_t fullUntil = 6 + band;
    std::int32_t allowance = 0;
    if (month <= fullUntil) {
      allowance = 40;
      // At 1800 metres fullUntil is 7: in July code "999" gives 40 and other codes 30; August and
      // September give 30 either way.
      if (joukenCD != "999") allowance -= 10;
    } else if (month <= fullUntil + 2) {
      allowance = 30;
    } else if (month <= fullUntil + 4) {
      allowance = 20;
    } else if (month <= fullUntil + 6) {
      allowance = 10;
    }
    points += allowance;
  } else if (age == 4 && month <= 1 + band) {
    // Holds in January up to 1600 metres, through February up to 2200, and through March beyond.
    points += 10;
  }
  return points;
}

}  // namespace tavrin
