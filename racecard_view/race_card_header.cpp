#include "racecard_view/race_card_header.h"

namespace tavrin {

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
                {&RecordLbl2, 240, 44},   {&Shoukin1Lbl, 440, 44},  {&SouShoukin1Lbl, 540, 44},
                {&ShimekiriLbl, 660, 32}};
  for (const auto& p : places) {
    p.label->Left = p.left;
    p.label->Top = p.top;
    p.label->Font.Color = ui::clWhite;
  }
  RaceBangouLbl.Font.Height = 16;
  RaceBangouLbl.Font.Style = ui::fsBold;
  RaceNameLbl.Font.Height = 14;
  RaceNameLbl.Font.Style = ui::fsBold;
  RaceNameLbl.AutoSize = false;
  RaceNameLbl.SetBounds(kNameLeft, 4, kGradeLeft - kNameLeft - 3, 16);
  ShimekiriLbl.Font.Style = ui::fsBold;
  for (ui::TComboBox* box : {&KeibajouBox, &RaceBox, &BabaBox}) box->Style = ui::csDropDownList;
  KeibajouBox.SetBounds(660, 4, 80, 21);
  RaceBox.SetBounds(746, 4, 150, 21);
  BabaBox.SetBounds(902, 4, 56, 21);
  for (const char* item : {" 良", "稍重", " 重", "不良"}) BabaBox.Items.Add(item);
  // The pace indicator: "予想" above the predicted pace and "ペース".
  Panel4.SetBounds(900, 27, 64, 32);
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

std::array<ui::TLabel*, 22> TRaceCardHeader::Labels() {
  return {&RaceBangouLbl, &RaceKaisuLbl,  &RaceNameLbl,   &RaceGradeLbl, &RaceClassLbl,   &RaceCourseLbl,
          &RaceMawariLbl, &RaceTenkiLbl,  &RaceHidukeLbl, &RaceYoubiLbl, &RaceYoubiLbl2,  &RaceTimeLbl,
          &RaceJouLbl,    &RaceNameLLbl,  &RecordLbl1,    &RecordLbl2,   &Shoukin1Lbl,    &SouShoukin1Lbl,
          &ShimekiriLbl,  &PaceLbl2,      &PaceLbl,       &PaceLbl3};
}

void TRaceCardHeader::ClearLabels() {
  for (ui::TLabel* label : Labels()) label->SetCaption("");
}

void TRaceCardHeader::ResetBoxes() {
  KeibajouBox.SetItemIndex(-1);
  RaceBox.SetItemIndex(-1);
  BabaBox.SetItemIndex(0);
}

}  // namespace tavrin
