// The game tab's controls bound to their handlers: the lists and rule panel
// (games/windows/game_settings.h), the member buttons and the page's
// background (games/windows/member_commands.h), the roster grids
// (games/windows/member_picks.h).
#include <utility>

#include "games/windows/game_settings.h"
#include "games/windows/game_tab.h"
#include "games/windows/member_commands.h"
#include "games/windows/member_picks.h"

namespace tavrin {

// The handlers are free functions without arguments, so they hold no pointer to this tab; the
// member commands and grid picks find it again through MainForm and return at once while that is
// not set.
void TGameTab::BindHandlers() {
  // A grid needs both events: its click handler opens a member only when the row was picked
  // before, its double-click handler opens without that test.
  GUmaGrid.OnClick = [] { GUmaGridClick(); };
  GUmaGrid.OnDblClick = [] { GUmaGridDblClick(); };
  GShubobaGrid.OnClick = [] { GShubobaGridClick(); };
  GShubobaGrid.OnDblClick = [] { GShubobaGridDblClick(); };
  GKishuGrid.OnClick = [] { GKishuGridClick(); };
  GKishuGrid.OnDblClick = [] { GKishuGridDblClick(); };
  GChouGrid.OnClick = [] { GChouGridClick(); };
  GChouGrid.OnDblClick = [] { GChouGridDblClick(); };
  // One table entry per button. A button added to the class does nothing until it is listed here.
  const std::pair<ui::TButton*, void (*)()> buttons[] = {
      {&NewGameBtn, NewGameBtnClick},         {&GFileUpBtn, GFileUpBtnClick},
      {&GFileDownBtn, GFileDownBtnClick},     {&GFileDelBtn, GFileDelBtnClick},
      {&GTeamAddBtn, GTeamAddBtnClick},       {&GTeamUpBtn, GTeamUpBtnClick},
      {&GTeamDownBtn, GTeamDownBtnClick},     {&GTeamDelBtn, GTeamDelBtnClick},
      {&GKikanBtn, GKikanBtnClick},           {&GRankingBtn, GRankingBtnClick},
      {&GUmaAddBtn, GUmaAddBtnClick},         {&GUmaUpBtn, GUmaUpBtnClick},
      {&GUmaDownBtn, GUmaDownBtnClick},       {&GUmaDelBtn, GUmaDelBtnClick},
      {&GKishuAddBtn, GKishuAddBtnClick},     {&GKishuUpBtn, GKishuUpBtnClick},
      {&GKishuDownBtn, GKishuDownBtnClick},   {&GKishuDelBtn, GKishuDelBtnClick},
      {&GChouAddBtn, GChouAddBtnClick},       {&GChouUpBtn, GChouUpBtnClick},
      {&GChouDownBtn, GChouDownBtnClick},     {&GChouDelBtn, GChouDelBtnClick},
      {&GShubobaAddBtn, GShubobaAddBtnClick}, {&GShubobaUpBtn, GShubobaUpBtnClick},
      {&GShubobaDownBtn, GShubobaDownBtnClick}, {&GShubobaDelBtn, GShubobaDelBtnClick},
  };
  for (const auto& [button, handler] : buttons) button->OnClick = handler;
  // Fits a plain handler to the mouse event by dropping button, shift state and position, so the
  // handler can't tell which mouse button was pressed. The pointer is captured by value because
  // the returned lambda outlives this call.
  const auto down = [](void (*handler)()) {
    return [handler](ui::TMouseButton, ui::TShiftState, int, int) { handler(); };
  };
  GShoukinChk.OnMouseDown = down(GShoukinChkMouseDown);
  GKachikuraChk.OnMouseDown = down(GKachikuraChkMouseDown);
  GOkiniChk.OnMouseDown = down(GOkiniChkMouseDown);
  // The three radios can share one click handler because it goes by the stored rule, not by the
  // radio clicked.
  for (ui::TRadioButton* r : {&GShoukinChk, &GKachikuraChk, &GOkiniChk}) r->OnClick = GShoukinChkClick;
  GUmaChk.OnMouseDown = down(GUmaChkMouseDown);
  GKishuChk.OnMouseDown = down(GKishuChkMouseDown);
  GChouChk.OnMouseDown = down(GChouChkMouseDown);
  GUmaChk.OnClick = GUmaChkClick;
  GKishuChk.OnClick = GKishuChkClick;
  GChouChk.OnClick = GChouChkClick;
  GFileLst.OnClick = GFileLstClick;
  GFileLst.OnDblClick = GFileLstDblClick;
  GTeamLst.OnClick = GTeamLstClick;
  GTeamLst.OnDblClick = GTeamLstDblClick;
  // The outer sheet and the inner page get the same handler, so a press on the margin around the
  // notebook acts like one on the page itself.
  sheet_->OnMouseDown = PogSht.OnMouseDown = down(GameShtMouseDown);
}

}  // namespace tavrin
