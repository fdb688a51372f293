/*
 * Builds and cuts fixed-width team records from the MemberBlock tables. EmptyTeamRecord writes the
 * blocks in the order of their offsets with CR LF after each, so ParseTeamRecord can cut by offset
 * without looking for line breaks. Both rely on the same sizes: 5 + 812 + 222 + 252 + 177 gives
 * the 1468 bytes of a record.
 */
#include "games/team_record.h"

namespace tavrin {
namespace {

constexpr std::string_view kZenSpace = "\x81\x40";  // "　"
constexpr std::string_view kCrLf = "\r\n";

std::string ZenSpaces(std::int32_t bytes) {
  std::string s;
  for (std::int32_t i = 0; i < bytes / 2; ++i) s += kZenSpace;
  return s;
}

// N has to be at least block.count, as entries is indexed without a check.
template <std::size_t N>
void CutBlock(std::string_view rec, const MemberBlock& block, std::array<MemberEntry, N>& entries) {
  for (std::int32_t i = 0; i < block.count; ++i) {
    const std::string_view entry = rec.substr(static_cast<std::size_t>(block.offset + i * block.EntrySize()),
                                              static_cast<std::size_t>(block.EntrySize()));
    MemberEntry& e = entries[static_cast<std::size_t>(i)];
    e.name = entry.substr(0, static_cast<std::size_t>(block.nameBytes));
    e.code = entry.substr(static_cast<std::size_t>(block.nameBytes), static_cast<std::size_t>(block.codeBytes));
    // Whatever is left is the mark: two bytes for a horse, an empty string where markBytes is 0.
    e.mark = entry.substr(static_cast<std::size_t>(block.nameBytes + block.codeBytes));
  }
}

}  // namespace

std::string EmptyMemberEntry(const MemberBlock& block) {
  return ZenSpaces(block.nameBytes) + std::string(static_cast<std::size_t>(block.codeBytes), ' ') +
         ZenSpaces(block.markBytes);
}

std::string EmptyTeamRecord(const std::string& number) {
  // A number shorter than three characters would shift the blocks after it off their offsets.
  std::string rec = number.substr(0, kTeamNumberSize);
  rec += kCrLf;
  for (const MemberBlock& block : {kUmaBlock, kShubobaBlock, kKishuBlock, kChouBlock}) {
    for (std::int32_t i = 0; i < block.count; ++i) rec += EmptyMemberEntry(block);
    rec += kCrLf;
  }
  return rec;
}

TeamRecord ParseTeamRecord(std::string_view rec) {
  TeamRecord team;
  team.number = rec.substr(0, kTeamNumberSize);
  CutBlock(rec, kUmaBlock, team.uma);
  CutBlock(rec, kShubobaBlock, team.shuboba);
  CutBlock(rec, kKishuBlock, team.kishu);
  CutBlock(rec, kChouBlock, team.chou);
  return team;
}

}  // namespace tavrin
