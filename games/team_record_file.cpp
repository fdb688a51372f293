/*
 * Reads and rewrites one team's record, using a remembered offset only after comparing the number
 * stored there. ReadTeamRecordAt gives up on a mismatch, while EditTeamRecord first searches the
 * file for the number. A read that returns neither record nor fault therefore means the offset no
 * longer fits.
 */
#include "games/team_record_file.h"

#include "games/game_edits.h"
#include "games/game_file_checks.h"
#include "games/game_files.h"
#include "games/team_record.h"

namespace tavrin {
namespace {

bool CarriesTeam(std::string_view file, std::int32_t offset, const std::string& number) {
  const std::size_t at = static_cast<std::size_t>(offset);
  // offset is tested first, so a negative value, huge once cast, never reaches the size test.
  return offset > 0 && at + kTeamRecordSize <= file.size() && file.compare(at, kTeamNumberSize, number) == 0;
}

}  // namespace

TeamRecordRead ReadTeamRecordAt(const GameChoice& game, const TeamChoice& team) {
  TeamRecordRead read;
  std::string bytes;
  read.fault = ReadSoundTeamFile(TeamFilePath(game.number), bytes);
  if (read.fault.Failed() || !CarriesTeam(bytes, team.recordOffset, team.number)) return read;
  read.record = bytes.substr(static_cast<std::size_t>(team.recordOffset), kTeamRecordSize);
  return read;
}

TeamRecordEdit EditTeamRecord(const GameChoice& game, const TeamChoice& team, const TeamFileEdit& edit) {
  TeamRecordEdit done;
  if (team.recordOffset <= 0 || !game.Chosen() || !team.Chosen()) return done;
  const std::string path = TeamFilePath(game.number);
  std::string file;
  done.fault = ReadSoundTeamFile(path, file);
  if (done.fault.Failed()) return done;
  std::int32_t offset = team.recordOffset;
  if (!CarriesTeam(file, offset, team.number)) {
    offset = TeamRecordOffset(file, team.number);
    if (offset == kTeamRecordMissing) return done;
  }
  // Set before edit runs, so a caller whose edit returns nothing still learns where the record is.
  done.offset = offset;
  const std::optional<std::string> bytes = edit(std::string_view(file), offset);
  if (!bytes) return done;
  done.fault = WriteFileBytes(path, *bytes);
  done.written = !done.fault.Failed();
  return done;
}

}  // namespace tavrin
