/*
 * Shows the three favourites lists and carries out their add, move, delete and open commands.
 * ListOf gives the commands one view of a list's grid, selection, size and messages, so the same
 * code serves horses, jockeys and trainers. An edit reads the file's bytes, changes them in memory
 * and writes them back; the name and code arrays and the grids follow only after a successful
 * write. Add and delete then rebuild everything through ShowOkiniiri, while a move swaps the two
 * entries in place.
 */
#include "home/windows/okiniiri_list.h"

#include <optional>

#include "core/file_fault.h"
#include "core/hour_glass.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "explorers/windows/entry.h"
#include "home/okiniiri_rows.h"
#include "home/windows/detail_openers.h"
#include "home/windows/home_tab.h"
#include "store/windows/store_faults_run.h"
#include "store/windows/store_file_box.h"

namespace tavrin {
namespace {

// One list as its commands see it.
struct List {
  OkiniiriList kind;
  ui::TStringGrid& grid;
  // Refers to the list's global selection, so setting it through a List, even a const one, changes
  // OKUmaSel, OKKishuSel or OKChouSel.
  std::int32_t& sel;
  // Slot s is grid row s and array index s, from 1 to slots; index 0 of the arrays stays unused.
  std::int32_t slots;
  const char* full[2];
  const char* person;  // what the move and delete messages call an entry
  const char* deletePerson;
};

std::optional<List> ListOf(OkiniiriList kind) {
  if (!MainForm || !MainForm->HomeTab) return std::nullopt;
  THomeTab& t = *MainForm->HomeTab;
  switch (kind) {
    case OkiniiriList::kUma:
      return List{kind, t.OKUmaGrid, OKUmaSel, 60,
                  {"お気に入り競走馬は６０頭まで登録できます。", "１頭外したのち追加してください。"},
                  "馬名", "競走馬名"};
    case OkiniiriList::kKishu:
      return List{kind, t.OKKishuGrid, OKKishuSel, 20,
                  {"騎手は２０人まで登録できます。", "１人外したのち追加してください。"}, "騎手名", "騎手名"};
    case OkiniiriList::kChou:
      break;
  }
  return List{kind, t.OKChouGrid, OKChouSel, 20,
              {"調教師は２０人まで登録できます。", "１人外したのち追加してください。"}, "調教師名", "調教師名"};
}

std::string& NameAt(OkiniiriList kind, std::int32_t slot) {
  const auto i = static_cast<std::size_t>(slot);
  if (kind == OkiniiriList::kUma) return OKUmaName[i];
  return kind == OkiniiriList::kKishu ? OKKishuName[i] : OKChouName[i];
}

std::string& CodeAt(OkiniiriList kind, std::int32_t slot) {
  const auto i = static_cast<std::size_t>(slot);
  if (kind == OkiniiriList::kUma) return OKUmaId[i];
  return kind == OkiniiriList::kKishu ? OKKishuCode[i] : OKChouCode[i];
}

// A cleared slot holds full-width spaces, not an empty string, so the name is normalised before
// the test. The slot must be a valid array index; callers check the range first.
bool EntryEmpty(OkiniiriList kind, std::int32_t slot) { return NormalizeName(NameAt(kind, slot)).empty(); }

// The file's bytes, created first when missing; nullopt after a failure
// (shown).
std::optional<std::string> FileBytes() {
  std::string bytes;
  if (const FileFault fault = ReadOkiniiriFile(bytes); fault.Failed()) {
    ShowStoreFileFault(fault);
    return std::nullopt;
  }
  return bytes;
}

// False tells the caller to leave arrays and grids as they are, so that they still match the file.
bool Write(const std::string& bytes) {
  const FileFault fault = WriteOkiniiri(bytes);
  ShowStoreFileFault(fault);
  return !fault.Failed();
}

void SelectRow(const List& l, std::int32_t row) {
  // Keeps a click raised by SetRow from opening the entry's detail window, since
  // OkiniiriGridDblClick returns while UIReady is false.
  UIReadyGuard moving;
  l.grid.SetRow(row);
  l.sel = row;
}

// The three lists filled from the favourites file; what the rows met of
// damaged store files comes back.
StoreFaults FillOkiniiri() {
  if (!MainForm || !MainForm->HomeTab) return {};
  UIReadyGuard filling;
  for (OkiniiriList kind : {OkiniiriList::kUma, OkiniiriList::kKishu, OkiniiriList::kChou}) {
    // ListOf has a value here because the form and its tab were tested above.
    const List l = *ListOf(kind);
    const std::string empty = kind == OkiniiriList::kUma ? "　　　　　　　　　" : "　　　　　　　　　　";
    for (std::int32_t s = 1; s <= l.slots; ++s) {
      NameAt(kind, s) = empty;
      CodeAt(kind, s).clear();
      for (int c = 0; c < 3; ++c) l.grid.SetCells(c, s, " ");
    }
    // One row below the last slot, row 61 for the horses, so that no entry looks selected; it goes
    // with a selection of 0.
    l.grid.SetRow(l.slots + 1);
    l.grid.SetTopRow(1);
    l.sel = 0;
  }
  MainForm->Repaint();
  HourGlassCursor hourglass;
  const std::optional<std::string> bytes = FileBytes();
  // FileBytes has shown the failure already, so no faults are returned, and the lists stay blank.
  if (!bytes) return {};
  const OkiniiriLists lists = ParseOkiniiri(*bytes);
  StoreFaults faults;
  for (OkiniiriList kind : {OkiniiriList::kUma, OkiniiriList::kKishu, OkiniiriList::kChou}) {
    const List l = *ListOf(kind);
    const OkiniiriRows rows = MakeOkiniiriRows(kind, lists, faults);
    for (std::int32_t s = 1; s <= l.slots && s <= static_cast<std::int32_t>(rows.size()); ++s) {
      const std::optional<OkiniiriRow>& row = rows[static_cast<std::size_t>(s - 1)];
      // A slot without a row keeps the blanks written above, and later entries keep their own slot
      // numbers.
      if (!row) continue;
      NameAt(kind, s) = row->name;
      CodeAt(kind, s) = row->code;
      if (kind == OkiniiriList::kUma) OKUmaSexAge[static_cast<std::size_t>(s)] = row->sexAge;
      for (int c = 0; c < 3; ++c) l.grid.SetCells(c, s, row->cells[static_cast<std::size_t>(c)]);
    }
  }
  MainForm->Repaint();
  return faults;
}

}  // namespace

// The damaged indexes met, told once; the lists are shown again once mended.
void ShowOkiniiri() { DoAndTellStoreFaults(FillOkiniiri); }

void OkiniiriAddClick(OkiniiriList kind) {
  std::optional<List> l = ListOf(kind);
  if (!l) return;
  FocusIfVisible(l->grid);
  if (!UIReady) return;
  // An entry in the last slot means a full list, which is told before the search dialog opens.
  // AddOkiniiriEntry can still refuse the entry later, with the same message.
  if (!EntryEmpty(kind, l->slots)) {
    ShowMessage({l->full[0], l->full[1]});
    return;
  }
  SearchDialogLook look;
  std::optional<SearchPick> pick;
  if (kind == OkiniiriList::kUma) {
    look.Caption = "お気に入り競走馬を追加";
    look.Hint = "リストを２回クリックするとお気に入りに登録できます。";
    look.HintLeft = 22;
    look.Hint2 = "";
    pick = CallLink(ExplorersEntry.PickUma, look);
  } else {
    look.Caption = kind == OkiniiriList::kKishu ? "お気に入り騎手を追加" : "お気に入り調教師を追加";
    look.Hint = "お気に入りに登録できます。";
    look.HintLeft = 102;
    pick = CallLink(kind == OkiniiriList::kKishu ? ExplorersEntry.PickKishu : ExplorersEntry.PickChou, look);
  }
  MainForm->Repaint();
  if (!pick || pick->Name.empty()) return;
  // Read after the dialog has closed, so the entry is added to the file as it is now.
  std::optional<std::string> bytes = FileBytes();
  if (!bytes) return;
  if (!AddOkiniiriEntry(*bytes, kind, pick->Name, pick->Code, pick->Sex)) {
    ShowMessage({l->full[0], l->full[1]});
    return;
  }
  if (Write(*bytes)) ShowOkiniiri();
}

void OkiniiriMoveClick(OkiniiriList kind, bool up) {
  std::optional<List> l = ListOf(kind);
  if (!l) return;
  FocusIfVisible(l->grid);
  if (!UIReady) return;
  const std::int32_t s = l->sel, other = up ? s - 1 : s + 1;
  // The range tests stand before EntryEmpty, which indexes the arrays. Of 60 horses, slot 1 cannot
  // go up and slot 60 cannot go down; a move down also needs an entry below, so that no gap opens
  // in the list.
  const bool allowed = up ? s >= 2 && s <= l->slots && !EntryEmpty(kind, s)
                          : s >= 1 && s <= l->slots - 1 && !EntryEmpty(kind, s) && !EntryEmpty(kind, s + 1);
  if (!allowed) {
    ShowMessage({std::string(l->person) + "をクリックして選択後に、このボタンを押すと",
                 up ? "表示位置をひとつ上へ移動できます。" : "表示位置をひとつ下へ移動できます。"});
    return;
  }
  std::optional<std::string> bytes = FileBytes();
  // Stops at the first step that fails, before the arrays and cells are touched.
  if (!bytes || !MoveOkiniiriEntry(*bytes, kind, s, up) || !Write(*bytes)) return;
  // Moving slot 3 up swaps it with slot 2 in the arrays and the cells, which saves reading the
  // file and counting the runs again.
  std::swap(NameAt(kind, s), NameAt(kind, other));
  std::swap(CodeAt(kind, s), CodeAt(kind, other));
  if (kind == OkiniiriList::kUma)
    std::swap(OKUmaSexAge[static_cast<std::size_t>(s)], OKUmaSexAge[static_cast<std::size_t>(other)]);
  for (int c = 0; c < 3; ++c) {
    const std::string cell = l->grid.Cells(c, s);
    l->grid.SetCells(c, s, l->grid.Cells(c, other));
    l->grid.SetCells(c, other, cell);
  }
  // The selection follows the entry, so pressing the button again moves it one place further.
  SelectRow(*l, other);
}

void OkiniiriDeleteClick(OkiniiriList kind) {
  std::optional<List> l = ListOf(kind);
  if (!l) return;
  FocusIfVisible(l->grid);
  if (!UIReady) return;
  const std::int32_t s = l->sel;
  if (s < 1 || s > l->slots || EntryEmpty(kind, s)) {
    ShowMessage({std::string(l->deletePerson) + "をクリックして選択後に、このボタンを押すと",
                 "お気に入りから削除できます。"});
    return;
  }
  if (AskYesNo({TrimNamePad(NameAt(kind, s)) + " をお気に入りから削除します。"}) != 1) return;
  std::optional<std::string> bytes = FileBytes();
  if (!bytes || !DeleteOkiniiriEntry(*bytes, kind, s) || !Write(*bytes)) return;
  // Spans both calls below, so clicks stay without effect until the selection is back in place.
  UIReadyGuard refilling;
  ShowOkiniiri();
  // ShowOkiniiri has set the selection to 0; the same slot is selected again, whatever entry it
  // holds now.
  SelectRow(*l, s);
}

void OkiniiriGridClick(OkiniiriList kind) {
  std::optional<List> l = ListOf(kind);
  if (!l) return;
  const std::int32_t r = l->grid.Row();
  // The first click on a row selects it, and a click on the selected row opens it.
  if (r == l->sel)
    OkiniiriGridDblClick(kind);
  else
    l->sel = r;
}

void OkiniiriGridDblClick(OkiniiriList kind) {
  std::optional<List> l = ListOf(kind);
  if (!l || !UIReady) return;
  const std::int32_t s = l->sel;
  // Selection 0, blank slots and the row below the list open nothing.
  if (s < 1 || s > l->slots || EntryEmpty(kind, s)) return;
  if (kind == OkiniiriList::kUma)
    OpenUmaWindow(OKUmaName[static_cast<std::size_t>(s)], OKUmaId[static_cast<std::size_t>(s)]);
  else if (kind == OkiniiriList::kKishu)
    OpenKishuWindow(OKKishuCode[static_cast<std::size_t>(s)]);
  else
    OpenChouWindow(OKChouCode[static_cast<std::size_t>(s)]);
}

void OpenOKUmaRow() { OkiniiriGridDblClick(OkiniiriList::kUma); }
void OpenOKKishuRow() { OkiniiriGridDblClick(OkiniiriList::kKishu); }
void OpenOKChouRow() { OkiniiriGridDblClick(OkiniiriList::kChou); }

void ResetOkiniiriList() {
  OKUmaName = OKUmaId = OKUmaSexAge = {};
  OKKishuName = OKKishuCode = OKChouName = OKChouCode = {};
  OKUmaSel = OKKishuSel = OKChouSel = 0;
}

}  // namespace tavrin
