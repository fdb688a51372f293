/*
 * Marks the past races that agree with the clicked one in four course fields and lie within two
 * months of it. MarkSameCourseRaces removes the old marks, colours the matches and repaints; a
 * click on a marked cell opens the race result instead. The marks live in GosouCellColor itself,
 * and GosouMarked tells whether there are any to remove, so it has to be set whenever marks
 * remain.
 */
#include "racecard_view/past_race_marking.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/main_form.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_detail_windows.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_cells.h"
#include "racecard_view/row_highlight.h"

namespace tavrin {
namespace {

// Two-digit year and month of a yyyymmdd date; empty when they are not numbers.
struct YearMonth {
  int year;
  int month;
};
std::optional<YearMonth> YearMonthOf(const std::string& date) {
  // Guards the substr calls, which throw for a start past the end; "19991212" gives 99 and 12.
  if (date.size() < 6) return std::nullopt;
  const std::optional<std::int32_t> year = StrToInt(date.substr(2, 2));
  const std::optional<std::int32_t> month = StrToInt(date.substr(4, 2));
  if (!year || !month) return std::nullopt;
  return YearMonth{*year, *month};
}

}  // namespace

void MarkSameCourseRaces() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (HoverCol < 1 || HoverCol > kGosouRuns || SelUma < 1 || SelUma > RunnerCount) return;
  const int row = SelUma, race = HoverCol;
  if (GosouCellColor[row][race] == kMarkedColor) {
    OpenPastRaceResult();
    return;
  }
  if (GosouKeibajou[row][race].empty()) return;

  // The click shows at once.
  GosouCellColor[row][race] = kMarkedColor;
  HighlightRow();
  RepaintMainWindow();
  ClearMarkedCells();
  // ClearMarkedCells resets the clicked cell too when older marks existed, so it is coloured
  // again.
  GosouCellColor[row][race] = kMarkedColor;

  const std::string keibajou = GosouKeibajou[row][race];
  const std::string shibaDa = GosouShibaDa[row][race];
  const std::int32_t kyori = GosouKyori[row][race];
  const std::string baba = GosouBaba[row][race];
  const std::optional<YearMonth> clicked = YearMonthOf(GosouHiduke[row][race]);
  // Without a readable date the clicked cell alone stays marked.
  if (clicked) {
    const int y0 = clicked->year, m0 = clicked->month;
    // Two-digit years wrap around: 00 has 99 before it and 01 after it.
    const int yearBefore = (y0 + 99) % 100, yearAfter = (y0 + 1) % 100;
    for (int r = 1; r <= RunnerCount; ++r) {
      for (int n = 1; n <= kGosouRuns; ++n) {
        if (GosouKeibajou[r][n] != keibajou || GosouShibaDa[r][n] != shibaDa ||
            GosouKyori[r][n] != kyori || GosouBaba[r][n] != baba)
          continue;
        const std::optional<YearMonth> other = YearMonthOf(GosouHiduke[r][n]);
        if (!other) continue;
        const int y = other->year, m = other->month;
        const bool sameYear = y == y0 && m >= m0 - 2 && m <= m0 + 2;
        // Lists the month pairs within two months across New Year: a click on January 2000 (0, 1)
        // also takes November 1999 (99, 11).
        const bool yearEndBefore =
            y == yearBefore && ((m == 12 && m0 == 1) || (m == 11 && m0 == 1) || (m == 12 && m0 == 2));
        const bool yearEndAfter =
            y == yearAfter && ((m == 1 && m0 == 12) || (m == 1 && m0 == 11) || (m == 2 && m0 == 12));
        if (sameYear || yearEndBefore || yearEndAfter) GosouCellColor[r][n] = kMarkedColor;
      }
    }
  }
  GosouMarked = true;
  RepaintGosouCells();
  RepaintMainWindow();
}

void ClearMarkedCells() {
  if (!GosouMarked) return;
  for (int r = 1; r <= kMaxCardRows; ++r) {
    for (int n = 1; n <= kGosouRuns; ++n) {
      if (GosouCellColor[r][n] != kMarkedColor) continue;
      const std::string& ijou = GosouIjou[r][n];
      // The colour before marking is not stored, so it is worked out again from GosouIjou.
      GosouCellColor[r][n] = ijou == "01" ? kWinColor : ijou == "02" ? kSecondColor : kCellWhite;
    }
  }
  GosouMarked = false;
}

void ClearMarkingAndRepaint() {
  // Tested here as well, so that nothing is repainted when no marks exist.
  if (!GosouMarked) return;
  ClearMarkedCells();
  RepaintGosouCells();
  RepaintMainWindow();
}

}  // namespace tavrin
