/*
 * Moves the two memos between the window and their files. SeisekiMemoKey ties the memos' text to
 * one race: LoadSeisekiMemo sets it once both files are read, and SaveSeisekiMemo writes under it.
 * To change race, save first, then forget the key, then load.
 */
#include "views/windows/seiseki_memo.h"

#include <optional>
#include <vector>

#include "core/file_fault.h"
#include "core/kept_files.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "views/seiseki_memo_file.h"
#include "views/seiseki_state.h"
#include "views/windows/seiseki_form.h"

namespace tavrin {

namespace {

std::string ShownMemoKey() { return SeiHiduke + SeiJyoCD + "0000" + SeiRaceNum; }

KeptFile& MemoKept(TSeisekiForm& f, char which) { return f.MemoKept[which == 'A' ? 0 : 1]; }

// Merges the memo with the file as it now stands, writes the result, and only after a successful
// write notes it as the base for the next merge.
bool SaveMemo(TSeisekiForm& f, ui::TMemo& memo, char which) {
  const std::string path = SeisekiMemoPath(SeisekiMemoKey, which);
  const std::vector<std::string> ours = memo.Text().empty() ? std::vector<std::string>{} : memo.Lines.Items();
  const WriteBack back = WriteBackLines(MemoKept(f, which), path, ours);
  if (back.merged) {
    memo.Lines.Clear();
    for (const std::string& line : back.lines) memo.Lines.Add(line);
  }
  if (const FileFault fault = WriteSeisekiMemoFile(path, back.lines); fault.Failed()) {
    ShowFileFault(fault);
    return false;
  }
  MemoKept(f, which).Note(path, back.lines.empty() ? std::nullopt : std::optional(back.lines));
  return true;
}

// The lines of memo file path, none when it is missing; nullopt when it
// cannot be read (shown).
std::optional<std::vector<std::string>> ReadMemo(const std::string& path) {
  std::vector<std::string> lines;
  if (const FileFault fault = ReadSeisekiMemoFile(path, lines); fault.Failed()) {
    ShowFileFault(fault);
    return std::nullopt;
  }
  return lines;
}

// Empties the memo in the window only; its file changes at the next SaveSeisekiMemo.
void AskToClear(const char* line, ui::TMemo& memo) {
  if (SeisekiForm) FocusIfVisible(SeisekiForm->TojiruBtn);
  if (!UIReady) return;
  DialogResult = AskYesNo({line});
  if (DialogResult != 1) return;
  memo.Lines.Clear();
  FocusIfVisible(memo);
}

}  // namespace

bool SaveSeisekiMemo() {
  if (SeisekiMemoKey.size() != 16 || !SeisekiForm) return true;
  // One error box is enough: both memos stay for the next save anyway.
  SeisekiMemoUnsaved = !(SaveMemo(*SeisekiForm, SeisekiForm->MemoMemo, 'A') && SaveMemo(*SeisekiForm, SeisekiForm->MemoMemo2, 'B'));
  return !SeisekiMemoUnsaved;
}

void LoadSeisekiMemo() {
  if (!SeisekiForm) return;
  TSeisekiForm& f = *SeisekiForm;
  f.CommentLbl.Caption = "レース前の予想用メモ";
  f.CommentLbl2.Caption = "レース後の反省用メモ";
  // A key still set means the memos hold text, perhaps unsaved, which a reload would wipe out.
  if (!SeisekiMemoKey.empty()) return;
  const std::string key = ShownMemoKey();
  if (key.size() != 16) return;
  f.MemoMemo.Lines.Clear();
  f.MemoMemo2.Lines.Clear();
  const std::optional<std::vector<std::string>> before = ReadMemo(SeisekiMemoPath(key, 'A'));
  const std::optional<std::vector<std::string>> after = before ? ReadMemo(SeisekiMemoPath(key, 'B')) : std::nullopt;
  // With the key left empty, SaveSeisekiMemo returns at its length check and writes neither file.
  if (!before || !after) return;
  for (const std::string& line : *before) f.MemoMemo.Lines.Add(line);
  for (const std::string& line : *after) f.MemoMemo2.Lines.Add(line);
  MemoKept(f, 'A').NoteNow(SeisekiMemoPath(key, 'A'));
  MemoKept(f, 'B').NoteNow(SeisekiMemoPath(key, 'B'));
  SeisekiMemoKey = key;
}

void ForgetSeisekiMemoKey() {
  // While the key stays, LoadSeisekiMemo returns early and the unsaved text is not replaced.
  if (!SeisekiMemoUnsaved) SeisekiMemoKey.clear();
}

void MemoClearBtnClick() {
  if (SeisekiForm) AskToClear("予想用メモをクリアします。", SeisekiForm->MemoMemo);
}

void MemoClearBtn2Click() {
  if (SeisekiForm) AskToClear("反省用メモをクリアします。", SeisekiForm->MemoMemo2);
}

}  // namespace tavrin
