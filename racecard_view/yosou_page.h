// The prediction page of the race card as the main window creates it: the
// image YosouImg on which the rows are painted, the header panels over it
// (a click sorts the rows by that column, a right click switches the last
// column), and below the rows the index and export buttons and the ticket
// panel with its source switch. Its handlers are racecard_view/
// yosou_handlers.h.
#pragma once

#include <array>

#include "prediction/yosou_row_order.h"
#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/pictures.h"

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

// Paints the whole prediction image (nothing without an open card): the
// shared left columns, the page's own columns and green below the rows; the
// headings show the sort column.
void PaintYosouPage();
// The page's own cells of one row, after the shared left columns.
void PaintYosouRow(int row);
// The headings light blue, the sort column's pale blue (YMWakuPnl keeps its
// colour).
void ColorYosouHeadings();

// The ticket panel of the prediction page filled for the open race.
void RefreshKaimePanel();

}  // namespace tavrin
