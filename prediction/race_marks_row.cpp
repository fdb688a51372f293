// StoreRaceMarks: the open race's prediction copied into its row of the
// one-day table.
#include <cstdint>
#include <string>

#include "core/links.h"
#include "core/text_routines.h"
#include "prediction/day_table.h"
#include "prediction/mark_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/prediction_file_name.h"
#include "prediction/prediction_file_state.h"
#include "prediction/race_confidence.h"
#include "prediction/race_prediction.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// A runner number two bytes wide: full-width below 10.
std::string RunnerNumber(std::int32_t row) { return row < 10 ? ToZenkaku(std::to_string(row)) : std::to_string(row); }

// The marked runners, four bytes each, then the runners marked "？".
std::string MarkText() {
  std::string m;
  // Empty text makes StoreRaceMarks fill all the mark columns with a space.
  if (ShirushiCount < 3) return m;
  const char* deco = " ";
  if (Shinraido == 30) deco = "-";
  if (Shinraido == 80 || Shinraido == 85) deco = "+";
  if (Shinraido == 90 || Shinraido == 95) deco = "*";
  m += deco + RunnerNumber(ShirushiOrder[1]) + deco;
  // Each entry must be exactly four bytes, because StoreRaceMarks cuts the text by position. With
  // ShirushiMainCount 4, runner 12 in fifth position gives "ﾁ12 ", and in second position " 12 ".
  for (std::int32_t p = 2; p <= ShirushiCount && p <= kMaxCardRows; ++p)
    m += (p <= 3 || p <= ShirushiMainCount ? " " : "ﾁ") + RunnerNumber(ShirushiOrder[p]) + " ";
  for (std::int32_t n = 1; n <= RunnerCount && n <= kMaxCardRows; ++n)
    if (ShirushiArr[n] == "？") m += "?" + RunnerNumber(n) + " ";
  return m;
}

// The favourite's mark and its odds cut to three characters.
std::string FavouriteText() {
  std::string k = "　";
  std::string o;
  if (!OddsKakutei) return k;
  const auto favourite = [](std::int32_t n) { return n >= 1 && n <= kMaxCardRows && NinkiArr[n] == "１"; };
  std::int32_t first = 0;
  for (std::int32_t n = 1; n <= RunnerCount && n <= kMaxCardRows && !first; ++n)
    if (favourite(n)) first = n;
  // A marked favourite shows its own mark; one outside the order shows "？" if so marked, else "…".
  // With fewer than three marks the mark stays blank and only the odds are shown.
  if (ShirushiCount >= 3) {
    bool found = false;
    for (std::int32_t p = 1; p <= ShirushiCount && p <= kMaxCardRows && !found; ++p) {
      const std::int32_t row = ShirushiOrder[p];
      if (!favourite(row)) continue;
      k = ShirushiArr[row];
      o = TanOddsDispArr[row];
      found = true;
    }
    if (!found && first) {
      k = ShirushiArr[first] == "？" ? "？" : "…";
      o = TanOddsDispArr[first];
    }
  } else if (first) {
    o = TanOddsDispArr[first];
  }
  // Fits the odds into three bytes: "12.5" becomes " 12", and " 2.4" loses its leading space to
  // give "2.4".
  if (!o.empty()) o = static_cast<unsigned char>(o[0]) >= '1' ? " " + o.substr(0, 2) : o.substr(1, 3);
  return k + o;
}

}  // namespace

// Fills the race's row column by column from the shared prediction, odds and card values, then has
// ShowDayTableRow called once the columns are set. A mode above 0, or a day table not yet made,
// leaves everything untouched.
void StoreRaceMarks(std::int32_t mode) {
  const std::int32_t v = CardKeibajou;
  const std::int32_t r = CardRace;
  if (mode > 0 || !IchinichiZumi) return;
  // InDayTable has to come first, as it guards the indexing of IchinichiInRun by v and r.
  if (!InDayTable(v, r) || !IchinichiInRun[v][r]) return;
  auto& venue = IchinichiTbl[v];
  const auto set = [&](int column, const std::string& text) {
    venue[column][r] = sys::SjisSafeLeft(text, kDayTableCellBytes);
  };
  // This resets the shared count, not a copy, so MarkText, FavouriteText and the test for three
  // marks below all see a race without marks.
  if (!YosouZumi) ShirushiCount = 0;
  const std::string m = MarkText();
  for (int i = 1; i <= 18; ++i) {
    // Column 1 takes bytes 0 to 3, column 2 bytes 4 to 7, up to byte 71; entries past the
    // eighteenth are dropped.
    const std::size_t from = 4 * static_cast<std::size_t>(i - 1);
    set(i, m.size() >= from + 4 ? m.substr(from, 4) : " ");
  }
  set(19, RaceShibaDa + std::to_string(RaceKyori).substr(0, 2));
  set(20, YosouPace.size() == 2 ? " " + YosouPace : YosouPace);
  set(21, FavouriteText());
  if (ShirushiCount >= 3) {
    const std::int32_t first = ShirushiOrder[1];
    set(22, first >= 1 && first <= kMaxCardRows ? TanOddsDispArr[first] : std::string());
    // A single digit is widened so that the cell stays four bytes: 3 gives "+３+", 12 gives "+12+",
    // and 0 has spaces instead of plus signs.
    const std::int32_t standout = TokushutsuArr[1];
    const std::string figure = standout >= 0 && standout < 10 ? ToZenkaku(std::to_string(standout))
                                                             : std::to_string(standout);
    set(23, standout == 0 ? " " + figure + " " : "+" + figure + "+");
    set(24, GetShoubudoText());
  }
  set(25, sys::FileExists(KaimeFilePath()) ? "買" : UserShirushiExists ? "印" : "　");
  CallLink(ShowDayTableRow, v, r);
}

}  // namespace tavrin
