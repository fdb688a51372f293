// The shared file variables and the small routines nearly every part of the
// program uses: opening record and text files, emptying a folder, and
// moving the focus at the start of a handler.
//
// FileF/FileF2 (record files, read and written at byte offsets) and
// TextT/TextT2 (text files, line by line) are each opened, used and closed
// within one routine; a routine that needs two record files open at once
// uses FileF and FileF2. The caller closes what it opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "sys/byte_file.h"

namespace ui {
class TControl;
}

namespace tavrin {

inline sys::ByteFile FileF;
inline sys::ByteFile FileF2;
inline TextFile TextT;
inline TextFile TextT2;

// Opens FileF (FileF2) on path for reading and writing at offset 0: the
// existing file, or a new empty one when it is missing. On failure (a
// read-only file, a missing folder, ...) shows the file error and returns
// false; the file variable stays closed and the caller ends its action.
bool OpenFileF(const std::string& path);
bool OpenFileF2(const std::string& path);

// Opens TextT (TextT2) on path: an existing file for reading, else a new
// empty file for writing (so a missing file is left behind empty even when
// the caller only reads). Failure as with OpenFileF.
bool OpenTextT(const std::string& path);
bool OpenTextT2(const std::string& path);

// A call on a file that can fail, as the error box names it.
enum class FileOperation { kOpen, kCreateFolder, kSize, kSeek, kRead, kWrite, kDelete, kRename };

// The framework's error box for a file call that failed: what could not be
// done with path, and the system's reason for errorNumber (an errno value;
// 0 for a read that found the file shorter than its records).
void ShowFileError(const std::string& path, int errorNumber, FileOperation operation = FileOperation::kOpen);
// The application's error box with text, such as one that FileErrorText
// or DamagedFileText made (nothing without an application).
void ShowErrorBox(const std::string& text);

// The text of that error box, for a reader that hands its failure back as a
// value and leaves the showing to the window that called it.
std::string FileErrorText(const std::string& path, int errorNumber, FileOperation operation = FileOperation::kOpen);

// The text of the error box for a file that was read but does not hold what
// it must: path and what is wrong with it.
std::string DamagedFileText(const std::string& path, const std::string& damage);

// The reason of a system error (an errno value, or sys::kNotRegularFile) as
// the program tells it, in Japanese: "空き容量がありません" for ENOSPC,
// "ファイルの中身が壊れています" for EBADMSG (a file whose bytes are not what
// it should hold), ...; the number for one it does not know.
std::string SystemErrorText(int errorNumber);

// The lines of the text file path; none when it is missing. nullopt when it
// exists but cannot be read (shown in the file-error box).
std::optional<std::vector<std::string>> ReadListFile(const std::string& path);

// Deletes every entry of folder path, sub-folders with their contents; the
// folder itself stays, and so do hidden entries (names starting with ".").
// Does nothing when path is empty, ends in ":", "\" or "/", or is not a
// folder. An entry that cannot be deleted stays; nothing is reported. With
// showProgress the main window is shown and repainted after each entry.
void DeleteFolderFiles(const std::string& path, bool showProgress);

// Gives control the keyboard focus when it is enabled and its own Visible
// is set; otherwise does nothing. Handlers call it first.
void FocusIfVisible(ui::TControl& control);

// Closes the four file variables.
void ResetSharedFiles();

}  // namespace tavrin
