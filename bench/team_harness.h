// Team records for the game's benches: one member put into its entry.
#pragma once

#include <string>
#include <string_view>

#include "games/team_record.h"

namespace tavrin::bench {

// Puts a member into entry slot (from 1) of block in rec: the name padded
// with full-width spaces, the code and the mark.
inline void PutTeamMember(std::string& rec, const MemberBlock& block, int slot, std::string_view name,
                          std::string_view code, std::string_view mark) {
  std::string entry(name.substr(0, static_cast<std::size_t>(block.nameBytes)));
  while (entry.size() + 2 <= static_cast<std::size_t>(block.nameBytes)) entry += "　";
  entry.resize(static_cast<std::size_t>(block.nameBytes), ' ');
  entry += std::string(code.substr(0, static_cast<std::size_t>(block.codeBytes)));
  entry.resize(static_cast<std::size_t>(block.nameBytes + block.codeBytes), ' ');
  entry += std::string(mark);
  rec.replace(static_cast<std::size_t>(block.offset + (slot - 1) * block.EntrySize()), entry.size(), entry);
}

}  // namespace tavrin::bench
