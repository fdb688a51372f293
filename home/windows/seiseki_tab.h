// The results tab as the main window creates it: the year box, the
// race-day list, the races of the chosen day and the summary of the chosen
// race. Filled and handled by its page (home/windows/seiseki_page.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/types.h"

namespace tavrin {

class TSeisekiTab {
  ui::TTabSheet* sheet_;
  ui::TPanel summaryPnl_{sheet_, ""};  // the race summary, white

 public:
  explicit TSeisekiTab(ui::TTabSheet* sheet);

  ui::TComboBox SSeirekiBox{sheet_, "SSeirekiBox"};
  ui::TButton STourokuBtn{sheet_, "STourokuBtn"};
  ui::TStringGrid SShutsuGrid{sheet_, "SShutsuGrid"};
  ui::TStringGrid SRaceGrid{sheet_, "SRaceGrid"};
  ui::TLabel SHidukeLbl{&summaryPnl_, "SHidukeLbl"};
  ui::TLabel SRNameLbl{&summaryPnl_, "SRNameLbl"};
  ui::TLabel SRCourseLbl{&summaryPnl_, "SRCourseLbl"};
  ui::TLabel SChakuLbl1{&summaryPnl_, "SChakuLbl1"};
  ui::TLabel SChakuLbl2{&summaryPnl_, "SChakuLbl2"};
  ui::TLabel SChakuLbl3{&summaryPnl_, "SChakuLbl3"};
  ui::TLabel SChakuLbl4{&summaryPnl_, "SChakuLbl4"};
  ui::TLabel SChakuLbl5{&summaryPnl_, "SChakuLbl5"};
  ui::TLabel SBanLbl1{&summaryPnl_, "SBanLbl1"};
  ui::TLabel SBanLbl2{&summaryPnl_, "SBanLbl2"};
  ui::TLabel SBanLbl3{&summaryPnl_, "SBanLbl3"};
  ui::TLabel SBanLbl4{&summaryPnl_, "SBanLbl4"};
  ui::TLabel SBanLbl5{&summaryPnl_, "SBanLbl5"};
  ui::TLabel STanLbl{&summaryPnl_, "STanLbl"};
  ui::TLabel STanLbl2{&summaryPnl_, "STanLbl2"};
  ui::TLabel STanLbl3{&summaryPnl_, "STanLbl3"};
  ui::TLabel SFukuLbl1{&summaryPnl_, "SFukuLbl1"};
  ui::TLabel SFukuLbl2{&summaryPnl_, "SFukuLbl2"};
  ui::TLabel SFukuLbl3{&summaryPnl_, "SFukuLbl3"};
  ui::TLabel SFukuLbl4{&summaryPnl_, "SFukuLbl4"};
  ui::TLabel SFukuLbl5{&summaryPnl_, "SFukuLbl5"};
  // The six payout lines; a hint repeats a line that the panel cuts off.
  ui::TLabel SUmarenLbl{&summaryPnl_, "SUmarenLbl"};
  ui::TLabel SWakurenLbl{&summaryPnl_, "SWakurenLbl"};
  ui::TLabel S3renLbl{&summaryPnl_, "S3renLbl"};
  ui::TLabel SWideLbl1{&summaryPnl_, "SWideLbl1"};
  ui::TLabel SWideLbl2{&summaryPnl_, "SWideLbl2"};
  ui::TLabel SWideLbl3{&summaryPnl_, "SWideLbl3"};
  ui::TLabel SSpeedLbl{&summaryPnl_, "SSpeedLbl"};

  // Header of the day list; the summary labels and the payout hints emptied.
  void SetInitialState();

  // What the page told of the day it shows (seiseki_page.cpp): the day
  // (yyyymmdd; empty: none) and the damage of store files told while it
  // shows it (each fault's text), which its races and a second look at it
  // tell no more, until another day is chosen.
  std::string damageDay;
  std::vector<std::string> damageTold;
  // The last press on the day list (the race grid) opened a race: the
  // double click that press began opens nothing more.
  bool dayPressOpened = false, racePressOpened = false;

 private:
  ui::TLabel dayHintLbl_{sheet_, ""};
  ui::TLabel raceHintLbl_{sheet_, ""};

 public:
  // Every label of the summary, and its six payout lines.
  std::array<ui::TLabel*, 28> SummaryLabels() {
    return {&SHidukeLbl, &SRNameLbl,  &SRCourseLbl, &SChakuLbl1, &SChakuLbl2, &SChakuLbl3, &SChakuLbl4,
            &SChakuLbl5, &SBanLbl1,   &SBanLbl2,    &SBanLbl3,   &SBanLbl4,   &SBanLbl5,   &STanLbl,
            &STanLbl2,   &STanLbl3,   &SFukuLbl1,   &SFukuLbl2,  &SFukuLbl3,  &SFukuLbl4,  &SFukuLbl5,
            &SUmarenLbl, &SWakurenLbl, &S3renLbl,   &SWideLbl1,  &SWideLbl2,  &SWideLbl3,  &SSpeedLbl};
  }
  std::array<ui::TLabel*, 6> PayoutLines() {
    return {&SUmarenLbl, &SWakurenLbl, &S3renLbl, &SWideLbl1, &SWideLbl2, &SWideLbl3};
  }
};

// The tab's handlers and the pointer over the day list, kept by its page
// (home/windows/seiseki_page.cpp).
inline std::int32_t SeisekiMouseX = 0;  // pointer over the day list

void SSeirekiBoxSelect();
void SShutsuGridClick();
void SShutsuGridDblClick();
void SRaceGridClick();
void SRaceGridDblClick();
void SShutsuGridKeyDown(ui::Word key);
void SRaceGridKeyDown(ui::Word key);
void STourokuBtnClick();
void SeisekiShtMouseDown();

}  // namespace tavrin
