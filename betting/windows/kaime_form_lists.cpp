// The ticket window's horse lists: their rows, the layout of each bet type
// and mode, and the handlers of the lists, their buttons and the mode boxes.
#include <algorithm>

#include "betting/kaime_builder.h"
#include "betting/windows/kaime_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_state.h"
#include "racecard/race_card_state.h"

namespace tavrin {
namespace {

// Turns the race card and the mode flags into three horse lists and keeps their picks in step with
// the bet type and method. FormShow resets the window, fills the rows, lays out the columns and
// then loads the tickets. The handlers change a flag or a selection, and a change of bet type or
// method goes through LayoutKaimeForm again. Rows count from 0 and horses from 1, so row r is
// horse r + 1. A horse with a nonzero IjouArr entry is out, and the refill, the click handler and
// the take-all buttons leave it unselected.
bool Out(std::int32_t horse) { return horse >= 1 && horse <= kMaxCardRows && IjouArr[horse] != 0; }

std::string RowText(std::int32_t list, std::int32_t horse) {
  std::string marks;
  if (list == 0) {
    // The hide setting drops this mark column alone; the user's marks below do not depend on it. A
    // horse that is out or unmarked gets a full-width blank, so the numbers stay in line.
    if (YosouZumi && KaimeHideOwnMarks == 0) {
      const std::string& m = ShirushiArr[horse];
      marks += Out(horse) || m.empty() ? "　" : m;
    }
    if (UserShirushiExists) {
      // UserShirushiArr goes by the entry found in CardOrder, not by horse number; an entry
      // outside 1 to kMaxNominees counts as no mark.
      const std::int32_t entry = CardOrder[horse];
      const std::string m = entry >= 1 && entry <= kMaxNominees ? UserShirushiArr[entry] : "";
      marks += Out(horse) || m.empty() ? "　" : m;
    }
  }
  std::string text = marks + ZenkakuBelow10(horse);
  switch (IjouArr[horse]) {
    case 0: return text + UmaNameArr[horse];
    case 1: return text + "(出 走 取 消)";
    case 2: return text + "(発 走 除 外)";
    case 3: return text + "(競 走 除 外)";
    default: return text;
  }
}

bool Formation() { return KaimeFormation == 1; }
bool Box() { return KaimeBox == 1; }
bool Multi() { return KaimeMulti == 1; }

}  // namespace

bool TKaimeForm::Usable(std::int32_t list, std::int32_t row) const {
  return UmaLsts[list]->Enabled && row >= 0 && row < UmaLsts[list]->Count() && !Out(row + 1);
}

void TKaimeForm::FormShow() {
  KeepOnScreen(*this);
  Caption = "任意の買い目を入力　" + RaceKeibajouName + ZenkakuBelow10(RaceNum) + "Ｒ " +
            (RaceHondai.empty() ? std::string() : RaceName);
  RestoreKaimeShurui();
  BoxLbl1.SetCaption("");
  MultiChk.SetChecked(KaimeMulti == 1);
  BoxChk.SetChecked(KaimeBox == 1);
  FormationChk.SetChecked(KaimeFormation == 1);
  HideChk.SetChecked(KaimeHideOwnMarks == 1);
  KakekinEdit.SetText("");
  // LoadKaimeList appends to KaimeLst without clearing it, so lines from an earlier showing have
  // to go first.
  KaimeLst.Items.Clear();
  KaimeGoukei = 0;
  GoukeiLbl.SetCaption("金額合計…");
  for (PickList* l : UmaLsts) l->SetRows({});
  RefreshKaimeUmaLists();
  LayoutKaimeForm();
  LoadKaimeList();
  ScrollKaimeLstToEnd();
  // LayoutKaimeForm has just focused the stake box, so this must follow it for the window to open
  // with the focus on TojiruBtn.
  FocusIfVisible(TojiruBtn);
  KaimeOpen = 1;
}

void TKaimeForm::RefreshKaimeUmaLists() {
  const std::int32_t n = std::clamp(RunnerCount, 0, kMaxCardRows);
  for (std::int32_t k = 0; k < 3; ++k) {
    std::vector<std::string> rows;
    for (std::int32_t h = 1; h <= n; ++h) rows.push_back(RowText(k, h));
    UmaLsts[k]->SetRows(rows);
    // Deselecting comes after SetRows because it addresses the new rows; a horse that has dropped
    // out since it was picked loses its pick here.
    for (std::int32_t h = 1; h <= n; ++h) {
      if (Out(h)) UmaLsts[k]->SetSelected(h - 1, false);
    }
  }
}

void TKaimeForm::LayoutKaimeForm() {
  struct Mode {
    std::string h1, h2, h3;
    bool all1, all2, koukan;
    std::string caption;
  };
  const std::int32_t kind = std::clamp<std::int32_t>(KaimeShuruiSel, 1, 7);
  const std::string wheel = Multi() ? "マルチ" : "流し";
  Mode m;
  // The order of the tests is the precedence: win and place ignore both mode flags, and a
  // formation goes before a box. An empty header means that the column is not used, which the loop
  // below turns into a disabled list.
  if (kind == kTansho) m = {"１着馬", "", "", false, false, false, ""};
  else if (kind == kFukusho) m = {RunnerCount >= 8 ? "３着以内馬" : "２着以内馬", "", "", false, false, false, ""};
  else if (Formation())
    m = {"１着馬", "２着馬", kind == kSanrenpuku || kind == kSanrentan ? "３着馬" : "", true, true, true,
         "フォーメーション"};
  else if (Box()) m = {"ボックス(18頭まで)", "", "", true, false, false, "ボックス"};
  else if (kind == kUmaren || kind == kWide) m = {"軸馬(複数可)", "相手馬", "", false, true, false, "流し"};
  else if (kind == kUmatan) m = {"１着馬(軸or相手)", "２着馬(軸or相手)", "", true, true, true, wheel};
  else if (kind == kSanrenpuku) m = {"軸馬１(複数可)", "軸馬２(空…軸１頭)", "相手馬", false, false, false, "流し"};
  else m = {"１着軸(複数可)", "２着軸(空…軸１頭)", "相手馬", false, false, true, wheel};

  const std::string headers[3] = {m.h1, m.h2, m.h3};
  for (int k = 0; k < 3; ++k) {
    UmaGrids[k]->Caption = headers[k];
    UmaGrids[k]->Invalidate();
    const bool on = !headers[k].empty();
    UmaLsts[k]->Enabled = on;
    UmaLsts[k]->Invalidate();
    UmaClearBtns[k]->Enabled = on;
    // KaimePickOf skips disabled lists, but SounagashiBtnClick and KoukanBtnClick read selections
    // without checking Enabled, so a closed column must hold no picks.
    if (!on) UmaLsts[k]->ClearSelection();
  }
  SounagashiBtn1.Enabled = m.all1;
  SounagashiBtn2.Enabled = m.all2 && UmaLst2.Enabled;
  SounagashiBtn3.Enabled = UmaLst3.Enabled;
  KoukanBtn1.Enabled = m.koukan;
  // This header allows one second axis at most. The topmost pick stays: with rows 1, 4 and 8
  // selected, 4 and 8 are dropped. The trifecta header is worded differently and keeps several.
  if (m.h2 == "軸馬２(空…軸１頭)") {
    const auto rows = UmaLst2.SelectedRows();
    for (std::size_t i = 1; i < rows.size(); ++i) UmaLst2.SetSelected(rows[i], false);
  }
  // A formation column that comes up empty starts with the picks of the
  // column before it, as turning the formation on does.
  if (Formation()) {
    if (UmaLst2.Enabled && UmaLst2.SelCount() == 0)
      for (std::int32_t r : UmaLst1.SelectedRows()) UmaLst2.SetSelected(r, true);
    // Column 2 may have been filled just above, so picks in column 1 alone reach column 3 as well.
    if (UmaLst3.Enabled && UmaLst3.SelCount() == 0)
      for (std::int32_t r : UmaLst2.SelectedRows()) UmaLst3.SetSelected(r, true);
  }
  // The caption on one line, so that a message window over the middle of
  // the window leaves it in sight.
  BoxLbl1.Left = m.caption == "ボックス" || m.caption == "フォーメーション" ? 431 : m.caption == "マルチ" ? 433 : 437;
  BoxLbl1.SetCaption(m.caption);
  KaimeLst.SetItemIndex(-1);
  FocusIfVisible(KakekinEdit);
  Repaint();
}

// Every switch of bet type or method keeps the picks that the new layout
// leaves room for (LayoutKaimeForm prunes the rest), so the lists show what
// "→" will read.
void TKaimeForm::ShuruiMouseDown(std::int32_t kind) {
  // The kind counts from 1 and is used unclamped as an index below, so it must be 1 to 7.
  KaimeShuruiSel = static_cast<std::uint8_t>(kind);
  ShuruiBtns[kind - 1]->SetChecked(true);
  LayoutKaimeForm();
  SaveIniFile();
}

void TKaimeForm::MultiChkMouseDown() {
  KaimeMulti = KaimeMulti == 1 ? 0 : 1;
  MultiChk.SetChecked(KaimeMulti == 1);
  LayoutKaimeForm();
}

void TKaimeForm::BoxChkMouseDown() {
  KaimeBox = KaimeBox == 1 ? 0 : 1;
  BoxChk.SetChecked(KaimeBox == 1);
  // Box and formation exclude each other, so either switch clears the other flag and its check
  // box, even when it is itself being turned off.
  KaimeFormation = 0;
  FormationChk.SetChecked(false);
  LayoutKaimeForm();
  SaveIniFile();
}

void TKaimeForm::FormationChkMouseDown() {
  KaimeFormation = KaimeFormation == 1 ? 0 : 1;
  FormationChk.SetChecked(KaimeFormation == 1);
  KaimeBox = 0;
  BoxChk.SetChecked(false);
  // The lists are still in the old layout here. Coming from a box, columns 2 and 3 are disabled
  // and are skipped below; LayoutKaimeForm then fills them once it has enabled them.
  const auto first = UmaLst1.SelectedRows();
  if (KaimeFormation == 1) {
    if (UmaLst2.Enabled)
      for (std::int32_t r : first) UmaLst2.SetSelected(r, true);
    if (UmaLst3.Enabled)
      for (std::int32_t r : UmaLst2.SelectedRows()) UmaLst3.SetSelected(r, true);
  } else {
    // Column 2 is read before it is stripped, because column 3 was given its picks too. With 3 and
    // 5 in column 1 and 3, 5 and 7 in column 2, column 2 keeps 7 and column 3 loses all three.
    const auto second = UmaLst2.SelectedRows();
    if (UmaLst2.Enabled)
      for (std::int32_t r : first) UmaLst2.SetSelected(r, false);
    if (UmaLst3.Enabled) {
      for (std::int32_t r : first) UmaLst3.SetSelected(r, false);
      for (std::int32_t r : second) UmaLst3.SetSelected(r, false);
    }
  }
  LayoutKaimeForm();
  SaveIniFile();
}

void TKaimeForm::HideChkMouseDown() {
  KaimeHideOwnMarks = KaimeHideOwnMarks == 1 ? 0 : 1;
  HideChk.SetChecked(KaimeHideOwnMarks == 1);
  RefreshKaimeUmaLists();
  SaveIniFile();
}

void TKaimeForm::UmaLstToggle(std::int32_t list, std::int32_t row) {
  FocusIfVisible(KakekinEdit);
  PickList& l = *UmaLsts[list];
  if (Out(row + 1)) {
    l.SetSelected(row, false);
    return;
  }
  if (list == 1 && Header(1) == "軸馬２(空…軸１頭)") {
    auto rows = l.SelectedRows();
    // The clicked row wins over an earlier pick. With row 2 selected and row 6 clicked, 6 is
    // passed over and 2 is dropped. A click that deselects leaves a count of 0 or 1, and the loop
    // does not run.
    for (auto it = rows.rbegin(); it != rows.rend() && l.SelCount() > 1; ++it) {
      if (*it != row) l.SetSelected(*it, false);
    }
  }
}

void TKaimeForm::UmaClearBtnClick(std::int32_t list) {
  FocusIfVisible(KakekinEdit);
  if (UIReady) UmaLsts[list]->ClearSelection();
}

void TKaimeForm::SounagashiBtnClick(std::int32_t list) {
  FocusIfVisible(KakekinEdit);
  if (!UIReady) return;
  PickList& l = *UmaLsts[list];
  for (std::int32_t r = 0; r < l.Count(); ++r) {
    bool take = !Out(r + 1);
    // Outside a formation a horse may not stand in two roles, so horses picked in the other
    // columns are left out: with horse 3 as axis in column 1, column 2 takes the other runners.
    // The result overwrites the list's earlier picks.
    if (take && !Formation()) {
      if (list == 0) take = !UmaLst2.Selected(r);
      if (list == 1) take = !UmaLst1.Selected(r);
      if (list == 2) take = !UmaLst1.Selected(r) && !UmaLst2.Selected(r);
    }
    l.SetSelected(r, take);
  }
}

void TKaimeForm::KoukanBtnClick() {
  FocusIfVisible(KakekinEdit);
  if (!UIReady) return;
  for (std::int32_t r = 0; r < UmaLst1.Count(); ++r) {
    // The old state of list 1 is held before it is overwritten. Both lists have the same rows, so
    // one count serves for both.
    const bool a = UmaLst1.Selected(r);
    UmaLst1.SetSelected(r, UmaLst2.Selected(r));
    UmaLst2.SetSelected(r, a);
  }
}

}  // namespace tavrin
