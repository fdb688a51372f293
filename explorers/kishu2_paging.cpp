#include "explorers/kishu2_paging.h"

#include <algorithm>
#include <string>

#include "explorers/kishu2_rides.h"

namespace tavrin {
namespace {

bool OfTrainer(std::int32_t i, const std::string& chou) { return Kishu2Rides[i].ChouCode == chou; }

bool UpRefused() {
  return Kishu2Pos == kKishu2LastPos || Kishu2RideCount <= 10 || Kishu2Pos == Kishu2RideCount - 9;
}

std::int32_t Limited(std::int32_t pos) {
  return std::min(std::max(std::min(pos, Kishu2RideCount - 9), 1), kKishu2LastPos);
}

}  // namespace

void Kishu2NextChouRide() {
  const std::string chou = Kishu2SelectedChou();
  std::int32_t at = std::max(Kishu2Pos, 1);
  while (at <= Kishu2RideCount && !OfTrainer(at, chou)) ++at;
  if (at > Kishu2RideCount) return;
  std::int32_t next = at + 1;
  while (next <= Kishu2RideCount && !OfTrainer(next, chou)) ++next;
  if (next > Kishu2RideCount) return;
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

bool StepKishu2(Kishu2Step step) {
  const std::int32_t before = Kishu2Pos;
  const bool trainer = !Kishu2SelectedChou().empty();
  const auto repeat = [](int n, void (*move)()) {
    for (int k = 0; k < n; ++k) move();
  };
  switch (step) {
    case Kishu2Step::kUp:
      if (UpRefused()) return false;
      if (trainer) Kishu2NextChouRide();
      else ++Kishu2Pos;
      break;
    case Kishu2Step::kDown:
      if (Kishu2Pos == 1) return false;
      if (trainer) Kishu2PrevChouRide();
      else --Kishu2Pos;
      break;
    case Kishu2Step::kPageUp:
      if (UpRefused()) return false;
      if (trainer) repeat(10, Kishu2NextChouRide);
      else Kishu2Pos += 10;
      Kishu2Pos = Limited(Kishu2Pos);
      break;
    case Kishu2Step::kPageDown:
      if (Kishu2Pos == 1 || Kishu2RideCount <= 10) return false;
      if (trainer) repeat(10, Kishu2PrevChouRide);
      else Kishu2Pos -= 10;
      Kishu2Pos = std::max(Kishu2Pos, 1);
      break;
    case Kishu2Step::kTop:
      if (Kishu2Pos == kKishu2LastPos || Kishu2Pos == Kishu2RideCount - 9) return false;
      if (trainer) {
        Kishu2Pos = Kishu2RideCount;
        repeat(9, Kishu2PrevChouRide);
      } else {
        Kishu2Pos = Kishu2RideCount - 9;
      }
      Kishu2Pos = std::clamp(Kishu2Pos, 1, kKishu2LastPos);
      break;
    case Kishu2Step::kEnd:
      Kishu2Pos = 1;
      break;
  }
  return Kishu2Pos != before;
}

}  // namespace tavrin
