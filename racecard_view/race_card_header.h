// The header of the race-card tab as the main window creates it: the labels
// that describe the open race, the prize panel, the countdown, the pace
// indicator, the venue, race, going and setting boxes with their steppers,
// and the buttons that open the race-day picker, the result, the race memo,
// the newspaper, the scratches and the live race panel.
#pragma once

#include <array>

#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

// The goings of the going box's items, in order (RaceBaba's texts).
inline constexpr std::array<const char*, 4> kGoings = {"良", "稍重", "重", "不良"};

class TRaceCardHeader {
  ui::TTabSheet* sheet_;

 public:
  explicit TRaceCardHeader(ui::TTabSheet* sheet);

  // Start-up left edges of the labels that the card header moves.
  static constexpr int kNameLeft = 56;
  static constexpr int kGradeLeft = 286;
  static constexpr int kMawariLeft = 510;
  static constexpr int kTenkiLeft = 590;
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

}  // namespace tavrin
