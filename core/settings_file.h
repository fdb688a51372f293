// The settings file "Tavrin-ini.dat" in the program folder: 90 lines of
// Shift-JIS text ending in CR LF, one value per line in a fixed order, no
// keys. Its values live in the globals of core/settings.h. Line 58 holds the
// version of the program that wrote it; lines added by later versions are
// read only when that version is new enough, otherwise they keep their
// defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavrin {

// Path of the settings file: sys::ExeDir() + "/Tavrin-ini.dat".
std::string IniFile();

enum class IniFileStatus {
  kOk,       // read as it was written
  kMissing,  // no file: every setting has its default
  kFolder,   // a folder stands where the file belongs: nothing was read,
             // every setting has its default, the folder is left as it is
  kDamaged,  // unreadable, too short for its version, a version line that
             // names no version or one that could not have written the
             // file, a NUL byte, or a number line that holds no number:
             // those lines have their defaults, the others were read
};

// What a damaged settings file lost.
struct IniDamage {
  // The lines (1..90) whose settings went back to their defaults.
  std::vector<size_t> defaultedLines;
  // The lines that were lost but hold a value another line keeps too: an
  // import stamp taken from its backup copy, or a backup from its stamp.
  std::vector<size_t> restoredLines;
  // Where the damaged file was copied before anything was written; empty
  // when the copy failed.
  std::string keptCopy;
};

// Reads the settings file into the settings globals: every setting first
// gets its default, then each line the writer's version has is read, text
// cut to its field's width without splitting a double-byte character, then
// the one-time migrations for old files run (a file of version "1.48"
// empties JraData/CHSE and JraData/BNSE).
// Damage costs only the lines it touches: a line that holds a NUL byte (or
// is not there) keeps its default, the others are read. A version line (58)
// that is not a version ("1.97"), or that names a version which could not
// have written as many lines as the file holds (each version added lines at
// the end), is damage too: every line is read as this version's, and no
// migration runs. A lost import stamp is restored from its backup copy and
// a lost backup from its stamp.
// REQUIRES: TodayStr and TodayYear are set (UpdateNowStamp).
// On kMissing the caller centres the main window and calls
// WriteDefaultIniFile. On kFolder it centres the window and tells the user
// (IniFolderMessage); no file can be written there. On kDamaged the file is copied to
// "Tavrin-ini.dat.damaged" first, damage (when given) says what was lost,
// and the caller tells the user.
IniFileStatus LoadIniFile(IniDamage* damage = nullptr);

// The line of the set-up state (JVSetupLevel).
inline constexpr size_t kSetupLevelLine = 29;

// The lines of the import stamps, in the order of ImportSpec, and of their
// backup copies.
inline constexpr size_t kImportStampLines[] = {8, 9, 10, 12, 11, 13, 75};
inline constexpr size_t kImportStampBackupLines[] = {62, 65, 66, 63, 64, 67, 76};

// What the user is told about a damaged settings file: that it was damaged,
// where the damaged file was kept, which groups of settings went back to
// their defaults and which were restored; then the lines of fromStore (what
// the caller recovered from the store), or, when setupLostOverData, that
// the set-up state was lost while the store still holds its data.
std::string IniDamageMessage(const IniDamage& damage, const std::vector<std::string>& fromStore = {},
                             bool setupLostOverData = false);

// The name of the group of settings that line n (1..90) of the file holds,
// as the user knows them ("ウィンドウの位置"); empty for a line that holds no
// setting.
std::string IniLineGroup(size_t n);

// Writes the 90 lines from the globals, replacing the file atomically: on
// failure the old file is unchanged. A text is written as it stands, only
// cut at a line break it might hold. Returns false when the file could not
// be written.
// The window lines hold the live positions of the main window and of the
// floating windows (LiveWindowPositions); the globals are left as they are.
bool SaveIniFile();

// The same 90 lines with the window lines from the position globals
// (MainPosLeft ... JikkyouStartWidth), written at start-up when the file was
// missing, after the defaults were set and the main window was centred.
// False on failure.
bool WriteDefaultIniFile();

// A window-position global and the live value that the file holds for it.
using LivePosition = std::pair<const std::int32_t*, std::int32_t>;
// The live positions of the floating windows (left and top of each, the
// live race panel's width). They belong to the subsystems above core, so
// app/ sets this at start-up; unset, the globals are written.
inline std::function<std::vector<LivePosition>()> LiveWindowPositions;

// What the user is told when a folder stands where the settings file
// belongs: its path, that the settings were not read and that the folder
// is kept.
std::string IniFolderMessage();

// Tells the user that the settings file could not be written; when a folder
// stands in its place, names it.
void ReportIniWriteFailure();

}  // namespace tavrin
