/*
 * Builds the controls of the prediction page, ties their events to the page's handlers and keeps
 * the headings in step with the page's state. The constructor resets the row templates, places the
 * headings from them, then lays out the buttons and the ticket panel below the rows. SortHeadings
 * gives the one order by which both the wiring and ColorYosouHeadings find a heading from its sort
 * key. Captions and colours don't watch YCommentMode, YosouSorted or ResultAri: after a change,
 * SetInitialState, ColorYosouHeadings or ShowResultHeader has to be called.
 */
#include "racecard_view/yosou_page.h"

#include <algorithm>

#include "core/main_form.h"
#include "core/settings.h"
#include "racecard/race_card_state.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/yosou_templates.h"

namespace tavrin {
namespace {

constexpr ui::TColor kHeadingColor = ui::RGB(176, 192, 255);
constexpr ui::TColor kSortedHeadingColor = ui::RGB(224, 240, 255);
// Top of the buttons and the ticket panel below the rows.
constexpr int kBelowRows = kYosouImgHeight + 2;

// Callers pass the Left and Width of the column's row template, so a heading stands exactly over
// its cells. The smaller font heights are for captions that share a narrow space.
void PlaceHeading(ui::TPanel& panel, int left, int width, const char* caption, int fontHeight = 12) {
  panel.SetBounds(left, 0, width, kHeaderHeight);
  panel.Color = kHeadingColor;
  panel.Caption = caption;
  panel.Font.Name = "ＭＳ ゴシック";
  panel.Font.Height = fontHeight;
}

// Adapts a handler that needs just the button to the full mouse event; the shift state and
// position are dropped.
void OnPress(ui::TControl& control, void (*handler)(ui::TMouseButton)) {
  control.OnMouseDown = [handler](ui::TMouseButton button, ui::TShiftState, int, int) { handler(button); };
}

}  // namespace

TYosouPage::TYosouPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  // Has to come first: the headings below copy their places from these templates once and don't
  // follow later changes.
  ResetYosouTemplates();
  YosouImg.SetBounds(0, 0, kYosouImgWidth, kYosouImgHeight);
  PlaceHeading(YMWakuPnl, WakuPnl.Left, WakuPnl.Width, "枠");
  PlaceHeading(YBameiMidashiPnl, BameiPnl.Left, BameiPnl.Width, "馬名");
  PlaceHeading(YKishuMidashiPnl, KishuPnl.Left, KishuPnl.Width, "騎手");
  PlaceHeading(YChouMidashiPnl, ChouPnl.Left, ChouPnl.Width, "厩舎");
  PlaceHeading(YMKyakuPnl, YKyakuPnl.Left, YKyakuPnl.Width, "脚質");
  PlaceHeading(YMPowerPnl, YSokodikaraPnl.Left, YSokodikaraPnl.Width, "底力指数");
  PlaceHeading(YMShisuPnl, YSueShisuPnl.Left, YSueShisuPnl.Width, "末脚指数");
  // "ｽﾋﾟｰﾄﾞ" "指数" "（ベスト）" read as one heading over the two speed columns.
  PlaceHeading(YMSpeedPnl, YSPShisuPnl.Left, 36, "ｽﾋﾟｰﾄﾞ", 11);
  // Takes what the 36 pixels of YMSpeedPnl leave of the same column, so the three 36s must change
  // together.
  PlaceHeading(YMSPAidaPnl, YSPShisuPnl.Left + 36, YSPShisuPnl.Width - 36, "指数", 10);
  PlaceHeading(YMBestSPPnl, YBestSPShisuPnl.Left, YBestSPShisuPnl.Width, "（ベスト）", 10);
  PlaceHeading(YDogaishiMidashiPnl, YDogaishiPnl.Left, YDogaishiPnl.Width, "度外視");
  PlaceHeading(YMNalvePnl, YNalvePnl.Left, YNalvePnl.Width, "ﾀｳﾞﾘﾝ");
  PlaceHeading(YMUserPnl, YUserPnl.Left, YUserPnl.Width, "ﾕｰｻﾞｰ");
  PlaceHeading(YMTOddsPnl, YOddsPnl.Left, YOddsPnl.Width, "単勝ｵｯｽﾞ");
  // No caption of its own: YMNinkiLbl on top carries the text, which ShowResultHeader swaps.
  PlaceHeading(YMNinkiPnl, YNinkiPnl.Left, YNinkiPnl.Width, "");
  YMNinkiLbl.Left = 3;
  YMNinkiLbl.Top = 3;
  YMNinkiLbl.SetCaption("人気");
  PlaceHeading(YChoukyouMidashiPnl, YChoukyouPnl.Left, YChoukyouPnl.Width, "調教");
  // The sheet ends one pixel short of the last column's right edge.
  PlaceHeading(YCommentMidashiPnl, YCommentPnl.Left, kYosouImgWidth - YCommentPnl.Left, "");
  // The label gets no text here; SetInitialState supplies it according to YCommentMode.
  YKirikaeLbl.Left = 2;
  YKirikaeLbl.Top = 3;
  YKirikaeLbl.Font.Color = ui::clWhite;
  YKirikaeBtn.Caption = "切換";
  YKirikaeBtn.SetBounds(YCommentMidashiPnl.Width - 34, 1, 33, 16);

  YShisuBtn.Caption = "指数計算";
  YShisuBtn.SetBounds(4, kBelowRows + 2, 76, 38);
  OutputBtn.Caption = "出力";
  OutputBtn.SetBounds(84, kBelowRows + 2, 46, 38);
  KaimeMidashiLbl.Left = 140;
  KaimeMidashiLbl.Top = kBelowRows + 3;
  KaimeMidashiLbl.Font.Color = ui::clWhite;
  KaimeMidashiLbl.SetCaption("買い目");
  NKaimeNyuryokuBtn.Caption = "入力";
  NKaimeNyuryokuBtn.SetBounds(136, kBelowRows + 19, 46, 22);
  // Spans x 186 to 250, just short of the ticket panel at 254. The radio buttons and their labels
  // are placed relative to this panel.
  kaimeSourcePnl_.SetBounds(186, kBelowRows, 64, 42);
  kaimeSourcePnl_.BevelOuter = ui::bvNone;
  KaimeMBtn.SetBounds(4, 3, 16, 16);
  KaimeMLbl.Left = 22;
  KaimeMLbl.Top = 4;
  KaimeMLbl.SetCaption("Tavrin");
  KaimeNBtn.SetBounds(4, 22, 16, 16);
  KaimeNLbl.Left = 22;
  KaimeNLbl.Top = 23;
  KaimeNLbl.SetCaption("User");
  KaimeMBtn.SetChecked(true);
  KaimePnl.Color = ui::clWhite;
  KaimePnl.BevelOuter = ui::bvLowered;
  // The info line at the foot, the switch button above it.
  YInfoLbl.Left = 2;
  YInfoLbl.Top = 27;
  for (ui::TLabel* label : {&KaimeLbl1, &KaimeLbl2, &KaimeLbl3}) {
    label->Left = 2;
    label->Font.Name = "ＭＳ ゴシック";
    label->Font.Height = 12;
  }
  KaimeLbl1.Top = 2;
  KaimeLbl2.Top = 14;
  KaimeLbl3.Top = 27;
  JishindoHenkouLbl.SetCaption("自信度");
  JishindoHenkouLbl2.SetCaption("の変更");
  for (ui::TLabel* label : {&JishindoHenkouLbl, &JishindoHenkouLbl2}) label->Visible = false;
  // The label shows the confidence in the box's text field, over the box's
  // own text, so that one text shows there.
  JishindoLbl.AutoSize = false;
  JishindoLbl.Color = ui::clWhite;
  JishindoLbl.Transparent = false;
  JishindoHenkouBox.Style = ui::csDropDownList;
  JishindoHenkouBox.Visible = false;
  for (const char* item : {"普通", "*Ｓ*", "*Ａ*", "+Ｂ+"}) JishindoHenkouBox.Items.Add(item);
  // Must run before the switch panel is placed, as the next line reads the width that KaimePnl
  // receives here.
  PlaceKaimePnl(kKaimePnlHeight);
  KaimeKirikaeBtnPnl.SetBounds(KaimePnl.Width - 54, 2, 50, 20);
  KaimeKirikaeBtnPnl.Visible = false;
  KaimeKirikaeBtn.Caption = "切換";
  KaimeKirikaeBtn.SetBounds(0, 0, 50, 20);
  // Button and holder are hidden separately. KaimePnlMouseDown looks at the button's flag, so
  // showing the holder alone would not enable the switch.
  KaimeKirikaeBtn.Visible = false;
  NiniKaimeMemo.ReadOnly = true;
  NiniKaimeMemo.ScrollBars = ui::ssVertical;
  NiniKaimeMemo.Visible = false;

  // Same order as SortHeadings: entry n here handles heading n there. A sort column added to one
  // must be added to the other at the same index.
  const std::array<void (*)(ui::TMouseButton), 10> sortHandlers = {
      YMWakuPnlMouseDown,  YMKyakuPnlMouseDown, YMPowerPnlMouseDown, YMShisuPnlMouseDown,
      YMSpeedPnlMouseDown, YMBestSPPnlMouseDown, YMNalvePnlMouseDown, YMUserPnlMouseDown,
      YMTOddsPnlMouseDown, YMNinkiPnlMouseDown};
  const std::array<ui::TPanel*, 10> headings = SortHeadings();
  for (std::size_t key = 0; key < headings.size(); ++key) OnPress(*headings[key], sortHandlers[key]);
  // The middle part of the joined speed heading sorts like its left part. The two labels after it
  // get handlers of their own because they cover the panels they lie on.
  OnPress(YMSPAidaPnl, YMSpeedPnlMouseDown);
  OnPress(YMNinkiLbl, YMNinkiPnlMouseDown);
  // Borrows the handler of "枠": a right press switches the last column, and any other press
  // restores card order, as this column has no sort key.
  OnPress(YKirikaeLbl, YMWakuPnlMouseDown);
  YKirikaeBtn.OnClick = [] { YKirikaeBtnClick(); };
  YosouImg.OnMouseMove = [](ui::TShiftState, int x, int y) { YosouImgMouseMove(x, y); };
  YosouImg.OnMouseDown = [](ui::TMouseButton button, ui::TShiftState, int, int) { YosouImgMouseDown(button); };
  YosouImg.OnClick = [] { YosouImgClick(); };
  YShisuBtn.OnClick = [] { YShisuBtnClick(); };
  OutputBtn.OnClick = [] { OutputBtnClick(); };
  NKaimeNyuryokuBtn.OnClick = [] { NKaimeNyuryokuBtnClick(); };
  YInfoLbl.OnClick = [] { YInfoLblClick(); };
  JishindoLbl.OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { JishindoLblMouseDown(); };
  OnPress(KaimePnl, KaimePnlMouseDown);
  // Passes mbRight because the handler ignores every other button, so a plain click on the switch
  // acts like a right press on the panel.
  KaimeKirikaeBtn.OnClick = [] { KaimePnlMouseDown(ui::mbRight); };
  // Button and caption are separate controls, so both get the handler and a press on the text
  // chooses the source too.
  for (ui::TControl* c : std::array<ui::TControl*, 2>{&KaimeMBtn, &KaimeMLbl})
    c->OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { KaimeMBtnMouseDown(); };
  for (ui::TControl* c : std::array<ui::TControl*, 2>{&KaimeNBtn, &KaimeNLbl})
    c->OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { KaimeNBtnMouseDown(); };
}

// The panel grows upward over the rows while its foot stays put. A height of 100 puts the top at
// kBelowRows - 58 and the foot at kBelowRows + 42, the same foot as at the minimum of 42; smaller
// heights are raised to 42.
void TYosouPage::PlaceKaimePnl(int height) {
  const int h = std::max(height, kKaimePnlHeight);
  KaimePnl.SetBounds(254, kBelowRows + kKaimePnlHeight - h, kYosouImgWidth - 256, h);
  // "自信度" "の変更" over the box, at the panel's foot.
  JishindoHenkouLbl.Left = 4;
  JishindoHenkouLbl2.Left = 40;
  // Offsets count from the foot, so the confidence controls stay in place on screen at any height.
  // At h = 42 the captions are at 4, the box runs from 20 to 40 and JishindoLbl from 23 to 37,
  // inside the box.
  for (ui::TLabel* label : {&JishindoHenkouLbl, &JishindoHenkouLbl2}) label->Top = h - 38;
  JishindoHenkouBox.SetBounds(2, h - 22, 74, 20);
  JishindoLbl.SetBounds(5, h - 19, 50, 14);
  // Starts 4 pixels right of the box, which ends at 76, and keeps 4 pixels free at the right and 3
  // above and below.
  NiniKaimeMemo.SetBounds(80, 3, KaimePnl.Width - 84, h - 6);
}

// The index is the sort key, so the order here must match the kSort values.
std::array<ui::TPanel*, 10> TYosouPage::SortHeadings() {
  return {&YMWakuPnl,   &YMKyakuPnl, &YMPowerPnl, &YMShisuPnl, &YMSpeedPnl,
          &YMBestSPPnl, &YMNalvePnl, &YMUserPnl,  &YMTOddsPnl, &YMNinkiPnl};
}

void TYosouPage::SetInitialState() {
  YKirikaeLbl.SetCaption(YCommentMode == 1 ? "コメント" : "先行指数 複勝ｵｯｽﾞ 馬体重");
}

void ColorYosouHeadings() {
  if (!MainForm || !MainForm->YosouPage) return;
  TYosouPage& page = *MainForm->YosouPage;
  const std::array<ui::TPanel*, 10> headings = page.SortHeadings();
  // Starts at 1 to leave YMWakuPnl out. All the others are reset first, so the previously lit
  // heading needs no record.
  for (std::size_t key = 1; key < headings.size(); ++key) headings[key]->Color = kHeadingColor;
  page.YMSPAidaPnl.Color = kHeadingColor;
  // Card order leaves every heading plain. The test also keeps the array index below within range.
  if (YosouSorted < kSortKyaku || YosouSorted > kSortNinki) return;
  headings[static_cast<std::size_t>(YosouSorted)]->Color = kSortedHeadingColor;
  // Sorting by speed lights all three parts of the joined heading, whereas sorting by best speed
  // lights just YMBestSPPnl.
  if (YosouSorted == kSortSpeed) {
    page.YMSPAidaPnl.Color = kSortedHeadingColor;
    page.YMBestSPPnl.Color = kSortedHeadingColor;
  }
}

void ShowResultHeader() {
  if (MainForm && MainForm->YosouPage) MainForm->YosouPage->YMNinkiLbl.SetCaption(ResultAri ? "着順" : "人気");
}

}  // namespace tavrin
