// The horse tab as the main window creates it: the name search on the left,
// the speed-figure ranking with its category and filters on the right.
#pragma once

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class TUmaTab {
  ui::TTabSheet* sheet_;
  // Each radio group of the ranking on its own panel.
  ui::TPanel surfacePnl_{sheet_, ""};
  ui::TPanel distancePnl_{sheet_, ""};
  ui::TPanel sexPnl_{sheet_, ""};
  ui::TLabel rangeLbl_{sheet_, ""};
  ui::TLabel listHintLbl1_{sheet_, ""};
  ui::TLabel listHintLbl2_{sheet_, ""};
  ui::TLabel rankNoteLbl1_{sheet_, ""};
  ui::TLabel rankNoteLbl2_{sheet_, ""};

 public:
  explicit TUmaTab(ui::TTabSheet* sheet);

  ui::TComboBox UBareiBox{sheet_, "UBareiBox"};
  ui::TEdit UBameiEdit{sheet_, "UBameiEdit"};
  ui::TButton UKensakuBtn{sheet_, "UKensakuBtn"};
  ui::TButton UClearBtn{sheet_, "UClearBtn"};
  ui::TListBox UBameiLst{sheet_, "UBameiLst"};
  ui::TButton UTourokuBtn{sheet_, "UTourokuBtn"};
  ui::TLabel UHidukeLbl{sheet_, "UHidukeLbl"};
  ui::TComboBox USeirekiBoxR{sheet_, "USeirekiBoxR"};
  ui::TButton UKoushinBtn{sheet_, "UKoushinBtn"};
  ui::TPanel URankHaniPnl{sheet_, "URankHaniPnl"};
  ui::TLabel URankHaniLbl{&URankHaniPnl, "URankHaniLbl"};
  ui::TRadioButton UShibaBtn{&surfacePnl_, "UShibaBtn"};
  ui::TRadioButton UDartBtn{&surfacePnl_, "UDartBtn"};
  ui::TRadioButton UChuChouBtn{&distancePnl_, "UChuChouBtn"};
  ui::TRadioButton UTanBtn{&distancePnl_, "UTanBtn"};
  ui::TRadioButton UZenbaBtn{&sexPnl_, "UZenbaBtn"};
  ui::TRadioButton UBobaBtn{&sexPnl_, "UBobaBtn"};
  ui::TRadioButton UHinbaBtn{&sexPnl_, "UHinbaBtn"};
  ui::TCheckBox UJraOnlyChk{sheet_, "UJraOnlyChk"};
  ui::TCheckBox UGenekiOnlyChk{sheet_, "UGenekiOnlyChk"};
  ui::TStringGrid URankGrid{sheet_, "URankGrid"};

  // Search field and list and the as-of date emptied; ranking header, row
  // 34 selected and shown from row 1; 芝, 中・長距離 and 全馬 on, both
  // filters off.
  void SetInitialState();
};

// Gives the tab's controls their handlers (its page,
// home/windows/uma_page.cpp).
void WireUmaTab(TUmaTab& tab);

}  // namespace tavrin
