// What the game files must hold to be taken: each field of a game file, each
// entry of a list of games or teams, each record of a team file. A file that
// fails a check is damaged: the game page refuses it with a message naming
// it and keeps it as it is, so that no damaged file is shown as right
// figures. Each check returns what is wrong ("" when nothing is), as the
// message's second line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_fault.h"
#include "games/game_file_settings.h"
#include "games/team_record.h"

namespace tavrin {

// The lines of a game file: line 1 a version from 1 to GameFileVersion,
// line 2 a rule "1", "2" or "3", lines 3-5 a flag "0" or "1", lines 6-7 no
// period ("00000000" both) or two dates of the calendar, the start not after
// the end. An eighth line is passed over; more lines than that, or fewer
// than seven, are damage.
struct GameFileCheck {
  std::int32_t version = 0;
  GameSettings settings;
  std::string damage;
};
GameFileCheck CheckGameFileLines(const std::vector<std::string>& lines);

// A list of games or of teams: whole 27-byte entries (a name of 20 bytes,
// CR LF, a three-digit number, CR LF), no number twice; after them at most
// one further line, which is no entry.
std::string NameListDamage(std::string_view bytes);

// One team record (kTeamRecordSize bytes): its number of three digits and
// the line breaks where they belong; each member entry empty (its name of
// full-width spaces, blanks, and for a horse "　") or used (a name of
// printable Shift-JIS, sys::IsPrintableSjis; a code of digits, a horse's id
// of ten or a birth year and six blanks; a horse's sex mark "牡", "牝", "ｾﾝ"
// or "？").
// REQUIRES: rec.size() >= kTeamRecordSize.
std::string TeamRecordDamage(std::string_view rec);

// A team file of the current version: its head "120" CR LF, then whole
// records (at most 1000), each sound, no number twice.
std::string TeamFileDamage(std::string_view bytes);

// The bytes of the team file at path, read and checked (TeamFileDamage);
// a missing, unreadable or damaged file is a fault.
FileFault ReadSoundTeamFile(const std::string& path, std::string& bytes);

// Reads and checks a file of the game folder by its name (in any letter
// case): "GameFileList.dat"
// and "TeamList<nnn>.dat" as lists, "GameFile<nnn>.dat" as a game file,
// "TeamFile<nnn>.dat" as a team file of the current version or, with an
// older version on its head line, as one the loading would upgrade. A file
// larger than a team file of 1000 teams is damaged unread. The fault of the
// read or the damage; none for a sound file.
FileFault CheckGameFolderFile(const std::string& path);

}  // namespace tavrin
