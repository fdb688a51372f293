/*
 * Moves Kishu2Pos, the 1-based index of the ride in the bottom row, where a higher index is an
 * older ride. StepKishu2 hands the step to StepResultsList when no trainer is selected; otherwise
 * it walks the ride list and stops on rides that carry the selected trainer's code. Both compare
 * the position before and after, so a step that ends where it began returns false.
 */
#include "explorers/kishu2_paging.h"

#include <algorithm>
#include <string>

#include "explorers/kishu2_rides.h"

namespace tavrin {
namespace {

bool OfTrainer(std::int32_t i, const std::string& chou) { return Kishu2Rides[i].ChouCode == chou; }

bool UpRefused() {
  // Count - 9 is the position whose page of ten ends at the oldest ride: with 25 rides, 16 shows
  // rides 16 to 25.
  return Kishu2Pos == kKishu2LastPos || Kishu2RideCount <= 10 || Kishu2Pos == Kishu2RideCount - 9;
}

std::int32_t Limited(std::int32_t pos) {
  // The floor of 1 is applied after count - 9, which is negative for short lists: 4 rides give -5,
  // then 1.
  return std::min(std::max(std::min(pos, Kishu2RideCount - 9), 1), kKishu2LastPos);
}

}  // namespace

void Kishu2NextChouRide() {
  const std::string chou = Kishu2SelectedChou();
  // The position may rest on another trainer's ride, so the search first settles on the chosen
  // trainer's nearest ride at or above it.
  std::int32_t at = std::max(Kishu2Pos, 1);
  while (at <= Kishu2RideCount && !OfTrainer(at, chou)) ++at;
  if (at > Kishu2RideCount) return;
  std::int32_t next = at + 1;
  while (next <= Kishu2RideCount && !OfTrainer(next, chou)) ++next;
  if (next > Kishu2RideCount) return;
  // The move needs nine further rides of the trainer beyond next, so that the page of ten stays
  // full.
  int above = 0;
  for (std::int32_t i = next + 1; i <= Kishu2RideCount && above < 9; ++i) above += OfTrainer(i, chou);
  if (above >= 9) Kishu2Pos = next;
}

void Kishu2PrevChouRide() {
  const std::string chou = Kishu2SelectedChou();
  std::int32_t at = std::min(Kishu2Pos, Kishu2RideCount);
  while (at >= 1 && !OfTrainer(at, chou)) --at;
  if (at < 1) return;
  std::int32_t prev = at - 1;
  while (prev >= 1 && !OfTrainer(prev, chou)) --prev;
  if (prev >= 1) Kishu2Pos = prev;
}

bool StepResultsList(Kishu2Step step, std::int32_t& top, std::int32_t count) {
  const std::int32_t before = top;
  const bool upRefused = top == kKishu2LastPos || count <= 10 || top == count - 9;
  switch (step) {
    case Kishu2Step::kUp:
      if (upRefused) return false;
      ++top;
      break;
    case Kishu2Step::kDown:
      if (top == 1) return false;
      --top;
      break;
    case Kishu2Step::kPageUp:
      if (upRefused) return false;
      top = std::min(std::max(std::min(top + 10, count - 9), 1), kKishu2LastPos);
      break;
    case Kishu2Step::kPageDown:
      if (top == 1 || count <= 10) return false;
      top = std::max(top - 10, 1);
      break;
    case Kishu2Step::kTop:
      if (top == kKishu2LastPos || top == count - 9) return false;
      top = std::clamp(count - 9, 1, kKishu2LastPos);
      break;
    case Kishu2Step::kEnd:
      top = 1;
      break;
  }
  return top != before;
}

bool StepKishu2(Kishu2Step step) {
  if (Kishu2SelectedChou().empty()) return StepResultsList(step, Kishu2Pos, Kishu2RideCount);
  // A trainer chosen: the steps go over that trainer's rides.
  const std::int32_t before = Kishu2Pos;
  const auto repeat = [](int n, void (*move)()) {
    for (int k = 0; k < n; ++k) move();
  };
  switch (step) {
    case Kishu2Step::kUp:
      if (UpRefused()) return false;
      Kishu2NextChouRide();
      break;
    case Kishu2Step::kDown:
      if (Kishu2Pos == 1) return false;
      Kishu2PrevChouRide();
      break;
    case Kishu2Step::kPageUp:
      if (UpRefused()) return false;
      repeat(10, Kishu2NextChouRide);
      Kishu2Pos = Limited(Kishu2Pos);
      break;
    case Kishu2Step::kPageDown:
      if (Kishu2Pos == 1 || Kishu2RideCount <= 10) return false;
      repeat(10, Kishu2PrevChouRide);
      Kishu2Pos = std::max(Kishu2Pos, 1);
      break;
    case Kishu2Step::kTop:
      if (Kishu2Pos == kKishu2LastPos || Kishu2Pos == Kishu2RideCount - 9) return false;
      // From the last ride, nine moves toward newer ones reach the trainer's tenth oldest ride
      // when there are that many.
      Kishu2Pos = Kishu2RideCount;
      repeat(9, Kishu2PrevChouRide);
      Kishu2Pos = std::clamp(Kishu2Pos, 1, kKishu2LastPos);
      break;
    case Kishu2Step::kEnd:
      Kishu2Pos = 1;
      break;
  }
  return Kishu2Pos != before;
}

}  // namespace tavrin
