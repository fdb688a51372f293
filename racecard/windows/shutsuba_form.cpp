/*
 * Shows the days of one year in a grid and turns a click, double click or button press into the
 * day and venue to load. FormActivate fills the year box and grid through LoadRaceDayPicker; the
 * handlers then move ShutsubaYearIndex and ShutsubaSelRow, which outlive the window, and
 * ChooseRaceDay ends the modal loop with result 1. OpenShutsubaDialog owns the window and starts
 * the load only after it is destroyed. UIReady is the shared guard: it is false while lists are
 * filled or a day is loaded, and most handlers do nothing then.
 */
#include "racecard/windows/shutsuba_form.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "core/dates.h"
#include "core/folders.h"
#include "core/grid_layout.h"
#include "core/help_forms.h"
#include "core/help_texts.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "racecard/race_day_lines.h"
#include "racecard/windows/card_making.h"
#include "racecard/windows/race_day_loading.h"
#include "racecard/windows/race_day_picker.h"
#include "racecard/windows/race_day_picker_state.h"
#include "store/derived_files.h"
#include "store/windows/entry.h"
#include "store/year_list.h"
#include "sys/fs.h"
#include "ui/application.h"

namespace tavrin {
namespace {

// The header row is not counted, so the grid has at least 32 rows.
constexpr int kGridLines = 31;   // lines the grid has rows for without growing
constexpr int kScrollBack = 13;  // lines shown above the remembered one
// Used to limit the top row, so that the last page is a full one: with 61 rows the top row is at
// most 61 - 29 = 32, which shows rows 32 to 60.
constexpr int kPageRows = 29;    // scrolling rows in view

void WhiteLabel(ui::TLabel& label, int left, int top, const char* caption) {
  label.Left = left;
  label.Top = top;
  label.Transparent = true;
  label.Font.Color = ui::clWhite;
  label.SetCaption(caption);
}

}  // namespace

TShutsubaForm::TShutsubaForm() : ui::TForm("TShutsubaForm") {
  Caption = "出馬表の読み込み";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  Font.Color = ui::clWhite;
  KeyPreview = true;
  SetClientWidth(664);
  SetClientHeight(564);

  SeirekiBox.Style = ui::csDropDownList;
  SeirekiBox.DropDownCount = 35;
  SeirekiBox.SetBounds(8, 8, 96, 21);
  SeirekiBox.Hint = "読み込みたい出馬表の西暦を選択します。";
  const struct {
    ui::TButton* button;
    int left;
    const char* caption;
    const char* hint;
  } buttons[] = {
      {&KoushinBtn, 376, "データ更新",
       "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。"},
      {&ShuuseiBtn, 472, "データ修正", "取り込み済みのデータに不具合がある場合、修正を試みます。"},
      {&HelpBtn, 568, "ヘルプ", "ヘルプを表示します。"},
  };
  for (const auto& b : buttons) {
    b.button->Caption = b.caption;
    b.button->Hint = b.hint;
    b.button->SetBounds(b.left, 6, 88, 25);
  }
  for (ui::TControl* c : {static_cast<ui::TControl*>(&SeirekiBox), static_cast<ui::TControl*>(&KoushinBtn),
                          static_cast<ui::TControl*>(&ShuuseiBtn), static_cast<ui::TControl*>(&HelpBtn),
                          static_cast<ui::TControl*>(&KetteiBtn)})
    c->ShowHint = true;

  // The last three columns are the venue blocks, and VenueAtX relies on this order: column 3 gives
  // venue 1, column 4 venue 2, column 5 venue 3. A column added or moved here needs the same
  // change there and in RaceDayCells.
  LayOutGrid(ShutsuGrid, {34, 16, 34, 178, 178, 178}, kGridLines + 1);
  ShutsuGrid.Font.Name = "ＭＳ ゴシック";
  ShutsuGrid.Font.Height = 12;
  ShutsuGrid.Font.Color = ui::clWindowText;
  ShutsuGrid.Color = ui::clWhite;
  ShutsuGrid.FixedColor = ui::RGB(255, 255, 128);
  // Thirty rows of 16 pixels and 4 more: the header and the kPageRows scrolling rows. Change the
  // height and kPageRows together.
  ShutsuGrid.SetBounds(8, 38, 648, 30 * 16 + 4);

  KeibajouPnl.SetBounds(0, 526, 664, 38);
  KeibajouPnl.BevelOuter = ui::bvNone;
  KeibajouPnl.Color = ui::clGreen;
  WhiteLabel(InfoLbl, 8, 12, "リストを２回クリックでも決定できます。");
  const struct {
    ui::TRadioButton* button;
    ui::TLabel* label;
    int left;
    const char* caption;
  } venues[] = {{&KantouBtn, &KantouBtnLbl, 300, "関東"},
                {&KansaiBtn, &KansaiBtnLbl, 370, "関西"},
                {&TajouBtn, &TajouBtnLbl, 440, "他場"}};
  for (const auto& v : venues) {
    v.button->SetBounds(v.left, 11, 16, 16);
    v.button->Color = ui::clGreen;
    WhiteLabel(*v.label, v.left + 18, 12, v.caption);
    v.label->Cursor = ui::crHandPoint;
  }
  KetteiBtn.Caption = "決定";
  KetteiBtn.Hint = "選択した出馬表を読み込みます。";
  KetteiBtn.Default = true;
  KetteiBtn.SetBounds(560, 5, 96, 28);
  // Both list boxes only hold data. A line's index in ShutsuLst is its grid row minus 1, which is
  // what ShutsubaSelRow stores.
  ShutsuLstR.Visible = false;
  ShutsuLst.Visible = false;

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  // A press on the bare form, the hint label or the bottom panel hands the focus back to the grid.
  auto mouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FormMouseDown(); };
  OnMouseDown = mouseDown;
  InfoLbl.OnMouseDown = mouseDown;
  KeibajouPnl.OnMouseDown = mouseDown;
  SeirekiBox.OnSelect = [this] { SeirekiBoxSelect(); };
  SeirekiBox.OnCloseUp = [this] { SeirekiBoxCloseUp(); };
  ShutsuGrid.OnClick = [this] { ShutsuGridClick(); };
  ShutsuGrid.OnDblClick = [this] { ShutsuGridDblClick(); };
  ShutsuGrid.OnMouseMove = [this](ui::TShiftState, int x, int y) { ShutsuGridMouseMove(x, y); };
  // A click without a move before it (keyboard users, touch) takes its own place.
  ShutsuGrid.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int x, int y) { ShutsuGridMouseMove(x, y); };
  // Adapts a handler without arguments to the mouse event. Each radio button shares its handler
  // with the separate label beside it, so a press on the caption selects the venue too.
  auto venueDown = [](auto handler) {
    return [handler](ui::TMouseButton, ui::TShiftState, int, int) { handler(); };
  };
  for (ui::TControl* c : {static_cast<ui::TControl*>(&KantouBtn), static_cast<ui::TControl*>(&KantouBtnLbl)})
    c->OnMouseDown = venueDown([this] { KantouBtnMouseDown(); });
  for (ui::TControl* c : {static_cast<ui::TControl*>(&KansaiBtn), static_cast<ui::TControl*>(&KansaiBtnLbl)})
    c->OnMouseDown = venueDown([this] { KansaiBtnMouseDown(); });
  for (ui::TControl* c : {static_cast<ui::TControl*>(&TajouBtn), static_cast<ui::TControl*>(&TajouBtnLbl)})
    c->OnMouseDown = venueDown([this] { TajouBtnMouseDown(); });
  KetteiBtn.OnClick = [this] { KetteiBtnClick(); };
  KoushinBtn.OnClick = [this] { KoushinBtnClick(); };
  ShuuseiBtn.OnClick = [this] { ShuuseiBtnClick(); };
  HelpBtn.OnClick = [this] { HelpBtnClick(); };
}

void TShutsubaForm::FormCreate() {
  SetGridHeader(ShutsuGrid, {"日付", "曜", " R数", "場所（主なレース）", "場所（主なレース）", "場所（主なレース）"});
}

// Prepares an empty window only; the year box and the lines come with FormActivate. The venue
// button is set from ShutsubaJouSel, where any value but 1 and 2 selects KantouBtn.
void TShutsubaForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  SetWindowState(ui::wsNormal);
  ShowHelpIfOpen();
  SeirekiBox.Items.Clear();
  for (int row = 1; row <= kGridLines; ++row)
    for (int col = 0; col < ShutsuGrid.ColCount(); ++col) ShutsuGrid.SetCells(col, row, "");
  if (ShutsubaJouSel == 1)
    KansaiBtn.SetChecked(true);
  else if (ShutsubaJouSel == 2)
    TajouBtn.SetChecked(true);
  else
    KantouBtn.SetChecked(true);
  ShutsubaOpen = true;
}

// Runs at every activation, so the lists are read again whenever the window comes back to the
// front. While UIReady is false nothing is reloaded, which keeps an activation during a running
// fill from starting a second one.
void TShutsubaForm::FormActivate() {
  Repaint();
  if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  if (!UIReady) return;
  LoadRaceDayPicker();
  FocusIfVisible(ShutsuGrid);
}

// The order matters: the year index is corrected before it selects the box item, and the grid is
// filled before the row and the scroll position are set, since both are limited by the new row
// count.
void TShutsubaForm::LoadRaceDayPicker() {
  SeirekiBox.Items.Clear();
  const YearList years = ReadStoreYearList();
  for (const std::string& item : YearBoxItems(years)) SeirekiBox.Items.Add(item);
  if (ShutsubaYearIndex == -1 && SeirekiBox.Items.Count() > 0) ShutsubaYearIndex = 0;
  // A year list that became shorter falls back to its newest year.
  if (ShutsubaYearIndex >= SeirekiBox.Items.Count()) ShutsubaYearIndex = SeirekiBox.Items.Count() > 0 ? 0 : -1;
  UIReady = false;
  SeirekiBox.SetItemIndex(ShutsubaYearIndex);
  const StoreFaults damagedDays = FillRaceDayGrid();
  ShutsuGrid.SetRow(std::min(ShutsubaSelRow + 1, ShutsuGrid.RowCount() - 1));
  ShutsuGrid.SetTopRow(std::max(std::min(ShutsubaSelRow - kScrollBack, ShutsuGrid.RowCount() - kPageRows), 1));
  UIReady = true;
  // Once: the window is activated again when the message closes.
  if (!yearListTold_ && !years.Sound()) {
    yearListTold_ = true;
    TellYearListFaults(years);
  }
  // Added up over all fills, as each activation or change of year can meet other damaged days.
  damagedDays_.Add(damagedDays);
}

StoreFaults TShutsubaForm::FillRaceDayGrid() {
  // Clearing the first 31 rows is enough for a refill: rows beyond them are either overwritten
  // with a new line or cut off by SetRowCount.
  for (int row = 1; row <= kGridLines && row < ShutsuGrid.RowCount(); ++row)
    for (int col = 0; col < ShutsuGrid.ColCount(); ++col) ShutsuGrid.SetCells(col, row, "");
  StoreFaults damagedDays;
  if (ShutsubaYearIndex == -1) return damagedDays;
  const ui::TCursor savedCursor = ui::Screen->Cursor();
  // A year box item has one character before its four-digit year, which is skipped here.
  const std::string year = SeirekiBox.Items[ShutsubaYearIndex].substr(1, 4);
  // The result is not needed: the lists are filled even when it is false, and LoadRaceDayLines has
  // shown a failed write itself.
  LoadRaceDayLines(year, ShutsuLstR.Items, ShutsuLst.Items, damagedDays);
  const int lines = ShutsuLst.Items.Count();
  // Up to 31 lines keep the 32 rows; 40 lines make 41, the header included.
  ShutsuGrid.SetRowCount(lines > kGridLines ? lines + 1 : kGridLines + 1);
  for (int i = 0; i < lines; ++i) {
    const auto cells = RaceDayCells(ShutsuLst.Items[i]);
    for (int col = 0; col < 6; ++col) ShutsuGrid.SetCells(col, i + 1, cells[col]);
  }
  ShutsuGrid.SetRow(std::min(ShutsubaSelRow + 1, ShutsuGrid.RowCount() - 1));
  ShutsuGrid.Repaint();
  ui::Screen->SetCursor(savedCursor);
  return damagedDays;
}

// ShutsuGrid can have blank rows below the last line, and selecting one puts ShutsubaSelRow past
// the end of ShutsuLst; the range check then leaves the window open.
void TShutsubaForm::ChooseRaceDay(std::int32_t venue) {
  if (ShutsubaSelRow < 0 || ShutsubaSelRow >= ShutsuLst.Items.Count()) return;
  UIReady = false;
  ChooseRaceDayLine(ShutsuLst.Items[ShutsubaSelRow], venue);
  UIReady = true;
  ShutsubaOpen = false;
  ModalResult = 1;
}

void TShutsubaForm::FormClose(ui::TCloseAction&) {
  ShutsubaOpen = false;
  if (MainForm) MainForm->SetWindowState(ui::wsNormal);
}

// KeyPreview lets the form see Escape before the focused control does; the key is set to 0 so that
// it is not handled further.
void TShutsubaForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  }
}

void TShutsubaForm::FormMouseDown() { FocusIfVisible(ShutsuGrid); }

// A line number of the old year means nothing in the new one, so the selection returns to the
// first line before the grid is filled.
void TShutsubaForm::SeirekiBoxSelect() {
  Repaint();
  if (!UIReady) return;
  ShutsubaYearIndex = SeirekiBox.ItemIndex();
  ShutsubaSelRow = 0;
  UIReady = false;
  damagedDays_.Add(FillRaceDayGrid());
  UIReady = true;
}

void TShutsubaForm::SeirekiBoxCloseUp() { FocusIfVisible(ShutsuGrid); }

// The first click on a row only remembers it; a click on the row already remembered chooses it.
// The venue comes from the last mouse position, not from the radio buttons.
void TShutsubaForm::ShutsuGridClick() {
  ShutsuGrid.Repaint();
  if (ShutsuGrid.Row() == ShutsubaSelRow + 1 && UIReady)
    ChooseRaceDay(VenueAtX(ShutsuGrid, mouseX_));
  else
    ShutsubaSelRow = ShutsuGrid.Row() - 1;
}

void TShutsubaForm::ShutsuGridDblClick() {
  if (UIReady) ChooseRaceDay(VenueAtX(ShutsuGrid, mouseX_));
}

void TShutsubaForm::ShutsuGridMouseMove(int x, int y) {
  if (!UIReady) return;
  mouseX_ = x;
  mouseY_ = y;
}

void TShutsubaForm::SetJouSel(ui::TRadioButton& button, std::int32_t sel) {
  button.SetChecked(true);
  Repaint();
  ShutsubaJouSel = sel;
}

void TShutsubaForm::KantouBtnMouseDown() { SetJouSel(KantouBtn, 0); }
void TShutsubaForm::KansaiBtnMouseDown() { SetJouSel(KansaiBtn, 1); }
void TShutsubaForm::TajouBtnMouseDown() { SetJouSel(TajouBtn, 2); }

// The button takes the venue from the radio buttons: ShutsubaJouSel 0 to 2 becomes venue block 1
// to 3.
void TShutsubaForm::KetteiBtnClick() {
  if (UIReady && ShutsubaSelRow != -1) ChooseRaceDay(ShutsubaJouSel + 1);
}

// After the update the picker returns to the first year and line, because new data can shift the
// positions remembered before.
void TShutsubaForm::KoushinBtnClick() {
  FocusIfVisible(ShutsuGrid);
  if (!UIReady) return;
  CallLink(StoreWindowsEntry.UpdateJVData, 1);
  ShutsubaSelRow = 0;
  ShutsubaYearIndex = 0;
  LoadRaceDayPicker();
}

// Works in two stages: it first reduces the selected year's list and removes the TK list so that
// the reload completes them anew, then offers the import-stamps window and, if something was
// changed there, an update.
void TShutsubaForm::ShuuseiBtnClick() {
  FocusIfVisible(ShutsuGrid);
  if (!UIReady) return;
  if (JVSetupLevel == 0) {
    ShowMessage({"まだJRA-VANデータのセットアップが", "完了していません。",
                 "メイン画面左上の「初めて使う方へ」をご覧になって", "JRA-VANデータのセットアップおこなってください。"});
    return;
  }
  if (SeirekiBox.ItemIndex() >= 0) {
    // Every day of the year is built again from its race records.
    const std::string path = RAListFilePath(SeirekiBox.Items[SeirekiBox.ItemIndex()].substr(1, 4));
    ui::TStrings dates;
    if (dates.LoadFromFile(path)) {
      // A line cut to its 8-digit date, such as "20240106", counts as not yet completed, so
      // CompleteRaceDayList fills it in when LoadRaceDayPicker runs below.
      for (int i = 0; i < dates.Count(); ++i) dates.Set(i, dates[i].substr(0, 8));
      if (const sys::IoStatus saved = dates.SaveToFile(path); !saved)
        ShowFileError(path, saved.Error(), FileOperation::kWrite);
    }
    // Must be gone before LoadRaceDayPicker runs, as LoadRaceDayLines calls MakeTKList during that
    // reload.
    const std::string tkList = TKListFilePath(JraDataDir);
    if (sys::FileExists(tkList)) {
      if (const sys::IoStatus deleted = sys::DeleteFile(tkList); !deleted)
        ShowFileError(tkList, deleted.Error(), FileOperation::kDelete);
    }
  }
  ShutsubaSelRow = 0;
  ShutsubaYearIndex = 0;
  LoadRaceDayPicker();
  DialogResult = AskYesNo({"データの不具合は見つかりませんでした。", "取り込んだデータに不具合がある場合",
                           "このボタンを押すことで修正できる場合があります。",
                           "続いて、手動修正用ウィンドウを表示します。"});
  if (DialogResult != 1) return;
  const int changed = CallLink(StoreWindowsEntry.ShowImportStampsWindow);
  Repaint();
  if (changed != 1) return;
  DialogResult = AskYesNo({"データの「取り込み済み日付」が変更されました。", "すぐにデータの取り込みを開始しますか？"});
  if (DialogResult == 1) KoushinBtnClick();
}

void TShutsubaForm::HelpBtnClick() {
  FocusIfVisible(ShutsuGrid);
  if (UIReady) ShowFirstStepsHelp();
}

// The picker runs only for a JVSetupLevel from 1 to 90. DialogResult and listed are what is kept
// from the window once the inner block ends.
bool OpenShutsubaDialog(std::int32_t mode) {
  if (JVSetupLevel == 0 || JVSetupLevel > 90) {
    ShowMessage({"設定ページにてJRA-VANセットアップ完了後に", "このボタンを押すと、出馬表を開くことができます。",
                 "画面左上の「初めて使う方へ」をクリックして", "セットアップをおこなってください。"});
    return false;
  }
  UpdateNowStamp();
  if (HelpOpen && HelpForm) HelpForm->Hide();
  StoreFaults listed;
  {
    // The block destroys the window before any loading starts. The global pointer is cleared and
    // the faults are copied out while the form still exists.
    TShutsubaForm form;
    form.DoCreate();
    ShutsubaForm = &form;
    DialogResult = form.ShowModal();
    ShutsubaForm = nullptr;
    ShutsubaOpen = false;
    listed = form.DamagedDays();
    if (MainForm) MainForm->Repaint();
  }
  if (DialogResult != 1) {
    ShowHelpIfNormal();
    DoAndTellStoreFaultsLinked([&] { return std::exchange(listed, StoreFaults{}); });
    return false;
  }
  // Holds off the handlers that test UIReady until the new card is complete.
  UIReady = false;
  // The lists' damage and the load's, told once.
  DoAndTellStoreFaultsLinked([&] {
    StoreFaults met = std::exchange(listed, StoreFaults{});
    met.Add(LoadWeekRacesUntold(mode));
    return met;
  });
  ShowHelpIfNormal();
  if (MainForm) MainForm->Repaint();
  UIReady = true;
  return true;
}

}  // namespace tavrin
