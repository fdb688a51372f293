// Comments after each runner's previous race, from the KOL comment files:
// the day's card comment file, else the post-race comment file of each
// runner's last race.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "racecard/race_card_state.h"

namespace tavrin {

inline std::string CommentText;           // the collected records, one after the other
inline std::int32_t CommentRecLen = 3010;  // 3010 or 2050
inline std::int32_t CommentCount = 0;
inline RowArray<std::int32_t> CommentPosArr{};  // 1-based start in CommentText, -1 none
inline bool CommentLoaded = false;

// Collects and matches the records of the card's runners.
void LoadComments();

// What the two comment memos and their labels show.
struct CommentView {
  std::string label;   // jockey and stable comment
  std::vector<std::string> lines;
  std::string label2;  // newspaper comment
  std::vector<std::string> lines2;
};

// The comments of the runner OddsSelUma.
CommentView ShownComments();

// Puts every global above back to its start value.
void ResetCommentState();

}  // namespace tavrin
