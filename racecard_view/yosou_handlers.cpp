// The handlers of the race card's prediction page (declared with its controls
// in yosou_page.h).
#include <cstdint>
#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "exchange/windows/entry.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_confidence.h"
#include "prediction/yosou_row_order.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_hover.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/entry.h"
#include "racecard_view/name_column_windows.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/row_highlight.h"
#include "racecard_view/yosou_page.h"
#include "racecard_view/yosou_templates.h"
#include "ui/pictures.h"

namespace tavrin {
namespace {

// Null until the main window and its page exist, so callers test the result before using it.
TYosouPage* Page() { return MainForm ? MainForm->YosouPage : nullptr; }

void FocusMainPage() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
}

// The shared body of the ten heading handlers. With the rows sorted by kSortSpeed, a left press on
// the speed heading finds YosouSorted equal to key and falls back to kSortCardOrder; a press on
// any other heading switches straight to that key. For YMWakuPnl both branches give card order.
// YosouSorted must be set first, because ColorYosouHeadings picks the lit heading from it.
void SortHeadingDown(std::int32_t key, ui::TMouseButton button) {
  if (!UIReady || !CardOpen) return;
  if (button == ui::mbRight) {
    ToggleYCommentMode();
    return;
  }
  YosouSorted = YosouSorted == key ? kSortCardOrder : key;
  SortYosouRows();
  ColorYosouHeadings();
  RepaintMainWindow();
}

// (x, y) lies in the runner rows between the columns' left and right edges.
bool InRows(int left, int right, int x, int y) {
  // Right and bottom edges are exclusive, so a pixel on the border of two touching columns counts
  // for one of them. With RunnerCount 0 the height is nothing and no point is inside.
  return x >= left && x < right && y >= BameiPnl.Top && y < BameiPnl.Top + PagePanel::kRowPitch * RunnerCount;
}
bool InRows(const PagePanel& panel, int x, int y) { return InRows(panel.Left, panel.Right(), x, y); }

void SetImageCursor(ui::TCursor cursor) {
  if (TYosouPage* page = Page()) page->YosouImg.Cursor = cursor;
}

// The indices computed in interactive mode with UIReady cleared, the main
// window brought back.
void ComputeIndicesHere() {
  // The guard lives to the end of the function, so UIReady stays clear through the computation and
  // the window's return, and mouse events arriving meanwhile are turned away by the handlers' own
  // tests.
  UIReadyGuard busy;
  CallLink(RaceCardViewEntry.ComputeIndicesAndRefresh, std::int32_t{1});
  RestoreMainWindow();
}

// The ticket panel shows source (1 "Tavrin", 2 "User").
void ShowKaimeSource(std::int32_t source) {
  KaimeSource = source;
  // Source 2 checks KaimeNBtn and any other value KaimeMBtn, which keeps the radio buttons right
  // when the change came from JishindoLbl and not from them.
  if (TYosouPage* page = Page()) (source == 2 ? page->KaimeNBtn : page->KaimeMBtn).SetChecked(true);
  CallLink(RaceCardViewEntry.ShowPredictionInfo);
  RepaintMainWindow();
}

std::string Points(std::int32_t value) { return ToZenkaku(std::to_string(value)) + "pts"; }

}  // namespace

void YMWakuPnlMouseDown(ui::TMouseButton button) { SortHeadingDown(kSortCardOrder, button); }
void YMKyakuPnlMouseDown(ui::TMouseButton button) { SortHeadingDown(kSortKyaku, button); }
void YMPowerPnlMouseDown(ui::TMouseButton button) { SortHeadingDown(kSortPower, button); }
void YMShisuPnlMouseDown(ui::TMouseButton button) { SortHeadingDown(kSortShisu, button); }
void YMSpeedPnlMouseDown(ui::TMouseButton button) { SortHeadingDown(kSortSpeed, button); }
void YMBestSPPnlMouseDown(ui::TMouseButton button) { SortHeadingDown(kSortBestSP, button); }
void YMNalvePnlMouseDown(ui::TMouseButton button) { SortHeadingDown(kSortNalve, button); }
void YMUserPnlMouseDown(ui::TMouseButton button) { SortHeadingDown(kSortUser, button); }
void YMTOddsPnlMouseDown(ui::TMouseButton button) { SortHeadingDown(kSortTOdds, button); }
void YMNinkiPnlMouseDown(ui::TMouseButton button) { SortHeadingDown(kSortNinki, button); }

void ToggleYCommentMode() {
  YCommentMode = YCommentMode == 1 ? 2 : 1;
  if (TYosouPage* page = Page()) page->SetInitialState();
  RepaintMainWindow();
}

// The focus moves to the main page even while UIReady is clear; just the switch itself waits for
// it. The other button handlers follow the same order.
void YKirikaeBtnClick() {
  FocusMainPage();
  if (UIReady) ToggleYCommentMode();
}

void YosouImgMouseMove(int x, int y) {
  // While busy the stored position is left alone and the cursor goes back to the default.
  if (!UIReady) {
    SetImageCursor(ui::crDefault);
    return;
  }
  // Kept for YosouImgClick, since the click event brings no position of its own.
  MouseX = x;
  MouseY = y;
  // One span from the name column to the last column, so the rows light up over columns that open
  // nothing as well.
  if (InRows(BameiPnl.Left, YCommentPnl.Right(), x, y)) {
    HoverHorseName();
    return;
  }
  if (SelUma > 0) ClearRowHighlight();
  SetImageCursor(ui::crDefault);
  RepaintMainWindow();
}

void YosouImgMouseDown(ui::TMouseButton button) {
  if (button == ui::mbRight && UIReady) ToggleYCommentMode();
}

void YosouImgClick() {
  // SelUma is 0 when no row is lit, and then a click has no runner to act on.
  if (!UIReady || SelUma == 0) return;
  FocusMainPage();
  if (RunnerCount < 1) return;
  const int x = MouseX, y = MouseY;
  // The columns are tested against the position of the last mouse move; a click in a column not
  // listed here does nothing.
  if (InRows(YCommentPnl, x, y))
    CallLink(RaceCardViewEntry.ShowYComment);
  else if (InRows(YUserPnl, x, y))
    CallLink(RaceCardViewEntry.ShowYUser);
  else if (InRows(ChouPnl, x, y))
    OpenCardChouWindow();
  else if (InRows(KishuPnl, x, y))
    OpenCardKishuWindow();
  else if (InRows(BameiPnl, x, y))
    OpenHoveredUmaWindow();
}

void YShisuBtnClick() {
  FocusMainPage();
  if (UIReady) ComputeIndicesHere();
}

void OutputBtnClick() {
  FocusMainPage();
  if (!UIReady) return;
  // Any answer but 1 skips the computation and still goes on to the export window.
  if (!ShisuZumi) {
    DialogResult = AskYesNo({"まだ、指数が計算されていません。", "計算をしてから、出力しますか？"});
    if (DialogResult == 1) ComputeIndicesHere();
  }
  CallLink(ExchangeEntry.ShowOutputForm, std::string("予想結果の出力"));
  RepaintMainWindow();
}

void NKaimeNyuryokuBtnClick() {
  FocusMainPage();
  if (UIReady) CallLink(BettingEntry.ShowKaimeForm);
}

void YInfoLblClick() {
  FocusMainPage();
  if (!UIReady) return;
  // -1 in the first figure means there is nothing to show yet, so the user gets a hint on how to
  // obtain the figures instead of a list of them.
  if (TokushutsuArr[1] == -1) {
    ShowMessage({"指数計算をして、ここに、「◎突出度」（連軸として、◎馬", "の能力がどれぐらい突出しているか）が表示されている",
                 "ときに、ここをクリックすると、", "「単勝としての◎突出度」も見ることができます。"});
    return;
  }
  std::vector<std::string> lines = {"「単勝としての」◎突出度…" + Points(TokushutsuArr[1]),
                                    "「連軸としての」◎突出度…" + Points(TokushutsuArr[2]),
                                    "「複軸としての」◎突出度…" + Points(TokushutsuArr[3])};
  const std::string shoubudo = GetShoubudoText();
  // Skips a one-byte decoration and takes the two bytes of one double-byte character: "*Ｓ*" gives
  // "Ｓ". Texts under three bytes give an empty grade, which matches none of the grades below and
  // leaves out the part on weak points.
  const std::string grade = shoubudo.size() >= 3 ? shoubudo.substr(1, 2) : "";
  const bool graded = grade == "Ｓ" || grade == "Ａ" || grade == "Ｂ" || grade == "Ｃ" || grade == "穴" || grade == "Ｗ";
  if (graded) {
    // "穴" and "Ｗ" pass fixed values of their own in place of Shinraido; the other four grades pass
    // Shinraido itself.
    const std::int32_t confidence = grade == "穴" ? 71 : grade == "Ｗ" ? 72 : Shinraido;
    const std::string anxiety = GetAnxietyText(1, confidence);
    // A blank line between the three figures and the weak points.
    lines.emplace_back();
    if (anxiety.empty()) {
      lines.emplace_back(" データ上では ◎に不安な点は見つかりません。");
    } else {
      lines.push_back(anxiety);
      lines.emplace_back("　が、データ上での◎不安材料です。");
    }
  }
  ShowMessage(lines);
}

// A source of 1 becomes 2, and anything else becomes 1.
void JishindoLblMouseDown() { ShowKaimeSource(KaimeSource == 1 ? 2 : 1); }

void KaimePnlMouseDown(ui::TMouseButton button) {
  TYosouPage* page = Page();
  // Tests the switch button's own Visible flag, so the style can't change while no switch is
  // offered. KaimeKirikaeBtn's click comes through here too, passing mbRight to get past the
  // button test.
  if (button != ui::mbRight || !UIReady || !page || !page->KaimeKirikaeBtn.Visible) return;
  // A style other than 1 or 2 is kept as it is, though the panel is still refreshed.
  if (KaimeStyle == 1)
    KaimeStyle = 2;
  else if (KaimeStyle == 2)
    KaimeStyle = 1;
  CallLink(RaceCardViewEntry.ShowPredictionInfo);
  RepaintMainWindow();
}

void KaimeMBtnMouseDown() {
  FocusMainPage();
  if (UIReady) ShowKaimeSource(1);
}

void KaimeNBtnMouseDown() {
  FocusMainPage();
  if (UIReady) ShowKaimeSource(2);
}

}  // namespace tavrin
