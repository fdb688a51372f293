// The past-five-runs page of the race card: the image GosouImg on which the
// page is painted, one row per runner, below the visible header panels; the
// painters of its own columns (marks and odds, the five past races, the
// rotation) and the repainting of one hovered row on any of the three pages.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/pages.h"
#include "ui/pictures.h"

namespace tavrin {

class TGosouPage {
  ui::TTabSheet* sheet_;

 public:
  // Makes the page's image and header panels; the layout templates take
  // their design-time values.
  explicit TGosouPage(ui::TTabSheet* sheet);

  ui::TImage GosouImg{sheet_, "GosouImg"};
  // Column headings over the image. A right press on the past-race headings
  // switches the past-race layout.
  ui::TPanel GWakuMidashiPnl{sheet_, "GWakuMidashiPnl"};
  ui::TPanel GBameiMidashiPnl{sheet_, "GBameiMidashiPnl"};
  ui::TPanel GKishuMidashiPnl{sheet_, "GKishuMidashiPnl"};
  ui::TPanel GChouMidashiPnl{sheet_, "GChouMidashiPnl"};
  ui::TPanel GYosouMidashiPnl{sheet_, "GYosouMidashiPnl"};
  ui::TPanel ZensouMidashiPnl{sheet_, "ZensouMidashiPnl"};
  ui::TPanel Zensou5Pnl{&ZensouMidashiPnl, "Zensou5Pnl"};
  ui::TPanel Zensou4Pnl{&ZensouMidashiPnl, "Zensou4Pnl"};
  ui::TPanel Zensou3Pnl{&ZensouMidashiPnl, "Zensou3Pnl"};
  ui::TPanel Zensou2Pnl{&ZensouMidashiPnl, "Zensou2Pnl"};
  ui::TPanel Zensou1Pnl{&ZensouMidashiPnl, "Zensou1Pnl"};
  ui::TPanel GRotationMidashiPnl{sheet_, "GRotationMidashiPnl"};
};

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

// Paints the whole past-five-runs image (nothing without an open card).
void PaintGosouPage();
// One row's marks and odds cell texts, past-race cells and their texts,
// rotation text (on GosouImg).
void PaintYosouMarkCell(int row);
void PaintGosouCells(int row);
void PaintGosouText(int row);
void PaintRotationText(int row);
// Repaints every cell of row SelUma (hovered colours) on the page of
// PaintTargetImg; ClearRowHighlight repaints it in normal colours and sets
// SelUma and HoverCol to 0. The bracket column is not repainted; the
// prediction page repaints its own columns after the shared left ones, the
// index page only the shared left columns.
void HighlightRow();
void ClearRowHighlight();
// Repaints the past-race cells and their texts of every row.
void RepaintGosouCells();

}  // namespace tavrin
