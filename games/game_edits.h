// Edits of the game files as byte transforms: a list of games or teams
// (27-byte entries, top first), a team file (its head, then 1468-byte
// records) and a team's member blocks. Each transform takes the file's bytes
// and returns the new bytes; the Apply... routines read a file, transform it
// and write it whole through the atomic writers, so that a failure leaves
// the old file as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/file_fault.h"
#include "games/team_record.h"

namespace tavrin {

inline constexpr std::int32_t kListEntrySize = 27;
inline constexpr std::int32_t kListNameSize = 20;

// A name as the game page takes it from a name dialog: the padding trimmed
// (TrimNamePad), cut to 20 bytes; a name of blanks only becomes empty.
std::string TakenName(const std::string& typed);

// One list entry: the name cut to 20 bytes and padded with half-width
// blanks, CR LF, the three-character number, CR LF.
std::string ListEntryBytes(const std::string& name, const std::string& number);

// The list with the entry put on top (the others move down one slot).
std::string ListWithTopEntry(std::string_view list, const std::string& name, const std::string& number);
// The list with the 20 name bytes of entry pos replaced; unchanged when pos
// is not a whole entry.
std::string ListWithRename(std::string_view list, std::int32_t pos, const std::string& name);
// The list without entry pos (the ones after it move up; the file is cut
// to whole entries).
std::string ListWithout(std::string_view list, std::int32_t pos);
// The list with entries i and j exchanged; unchanged unless both are whole
// entries.
std::string ListWithSwap(std::string_view list, std::int32_t i, std::int32_t j);

// The lowest number "000".."999" that no whole record of the team file
// carries; empty when all are taken.
std::string FreeTeamNumber(std::string_view teamFile);
// The team file with an empty record numbered number added at its end.
std::string TeamFileWithNewRecord(std::string_view teamFile, const std::string& number);
// The team file without the record of number (the following records move
// down one slot); unchanged when no record carries it.
std::string TeamFileWithout(std::string_view teamFile, const std::string& number);

// A member's name field: the name, one half-width blank when its byte count
// is odd, then full-width spaces, cut to bytes.
std::string MemberNameField(const std::string& name, std::int32_t bytes);

// The slot (from 1) of the first free entry of block in the record at
// offset (its first two bytes a full-width space), looked for inside that
// block alone; 0 when the block is full or not whole in the file.
std::int32_t FreeMemberSlot(std::string_view teamFile, std::int32_t offset, const MemberBlock& block);
// The file with entry slot of block (at offset's record) set to the name
// field, code and mark as given (each cut or blank-padded to its width).
std::string WithMember(std::string_view teamFile, std::int32_t offset, const MemberBlock& block, std::int32_t slot,
                       const std::string& nameField, const std::string& code, const std::string& mark);
// The file with entries a and b of the block exchanged.
std::string WithMembersSwapped(std::string_view teamFile, std::int32_t offset, const MemberBlock& block,
                               std::int32_t a, std::int32_t b);
// The file with entry slot removed: the later entries move up one and the
// last entry becomes empty.
std::string WithMemberRemoved(std::string_view teamFile, std::int32_t offset, const MemberBlock& block,
                              std::int32_t slot);

// Reads path (a missing file reads as empty when missingIsEmpty, else it is
// a fault), transforms its bytes and writes them whole. When the new bytes
// are empty and deleteWhenEmpty is set, the file is deleted instead. The
// fault of the read, write or delete; none when all went well.
FileFault ApplyFileEdit(const std::string& path, bool missingIsEmpty, bool deleteWhenEmpty,
                        const std::function<std::string(std::string_view)>& edit);

// Writes bytes whole.
FileFault WriteFileBytes(const std::string& path, const std::string& bytes);
// Deletes path when it exists.
FileFault DeleteGameFile(const std::string& path);
// The bytes of path into bytes; a missing file is a fault.
FileFault ReadFileBytes(const std::string& path, std::string& bytes);

}  // namespace tavrin
