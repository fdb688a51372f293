// The jockey and trainer tabs as the main window creates them: the twin
// pages of a name search and a leading table with its region and JRA-only
// filters. Searching and ranking are home/windows/leading_page.h.
#pragma once

#include <cstdint>

#include "store/leading_table.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class TKishuTab {
  ui::TTabSheet* sheet_;
  ui::TPanel regionPnl_{sheet_, ""};  // the region radio group

 public:
  explicit TKishuTab(ui::TTabSheet* sheet);

  ui::TEdit KKishumeiEdit{sheet_, "KKishumeiEdit"};
  ui::TListBox KKishumeiLst{sheet_, "KKishumeiLst"};
  ui::TLabel KHidukeLbl{sheet_, "KHidukeLbl"};
  ui::TComboBox KSeirekiBoxR{sheet_, "KSeirekiBoxR"};
  ui::TRadioButton KZenkokuBtn{&regionPnl_, "KZenkokuBtn"};
  ui::TRadioButton KKansaiBtn{&regionPnl_, "KKansaiBtn"};
  ui::TRadioButton KKantouBtn{&regionPnl_, "KKantouBtn"};
  ui::TCheckBox KJraOnlyChk{sheet_, "KJraOnlyChk"};
  ui::TStringGrid KRankGrid{sheet_, "KRankGrid"};
  ui::TScrollBar KRankScrollBar{sheet_, "KRankScrollBar"};  // beside the grid
  ui::TLabel KRankHaniLbl{sheet_, "KRankHaniLbl"};
  ui::TButton KKensakuBtn{sheet_, "KKensakuBtn"};
  ui::TButton KClearBtn{sheet_, "KClearBtn"};
  ui::TComboBox KSeirekiBox{sheet_, "KSeirekiBox"};
  ui::TButton KTourokuBtn{sheet_, "KTourokuBtn"};
  ui::TLabel rangeLbl_{sheet_, ""};
  ui::TLabel listHintLbl1_{sheet_, ""};
  ui::TLabel listHintLbl2_{sheet_, ""};
  ui::TLabel targetLbl_{sheet_, ""};

  // Name field, list, year box and as-of date emptied; leading header, the
  // last row selected and shown from row 1; 全国 on, JRA-only off.
  void SetInitialState();
};

class TChouTab {
  ui::TTabSheet* sheet_;
  ui::TPanel regionPnl_{sheet_, ""};

 public:
  explicit TChouTab(ui::TTabSheet* sheet);

  ui::TEdit CChoumeiEdit{sheet_, "CChoumeiEdit"};
  ui::TListBox CChoumeiLst{sheet_, "CChoumeiLst"};
  ui::TLabel CHidukeLbl{sheet_, "CHidukeLbl"};
  ui::TComboBox CSeirekiBoxR{sheet_, "CSeirekiBoxR"};
  ui::TRadioButton CZenkokuBtn{&regionPnl_, "CZenkokuBtn"};
  ui::TRadioButton CKansaiBtn{&regionPnl_, "CKansaiBtn"};
  ui::TRadioButton CKantouBtn{&regionPnl_, "CKantouBtn"};
  ui::TCheckBox CJraOnlyChk{sheet_, "CJraOnlyChk"};
  ui::TStringGrid CRankGrid{sheet_, "CRankGrid"};
  ui::TScrollBar CRankScrollBar{sheet_, "CRankScrollBar"};
  ui::TLabel CRankHaniLbl{sheet_, "CRankHaniLbl"};
  ui::TButton CKensakuBtn{sheet_, "CKensakuBtn"};
  ui::TButton CClearBtn{sheet_, "CClearBtn"};
  ui::TComboBox CSeirekiBox{sheet_, "CSeirekiBox"};
  ui::TButton CTourokuBtn{sheet_, "CTourokuBtn"};
  ui::TLabel rangeLbl_{sheet_, ""};
  ui::TLabel listHintLbl1_{sheet_, ""};
  ui::TLabel listHintLbl2_{sheet_, ""};
  ui::TLabel targetLbl_{sheet_, ""};

  // As the jockey tab, with the trainer's header.
  void SetInitialState();
};

// The handlers of both tabs, by kind (their page,
// home/windows/leading_page.cpp).
void LeadingKensakuBtnClick(LeadingKind kind);
void LeadingClearBtnClick(LeadingKind kind);
void LeadingNameLstClick(LeadingKind kind);
void LeadingNameLstDblClick(LeadingKind kind);
void LeadingRangeBoxSelect(LeadingKind kind);
void LeadingRangeBoxCloseUp(LeadingKind kind);
void LeadingYearBoxSelect(LeadingKind kind);
void LeadingYearBoxCloseUp();
void LeadingRankGridClick(LeadingKind kind);
void LeadingRankGridDblClick(LeadingKind kind);
void LeadingRegionMouseDown(LeadingKind kind, std::int32_t region);
void LeadingJraOnlyMouseDown(LeadingKind kind);
void LeadingJraOnlyClick(LeadingKind kind);
void LeadingTourokuBtnClick(LeadingKind kind);
void LeadingShtMouseDown(LeadingKind kind);

}  // namespace tavrin
