// The texts of the past-race cells of the past-five-runs page (also shown by
// the index page) and the texts of a past race that the cell and the detail
// box share.
#pragma once

#include <string>

namespace tavrin {

// What a past-race cell shows (race `race` of row `row`, layout GosouMode).
// Empty texts are drawn as nothing; chaku is not drawn when chakuShown is
// false.
struct GosouCellTexts {
  std::string keibajou, hiduke, course;
  std::string chaku;
  int chakuDx = 0;
  bool chakuBold = true;
  bool chakuShown = true;
  // Layout 1.
  std::string chakusa, kishu, taiju, jouken;
  // Layout 2.
  std::string ichi, time, agari;
};
// The texts of a past-race cell; all empty when it holds no race.
GosouCellTexts MakeGosouCellTexts(int row, int race, int mode);
// Class text of a past-race cell: from 2019-06-01 (date yyyymmdd) the money
// classes " 500", "1000", "1600" are named "１勝", "２勝", "３勝".
std::string GosouClassText(const std::string& label, const std::string& date);
// Rotation text as the cell shows it: a 10-byte text gets its two leading
// full-width digits in half-width.
std::string RotationCellText(const std::string& rotation);
// Texts of a past race shared by the cell and the detail box, with the
// separators each shows:
// - the positions at the second to fourth corners of a corner text (two
//   bytes a corner) joined by sep, a blank second corner as three blanks;
//   "" when all three are blank;
std::string CornerText(const std::string& corner, const char* sep);
// - a time "1335" as "1" minSep "33" secSep "5"; "" unless 4 bytes long;
std::string RaceTimeText(const std::string& time, const char* minSep, const char* secSep);
// - a closing time "335" as "33" sep "5"; "" for a zero or unless 3 bytes.
std::string AgariText(const std::string& agari, const char* sep);

}  // namespace tavrin
