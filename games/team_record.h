// The layout of a team file: a head of 5 bytes (the version and CR LF), then
// one 1468-byte record per team in the order the teams were made. A record
// is five text lines: the team's three-digit number, then its horses,
// stallions, jockeys and trainers, each block a line of fixed-width entries
// (a name padded with full-width spaces, then a code).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

inline constexpr std::int32_t kTeamFileHead = 5;
inline constexpr std::int32_t kTeamRecordSize = 1468;
inline constexpr std::int32_t kTeamNumberSize = 3;

// One block of member entries: where it lies in the record, how many
// entries it holds and how an entry is cut (name, code, for horses the sex
// mark). An empty entry is its name of full-width spaces, then blanks,
// then (horses) one full-width space.
struct MemberBlock {
  std::int32_t offset;
  std::int32_t count;
  std::int32_t nameBytes;
  std::int32_t codeBytes;
  std::int32_t markBytes;
  constexpr std::int32_t EntrySize() const { return nameBytes + codeBytes + markBytes; }
  constexpr std::int32_t Bytes() const { return count * EntrySize(); }
};
inline constexpr MemberBlock kUmaBlock{5, 27, 18, 10, 2};
inline constexpr MemberBlock kShubobaBlock{817, 5, 36, 8, 0};
inline constexpr MemberBlock kKishuBlock{1039, 10, 20, 5, 0};
inline constexpr MemberBlock kChouBlock{1291, 7, 20, 5, 0};

// The horse lines of team files older than the current version held this
// many entries.
inline constexpr std::int32_t kOldUmaCount = 12;

// An empty entry of block.
std::string EmptyMemberEntry(const MemberBlock& block);

// A team record with number and no members, CR LF after each line.
std::string EmptyTeamRecord(const std::string& number);

// One member entry as stored, padding included.
struct MemberEntry {
  std::string name;
  std::string code;
  std::string mark;  // horses: the sex mark
};

// A team record cut into its entries.
struct TeamRecord {
  std::string number;
  std::array<MemberEntry, 27> uma;
  std::array<MemberEntry, 5> shuboba;
  std::array<MemberEntry, 10> kishu;
  std::array<MemberEntry, 7> chou;
};

// REQUIRES: rec.size() >= kTeamRecordSize.
TeamRecord ParseTeamRecord(std::string_view rec);

}  // namespace tavrin
