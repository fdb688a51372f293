// The navigation histories of the horse window (UmaHistory, UmaHistPos) and
// the race-result window (SeisekiHistory, SeisekiHistPos): up to five
// requests each, entries 1..5, the position the entry shown (0 an empty
// history). A new request goes in after the position; when all five are in
// use the oldest is dropped.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrin {

inline constexpr int kHistoryDepth = 5;

// A request of the horse window: its two panes (1 left, 2 right) and the
// race it was asked for.
struct UmaHistEntry {
  std::array<std::string, 3> UmaPaneKettou, UmaPaneName, UmaPaneChouCode, UmaPaneChouName,
      UmaPaneBanushiCode, UmaPaneBanushiName, UmaPaneKigou;
  std::array<std::int32_t, 2> UmaHistView{};  // the window's view state
  std::string UmaHistHiduke;                  // [8] as-of date yyyymmdd
  std::string UmaHistYoubi;                   // [2] the race's weekday
  std::uint8_t UmaHistMode = 0;               // 0 from the race card
  std::int32_t UmaHistKyori = 0;              // the race's distance
  std::string UmaHistShibaDa;                 // [2] the race's surface
};

// A request of the race-result window.
struct SeisekiHistEntry {
  std::string RaceKey;                 // [16]
  std::string Name1, Name2;            // [36] horse names highlighted, empty for none
  std::uint8_t HighlightMode = 0;
  std::uint8_t MemoFocus = 0;          // 0 none, 1 pre-race memo, 2 post-race memo
  std::uint8_t ViewState = 0;
  // Runner indexes of the runners named Name1 and Name2, set by the loader; 0 none.
  std::uint8_t HighlightIndex1 = 0, HighlightIndex2 = 0;
  std::array<std::uint8_t, 29> HighlightFlags{};  // horse numbers 1..28, copied at the request
};

inline std::array<UmaHistEntry, kHistoryDepth + 1> UmaHistory;
inline std::array<SeisekiHistEntry, kHistoryDepth + 1> SeisekiHistory;
inline std::uint8_t UmaHistPos = 0;
inline std::uint8_t SeisekiHistPos = 0;

// The entry after position pos, which becomes the position; with all five
// entries in use the oldest is dropped and the last entry is the new one.
// The caller fills the returned entry (it holds whatever was there).
template <class Entry>
Entry& PushHistoryEntry(std::array<Entry, kHistoryDepth + 1>& history, std::uint8_t& pos) {
  if (pos >= kHistoryDepth) {
    for (int i = 1; i < kHistoryDepth; ++i) history[i] = history[i + 1];
    pos = kHistoryDepth;
  } else {
    ++pos;
  }
  return history[pos];
}

// Cut a history down to its current entry: entry UmaHistPos (SeisekiHistPos)
// is copied onto entry 1 and the position becomes 1. Nothing with the
// position outside 1..5.
void ResetUmaHistory();
void ResetSeisekiHistory();

// Both histories empty and their positions 0.
void ResetWindowHistories();

}  // namespace tavrin
