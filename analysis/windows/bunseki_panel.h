// One condition panel of the analysis tab: seven rows of race, horse and
// previous-run conditions, the race and horse boxes at their left, the
// analysis box at their right, and below them the report memo and the list
// of matched races. The tab holds two panels of identical make; panel 2's
// controls carry the panel-1 names with "2" appended (BKeibajouBox2), its
// clear buttons "2" before their number (BClearBtn21).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/bunseki_items.h"
#include "analysis/bunseki_jouken.h"
#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

// Colour states of a condition control.
inline constexpr ui::TColor kBNeutralColor = ui::RGB(255, 255, 255);
inline constexpr ui::TColor kBSetColor = ui::RGB(255, 208, 208);
inline constexpr ui::TColor kBDroppedColor = ui::RGB(255, 224, 224);

class TBunsekiPanel {
  ui::TTabSheet* sheet_;
  std::string suffix_;  // "" or "2"
  std::string N(const char* name) const { return name + suffix_; }
  std::string Clear(int group) const { return "BClearBtn" + suffix_ + std::to_string(group); }

 public:
  // Builds the panel's controls on sheet, top pixels below its top, with
  // their design-time items, defaults and colours and their handlers bound.
  // REQUIRES: panel is 1 or 2.
  TBunsekiPanel(ui::TTabSheet* sheet, std::int32_t panel, int top);
  ~TBunsekiPanel();

  const std::int32_t Panel;

  ui::TPanel BRacePnl{sheet_, N("BRacePnl")};
  ui::TPanel BUmaPnl{sheet_, N("BUmaPnl")};
  ui::TPanel BRaceAPnl{sheet_, N("BRaceAPnl")};
  ui::TPanel BRaceBPnl{sheet_, N("BRaceBPnl")};
  ui::TPanel BUmaAPnl{sheet_, N("BUmaAPnl")};
  ui::TPanel BUmaBPnl{sheet_, N("BUmaBPnl")};
  ui::TPanel BUmaCPnl{sheet_, N("BUmaCPnl")};
  ui::TPanel BUmaDPnl{sheet_, N("BUmaDPnl")};
  ui::TPanel BUmaEPnl{sheet_, N("BUmaEPnl")};
  ui::TPanel BBunsekiPnl{sheet_, N("BBunsekiPnl")};

  // Race and horse boxes.
  ui::TCheckBox BRaceChk{&BRacePnl, N("BRaceChk")};
  ui::TButton BRAllClearBtn{&BRacePnl, N("BRAllClearBtn")};
  ui::TCheckBox BUmaChk{&BUmaPnl, N("BUmaChk")};
  ui::TButton BUAllClearBtn{&BUmaPnl, N("BUAllClearBtn")};

  // Race row A.
  ui::TComboBox BKeibajouBox{&BRaceAPnl, N("BKeibajouBox")};
  ui::TComboBox BCourseBox{&BRaceAPnl, N("BCourseBox")};
  ui::TComboBox BKyoriBoxA{&BRaceAPnl, N("BKyoriBoxA")};
  ui::TComboBox BKyoriBoxB{&BRaceAPnl, N("BKyoriBoxB")};
  ui::TComboBox BMawariBox{&BRaceAPnl, N("BMawariBox")};
  ui::TComboBox BBabaBox{&BRaceAPnl, N("BBabaBox")};
  ui::TComboBox BBareiBox{&BRaceAPnl, N("BBareiBox")};
  ui::TComboBox BClassBox{&BRaceAPnl, N("BClassBox")};
  ui::TButton BClearBtn1{&BRaceAPnl, Clear(1)};
  // Race row B.
  ui::TComboBox BPaceBox{&BRaceBPnl, N("BPaceBox")};
  ui::TComboBox BTousuuBoxA{&BRaceBPnl, N("BTousuuBoxA")};
  ui::TComboBox BTousuuBoxB{&BRaceBPnl, N("BTousuuBoxB")};
  ui::TComboBox BKisetsuBox{&BRaceBPnl, N("BKisetsuBox")};
  ui::TEdit BRaceNameEdit{&BRaceBPnl, N("BRaceNameEdit")};
  ui::TButton BRaceNameClearBtn{&BRaceBPnl, N("BRaceNameClearBtn")};
  ui::TComboBox BShoubudoBox{&BRaceBPnl, N("BShoubudoBox")};
  ui::TButton BClearBtn2{&BRaceBPnl, Clear(2)};
  // Horse row A.
  ui::TComboBox BUSeibetsuBox{&BUmaAPnl, N("BUSeibetsuBox")};
  ui::TComboBox BUBareiBox{&BUmaAPnl, N("BUBareiBox")};
  ui::TComboBox BKinryouBoxA{&BUmaAPnl, N("BKinryouBoxA")};
  ui::TComboBox BKinryouBoxB{&BUmaAPnl, N("BKinryouBoxB")};
  ui::TComboBox BTaijuuBoxA{&BUmaAPnl, N("BTaijuuBoxA")};
  ui::TComboBox BTaijuuBoxB{&BUmaAPnl, N("BTaijuuBoxB")};
  ui::TComboBox BNalYosouBox{&BUmaAPnl, N("BNalYosouBox")};
  ui::TComboBox BNinYosouBox{&BUmaAPnl, N("BNinYosouBox")};
  ui::TButton BClearBtn3{&BUmaAPnl, Clear(3)};
  // Horse row B.
  ui::TComboBox BUmabanBoxA{&BUmaBPnl, N("BUmabanBoxA")};
  ui::TComboBox BUmabanBoxB{&BUmaBPnl, N("BUmabanBoxB")};
  ui::TComboBox BNinkiBoxA{&BUmaBPnl, N("BNinkiBoxA")};
  ui::TComboBox BNinkiBoxB{&BUmaBPnl, N("BNinkiBoxB")};
  ui::TComboBox BOddsBoxA{&BUmaBPnl, N("BOddsBoxA")};
  ui::TComboBox BOddsBoxB{&BUmaBPnl, N("BOddsBoxB")};
  ui::TComboBox BRotationBoxA{&BUmaBPnl, N("BRotationBoxA")};
  ui::TComboBox BRotationBoxB{&BUmaBPnl, N("BRotationBoxB")};
  ui::TButton BClearBtn4{&BUmaBPnl, Clear(4)};
  // Horse row C.
  ui::TComboBox BKyakuBox{&BUmaCPnl, N("BKyakuBox")};
  ui::TEdit BKishuEdit{&BUmaCPnl, N("BKishuEdit")};
  ui::TButton BKishuBtn{&BUmaCPnl, N("BKishuBtn")};
  ui::TComboBox BKishuBox{&BUmaCPnl, N("BKishuBox")};
  ui::TEdit BChouEdit{&BUmaCPnl, N("BChouEdit")};
  ui::TButton BChouBtn{&BUmaCPnl, N("BChouBtn")};
  ui::TComboBox BKettouBox{&BUmaCPnl, N("BKettouBox")};
  ui::TEdit BKettouEdit{&BUmaCPnl, N("BKettouEdit")};
  ui::TButton BKettouBtn{&BUmaCPnl, N("BKettouBtn")};
  ui::TButton BClearBtn5{&BUmaCPnl, Clear(5)};
  // Previous-run row D.
  ui::TComboBox BZChakuBoxA{&BUmaDPnl, N("BZChakuBoxA")};
  ui::TComboBox BZChakuBoxB{&BUmaDPnl, N("BZChakuBoxB")};
  ui::TComboBox BZNinkiBoxA{&BUmaDPnl, N("BZNinkiBoxA")};
  ui::TComboBox BZNinkiBoxB{&BUmaDPnl, N("BZNinkiBoxB")};
  ui::TComboBox BZKyakuBox{&BUmaDPnl, N("BZKyakuBox")};
  ui::TEdit BZKishuEdit{&BUmaDPnl, N("BZKishuEdit")};
  ui::TButton BZKishuBtn{&BUmaDPnl, N("BZKishuBtn")};
  ui::TButton BClearBtn6{&BUmaDPnl, Clear(6)};
  // Previous-run race row E.
  ui::TComboBox BZCourseBox{&BUmaEPnl, N("BZCourseBox")};
  ui::TComboBox BZKyoriBoxA{&BUmaEPnl, N("BZKyoriBoxA")};
  ui::TComboBox BZKyoriBoxB{&BUmaEPnl, N("BZKyoriBoxB")};
  ui::TComboBox BZBabaBox{&BUmaEPnl, N("BZBabaBox")};
  ui::TComboBox BZBareiBox{&BUmaEPnl, N("BZBareiBox")};
  ui::TComboBox BZClassBox{&BUmaEPnl, N("BZClassBox")};
  ui::TButton BClearBtn7{&BUmaEPnl, Clear(7)};
  // Analysis box.
  ui::TComboBox BYearBox{&BBunsekiPnl, N("BYearBox")};
  ui::TComboBox BDaysBox{&BBunsekiPnl, N("BDaysBox")};
  ui::TComboBox BSubBox{&BBunsekiPnl, N("BSubBox")};
  ui::TComboBox BSubChakuBox{&BBunsekiPnl, N("BSubChakuBox")};
  ui::TButton BunsekiBtn{&BBunsekiPnl, N("BunsekiBtn")};
  // Report and matched races.
  ui::TMemo BKekkaMemo{sheet_, N("BKekkaMemo")};
  ui::TListBox BRaceLst{sheet_, N("BRaceLst")};

  // Every combo with its spec, in the order of the rows.
  struct Condition {
    ui::TComboBox* combo;
    const BunsekiComboSpec* spec;
  };
  const std::vector<Condition>& Conditions() const { return conditions_; }
  // The neutral item of combo, or -1 when it has none (picker and
  // never-coloured combos).
  int NeutralIndex(const ui::TComboBox& combo) const;

  // The condition record of this panel as its controls and globals stand.
  BunsekiJouken ReadJouken() const;

 private:
  std::vector<Condition> conditions_;
  // The fixed texts beside the controls; made with the panel, gone first.
  std::vector<std::unique_ptr<ui::TLabel>> texts_;

  void LayOut(int top);
  void SetDesignState();
};

// Binds every control of the panel to its handler (bunseki_panel_events.h);
// the panel's constructor does it.
void BindBunsekiPanel(TBunsekiPanel& p);

}  // namespace tavrin
