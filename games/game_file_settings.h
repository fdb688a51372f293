// The settings a game file holds (games/game_files.h): lines 2-7, after the
// version on line 1.
#pragma once

#include <string>

namespace tavrin {

// The rule ("1", "2" or "3"), the member-kind flags ("0" or "1") of horses,
// jockeys and trainers, and the period (two yyyymmdd dates, "00000000" both
// for none).
struct GameSettings {
  std::string rule = "3";
  std::string uma = "1", kishu = "0", chou = "0";
  std::string start = "00000000", end = "00000000";
};

}  // namespace tavrin
