/*
 * Moves the bottom-row index of a ten-row list whose higher indexes are older runs. Both public
 * functions end in one switch, where an empty predicate means plain arithmetic on top and a set
 * one means walking from chosen run to chosen run. The caller owns top; the result tells whether
 * it changed.
 */
#include "explorers/results_paging.h"

#include <algorithm>

namespace tavrin {
namespace {

using Chosen = std::function<bool(std::int32_t)>;

// Leaves top alone unless the new position can fill a page, so repeated calls simply stop at the
// last full one.
void NextChosen(std::int32_t& top, std::int32_t count, const Chosen& chosen) {
  std::int32_t at = std::max(top, 1);
  while (at <= count && !chosen(at)) ++at;
  if (at > count) return;
  std::int32_t next = at + 1;
  while (next <= count && !chosen(next)) ++next;
  if (next > count) return;
  int above = 0;
  // Nine chosen runs above next make ten rows with next itself; counting ends there.
  for (std::int32_t i = next + 1; i <= count && above < 9; ++i) above += chosen(i);
  if (above >= 9) top = next;
}

void PrevChosen(std::int32_t& top, std::int32_t count, const Chosen& chosen) {
  // When top is not itself a chosen run, the nearest chosen one below it is the starting point,
  // and the step goes to the one before that.
  std::int32_t at = std::min(top, count);
  while (at >= 1 && !chosen(at)) --at;
  if (at < 1) return;
  std::int32_t prev = at - 1;
  while (prev >= 1 && !chosen(prev)) --prev;
  if (prev >= 1) top = prev;
}

}  // namespace

bool StepResultsList(ResultsStep step, std::int32_t& top, std::int32_t count) {
  return StepResultsListOf(step, top, count, {});
}

bool StepResultsListOf(ResultsStep step, std::int32_t& top, std::int32_t count, const Chosen& chosen) {
  const std::int32_t before = top;
  const bool upRefused = top == kResultsLastTop || count <= 10 || top == count - 9;
  // The lower bound comes after count - 9, which is negative for short lists: count 4 gives -5,
  // raised to 1. With count 25, a page up from 12 reaches 22 and is drawn back to 16.
  const auto limited = [&](std::int32_t pos) { return std::min(std::max(std::min(pos, count - 9), 1), kResultsLastTop); };
  const auto repeat = [&](int n, void (*move)(std::int32_t&, std::int32_t, const Chosen&)) {
    for (int k = 0; k < n; ++k) move(top, count, chosen);
  };
  switch (step) {
    case ResultsStep::kUp:
      if (upRefused) return false;
      if (chosen) NextChosen(top, count, chosen);
      else ++top;
      break;
    case ResultsStep::kDown:
      if (top == 1) return false;
      if (chosen) PrevChosen(top, count, chosen);
      else --top;
      break;
    case ResultsStep::kPageUp:
      if (upRefused) return false;
      if (chosen) repeat(10, NextChosen);
      else top += 10;
      top = limited(top);
      break;
    case ResultsStep::kPageDown:
      if (top == 1 || count <= 10) return false;
      if (chosen) repeat(10, PrevChosen);
      else top -= 10;
      top = std::max(top, 1);
      break;
    case ResultsStep::kTop:
      if (top == kResultsLastTop || top == count - 9) return false;
      if (chosen) {
        // Starting from the end, nine steps back reach the tenth chosen run from the last, which
        // puts the oldest ten on the page.
        top = count;
        repeat(9, PrevChosen);
      } else {
        top = count - 9;
      }
      // Brings a short list, where count - 9 falls below 1, back to the first run.
      top = std::clamp(top, 1, kResultsLastTop);
      break;
    case ResultsStep::kEnd:
      top = 1;
      break;
  }
  return top != before;
}

}  // namespace tavrin
