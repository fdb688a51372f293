/*
 * Builds and runs the modal WIN5 planner: the constructor places and binds the controls, FormShow
 * loads the legs, and BuildWin5Kaime turns the picked rows into the page of combinations on show.
 * The pick, paging and order handlers change the picks or the shared Win5 state and then call
 * BuildWin5Kaime. Legs count from 1 in the handlers and shared tables but from 0 in the control
 * arrays, and list row r stands for horse r + 1. Picks outlive the window in Win5SelTbl, which
 * FormClose writes and FormShow reads.
 */
#include "betting/windows/win5_form.h"

#include <memory>

#include "betting/win5_kaime.h"
#include "betting/windows/win5_kekka.h"
#include "betting/win5_legs.h"
#include "betting/windows/win5_rireki.h"
#include "betting/win5_selection.h"
#include "betting/win5_shimekiri_text.h"
#include "betting/win5_state.h"
#include "core/hour_glass.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "racecard/odds_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/entry.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/windows/realtime_fetch.h"
#include "store/windows/store_faults_run.h"

namespace tavrin {
namespace {

// Column n, from 0, starts at 8 + n * 185: the fifth starts at 748 and ends at 929, which leaves 8
// of the client width of 937.
constexpr int kLegLeft = 8, kLegStep = 185, kLegWidth = 181;
constexpr int kGridTop = 32, kListTop = 50, kListHeight = 220;
// 25 lines of 12 pixels need 300 of the 304, and 314 + 304 = 618 stays inside the client height of
// 620.
constexpr int kKaimeTop = 314, kKaimeHeight = 304;
const char* const kListFont = "ＭＳ ゴシック";

void PlaceLabel(ui::TLabel& label, int left, int top, const std::string& caption, ui::TColor color = ui::clWhite) {
  label.Transparent = true;
  label.Font.Color = color;
  label.Left = left;
  label.Top = top;
  label.SetCaption(caption);
}

// Rows drawn at the list's own row height, so that 25 lines fit.
void DrawLinesFixed(ui::TListBox& list) {
  list.Style = ui::lbOwnerDrawFixed;
  list.ItemHeight = 12;
  list.Font.Name = kListFont;
  // The handler holds the list by reference, which is sound because it is stored in that same list
  // and goes with it.
  list.OnDrawItem = [&list](int index, const ui::TRect& r, ui::TOwnerDrawState state) {
    ui::TCanvas& c = list.Canvas();
    const bool on = (state & ui::odSelected) != 0;
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = on ? ui::clHighlight : list.Color;
    c.Font.Color = on ? ui::clHighlightText : list.Font.Color;
    c.TextRect(r, r.Left + 2, r.Top, list.Items[index]);
  };
}

}  // namespace

TWIN5Form::TWIN5Form() : ui::TForm("TWIN5Form") {
  // The arrays come first, because PlaceControls and BindHandlers reach the leg controls only
  // through them.
  UmaGrids = {&UmaGrid1, &UmaGrid2, &UmaGrid3, &UmaGrid4, &UmaGrid5};
  UmaLsts = {&UmaLst1, &UmaLst2, &UmaLst3, &UmaLst4, &UmaLst5};
  UmaClearBtns = {&UmaClearBtn1, &UmaClearBtn2, &UmaClearBtn3, &UmaClearBtn4, &UmaClearBtn5};
  SounagashiBtns = {&SounagashiBtn1, &SounagashiBtn2, &SounagashiBtn3, &SounagashiBtn4, &SounagashiBtn5};
  PlaceControls();
  BindHandlers();
}

void TWIN5Form::PlaceControls() {
  Caption = "WIN5";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::RGB(0, 96, 48);
  SetClientWidth(937);
  SetClientHeight(620);
  // Lets the form's OnKeyDown see Escape whichever control has the focus.
  KeyPreview = true;

  PlaceLabel(HassouJikokuLbl1, 8, 10, "先頭レース発走");
  PlaceLabel(HassouJikokuLbl2, 104, 10, "", ui::clYellow);
  HassouJikokuLbl1.ShowHint = HassouJikokuLbl2.ShowHint = true;
  PlaceLabel(ShimekiriLbl, 560, 10, "", ui::clYellow);
  KoushinBtn.Caption = "更新";
  KoushinBtn.SetBounds(857, 4, 72, 24);

  for (int n = 0; n < kWin5Legs; ++n) {
    const int left = kLegLeft + n * kLegStep;
    ui::TPanel& grid = *UmaGrids[n];
    grid.SetBounds(left, kGridTop, kLegWidth, 18);
    grid.BevelOuter = ui::bvNone;
    grid.Color = ui::RGB(224, 240, 224);
    grid.Alignment = ui::taLeftJustify;
    grid.Cursor = ui::crHandPoint;
    PickList& list = *UmaLsts[n];
    list.SetBounds(left, kListTop, kLegWidth, kListHeight);
    list.ItemHeight = 12;
    list.Font.Name = kListFont;
    // Integer halving: 181 / 2 = 90, so both buttons are 89 wide and the right one starts at left
    // + 91, with a gap of 2 between them.
    const int half = kLegWidth / 2;
    UmaClearBtns[n]->Caption = "クリア";
    UmaClearBtns[n]->SetBounds(left, kListTop + kListHeight + 2, half - 1, 22);
    SounagashiBtns[n]->Caption = "全通り";
    SounagashiBtns[n]->SetBounds(left + half + 1, kListTop + kListHeight + 2, half - 1, 22);
  }

  PlaceLabel(KaimeLbl, 8, 298, "買い目");
  TsuujouBtn.SetBounds(64, 298, 14, 14);
  PlaceLabel(TsuujouLbl, 80, 298, "通常");
  KoujunBtn.SetBounds(116, 298, 14, 14);
  PlaceLabel(KoujunLbl, 132, 298, "高順");
  TeijunBtn.SetBounds(168, 298, 14, 14);
  PlaceLabel(TeijunLbl, 184, 298, "低順");
  const char* const kTopHint = "予想配当の高い順に買い目を表示します。（トップ50のみの表示となります）";
  const char* const kLowHint = "予想配当の低い順に買い目を表示します。（トップ50のみの表示となります）";
  KoujunBtn.Hint = KoujunLbl.Hint = kTopHint;
  TeijunBtn.Hint = TeijunLbl.Hint = kLowHint;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&KoujunBtn, &KoujunLbl, &TeijunBtn, &TeijunLbl})
    c->ShowHint = true;
  KaimeUpBtn.Caption = "↑";
  KaimeUpBtn.SetBounds(384, 294, 24, 20);
  KaimeDownBtn.Caption = "↓";
  KaimeDownBtn.SetBounds(410, 294, 24, 20);
  // The left edge of 0 is provisional; BuildWin5Kaime aligns the label to the up button each time
  // it sets the caption.
  PlaceLabel(KaimePageLbl, 0, 298, "0/0");
  for (ui::TListBox* l : {&KaimeLst1, &KaimeLst2, &RirekiLst}) DrawLinesFixed(*l);
  KaimeLst1.SetBounds(8, kKaimeTop, 212, kKaimeHeight);
  KaimeLst2.SetBounds(222, kKaimeTop, 212, kKaimeHeight);

  PlaceLabel(Label1, 448, 298, "予想印は、左が「Tavrin」、右が「User」の印です。");
  NoPrintNalveYosouChk.SetBounds(448, 318, 16, 16);
  PlaceLabel(NoPrintNalveYosouChkLbl, 466, 319, "Tavrinの印を表示しない");
  HelpMemo.SetBounds(448, 340, 242, 150);
  HelpMemo.ReadOnly = true;
  HelpMemo.WordWrap = false;
  HelpMemo.Font.Name = kListFont;
  for (const char* line :
       {"※左の買い目表の配当値は「予想配", "当」です。状況によっては大きな誤差が", "出る可能性もあります。また、現バージョ",
        "ンでは、キャリーオーバーは考慮していま", "せん（近日対応予定です）。", "", "※６億円以上の予想配当も、予想参",
        "考のために表示しています。実際の払い", "戻しは、「最大で６億円」となります。"})
    HelpMemo.Lines.Add(line);
  KoushinBtn2.Caption = "予想配当更新";
  KoushinBtn2.SetBounds(448, 496, 242, 26);

  PlaceLabel(RirekiLbl, 698, 322, "投票履歴");
  RirekiLst.SetBounds(698, 340, 231, 216);
  PlaceLabel(GoukeiLbl, 698, 562, "金額合計…");
  KekkaBtn.Caption = "結果";
  KekkaBtn.SetBounds(698, 588, 80, 26);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.SetBounds(849, 588, 80, 26);
}

void TWIN5Form::BindHandlers() {
  for (int n = 0; n < kWin5Legs; ++n) {
    // A fresh constant in each pass, captured by value, so each handler keeps its own leg number
    // after the loop has ended.
    const std::int32_t leg = n + 1;
    UmaLsts[n]->OnToggle = [this, leg](std::int32_t row) { UmaLstMouseDown(leg, row); };
    UmaClearBtns[n]->OnClick = [this, leg] { UmaClearBtnClick(leg); };
    SounagashiBtns[n]->OnClick = [this, leg] { SounagashiBtnClick(leg); };
    UmaGrids[n]->OnMouseDown = [this, leg](ui::TMouseButton, ui::TShiftState, int, int) { UmaGridMouseDown(leg); };
  }
  auto narabi = [this](std::int32_t order) {
    return [this, order](ui::TMouseButton, ui::TShiftState, int, int) { NarabiMouseDown(order); };
  };
  TsuujouBtn.OnMouseDown = TsuujouLbl.OnMouseDown = narabi(kWin5Tsuujou);
  KoujunBtn.OnMouseDown = KoujunLbl.OnMouseDown = narabi(kWin5Koujun);
  TeijunBtn.OnMouseDown = TeijunLbl.OnMouseDown = narabi(kWin5Teijun);
  auto hide = [this](ui::TMouseButton, ui::TShiftState, int, int) { NoPrintNalveYosouChkMouseDown(); };
  NoPrintNalveYosouChk.OnMouseDown = NoPrintNalveYosouChkLbl.OnMouseDown = hide;
  // A click flips the box by itself. This sets it back to the stored setting, which the mouse-down
  // handler has already changed, so the box also stays right when that handler refused because the
  // program was busy.
  NoPrintNalveYosouChk.OnClick = [this] { NoPrintNalveYosouChk.SetChecked(KaimeHideOwnMarks == 1); };
  KaimeUpBtn.OnClick = [this] { KaimeUpBtnClick(); };
  KaimeDownBtn.OnClick = [this] { KaimeDownBtnClick(); };
  KoushinBtn.OnClick = KoushinBtn2.OnClick = [this] { KoushinBtnClick(); };
  KaimeLst1.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { KaimeLstMouseDown(1); };
  KaimeLst2.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { KaimeLstMouseDown(2); };
  KekkaBtn.OnClick = [this] { KekkaBtnClick(); };
  RirekiLst.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { RirekiLstMouseDown(); };
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FormMouseDown(); };
  TojiruBtn.OnClick = [this] { Close(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState) {
    if (key == ui::VK_ESCAPE) Close();
  };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  OnClose = [this](ui::TCloseAction&) { FormClose(); };
}

// Moves the focus and repaints before it looks at UIReady, so a refused click has these effects
// too.
bool TWIN5Form::Preamble() {
  FocusIfVisible(TojiruBtn);
  Repaint();
  return UIReady;
}

std::array<std::vector<std::int32_t>, 5> TWIN5Form::PickedRows() const {
  std::array<std::vector<std::int32_t>, 5> rows;
  for (int n = 0; n < kWin5Legs; ++n) rows[n] = UmaLsts[n]->SelectedRows();
  return rows;
}

// Only adds to the selection, so it expects lists that FillWin5UmaLists has just cleared. The
// reloaded lists may be shorter or have new scratches: row 4 comes back only if the list still has
// more than 4 rows and Win5Ijou is 0 for horse 5. The bounds are tested before the table is read.
void TWIN5Form::RestorePicks(const std::array<std::vector<std::int32_t>, 5>& rows) {
  for (int n = 0; n < kWin5Legs; ++n)
    for (std::int32_t r : rows[n])
      if (r >= 0 && r < UmaLsts[n]->Count() && r + 1 <= kWin5Horses && Win5Ijou[n + 1][r + 1] == 0)
        UmaLsts[n]->SetSelected(r, true);
}

// The arrows work in the normal order only; the two payout orders show 50 lines at most, which the
// two lists of 25 hold without paging.
void TWIN5Form::SetNarabiButtons() {
  TsuujouBtn.SetChecked(Win5Narabi == kWin5Tsuujou);
  KoujunBtn.SetChecked(Win5Narabi == kWin5Koujun);
  TeijunBtn.SetChecked(Win5Narabi == kWin5Teijun);
  KaimeUpBtn.Enabled = KaimeDownBtn.Enabled = Win5Narabi == kWin5Tsuujou;
  KaimeUpBtn.Invalidate();
  KaimeDownBtn.Invalidate();
}

// The order counts: rows and scratches come from loading the legs, so the saved picks can be set
// only after it, and BuildWin5Kaime needs those picks. The history is listed after the load as
// well, because it uses the runner counts of the legs.
void TWIN5Form::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  Caption = Win5WindowCaption(Day);
  // Choosing and loading the legs share one fault object, so the faults of both steps are told
  // together.
  DoAndTellStoreFaults([this] {
    StoreFaults faults;
    const Win5LegPlaces legs = ChooseWin5Legs(Day, faults);
    for (int n = 1; n <= kWin5Legs; ++n) SetWin5Leg(n, legs[n]);
    LoadWin5Legs(faults);
    return faults;
  });
  Win5Narabi = kWin5Tsuujou;
  SetNarabiButtons();
  Win5KaimeTop = 1;
  Win5KaimeCount = 0;
  KaimePageLbl.SetCaption("0/0");
  // Horse k is row k - 1. Scratched horses are skipped, so a pick saved before the scratch is not
  // shown, and FormClose then stores it as 0.
  for (int n = 0; n < kWin5Legs; ++n)
    for (std::int32_t k = 1; k <= Win5Tousuu[n + 1]; ++k)
      if (Win5Ijou[n + 1][k] == 0) UmaLsts[n]->SetSelected(k - 1, Win5SelTbl[n + 1][k] != 0);
  BuildWin5Kaime();
  ReadWin5Rireki(Day);
  FillWin5Rireki(RirekiLst, GoukeiLbl);
  FocusIfVisible(TojiruBtn);
  Win5Open = true;
}

// Saves the picks while the lists still exist. The loop stops at the smaller of runner count and
// list rows, and table entries beyond that keep their old values.
void TWIN5Form::FormClose() {
  for (int n = 0; n < kWin5Legs; ++n)
    for (std::int32_t k = 1; k <= Win5Tousuu[n + 1] && k <= UmaLsts[n]->Count(); ++k)
      Win5SelTbl[n + 1][k] = UmaLsts[n]->Selected(k - 1) ? 1 : 0;
  Win5Open = false;
  if (MainForm) MainForm->SetWindowState(ui::wsNormal);
}

// Serves both the first showing and a refresh. Win5DataKubun is taken from leg 1's record first,
// because UpdateWin5Shimekiri reads it further down. The last step clears the selections, so the
// caller has to set the picks again afterwards.
void TWIN5Form::LoadWin5Legs(StoreFaults& faults) {
  Win5DataKubun = std::string(FieldText(DayRecord(DayRAText, Win5LegRAOffset[1], RA::kLength), Head::DataKubun));
  for (int n = 1; n <= kWin5Legs; ++n) LoadWin5LegData(n, Day, faults);
  HassouJikokuLbl2.SetCaption(Win5FirstPostText());
  HassouJikokuLbl1.Hint = HassouJikokuLbl2.Hint = Win5PostTimesHint();
  UpdateWin5Shimekiri();
  NoPrintNalveYosouChk.SetChecked(KaimeHideOwnMarks == 1);
  for (int n = 0; n < kWin5Legs; ++n) {
    UmaGrids[n]->Caption = Win5LegName[n + 1];
    UmaGrids[n]->Invalidate();
  }
  FillWin5UmaLists();
}

// Clears the picks along with the old rows. A caller that wants to keep them takes PickedRows
// before and calls RestorePicks after.
void TWIN5Form::FillWin5UmaLists() {
  for (int n = 1; n <= kWin5Legs; ++n) {
    UmaLsts[n - 1]->ClearSelection();
    UmaLsts[n - 1]->SetRows(Win5UmaRows(n, KaimeHideOwnMarks == 1));
  }
}

// Relists from the current picks, order and Win5KaimeTop. It leaves the number of combinations in
// Win5KaimeCount, which the page label and the down button work from.
void TWIN5Form::BuildWin5Kaime() {
  KaimeLst1.Items.Clear();
  KaimeLst2.Items.Clear();
  Win5Picks picks;
  // Rows become horse numbers here: rows 0 and 4 go in as horses 1 and 5.
  for (int n = 0; n < kWin5Legs; ++n)
    for (std::int32_t r : UmaLsts[n]->SelectedRows()) picks[n].push_back(r + 1);
  Win5Listing listing = ListWin5Kaime(picks, Win5Odds, Win5Narabi, Win5KaimeTop);
  // A refresh that took picks away may leave the shown page past the end.
  if (listing.count > 0 && Win5KaimeTop > listing.count) {
    // With the top at 101 and only 60 combinations left, 101 > 60 holds, so the top moves back and
    // the listing is made a second time for the new page. With no combinations at all the top
    // stays as it is.
    Win5KaimeTop = static_cast<std::int32_t>(Win5LastTop(listing.count));
    listing = ListWin5Kaime(picks, Win5Odds, Win5Narabi, Win5KaimeTop);
  }
  Win5KaimeCount = listing.count;
  for (std::size_t i = 0; i < listing.lines.size(); ++i) {
    const Win5Kaime& k = listing.lines[i];
    const std::string line = FormatWin5Line(k.horses[0], k.horses[1], k.horses[2], k.horses[3], k.horses[4]);
    (i < 25 ? KaimeLst1 : KaimeLst2).Items.Add(line);
  }
  KaimePageLbl.SetCaption(Win5PageText(Win5KaimeTop, Win5KaimeCount));
  // Done after SetCaption, since the width depends on the text. The right edge stays 5 pixels
  // before the up button at 384: a label 40 wide gets 384 - 5 - 40 = 339.
  KaimePageLbl.Left = KaimeUpBtn.Left - 5 - KaimePageLbl.Width;
  KaimeLst1.Invalidate();
  KaimeLst2.Invalidate();
  Repaint();
}

// Fetches the odds and the race changes first, then reloads the legs from what was stored and puts
// the user's picks and selected lines back.
void TWIN5Form::RefreshWin5() {
  {
    HourGlassCursor wait;
    DialogResult = FetchDayOdds(1);
    CallLink(RaceCardWindowsEntry.RefreshRaceChanges, 1, true);
  }
  HourGlassCursor wait;
  // Taken before LoadWin5Legs clears the lists, and held outside the lambda, so that a repeated
  // run of the body would restore the same picks and lines.
  const auto rows = PickedRows();
  const int sel1 = KaimeLst1.ItemIndex(), sel2 = KaimeLst2.ItemIndex();
  DoAndTellStoreFaults([&] {
    StoreFaults faults;
    LoadWin5Legs(faults);
    RestorePicks(rows);
    BuildWin5Kaime();
    // Rebuilding emptied both lists. The position is restored, not the combination, so after a
    // change of odds or scratches another combination may stand on the selected line; an index
    // past the end is dropped.
    if (sel1 >= 0 && sel1 < KaimeLst1.Items.Count()) KaimeLst1.SetItemIndex(sel1);
    if (sel2 >= 0 && sel2 < KaimeLst2.Items.Count()) KaimeLst2.SetItemIndex(sel2);
    FillWin5Rireki(RirekiLst, GoukeiLbl);
    return faults;
  });
}

// Venue 0 means that the leg's race is not in the loaded card, and the planner stays open.
// Otherwise modal result 1 ends ShowModal, and OpenWin5Form then reads the two jump fields.
void TWIN5Form::JumpToWin5Leg(std::int32_t leg) {
  const std::int32_t venue = Win5JumpVenue(leg);
  if (venue == 0) {
    ShowMessage({"このレースは、読み込んだ出馬表にありません。"});
    return;
  }
  JumpKeibajou = venue;
  JumpRace = Win5LegRace[leg];
  ModalResult = 1;
}

// A row that is scratched or beyond the horse table is unselected again and the listing stays
// untouched. A valid change starts again at the first line, since the old top belonged to another
// set of combinations.
void TWIN5Form::UmaLstMouseDown(std::int32_t leg, std::int32_t row) {
  if (!Preamble()) return;
  if (row + 1 > kWin5Horses || Win5Ijou[leg][row + 1] != 0) {
    UmaLsts[leg - 1]->SetSelected(row, false);
    return;
  }
  Win5KaimeTop = 1;
  BuildWin5Kaime();
}

// Adds every row that is not scratched to the picks already made. The limit on r keeps r + 1
// inside the horse table.
void TWIN5Form::SounagashiBtnClick(std::int32_t leg) {
  if (!Preamble()) return;
  PickList& list = *UmaLsts[leg - 1];
  for (std::int32_t r = 0; r < list.Count() && r < kWin5Horses; ++r)
    if (Win5Ijou[leg][r + 1] == 0) list.SetSelected(r, true);
  Win5KaimeTop = 1;
  BuildWin5Kaime();
}

void TWIN5Form::UmaClearBtnClick(std::int32_t leg) {
  if (!Preamble()) return;
  UmaLsts[leg - 1]->ClearSelection();
  Win5KaimeTop = 1;
  BuildWin5Kaime();
}

void TWIN5Form::UmaGridMouseDown(std::int32_t leg) { JumpToWin5Leg(leg); }

void TWIN5Form::KaimeUpBtnClick() {
  if (!Preamble()) return;
  Win5KaimeTop = static_cast<std::int32_t>(Win5PrevTop(Win5KaimeTop));
  BuildWin5Kaime();
}

void TWIN5Form::KaimeDownBtnClick() {
  if (!Preamble()) return;
  // Uses the count left by the last BuildWin5Kaime, which belongs to the listing on show.
  Win5KaimeTop = static_cast<std::int32_t>(Win5NextTop(Win5KaimeTop, Win5KaimeCount));
  BuildWin5Kaime();
}

// Tests UIReady itself instead of calling Preamble, so the focus is not sent to the close button.
// The top goes back to 1 because a line number in one order means nothing in another.
void TWIN5Form::NarabiMouseDown(std::int32_t narabi) {
  if (!UIReady) return;
  Win5Narabi = narabi;
  SetNarabiButtons();
  Win5KaimeTop = 1;
  BuildWin5Kaime();
}

// Refilling the rows with or without the marks clears the picks, so they are saved before and
// restored after. The combinations need no new listing, as the picks stay the same. A setting
// other than 1 becomes 1.
void TWIN5Form::NoPrintNalveYosouChkMouseDown() {
  if (!Preamble()) return;
  const auto rows = PickedRows();
  KaimeHideOwnMarks = KaimeHideOwnMarks == 1 ? 0 : 1;
  NoPrintNalveYosouChk.SetChecked(KaimeHideOwnMarks == 1);
  FillWin5UmaLists();
  RestorePicks(rows);
  Repaint();
  SaveIniFile();
}

void TWIN5Form::KoushinBtnClick() {
  if (!Preamble()) return;
  // Both conditions must hold to refuse: OddsKakutei with another OddsKubun still refreshes.
  if (OddsKakutei && OddsKubun == "5") {
    ShowMessage({"すでに最終確定オッズを取得しています。"});
    return;
  }
  RefreshWin5();
}

// Clears the selection in the other list, so the two halves of the page show one selected line
// between them: a click in list 1 clears list 2.
void TWIN5Form::KaimeLstMouseDown(std::int32_t list) {
  (list == 1 ? KaimeLst2 : KaimeLst1).SetItemIndex(-1);
  FocusIfVisible(TojiruBtn);
  Repaint();
}

void TWIN5Form::KekkaBtnClick() {
  if (!Preamble()) return;
  CheckWin5Kekka(Day, *this);
}

void TWIN5Form::RirekiLstMouseDown() {
  FocusIfVisible(TojiruBtn);
  Repaint();
}

// A click on the bare form drops the selected history line, which a click in the history list
// itself leaves in place.
void TWIN5Form::FormMouseDown() {
  RirekiLst.SetItemIndex(-1);
  FocusIfVisible(TojiruBtn);
  Repaint();
}

// The clock stamp is renewed even when there is no planner; only the label needs one.
void UpdateWin5Shimekiri() {
  UpdateNowStamp();
  if (!WIN5Form) return;
  WIN5Form->ShimekiriLbl.SetCaption(Win5ShimekiriText(
      WIN5Form->Day, DayRecord(DayRAText, Win5LegRAOffset[1], RA::kLength), Win5DataKubun, NowFromStamp()));
}

// Day and WIN5Form are set before ShowModal, because FormShow loads the legs by Day and updates
// the deadline label through WIN5Form. The choice is copied while the window still exists, and the
// pointer is cleared before the window is released on return.
Win5Choice OpenWin5Form(const std::string& win5Day) {
  auto window = std::make_unique<TWIN5Form>();
  window->Day = win5Day;
  WIN5Form = window.get();
  Win5Choice choice;
  choice.modalResult = WIN5Form->ShowModal();
  if (choice.modalResult == 1) {
    choice.keibajou = WIN5Form->JumpKeibajou;
    choice.race = WIN5Form->JumpRace;
  }
  WIN5Form = nullptr;
  return choice;
}

}  // namespace tavrin
