// The race-result window's two memos per race ("A" before the race, "B"
// after it), kept in their files (views/seiseki_memo_file.h).
#pragma once

#include <string>

namespace tavrin {

// The race whose memos are in MemoMemo and MemoMemo2: date (8), racecourse
// code (2), "0000", race number (2); empty when none is loaded.
inline std::string SeisekiMemoKey;
// The last save of those memos failed: they stay in the window, under their
// key, until a save succeeds.
inline bool SeisekiMemoUnsaved = false;

// Saves the two memos of the race in SeisekiMemoKey, if any. A memo file
// that another writer changed since it was read keeps the lines the memo
// did not change (core/kept_files.h), and the memo shows what was saved.
// False when a file could not be written or deleted (the error was shown);
// the memos then stay in the window and SeisekiMemoUnsaved is set.
bool SaveSeisekiMemo();
// Sets the memo headings and reads the shown race's two memos into MemoMemo
// and MemoMemo2 unless memos are loaded already. A memo file that cannot be
// read is reported and nothing is loaded, so that it is never overwritten.
void LoadSeisekiMemo();
// Empties the memo key, so that the next LoadSeisekiMemo reads the files
// anew; unsaved memos keep their key.
void ForgetSeisekiMemoKey();
// The two "クリア" buttons.
void MemoClearBtnClick();
void MemoClearBtn2Click();

}  // namespace tavrin
