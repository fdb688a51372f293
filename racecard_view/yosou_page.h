// The prediction page of the race card as the main window creates it: the
// image YosouImg on which the rows are painted, the header panels over it
// (a click sorts the rows by that column, a right click switches the last
// column), and below the rows the index and export buttons and the ticket
// panel with its source switch; the page's handlers. The rows are painted by
// yosou_rows.h.
#pragma once

#include <array>

#include "prediction/yosou_row_order.h"
#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/pictures.h"
#include "ui/types.h"

namespace tavrin {

// The ticket panel's height beside the buttons below the rows.
inline constexpr int kKaimePnlHeight = 42;

class TYosouPage {
  ui::TTabSheet* sheet_;

 public:
  explicit TYosouPage(ui::TTabSheet* sheet);

  ui::TImage YosouImg{sheet_, "YosouImg"};
  // Column headings; the YM panels sort by their column.
  ui::TPanel YMWakuPnl{sheet_, "YMWakuPnl"};
  ui::TPanel YBameiMidashiPnl{sheet_, "YBameiMidashiPnl"};
  ui::TPanel YKishuMidashiPnl{sheet_, "YKishuMidashiPnl"};
  ui::TPanel YChouMidashiPnl{sheet_, "YChouMidashiPnl"};
  ui::TPanel YMKyakuPnl{sheet_, "YMKyakuPnl"};
  ui::TPanel YMPowerPnl{sheet_, "YMPowerPnl"};
  ui::TPanel YMShisuPnl{sheet_, "YMShisuPnl"};
  ui::TPanel YMSpeedPnl{sheet_, "YMSpeedPnl"};
  ui::TPanel YMSPAidaPnl{sheet_, "YMSPAidaPnl"};
  ui::TPanel YMBestSPPnl{sheet_, "YMBestSPPnl"};
  ui::TPanel YDogaishiMidashiPnl{sheet_, "YDogaishiMidashiPnl"};
  ui::TPanel YMNalvePnl{sheet_, "YMNalvePnl"};
  ui::TPanel YMUserPnl{sheet_, "YMUserPnl"};
  ui::TPanel YMTOddsPnl{sheet_, "YMTOddsPnl"};
  ui::TPanel YMNinkiPnl{sheet_, "YMNinkiPnl"};
  ui::TLabel YMNinkiLbl{&YMNinkiPnl, "YMNinkiLbl"};
  ui::TPanel YChoukyouMidashiPnl{sheet_, "YChoukyouMidashiPnl"};
  ui::TPanel YCommentMidashiPnl{sheet_, "YCommentMidashiPnl"};
  ui::TLabel YKirikaeLbl{&YCommentMidashiPnl, "YKirikaeLbl"};
  ui::TButton YKirikaeBtn{&YCommentMidashiPnl, "YKirikaeBtn"};  // "切換"

  // Below the rows.
  ui::TButton YShisuBtn{sheet_, "YShisuBtn"};  // "指数計算"
  ui::TButton OutputBtn{sheet_, "OutputBtn"};  // "出力"
  ui::TLabel KaimeMidashiLbl{sheet_, "KaimeMidashiLbl"};  // "買い目"
  ui::TButton NKaimeNyuryokuBtn{sheet_, "NKaimeNyuryokuBtn"};  // "入力"

 private:
  ui::TPanel kaimeSourcePnl_{sheet_, ""};  // the ticket-source radio group

 public:
  ui::TRadioButton KaimeMBtn{&kaimeSourcePnl_, "KaimeMBtn"};
  ui::TLabel KaimeMLbl{&kaimeSourcePnl_, "KaimeMLbl"};  // "Tavrin"
  ui::TRadioButton KaimeNBtn{&kaimeSourcePnl_, "KaimeNBtn"};
  ui::TLabel KaimeNLbl{&kaimeSourcePnl_, "KaimeNLbl"};  // "User"
  ui::TPanel KaimePnl{sheet_, "KaimePnl"};
  ui::TLabel YInfoLbl{&KaimePnl, "YInfoLbl"};
  // The suggested tickets: the quinella or exacta (two lines when long) and
  // the quinella place, win and place or the trio and trifecta.
  ui::TLabel KaimeLbl1{&KaimePnl, "KaimeLbl1"}, KaimeLbl2{&KaimePnl, "KaimeLbl2"}, KaimeLbl3{&KaimePnl, "KaimeLbl3"};
  // The user's confidence ("普通", "*Ｓ*", "*Ａ*", "+Ｂ+") under its caption
  // "自信度" "の変更"; JishindoLbl shows it.
  ui::TComboBox JishindoHenkouBox{&KaimePnl, "JishindoHenkouBox"};
  ui::TLabel JishindoHenkouLbl{&KaimePnl, "JishindoHenkouLbl"}, JishindoHenkouLbl2{&KaimePnl, "JishindoHenkouLbl2"};
  ui::TLabel JishindoLbl{&KaimePnl, "JishindoLbl"};
  ui::TPanel KaimeKirikaeBtnPnl{&KaimePnl, "KaimeKirikaeBtnPnl"};
  ui::TButton KaimeKirikaeBtn{&KaimeKirikaeBtnPnl, "KaimeKirikaeBtn"};  // "切換"
  // The saved tickets of the open race, one display block a ticket.
  ui::TMemo NiniKaimeMemo{&KaimePnl, "NiniKaimeMemo"};

  // The ticket panel `height` pixels high (at least kKaimePnlHeight), its
  // foot on the line of the buttons beside it: the confidence controls at
  // its foot on the left, the memo over the rest of it.
  void PlaceKaimePnl(int height);

  // The last column's caption for YCommentMode: 1 comments, otherwise the
  // leading index, place odds and body weight.
  void SetInitialState();
  // The ten sort headings, [0] YMWakuPnl .. [9] YMNinkiPnl by sort column.
  std::array<ui::TPanel*, 10> SortHeadings();
};

// The headings light blue, the sort column's pale blue (YMWakuPnl keeps its
// colour).
void ColorYosouHeadings();
// The popularity heading: "着順" once the race has results, else "人気".
void ShowResultHeader();

// The page's handlers (yosou_handlers.cpp). Every handler but
// JishindoLblMouseDown returns at once while UIReady is clear; the long ones
// clear it while they work and set it again on every way out.

// The sort headings "枠" .. "人気": a right press switches the last column;
// any other press sorts the rows by that column, and a second press on the
// column already chosen puts them back in horse-number order.
void YMWakuPnlMouseDown(ui::TMouseButton button);
void YMKyakuPnlMouseDown(ui::TMouseButton button);
void YMPowerPnlMouseDown(ui::TMouseButton button);
void YMShisuPnlMouseDown(ui::TMouseButton button);
void YMSpeedPnlMouseDown(ui::TMouseButton button);
void YMBestSPPnlMouseDown(ui::TMouseButton button);
void YMNalvePnlMouseDown(ui::TMouseButton button);
void YMUserPnlMouseDown(ui::TMouseButton button);
void YMTOddsPnlMouseDown(ui::TMouseButton button);
void YMNinkiPnlMouseDown(ui::TMouseButton button);

// The last column between the user's comments ("コメント") and the leading
// index, place odds and body weights; "切換" does the same.
void ToggleYCommentMode();
void YKirikaeBtnClick();

// The mouse over the rows lights the hovered row; a click opens, by column,
// the comment or user-mark dialog, the trainer, jockey or horse window of
// the runner shown in that row; a right press switches the last column.
void YosouImgMouseMove(int x, int y);
void YosouImgMouseDown(ui::TMouseButton button);
void YosouImgClick();

// "指数計算": the indices computed (asking before existing ones are
// recomputed) and the views refreshed.
void YShisuBtnClick();
// "出力": offers to compute the indices first, then the export window.
void OutputBtnClick();
// "入力": the ticket window.
void NKaimeNyuryokuBtnClick();
// The info line: the ◎ standout figures and the ◎'s weak points.
void YInfoLblClick();
// The ticket panel's source: the confidence label flips it, the radio
// buttons choose it; a right press on the panel flips the kind of the
// suggested tickets while its switch button shows.
void JishindoLblMouseDown();
void KaimePnlMouseDown(ui::TMouseButton button);
void KaimeMBtnMouseDown();
void KaimeNBtnMouseDown();

}  // namespace tavrin
