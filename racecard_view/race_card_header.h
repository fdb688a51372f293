// The header of the race-card tab as the main window creates it: the labels
// that describe the open race, the prize panel, the countdown, the pace
// indicator, the venue, race, going and setting boxes with their steppers,
// and the buttons that open the race-day picker, the result, the race memo,
// the newspaper, the scratches and the live race panel; the handlers those
// controls call.
#pragma once

#include <array>

#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/types.h"

namespace tavrin {

// The goings of the going box's items, in order (RaceBaba's texts).
inline constexpr std::array<const char*, 4> kGoings = {"良", "稍重", "重", "不良"};

class TRaceCardHeader {
  ui::TTabSheet* sheet_;

 public:
  explicit TRaceCardHeader(ui::TTabSheet* sheet);

  // Start-up left edges of the labels that the card header moves (the
  // direction and the weather stand before the boxes on the right).
  static constexpr int kNameLeft = 56;
  static constexpr int kGradeLeft = 286;
  static constexpr int kMawariLeft = 474;
  static constexpr int kTenkiLeft = 554;
  // The venue box, first of the boxes on the right of the race text's first
  // line. The boxes are as wide as their longest items: the race box holds
  // a jump maiden race, "障害戦（障４上未勝利）[18]".
  static constexpr int kBoxesLeft = 584;
  // The prize panel as designed; it grows to the left for long prizes.
  static constexpr int kPrizeLeft = 440;
  static constexpr int kPrizeWidth = 170;
  // Left edges of the predicted pace inside the pace indicator.
  static constexpr int kPaceLeftChouS = 12;
  static constexpr int kPaceLeftM = 6;
  static constexpr int kPaceLeft = 7;

  ui::TLabel RaceBangouLbl{sheet_, "RaceBangouLbl"};
  ui::TLabel RaceKaisuLbl{sheet_, "RaceKaisuLbl"};
  ui::TLabel RaceNameLbl{sheet_, "RaceNameLbl"};
  ui::TLabel RaceGradeLbl{sheet_, "RaceGradeLbl"};
  ui::TLabel RaceClassLbl{sheet_, "RaceClassLbl"};
  ui::TLabel RaceCourseLbl{sheet_, "RaceCourseLbl"};
  ui::TLabel RaceMawariLbl{sheet_, "RaceMawariLbl"};
  ui::TLabel RaceTenkiLbl{sheet_, "RaceTenkiLbl"};
  ui::TLabel RaceHidukeLbl{sheet_, "RaceHidukeLbl"};
  ui::TLabel RaceYoubiLbl{sheet_, "RaceYoubiLbl"};
  ui::TLabel RaceYoubiLbl2{sheet_, "RaceYoubiLbl2"};
  ui::TLabel RaceTimeLbl{sheet_, "RaceTimeLbl"};
  ui::TLabel RaceJouLbl{sheet_, "RaceJouLbl"};
  ui::TLabel RaceNameLLbl{sheet_, "RaceNameLLbl"};
  ui::TLabel RecordLbl1{sheet_, "RecordLbl1"};
  ui::TLabel RecordLbl2{sheet_, "RecordLbl2"};
  // The prize panel: hovering it shows the prize box on the past-runs page.
  ui::TPanel ShoukinPnl{sheet_, "ShoukinPnl"};
  ui::TLabel Shoukin1Lbl{&ShoukinPnl, "Shoukin1Lbl"};
  ui::TLabel SouShoukin1Lbl{&ShoukinPnl, "SouShoukin1Lbl"};
  ui::TLabel ShimekiriLbl{sheet_, "ShimekiriLbl"};
  ui::TComboBox KeibajouBox{sheet_, "KeibajouBox"};
  ui::TComboBox RaceBox{sheet_, "RaceBox"};
  ui::TComboBox BabaBox{sheet_, "BabaBox"};
  ui::TComboBox YosouBox{sheet_, "YosouBox"};
  ui::TSpeedButton JouUpBtn{sheet_, "JouUpBtn"};
  ui::TSpeedButton JouDownBtn{sheet_, "JouDownBtn"};
  ui::TSpeedButton RaceUpBtn{sheet_, "RaceUpBtn"};
  ui::TSpeedButton RaceDownBtn{sheet_, "RaceDownBtn"};
  ui::TButton HirakuBtn{sheet_, "HirakuBtn"};
  ui::TButton KekkaBtn{sheet_, "KekkaBtn"};
  ui::TButton MemoBtn{sheet_, "MemoBtn"};
  ui::TButton InsatsuBtn{sheet_, "InsatsuBtn"};
  ui::TButton TorikeshiBtn{sheet_, "TorikeshiBtn"};
  ui::TButton JikkyouBtn{sheet_, "JikkyouBtn"};
  ui::TButton OddsBtn{sheet_, "OddsBtn"};
  ui::TPanel Panel4{sheet_, "Panel4"};  // the pace indicator
  ui::TLabel PaceLbl2{&Panel4, "PaceLbl2"};
  ui::TLabel PaceLbl{&Panel4, "PaceLbl"};
  ui::TLabel PaceLbl3{&Panel4, "PaceLbl3"};

  // Empties the race labels, the countdown and the pace indicator.
  void ClearLabels();
  // The venue and race boxes select nothing, the going box its first item.
  void ResetBoxes();

 private:
  std::array<ui::TLabel*, 22> Labels();
};

// The header's handlers (race_card_navigation.cpp, race_card_buttons.cpp,
// race_card_result_buttons.cpp; "実況" jikkyou_handlers.cpp, "オッズ更新"
// odds_page_handlers.cpp, the prize panel card_mouse.cpp). They move the
// focus to the tabs, return at once while UIReady is clear and clear it
// while they work.

// ▲/▼ of races and venues, the venue, race, going and setting boxes.
void RaceUpBtnClick();
void RaceDownBtnClick();
void JouUpBtnClick();
void JouDownBtnClick();
void KeibajouBoxSelect();
void KeibajouBoxCloseUp();
void RaceBoxSelect();
void BabaBoxSelect();
void YosouBoxSelect();

// "開く": the race-day picker; a loaded day shows the race-card tab with the
// main window restored.
void HirakuBtnClick();
// A release of the right button on "開く" or on a venue or race stepper, and
// the context-menu request on the venue or race box (taken, so no menu
// shows): the graphic race picker, while UIReady is set.
void HirakuBtnMouseUp(ui::TMouseButton button);
void KeibajouBoxContextPopup(bool& handled);
// "新聞印刷", "取り消し馬", "レース結果", "レースメモ".
void InsatsuBtnClick();
void TorikeshiBtnClick();
void KekkaBtnClick();
void MemoBtnClick();

// "実況": shows the live race panel for an open card whose brackets are
// drawn; explains otherwise.
void JikkyouBtnClick();
// "オッズ更新": the odds page's OddsKoushinBtnClick, once a card is open.
void OddsBtnClick();
// The prize panel: the prize box on the past-runs page.
void ShoukinPnlMouseMove();

}  // namespace tavrin
