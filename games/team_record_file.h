// The chosen team's record in its game's team file, read afresh and
// edited in place: the team file is read whole and checked
// (ReadSoundTeamFile) each time, since another window may have changed it
// since the page found the record (TeamRecOffset).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_fault.h"
#include "games/game_choice.h"

namespace tavrin {

// The record of team at its recordOffset in game's team file, when the
// record there carries the team's number (nothing else: the file changed,
// or the offset is 0); the fault of a file that cannot be read or is
// damaged.
struct TeamRecordRead {
  std::optional<std::string> record;  // kTeamRecordSize bytes
  FileFault fault;
};
TeamRecordRead ReadTeamRecordAt(const GameChoice& game, const TeamChoice& team);

// Applies edit to team's record in game's team file (the file's bytes and
// the record's offset in; the new bytes out, or nothing to write nothing)
// and writes the file whole. The record is looked for again when the one
// at team.recordOffset is not the team's. written tells whether the file
// was written; offset is where the record was found (0 when it was not, or
// when no game, no team or no offset was there to start from).
struct TeamRecordEdit {
  bool written = false;
  std::int32_t offset = 0;
  FileFault fault;
};
using TeamFileEdit = std::function<std::optional<std::string>(std::string_view file, std::int32_t offset)>;
TeamRecordEdit EditTeamRecord(const GameChoice& game, const TeamChoice& team, const TeamFileEdit& edit);

}  // namespace tavrin
