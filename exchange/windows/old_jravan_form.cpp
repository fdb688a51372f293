/*
 * Builds the export window, loads its year box and day grid, and changes the export settings.
 * FormShow only empties the lists; FormActivate loads the years, and the chosen year goes through
 * LoadOldJravanDays into FileLines, ShownLines and the grid. The chosen year and row are kept in
 * the shared OldJravanYearIndex and OldJravanRow, so they outlast the window, which is created
 * anew for each showing. UIReady gates the input handlers shown here: while it is false, they load
 * nothing and change no setting.
 */
#include "exchange/windows/old_jravan_form.h"

#include <algorithm>

#include "core/folders.h"
#include "core/grid_layout.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "exchange/old_jravan_days.h"
#include "racecard/windows/race_day_picker.h"
#include "store/windows/entry.h"
#include "store/year_list.h"
#include "sys/fs.h"
#include "ui/application.h"

namespace tavrin {
namespace {

constexpr int kBlankRows = 36;   // data rows the grid has without growing
constexpr int kScrollBack = 15;  // rows shown above the remembered one
constexpr int kPageRows = 34;    // rows in view

constexpr int kPanelLeft = 656;
constexpr int kPanelWidth = 127;

void WhiteLabel(ui::TLabel& label, int left, int top, const char* caption) {
  label.Left = left;
  label.Top = top;
  label.Transparent = true;
  label.Font.Color = ui::clWhite;
  label.SetCaption(caption);
}

struct KindText {
  const char* label;
  const char* hint;
};

// The order must match Kinds(), because the constructor pairs the two by index; a swapped entry
// would put a label and hint on the wrong setting.
constexpr KindText kKindTexts[7] = {
    {"出馬表＋競走馬", "出馬表＋競走馬データを生成します。"},
    {"成績", "成績データを生成します。"},
    {"地方成績",
     "地方成績・海外成績データを生成します。「出馬表＋競走馬」データの生成と「同時に生成」されます。"},
    {"騎手［最新］",
     "最新の騎手データ（抹消も含む）を生成します。「今週のデータを生成」ボタンでの出馬表・成績生成と「同時に生成」"
     "されます。"},
    {"調教師［最新］",
     "最新の調教師データ（抹消も含む）を生成します。「今週のデータを生成」ボタンでの出馬表・成績生成と「同時に生成」"
     "されます。"},
    {"特別登録出馬表", "特別登録出馬表＋競走馬データを生成します。"},
    {"抹消競走馬",
     "抹消競走馬データを生成します。年度ごとに１つだけのファイルで生成（上書き）されます。（例．2005年度の場合「m1050000."
     "lzh」が生成されます）。「今週のデータを生成」ボタンでの成績生成と「同時に生成」されます。"},
};

// Starts at row 1 to spare the header. Rows past kBlankRows need no blanking after a refresh: the
// grid has them only when there are enough days to fill them.
void BlankRows(ui::TStringGrid& grid) {
  for (int row = 1; row <= kBlankRows && row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCells(col, row, " ");
}

}  // namespace

TOldJravanForm::TOldJravanForm() : ui::TForm("TOldJravanForm") {
  Caption = "旧JRA-VANデータの生成";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  Font.Color = ui::clWhite;
  SetClientWidth(791);
  SetClientHeight(593);

  SeirekiBox.Style = ui::csDropDownList;
  SeirekiBox.DropDownCount = 35;
  SeirekiBox.SetBounds(8, 5, 96, 21);
  SeirekiBox.Hint = "生成したいデータの西暦を選択します。";
  KoushinBtn.Caption = "データ更新";
  KoushinBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";
  KoushinBtn.SetBounds(112, 3, 88, 25);
  WhiteLabel(HozonLbl, 220, 9, "保存場所");
  HozonEdit.ReadOnly = true;
  HozonEdit.Font.Color = ui::clWindowText;
  HozonEdit.SetBounds(276, 5, 300, 21);
  HenkouBtn.Caption = "変更";
  HenkouBtn.Hint = "生成する「旧JRA-VANデータ」を保存する場所を変更します。";
  HenkouBtn.SetBounds(584, 3, 64, 25);

  // One row more than kBlankRows, for the header.
  LayOutGrid(ShutsuGrid, {34, 16, 34, 178, 178, 178}, kBlankRows + 1);
  ShutsuGrid.Font.Name = "ＭＳ ゴシック";
  ShutsuGrid.Font.Height = 12;
  ShutsuGrid.Font.Color = ui::clWindowText;
  ShutsuGrid.Color = ui::clWhite;
  ShutsuGrid.FixedColor = ui::RGB(255, 255, 128);
  // The height follows from the rows in view: 34 rows of 16 plus 4 give 548.
  ShutsuGrid.SetBounds(8, 34, 640, kPageRows * 16 + 4);

  const struct {
    ui::TButton* button;
    int top;
    int height;
    const char* caption;
  } commands[] = {{&KonshuuBtn, 34, 36, "今週のデータを生成"},
                  {&SelectBtn, 78, 28, "選択した日のデータを生成"},
                  {&AllBtn, 110, 28, "全ての日のデータを生成"},
                  {&MasshouBtn, 142, 28, "抹消データだけを生成"}};
  for (const auto& c : commands) {
    c.button->Caption = c.caption;
    c.button->Font.Height = 11;
    c.button->SetBounds(kPanelLeft, c.top, kPanelWidth, c.height);
  }
  KonshuuBtn.Default = true;

  const std::array<OldJravanKind, 7> kinds = Kinds();
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    // Places the boxes 22 apart: the first at 186, the seventh at 186 + 6 * 22 = 318. That one
    // ends at 334, just above the note at 342, so an eighth kind would need the note moved.
    const int top = 186 + static_cast<int>(k) * 22;
    kinds[k].box->SetBounds(kPanelLeft + 4, top, 16, 16);
    kinds[k].box->Color = ui::clGreen;
    kinds[k].box->TabStop = false;
    WhiteLabel(*kinds[k].label, kPanelLeft + 22, top + 1, kKindTexts[k].label);
    kinds[k].label->Cursor = ui::crHandPoint;
    for (ui::TControl* c : {static_cast<ui::TControl*>(kinds[k].box), static_cast<ui::TControl*>(kinds[k].label)}) {
      c->Hint = kKindTexts[k].hint;
      c->ShowHint = true;
    }
  }
  WhiteLabel(NoteLbl1, kPanelLeft, 342, "↑生成するデータに");
  WhiteLabel(NoteLbl2, kPanelLeft, 358, "チェックをお入れください");

  HelpMemo.ReadOnly = true;
  HelpMemo.WordWrap = false;
  HelpMemo.Font.Height = 11;
  HelpMemo.TabStop = false;
  HelpMemo.Font.Color = ui::clWindowText;
  HelpMemo.SetBounds(kPanelLeft, 382, kPanelWidth, 168);
  for (const char* line : {"各データ名の上にマウス", "カーソルを約１秒間置", "きますと、その説明が表", "示されます。", "",
                           "「今週のデータを生成」", "ボタンは、前回生成した", "日付から今週ぶんまで",
                           "隙間なく生成します。", "通常はこのボタンだけで", "運用できます。"})
    HelpMemo.Lines.Add(line);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.SetBounds(kPanelLeft, 558, kPanelWidth, 28);
  for (ui::TControl* c : {static_cast<ui::TControl*>(&SeirekiBox), static_cast<ui::TControl*>(&KoushinBtn),
                          static_cast<ui::TControl*>(&HenkouBtn)})
    c->ShowHint = true;

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FormMouseDown(); };
  SeirekiBox.OnSelect = [this] { SeirekiBoxSelect(); };
  SeirekiBox.OnCloseUp = [this] { SeirekiBoxCloseUp(); };
  KoushinBtn.OnClick = [this] { KoushinBtnClick(); };
  HenkouBtn.OnClick = [this] { HenkouBtnClick(); };
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  KonshuuBtn.OnClick = [this] { KonshuuBtnClick(); };
  SelectBtn.OnClick = [this] { SelectBtnClick(); };
  AllBtn.OnClick = [this] { AllBtnClick(); };
  MasshouBtn.OnClick = [this] { MasshouBtnClick(); };
  for (const OldJravanKind& kind : kinds) {
    // The kind is captured by value because the array is local to the constructor. The pointers
    // inside it lead to this form's controls and to the shared settings, which outlive the
    // handlers.
    const auto down = [this, kind](ui::TMouseButton, ui::TShiftState, int, int) { KindMouseDown(kind); };
    kind.box->OnMouseDown = down;
    kind.label->OnMouseDown = down;
    // The box's own click would flip it a second time: it shows the setting.
    kind.box->OnClick = [kind] { kind.box->SetChecked(*kind.setting == 1); };
  }
}

// Ties each box and label to the setting they show. The pointers reach the settings themselves, so
// a write through one takes effect without copying back; a value of 1 is shown as checked.
std::array<OldJravanKind, 7> TOldJravanForm::Kinds() {
  return {{{&DataDwChk, &DataDwLbl, &OJDataDw},
           {&DataS3Chk, &DataS3Lbl, &OJDataS3},
           {&DataS6Chk, &DataS6Lbl, &OJDataS6},
           {&DataKKChk, &DataKKLbl, &OJDataKK},
           {&DataCCChk, &DataCCLbl, &OJDataCC},
           {&DataTTChk, &DataTTLbl, &OJDataTT},
           {&DataM1Chk, &DataM1Lbl, &OJDataM1}}};
}

void TOldJravanForm::FormCreate() {
  SetGridHeader(ShutsuGrid, {"日付", "曜", " R数", "場所（主なレース）", "場所（主なレース）", "場所（主なレース）"});
}

void TOldJravanForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  SetWindowState(ui::wsNormal);
  ShowHelpIfOpen();
  SeirekiBox.Items.Clear();
  BlankRows(ShutsuGrid);
  HozonEdit.SetText(OJHozonDir);
  for (const OldJravanKind& kind : Kinds()) kind.box->SetChecked(*kind.setting == 1);
  OldJravanOpen = true;
}

// Keeps both folder settings and the shown text in step and saves them at once, so a change of
// folder should go through here.
void TOldJravanForm::SetFolder(const std::string& folder) {
  OJHozonDir = folder;
  HozonEdit.SetText(folder);
  OJHozonRoot = folder;
  Repaint();
  SaveIniFile();
}

void TOldJravanForm::FormActivate() {
  Repaint();
  // Activating this window could cover the busy window, so that one is brought back to the front,
  // even when UIReady is false.
  if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  if (!UIReady) return;
  LoadOldJravanYears();
  FocusIfVisible(ShutsuGrid);
  // A desktop folder that is missing itself has nothing to fall back to.
  if (!sys::DirectoryExists(OJHozonDir) && OJHozonDir != DesktopDir) {
    // The folder is replaced before the message: the return from the
    // message activates the window again.
    SetFolder(DesktopDir);
    ShowMessage({"設定されている「生成ファイル保存場所」が", "存在しませんでした。", "デフォルトのデスクトップに設定しました。"});
  }
}

void TOldJravanForm::LoadOldJravanYears() {
  SeirekiBox.Items.Clear();
  const YearList years = ReadStoreYearList();
  for (const std::string& item : YearBoxItems(years)) SeirekiBox.Items.Add(item);
  // An index of -1 means that no year is chosen yet, and the first one is taken. With an empty
  // list it stays -1, and the refresh below then leaves the grid blank.
  if (OldJravanYearIndex == -1 && SeirekiBox.Items.Count() > 0) OldJravanYearIndex = 0;
  // A year list that became shorter falls back to its newest year.
  if (OldJravanYearIndex >= SeirekiBox.Items.Count()) OldJravanYearIndex = SeirekiBox.Items.Count() > 0 ? 0 : -1;
  // Off while the box and grid are set from code, so that handlers set off by this do not take it
  // for user input.
  UIReady = false;
  SeirekiBox.SetItemIndex(OldJravanYearIndex);
  RefreshOldJravanGrid();
  // OldJravanRow counts days from 0 and the grid has a header, hence the + 1. A remembered 50 in a
  // year of 40 days gives min(51, 40), the last day.
  ShutsuGrid.SetRow(std::min(OldJravanRow + 1, ShutsuGrid.RowCount() - 1));
  // Keeps some earlier days in view without scrolling past either end. With 100 days, so 101 rows,
  // a remembered 50 gives top row 35, a remembered 95 gives 67, where the last 34 rows fill the
  // view, and a remembered 5 gives 1.
  ShutsuGrid.SetTopRow(std::max(std::min(OldJravanRow - kScrollBack, ShutsuGrid.RowCount() - kPageRows), 1));
  UIReady = true;
  // Once: the window is activated again when the message closes, and a run
  // loads every year.
  if (!yearListTold_ && !years.Sound()) {
    // Set before the message is shown, because its closing activates the window and runs this
    // method again.
    yearListTold_ = true;
    TellYearListFaults(years);
  }
}

void TOldJravanForm::RefreshOldJravanGrid() {
  // Blanked before the test below, so that without a chosen year no days of an earlier one remain.
  BlankRows(ShutsuGrid);
  if (OldJravanYearIndex == -1) return;
  const ui::TCursor savedCursor = ui::Screen->Cursor();
  const std::string line = SeirekiBox.Items[OldJravanYearIndex];
  OldJravanDays days = LoadOldJravanDays(line.size() >= 5 ? line.substr(1, 4) : std::string());
  // The two lists are kept apart: ShownLines fills the grid, while FileLines is what the commands
  // receive through ShowYear.
  FileLines = std::move(days.fileLines);
  ShownLines = std::move(days.shown);
  const int lines = static_cast<int>(ShownLines.size());
  // The grid never gets smaller than its blank layout: 10 days still give 37 rows, 50 days give
  // 51.
  ShutsuGrid.SetRowCount(std::max(lines + 1, kBlankRows + 1));
  // Blanked again after the resize, so that the rows below a short year's last day hold blanks.
  BlankRows(ShutsuGrid);
  for (int i = 0; i < lines; ++i) {
    const auto cells = OldJravanDayCells(ShownLines[static_cast<std::size_t>(i)]);
    for (int col = 0; col < 6; ++col) ShutsuGrid.SetCells(col, i + 1, cells[static_cast<std::size_t>(col)]);
  }
  // A remembered row of a longer year must not fail.
  ShutsuGrid.SetRow(std::min(OldJravanRow + 1, ShutsuGrid.RowCount() - 1));
  Repaint();
  ui::Screen->SetCursor(savedCursor);
}

void TOldJravanForm::FormClose(ui::TCloseAction&) {
  // Turns the grid row back into a day index from 0, the reverse of the + 1 used when loading.
  OldJravanRow = ShutsuGrid.Row() - 1;
  OldJravanOpen = false;
  if (MainForm) MainForm->SetWindowState(ui::wsNormal);
}

// A press on the window beside its controls reduces a selection of several rows to the current
// row.
void TOldJravanForm::FormMouseDown() {
  ui::TGridRect selection = ShutsuGrid.Selection();
  selection.Top = selection.Bottom = ShutsuGrid.Row();
  ShutsuGrid.SetSelection(selection);
  FocusIfVisible(ShutsuGrid);
}

void TOldJravanForm::SeirekiBoxSelect() {
  Repaint();
  if (!UIReady) return;
  OldJravanYearIndex = SeirekiBox.ItemIndex();
  // The remembered row belongs to the year shown before, so the new year starts at its first day.
  OldJravanRow = 0;
  // The guard lasts to the end of the handler and so covers the whole refresh.
  UIReadyGuard guard;
  RefreshOldJravanGrid();
}

void TOldJravanForm::SeirekiBoxCloseUp() { FocusIfVisible(ShutsuGrid); }

void TOldJravanForm::KoushinBtnClick() {
  FocusIfVisible(ShutsuGrid);
  if (!UIReady) return;
  CallLink(StoreWindowsEntry.UpdateJVData, 1);
  UIReadyGuard guard;
  // The update may have brought new days, so the shown year is read again.
  RefreshOldJravanGrid();
}

void TOldJravanForm::HenkouBtnClick() {
  // While an export runs the folder stays as it is.
  if (!UIReady) return;
  // A folder that no longer exists is replaced before the picker takes its starting point from it.
  if (!sys::DirectoryExists(OJHozonDir)) OJHozonDir = DesktopDir;
  FolderDlg.Title = "「旧JRA-VANデータ」を保存するフォルダ";
  FolderDlg.Root = OJHozonDir == DesktopDir ? std::string() : OJHozonDir;
  if (FolderDlg.Execute()) SetFolder(FolderDlg.FolderName);
  FocusIfVisible(ShutsuGrid);
}

// Reached by a press on the box or on its label. The setting is switched first, 0 to 1 and any
// other value to 0, and the box is then drawn from it, so the two cannot drift apart. The change
// is saved at once.
void TOldJravanForm::KindMouseDown(OldJravanKind kind) {
  FocusIfVisible(ShutsuGrid);
  if (!UIReady) return;
  *kind.setting = *kind.setting == 0 ? 1 : 0;
  kind.box->SetChecked(*kind.setting == 1);
  Repaint();
  SaveIniFile();
}

void TOldJravanForm::TojiruBtnClick() {
  // The button does not close the window while UIReady is false, as during loading.
  if (UIReady) Close();
}

void ShowOldJravanForm() {
  TOldJravanForm form;
  form.DoCreate();
  // The pointer is valid only while this stack object exists. It is set for the modal showing,
  // where the result window uses it, and set to null before the form is destroyed.
  OldJravanForm = &form;
  form.ShowModal();
  OldJravanForm = nullptr;
  OldJravanOpen = false;
}

// Gives the cells of one day in grid column order, with a blank in place of each empty text, as
// BlankRows writes it.
std::array<std::string, 6> OldJravanDayCells(const std::string& line) {
  std::array<std::string, 6> cells = RaceDayCells(line);
  for (std::string& cell : cells) {
    if (cell.empty()) cell.push_back(' ');
  }
  return cells;
}

}  // namespace tavrin
