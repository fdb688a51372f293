/*
 * Lays out the race-card header and connects its controls to free handler functions. The
 * constructor places the controls, which already exist as members, from tables and loops and gives
 * them their events; the handlers live outside the class and work on shared state. ClearLabels and
 * ResetBoxes put the header back to an empty look, the former by walking the same array that
 * Labels returns.
 */
#include "racecard_view/race_card_header.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/settings.h"
#include "prediction/yosou_settei.h"

namespace tavrin {

// sheet_ is declared ahead of the controls, so it is set before their member initialisers take it
// as parent; the body can rely on every control being built.
TRaceCardHeader::TRaceCardHeader(ui::TTabSheet* sheet) : sheet_(sheet) {
  // Three lines of race text on the left, the boxes and the countdown on the right.
  const struct {
    ui::TLabel* label;
    int left, top;
  } places[] = {{&RaceBangouLbl, 20, 2},  {&RaceKaisuLbl, kNameLeft, 6},   {&RaceNameLbl, kNameLeft, 4},
                {&RaceGradeLbl, kGradeLeft, 6},  {&RaceClassLbl, 330, 6},  {&RaceCourseLbl, 440, 6},
                {&RaceMawariLbl, kMawariLeft, 6}, {&RaceTenkiLbl, kTenkiLeft, 6},  {&RaceHidukeLbl, 4, 26},
                {&RaceYoubiLbl, 60, 26},  {&RaceYoubiLbl2, 72, 26}, {&RaceTimeLbl, 90, 26},
                {&RaceJouLbl, 150, 26},   {&RaceNameLLbl, 200, 26}, {&RecordLbl1, 4, 44},
                {&RecordLbl2, 240, 44},   {&Shoukin1Lbl, 0, 2},     {&SouShoukin1Lbl, 100, 2},
                {&ShimekiriLbl, 470, 26}};
  // The loop makes the text white, so the three labels of the pace indicator stay out of the
  // table: their panel is white. The two prize labels are children of ShoukinPnl, and their
  // positions count from that panel's corner.
  for (const auto& p : places) {
    p.label->Left = p.left;
    p.label->Top = p.top;
    p.label->Font.Color = ui::clWhite;
  }
  RaceBangouLbl.Font.Height = 16;
  RaceBangouLbl.Font.Style = ui::fsBold;
  RaceNameLbl.Font.Height = 14;
  RaceNameLbl.Font.Style = ui::fsBold;
  // Without automatic sizing the name keeps its fixed width, 286 - 56 - 3 = 227, and a long name
  // stays clear of the grade label.
  RaceNameLbl.AutoSize = false;
  RaceNameLbl.SetBounds(kNameLeft, 4, kGradeLeft - kNameLeft - 3, 16);
  ShimekiriLbl.Font.Style = ui::fsBold;
  ShoukinPnl.SetBounds(kPrizeLeft, 42, kPrizeWidth, 16);
  ShoukinPnl.Color = ui::clGreen;
  ShoukinPnl.BevelOuter = ui::bvNone;
  ShoukinPnl.OnMouseMove = [](ui::TShiftState, int, int) { ShoukinPnlMouseMove(); };

  // The boxes with their steppers on the first line, the buttons below.
  for (ui::TComboBox* box : {&KeibajouBox, &RaceBox, &BabaBox, &YosouBox}) {
    box->Style = ui::csDropDownList;
    box->OnCloseUp = [] { KeibajouBoxCloseUp(); };
  }
  KeibajouBox.SetBounds(kBoxesLeft, 3, 60, 21);
  // Each stepper pair is stacked beside its box: ▲ covers 3 to 13 and ▼ 13 to 23, starting 2 past
  // the box's right edge (584 + 60 + 2 = 646).
  JouUpBtn.SetBounds(646, 3, 14, 10);
  JouDownBtn.SetBounds(646, 13, 14, 10);
  RaceBox.SetBounds(662, 3, 172, 21);
  RaceUpBtn.SetBounds(836, 3, 14, 10);
  RaceDownBtn.SetBounds(836, 13, 14, 10);
  BabaBox.SetBounds(854, 3, 52, 21);
  YosouBox.SetBounds(910, 3, 84, 21);
  // The order must match kGoings, since the handlers turn the item index into a going number; only
  // the padding of the texts differs.
  for (const char* item : {" 良", "稍重", " 重", "不良"}) BabaBox.Items.Add(item);
  for (ui::TSpeedButton* b : {&JouUpBtn, &RaceUpBtn}) b->Caption = "▲";
  for (ui::TSpeedButton* b : {&JouDownBtn, &RaceDownBtn}) b->Caption = "▼";
  KeibajouBox.OnSelect = [] { KeibajouBoxSelect(); };
  RaceBox.OnSelect = [] { RaceBoxSelect(); };
  BabaBox.OnSelect = [] { BabaBoxSelect(); };
  YosouBox.OnSelect = [] { YosouBoxSelect(); };
  JouUpBtn.OnClick = [] { JouUpBtnClick(); };
  JouDownBtn.OnClick = [] { JouDownBtnClick(); };
  RaceUpBtn.OnClick = [] { RaceUpBtnClick(); };
  RaceDownBtn.OnClick = [] { RaceDownBtnClick(); };
  // The list type is spelled out because buttons and speed buttons have different pointer types,
  // from which none could be deduced. The handler itself filters for the right button.
  for (ui::TControl* c :
       std::initializer_list<ui::TControl*>{&HirakuBtn, &RaceUpBtn, &RaceDownBtn, &JouUpBtn, &JouDownBtn})
    c->OnMouseUp = [](ui::TMouseButton button, ui::TShiftState, int, int) { HirakuBtnMouseUp(button); };
  for (ui::TComboBox* box : {&KeibajouBox, &RaceBox})
    box->OnContextPopup = [](ui::TPoint, bool& handled) { KeibajouBoxContextPopup(handled); };

  const struct {
    ui::TButton* button;
    const char* caption;
    int left, width;
    void (*click)();
  } buttons[] = {{&HirakuBtn, "開く", 620, 42, HirakuBtnClick},
                 {&KekkaBtn, "レース結果", 664, 64, KekkaBtnClick},
                 {&MemoBtn, "レースメモ", 730, 64, MemoBtnClick},
                 {&InsatsuBtn, "新聞印刷", 796, 60, InsatsuBtnClick},
                 {&TorikeshiBtn, "取り消し馬", 858, 66, TorikeshiBtnClick}};
  for (const auto& b : buttons) {
    b.button->Caption = b.caption;
    b.button->SetBounds(b.left, 30, b.width, 22);
    b.button->OnClick = b.click;
  }
  JikkyouBtn.Caption = "実況";
  JikkyouBtn.SetBounds(576, 25, 40, 17);
  JikkyouBtn.OnClick = JikkyouBtnClick;
  OddsBtn.Caption = "オッズ更新";
  OddsBtn.SetBounds(402, 25, 66, 17);
  OddsBtn.OnClick = OddsBtnClick;

  // The pace indicator: "予想" above the predicted pace and "ペース".
  Panel4.SetBounds(930, 27, 64, 32);
  Panel4.Color = ui::clWhite;
  Panel4.Cursor = ui::crHandPoint;
  PaceLbl2.Left = 2;
  PaceLbl2.Top = 1;
  PaceLbl.Left = kPaceLeft;
  PaceLbl.Top = 16;
  PaceLbl.Font.Style = ui::fsBold;
  PaceLbl3.Left = 22;
  PaceLbl3.Top = 16;
}

// The size must equal the number of entries: a missing one would leave a null pointer at the end,
// which ClearLabels would follow.
std::array<ui::TLabel*, 22> TRaceCardHeader::Labels() {
  return {&RaceBangouLbl, &RaceKaisuLbl,  &RaceNameLbl,   &RaceGradeLbl, &RaceClassLbl,   &RaceCourseLbl,
          &RaceMawariLbl, &RaceTenkiLbl,  &RaceHidukeLbl, &RaceYoubiLbl, &RaceYoubiLbl2,  &RaceTimeLbl,
          &RaceJouLbl,    &RaceNameLLbl,  &RecordLbl1,    &RecordLbl2,   &Shoukin1Lbl,    &SouShoukin1Lbl,
          &ShimekiriLbl,  &PaceLbl2,      &PaceLbl,       &PaceLbl3};
}

void TRaceCardHeader::ClearLabels() {
  for (ui::TLabel* label : Labels()) label->SetCaption("");
}

// YosouBox is left alone, as the chosen setting does not belong to a race.
void TRaceCardHeader::ResetBoxes() {
  KeibajouBox.SetItemIndex(-1);
  RaceBox.SetItemIndex(-1);
  BabaBox.SetItemIndex(0);
}

}  // namespace tavrin
