/*
 * Keeps the home tab's two watch-list grids in step with the watch files and carries out their
 * clicks and buttons. ShowNeraiumaList reads the lists of the chosen period and hands their rows
 * to NeraiRows and KonRows, through which a grid row is later mapped back to its record. Edits go
 * to the files first; a rebuild follows, directly after a registration and through LoadNeraiumaIds
 * after a delete or stop. NeraiSel and KonSel remember the selected rows, so that a second click
 * on one opens it.
 */
#include "home/windows/neraiuma_list.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/dates.h"
#include "core/file_fault.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "core/watch_lists.h"
#include "explorers/windows/entry.h"
#include "home/neraiuma_lists.h"
#include "home/windows/detail_openers.h"
#include "home/windows/home_tab.h"
#include "home/windows/neraiuma_form.h"
#include "home/windows/okiniiri_list.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/race_day_loading.h"
#include "store/race_index_read.h"
#include "store/windows/store_faults_run.h"
#include "store/race_index_entries.h"
#include "store/store_layout.h"
#include "store/windows/store_file_box.h"
#include "views/windows/entry.h"

namespace tavrin {

namespace {

// The rows behind NeraiumaGrid ([r - 1] for row r) and NeraiumaKonGrid.
std::vector<NeraiumaRow> NeraiRows;
std::vector<NeraiumaRow> KonRows;

constexpr int kGridRows = 23;

THomeTab* Tab() { return MainForm ? MainForm->HomeTab : nullptr; }

// FillGrid writes a single space into cells without a record, so a space counts as blank too.
bool Blank(const std::string& cell) { return cell.empty() || cell == " "; }

// The faults of the watch files told in this run, by their text: a
// damaged file is told once, not at every rebuild of the lists.
std::set<std::string> toldFaults;

void TellFaults(const std::vector<FileFault>& faults) {
  for (const FileFault& fault : faults)
    if (toldFaults.insert(fault.Text()).second) ShowStoreFileFault(fault);
}

// What an edit of the watch files ran into: a damaged file kept before it
// was written again (it may be told as damaged anew), and a failure.
void ReportWrite(const NeraiumaWrite& w) {
  for (const std::string& copy : w.keptCopies) {
    // A kept copy is named after its file: a/x.dat.damaged1 gives the file a/x.dat, and the
    // message names the copy as x.dat.damaged1.
    const std::string file = copy.substr(0, copy.rfind(".damaged"));
    std::erase_if(toldFaults, [&](const std::string& told) { return told.find(file) != std::string::npos; });
    ShowStoreFileFault(DamagedFault(file, "元のファイルは「" + copy.substr(copy.rfind('/') + 1) +
                                              "」として残し、正しく読めた登録だけで書き直しました。"));
  }
  if (w.result == NeraiumaResult::kFailed) ShowStoreFileFault(w.status);
}

// Fills grid's data rows from rows, at least kGridRows rows in all.
void FillGrid(ui::TStringGrid& g, const std::vector<NeraiumaRow>& rows, std::int32_t height) {
  g.SetRowCount(std::max<std::int32_t>(kGridRows, height));
  for (int r = 1; r < g.RowCount(); ++r) {
    // Row 0 is the header, so record r - 1 goes to row r; rows past the list are blanked, which
    // also wipes what a longer list left there.
    const bool filled = r <= static_cast<int>(rows.size());
    for (int c = 0; c < 4; ++c) g.SetCells(c, r, filled ? rows[static_cast<std::size_t>(r - 1)].cells[c] : " ");
  }
}

// The row selected in grid, or null for a row without a horse, or the last
// row of the unscrolled grid.
const NeraiumaRow* Selected(ui::TStringGrid& g, const std::vector<NeraiumaRow>& rows) {
  const int r = g.Row();
  if (r < 1 || r > static_cast<int>(rows.size()) || Blank(g.Cells(0, r))) return nullptr;
  // FillNeraiumaGrids parks the cursor on this row after a rebuild, where it stands for no choice.
  if (r == g.RowCount() - 1 && g.TopRow() == 1) return nullptr;
  // Points into the rows vector, so it is invalid once a rebuild replaces NeraiRows or KonRows;
  // callers copy what they need before that.
  return &rows[static_cast<std::size_t>(r - 1)];
}

void NoHorseToRemove() { ShowMessage({"外したい馬を選択後に、このボタンを押すと", "狙い馬から外すことができます。"}); }

void NoHorseToStop() {
  ShowMessage({"狙いを停止したい馬を選択後に、このボタンを押すと", "狙いを停止することができます。",
               "停止後、もう一度このボタンを使うことで", "その馬の狙いを再開することもできます。"});
}

// Opens the race card of the day and race of raceKey on its past-runs page:
// the venue where the day's load puts its racecourse, the race by its
// number. A day's race file that is damaged as a whole or cannot be read
// is told, and nothing opens (once it is mended, the race opens).
void OpenEntryRace(const std::string& raceKey) {
  std::optional<EntryRace> race;
  // May run again after a mend, so race is assigned anew. Faults met on the way to a race that was
  // found are dropped, since the card can open all the same.
  DoAndTellStoreFaults([&] {
    StoreFaults faults;
    race = FindEntryRace(raceKey, faults);
    if (race) return StoreFaults{};
    return faults;
  });
  if (!race) return;
  CardKind = kCardRegular;
  CardZenjitsu = 0;
  CardHiduke = race->date;
  SelKeibajou = race->venue;
  SelRace = race->race;
  UIReadyGuard loading;
  LoadWeekRaces(0);
  if (!MainForm) return;
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  MainForm->ShutsuPage.SetActivePage(&MainForm->GosouSht);
  CallLink(MainFormEvents.PageChange);
}

// The two grids filled from the lists' rows.
void FillNeraiumaGrids(THomeTab& tab, NeraiumaLists& lists) {
  THomeTab* t = &tab;
  NeraiumaRows& main = lists.main;
  NeraiumaRows& kon = lists.kon;
  NeraiRows = std::move(main.rows);
  KonRows = std::move(kon.rows);
  // Leaves a spare row below the records: 21 records fit the minimum of 23 rows, and 22 give 24
  // (header, records, spare).
  const std::int32_t height = main.recordCount >= kGridRows - 1 ? main.recordCount + 2 : kGridRows;
  FillGrid(t->NeraiumaGrid, NeraiRows, height);
  FillGrid(t->NeraiumaKonGrid, KonRows, static_cast<std::int32_t>(KonRows.size()) + 2);
  // NeraiSel and KonSel are set along with the parked cursors so that they agree. The top row is
  // set last, since moving to the last row can scroll a long grid, and Selected knows a parked
  // cursor by a top row of 1.
  NeraiSel = t->NeraiumaGrid.RowCount() - 1;
  KonSel = t->NeraiumaKonGrid.RowCount() - 1;
  t->NeraiumaGrid.SetRow(NeraiSel);
  t->NeraiumaKonGrid.SetRow(KonSel);
  t->NeraiumaGrid.SetTopRow(1);
  t->NeraiumaKonGrid.SetTopRow(1);
}

}  // namespace

bool RegisterNeraiuma(const NeraiumaRecord& r) {
  const NeraiumaWrite w = RegisterNeraiumaRecord(YosouDir, TodayYear, r);
  if (w.result == NeraiumaResult::kFull) {
    ShowMessage({"狙い馬の数は年間10000頭まで登録できます。", "不要な狙い馬を削除してからやり直してください。"});
    return false;
  }
  ReportWrite(w);
  if (w.result != NeraiumaResult::kDone) return false;
  // A new registration of the last ten years marks the horse on the race
  // card at once.
  const std::int32_t slot = TodayYear - NeraiumaFileYear(r.raceKey, TodayYear) + 1;
  // Slot 1 is the current year: with TodayYear 2024, file year 2024 gives 1, 2015 gives 10, and
  // 2025 gives 0 and is skipped. ShowNeraiumaList does not reload NeraiumaIds, so the id has to be
  // added here.
  if (w.appended && slot >= 1 && slot <= kNeraiumaYears) NeraiumaIds[static_cast<std::size_t>(slot)].push_back(r.horseId);
  ShowNeraiumaList(true);
  return true;
}

bool RegisterNeraiumaHorse(const NeraiumaCandidate& horse) { return ShowNeraiumaForm(horse, RegisterNeraiuma); }

void ShowNeraiumaList(bool busy) {
  THomeTab* t = Tab();
  if (!t) return;
  // Held during the rebuild so that a click raised by moving the cursor opens nothing:
  // OpenNeraiumaRow and OpenNeraiumaKonRow return while UIReady is false.
  UIReadyGuard filling;
  std::vector<std::string> cut;
  // The whole read and fill is repeated after a mend. The hourglass lives inside, so it is gone
  // before the returned dayFaults are told.
  DoAndTellStoreFaults([&] {
    std::optional<HourGlassCursor> hourglass;
    if (busy) hourglass.emplace();
    NeraiumaLists lists = ReadNeraiumaLists(NeraiPeriodIndex);
    // Built before FillNeraiumaGrids moves the rows out of lists, but shown after the grids are
    // filled.
    cut = NeraiumaCutMessage(lists);
    TellFaults(lists.main.faults);
    TellFaults(lists.kon.faults);
    FillNeraiumaGrids(*t, lists);
    return std::move(lists.kon.dayFaults);
  });
  if (!cut.empty()) ShowMessage(cut);
  if (busy) MainForm->Repaint();
}

void LoadNeraiumaIds() {
  {
    HourGlassCursor hourglass;
    ::tavrin::LoadNeraiumaIds(YosouDir, TodayYear);
  }
  ShowNeraiumaList(true);
}

void LoadNeraiumaPeriods(std::uint8_t busy) {
  THomeTab* t = Tab();
  if (!t) return;
  UpdateNowStamp();
  // The item order gives NeraiPeriodIndex its meaning: 0 is the last year, 1 the last ten years,
  // and from 2 on one registration year per item.
  t->NRHyoujiBox.Items.Clear();
  t->NRHyoujiBox.Items.Add("過去１年以内");
  t->NRHyoujiBox.Items.Add("過去10年以内");
  for (std::int32_t y : NeraiumaBoxYears()) t->NRHyoujiBox.Items.Add(std::to_string(y) + "年登録");
  // With three years offered the items run from 0 to 4, so a remembered index of 5 falls back to
  // the ten-year view.
  if (NeraiPeriodIndex > t->NRHyoujiBox.Items.Count() - 1) NeraiPeriodIndex = 1;
  t->NRHyoujiBox.SetItemIndex(NeraiPeriodIndex);
  ShowNeraiumaList(busy != 0);
  ShowOkiniiri();
}

void OpenNeraiumaRow() {
  THomeTab* t = Tab();
  if (!t || !UIReady) return;
  // Rejects 0, the value after a reset, and the blank rows below the list, so that NeraiSel - 1 is
  // a valid index.
  if (NeraiSel < 1 || NeraiSel > static_cast<std::int32_t>(NeraiRows.size())) return;
  const std::string cell = t->NeraiumaGrid.Cells(0, NeraiSel);
  if (Blank(cell)) return;
  const NeraiumaRow& row = NeraiRows[static_cast<std::size_t>(NeraiSel - 1)];
  const bool stopped = row.stopDate != kNeraiumaWatched;
  // The mouse position picks the target: with a first column 120 wide, x = 120 opens the horse and
  // x = 121 the result of the registered race.
  if (GridMouseX > t->NeraiumaGrid.ColWidths(0)) {
    if (row.raceKey == kNeraiumaNoRace) {
      ShowMessage({"手動で登録した未出走の馬です。"});
      return;
    }
    CallLink(ViewsEntry.ShowListRaceResult, row.raceKey, NeraiumaRowName(cell, stopped));
    return;
  }
  OpenUmaWindow(NeraiumaRowName(cell, stopped), row.horseId);
}

void OpenNeraiumaKonRow() {
  THomeTab* t = Tab();
  if (!t || !UIReady) return;
  if (KonSel < 1 || KonSel > static_cast<std::int32_t>(KonRows.size())) return;
  const std::string cell = t->NeraiumaKonGrid.Cells(0, KonSel);
  if (Blank(cell)) return;
  const NeraiumaRow& row = KonRows[static_cast<std::size_t>(KonSel - 1)];
  // The same split by column as in the main list, but the race is still to come, so its card opens
  // instead of a result.
  if (GridMouseX <= t->NeraiumaKonGrid.ColWidths(0)) {
    OpenUmaWindow(NeraiumaRowName(cell, false), row.horseId);
    return;
  }
  OpenEntryRace(row.raceKey);
}

void NRHyoujiBoxSelect() {
  THomeTab* t = Tab();
  if (!t || !UIReady) return;
  NeraiPeriodIndex = t->NRHyoujiBox.ItemIndex();
  ShowNeraiumaList(true);
}

void NRTsuikaBtnClick() {
  THomeTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->NeraiumaGrid);
  if (AskYesNo({"「狙い馬」の登録は、通常は", "「成績（レース結果）ウィンドウ」から行います。",
                "（詳しくは隣の「ヘルプ」ボタンを押してください）", "", "手動で馬名検索をしての登録を行いますか？",
                "※競走馬の「最近走（前走）の日付」が", "　 登録日（狙い馬に決定したレース日付）となります。"}) != 1)
    return;
  SearchDialogLook look;
  look.Caption = "狙い馬を追加";
  look.Hint = "リストを２回クリックすると狙い馬に登録できます。";
  look.HintLeft = 37;
  look.Hint2 = "";
  const std::optional<SearchPick> pick = CallLink(ExplorersEntry.PickUma, look);
  if (MainForm) MainForm->Repaint();
  if (!pick || pick->Name.empty()) return;
  // The registration race: the horse's latest race, none without one. A
  // race index that is damaged or cannot be read gives none: it is told
  // (with the offer to build it again, after which it is read once more),
  // and the horse is not registered from it.
  NeraiumaCandidate horse;
  horse.raceKey = kNeraiumaNoRace;
  CheckedRaceIndex index;
  DoAndTellStoreFaults([&] {
    index = ReadHorseRaceIndex(pick->Code);
    StoreFaults faults;
    faults.Note(index, RaceIndexKind::kHorse, pick->Code);
    return faults;
  });
  if (index.state != CheckedRaceIndex::kSound) return;
  // Entries have a fixed size and the latest race stands last: with three of them the copy starts
  // at 2 * kRaceIndexEntrySize and takes the key at the entry's front. An empty index keeps
  // kNeraiumaNoRace.
  if (index.entries.size() >= kRaceIndexEntrySize)
    horse.raceKey = index.entries.substr(index.entries.size() - kRaceIndexEntrySize, kRaceIndexKeySize);
  horse.horseId = pick->Code;
  horse.name = pick->Name;
  horse.sexAge = pick->Sex;
  RegisterNeraiumaHorse(horse);
}

void NRSakujoBtnClick() {
  THomeTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->NeraiumaGrid);
  const NeraiumaRow* row = Selected(t->NeraiumaGrid, NeraiRows);
  if (!row) {
    NoHorseToRemove();
    return;
  }
  const bool stopped = row->stopDate != kNeraiumaWatched;
  const std::string name = NormalizeName(NeraiumaRowName(t->NeraiumaGrid.Cells(0, t->NeraiumaGrid.Row()), stopped));
  if (AskYesNo({"「" + row->cells[1] + "に狙い登録した" + name + "」", " を狙い馬から削除します。よろしいですか？"}) != 1)
    return;
  const NeraiumaRow chosen = *row;
  {
    HourGlassCursor hourglass;
    // One horse can be registered for several races, so file year, horse id and race date together
    // pick the record of this row.
    ReportWrite(DeleteNeraiumaRecord(YosouDir, chosen.fileYear, chosen.horseId, RaceKey(chosen.raceKey).Hiduke()));
  }
  // A full reload, so that the deleted registration leaves NeraiumaIds as well as the grids. It
  // also runs after a failed write.
  LoadNeraiumaIds();
}

void NRKonSakujoBtnClick() {
  THomeTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->NeraiumaKonGrid);
  const NeraiumaRow* row = Selected(t->NeraiumaKonGrid, KonRows);
  if (!row) {
    NoHorseToRemove();
    return;
  }
  const std::string name = NormalizeName(NeraiumaRowName(t->NeraiumaKonGrid.Cells(0, t->NeraiumaKonGrid.Row()), false));
  if (AskYesNo({name, "を狙い馬から削除します。よろしいですか？"}) != 1) return;
  const std::string id = row->horseId;
  {
    HourGlassCursor hourglass;
    // Goes by the horse, without the row's file year or race date, unlike the delete in the main
    // list.
    ReportWrite(DeleteNeraiumaHorse(YosouDir, TodayYear, id));
  }
  LoadNeraiumaIds();
}

void NRTeishiBtnClick() {
  THomeTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->NeraiumaGrid);
  const NeraiumaRow* row = Selected(t->NeraiumaGrid, NeraiRows);
  if (!row) {
    NoHorseToStop();
    return;
  }
  const bool stopped = row->stopDate != kNeraiumaWatched;
  const std::string name = NormalizeName(NeraiumaRowName(t->NeraiumaGrid.Cells(0, t->NeraiumaGrid.Row()), stopped));
  // One button toggles: a stopped horse gets kNeraiumaWatched back as its stop date, a watched one
  // gets today's date.
  const std::int32_t answer =
      stopped ? AskYesNo({name, "の狙いを再開します。よろしいですか？"})
              : AskYesNo({name, "の狙いを停止します。よろしいですか？", "(再度の停止ボタン実行で、再開もできます)"});
  if (answer != 1) return;
  const NeraiumaRow chosen = *row;
  {
    HourGlassCursor hourglass;
    // With TodayYear 2024, file year 2015 is recent (2025 > 2024) and 2014 is not.
    const bool recent = chosen.fileYear + 10 > TodayYear;
    ReportWrite(SetNeraiumaStop(YosouDir, TodayYear, chosen.fileYear, chosen.horseId,
                                stopped ? kNeraiumaWatched : TodayStr, recent));
  }
  LoadNeraiumaIds();
}

void NRKonTeishiBtnClick() {
  THomeTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->NeraiumaKonGrid);
  const NeraiumaRow* row = Selected(t->NeraiumaKonGrid, KonRows);
  if (!row) {
    NoHorseToStop();
    return;
  }
  const std::string name = NormalizeName(NeraiumaRowName(t->NeraiumaKonGrid.Cells(0, t->NeraiumaKonGrid.Row()), false));
  if (AskYesNo({name, "の狙いを停止します。よろしいですか？", "(再度の停止ボタン実行で、再開もできます)"}) != 1) return;
  const std::string id = row->horseId;
  {
    HourGlassCursor hourglass;
    // Sets a stop date and does not toggle; resuming goes through NRTeishiBtnClick on the main
    // list.
    ReportWrite(SetNeraiumaStop(YosouDir, TodayYear, TodayYear, id, TodayStr, true));
  }
  LoadNeraiumaIds();
}

void NRHelpBtnClick() {
  ShowMessage({"「狙い馬」機能は、レース終了後に気になった馬を", "次回に狙いたい馬として、コメント付きで書き留めておく",
               "機能です。", "「狙い馬の登録」は、成績ウィンドウから行います。", "",
               "成績ウィンドウは、出馬表ページの右上から４つ目の", "ボタン「レース結果」から、表示することができます。",
               "（右上のほうに「狙い馬登録」ボタンが表示されます）"});
}

void NeraiumaGridClick() {
  THomeTab* t = Tab();
  if (!t) return;
  const int r = t->NeraiumaGrid.Row();
  // The grid has moved its cursor by now, so the row is compared with the one remembered from the
  // click before: the first click selects, the second opens.
  if (r == NeraiSel)
    OpenNeraiumaRow();
  else
    NeraiSel = r;
}

void NeraiumaKonGridClick() {
  THomeTab* t = Tab();
  if (!t) return;
  const int r = t->NeraiumaKonGrid.Row();
  if (r == KonSel)
    OpenNeraiumaKonRow();
  else
    KonSel = r;
}

void ResetNeraiumaList() {
  NeraiPeriodIndex = 1;
  NeraiRows.clear();
  KonRows.clear();
  toldFaults.clear();
  // Row 0 is the header, so 0 means that nothing is selected.
  NeraiSel = KonSel = 0;
  GridMouseX = GridMouseY = 0;
}

}  // namespace tavrin
