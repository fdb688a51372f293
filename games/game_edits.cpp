/*
 * Edits list files and team files as byte strings; only the last routines touch the disk.
 * ApplyFileEdit reads a file, hands its bytes to a transform and writes back what has changed. The
 * member edits share EntryAt as their bounds check and return the file unchanged when it refuses a
 * slot. Entries are found by arithmetic on fixed sizes, so each name, code and mark must be cut or
 * padded to its exact width.
 */
#include "games/game_edits.h"

#include "core/text_routines.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::string_view kZenSpace = "　";

std::size_t Size(std::int32_t n) { return static_cast<std::size_t>(n); }

// The number of whole 27-byte entries of a list.
std::int32_t ListEntries(std::string_view list) { return static_cast<std::int32_t>(list.size() / kListEntrySize); }

// Cuts at a byte count without regard to two-byte characters, so it suits codes and numbers; names
// go through SjisSafeLeft instead.
std::string Fit(const std::string& text, std::int32_t bytes) {
  std::string s = text.substr(0, Size(bytes));
  s.resize(Size(bytes), ' ');
  return s;
}

// Where entry slot (from 1) of block lies in the file; npos when the entry
// is not whole.
std::size_t EntryAt(std::string_view file, std::int32_t offset, const MemberBlock& block, std::int32_t slot) {
  // An offset of 0 stands for a team whose record is not known to be in the file, so it is refused
  // like a slot outside the block.
  if (offset <= 0 || slot < 1 || slot > block.count) return std::string_view::npos;
  // Slots count from 1: slot 3 begins two entry sizes after the start of the block.
  const std::size_t at = Size(offset + block.offset + (slot - 1) * block.EntrySize());
  if (at + Size(block.EntrySize()) > file.size()) return std::string_view::npos;
  return at;
}

}  // namespace

std::string TakenName(const std::string& typed) {
  const std::string name = sys::SjisSafeLeft(TrimNamePad(typed), Size(kListNameSize));
  // The blank test looks at the cut name, so what would be stored decides, not what was typed.
  return IsBlankText(name) ? "" : name;
}

std::string ListEntryBytes(const std::string& name, const std::string& number) {
  std::string entry = sys::SjisSafeLeft(name, Size(kListNameSize));
  entry.resize(Size(kListNameSize), ' ');
  // 20 name bytes, CR LF, 3 number bytes and CR LF add up to the 27 of kListEntrySize.
  return entry + "\r\n" + Fit(number, 3) + "\r\n";
}

std::string ListWithTopEntry(std::string_view list, const std::string& name, const std::string& number) {
  return ListEntryBytes(name, number) + std::string(list);
}

std::string ListWithRename(std::string_view list, std::int32_t pos, const std::string& name) {
  std::string out(list);
  if (pos < 0 || pos >= ListEntries(list)) return out;
  std::string field = sys::SjisSafeLeft(name, Size(kListNameSize));
  field.resize(Size(kListNameSize), ' ');
  out.replace(Size(pos * kListEntrySize), field.size(), field);
  return out;
}

std::string ListWithout(std::string_view list, std::int32_t pos) {
  const std::int32_t count = ListEntries(list);
  // An odd rest behind the last whole entry is dropped here, so removing the only entry leaves no
  // bytes at all, which ApplyFileEdit can turn into deleting the file.
  std::string out(list.substr(0, Size(count * kListEntrySize)));
  if (pos < 0 || pos >= count) return out;
  out.erase(Size(pos * kListEntrySize), Size(kListEntrySize));
  return out;
}

std::string ListWithSwap(std::string_view list, std::int32_t i, std::int32_t j) {
  std::string out(list);
  const std::int32_t count = ListEntries(list);
  if (i < 0 || j < 0 || i >= count || j >= count || i == j) return out;
  const std::string a(list.substr(Size(i * kListEntrySize), Size(kListEntrySize)));
  const std::string b(list.substr(Size(j * kListEntrySize), Size(kListEntrySize)));
  out.replace(Size(i * kListEntrySize), a.size(), b);
  out.replace(Size(j * kListEntrySize), b.size(), a);
  return out;
}

std::string FreeTeamNumber(std::string_view teamFile) {
  bool taken[1000] = {};
  for (std::size_t at = kTeamFileHead; at + kTeamRecordSize <= teamFile.size(); at += kTeamRecordSize) {
    const std::string_view number = teamFile.substr(at, kTeamNumberSize);
    // The digit test keeps stoi from throwing and, with three-character numbers, the index within
    // 0 to 999.
    if (sys::IsAllDigits(number)) taken[std::stoi(std::string(number))] = true;
  }
  // With 000, 001 and 003 taken this gives "002", so numbers of removed teams are used again.
  for (int n = 0; n < 1000; ++n) {
    if (taken[n]) continue;
    std::string text = std::to_string(n);
    return std::string(3 - text.size(), '0') + text;
  }
  return "";
}

std::string TeamFileWithNewRecord(std::string_view teamFile, const std::string& number) {
  return std::string(teamFile) + EmptyTeamRecord(number);
}

std::string TeamFileWithout(std::string_view teamFile, const std::string& number) {
  std::string out(teamFile);
  for (std::size_t at = kTeamFileHead; at + kTeamRecordSize <= out.size(); at += kTeamRecordSize) {
    if (out.compare(at, kTeamNumberSize, number) == 0) {
      out.erase(at, kTeamRecordSize);
      // Only the first record with the number goes. Going on would also step over the record that
      // has just moved into its place.
      break;
    }
  }
  return out;
}

std::string MemberNameField(const std::string& name, std::int32_t bytes) {
  std::string field = name;
  // The padding is two bytes wide, so an odd length is made even first: a 5-byte name in a 36-byte
  // field gets one blank and then 15 full-width spaces.
  if (field.size() % 2 == 1) field += ' ';
  while (field.size() < Size(bytes)) field += kZenSpace;
  field = sys::SjisSafeLeft(field, Size(bytes));
  // A two-byte character cut at the end leaves one blank in its place.
  field.resize(Size(bytes), ' ');
  return field;
}

std::int32_t FreeMemberSlot(std::string_view teamFile, std::int32_t offset, const MemberBlock& block) {
  for (std::int32_t slot = 1; slot <= block.count; ++slot) {
    const std::size_t at = EntryAt(teamFile, offset, block, slot);
    // If this slot is not whole in the file, the later ones lie further on still, so the search
    // ends.
    if (at == std::string_view::npos) return 0;
    if (teamFile.substr(at, kZenSpace.size()) == kZenSpace) return slot;
  }
  return 0;
}

std::string WithMember(std::string_view teamFile, std::int32_t offset, const MemberBlock& block, std::int32_t slot,
                       const std::string& nameField, const std::string& code, const std::string& mark) {
  std::string out(teamFile);
  const std::size_t at = EntryAt(teamFile, offset, block, slot);
  if (at == std::string_view::npos) return out;
  std::string entry = MemberNameField(nameField, block.nameBytes) + Fit(code, block.codeBytes);
  // A block without mark bytes ignores mark; adding it there would run into the next entry.
  if (block.markBytes > 0) entry += MemberNameField(mark, block.markBytes);
  out.replace(at, entry.size(), entry);
  return out;
}

std::string WithMembersSwapped(std::string_view teamFile, std::int32_t offset, const MemberBlock& block,
                               std::int32_t a, std::int32_t b) {
  std::string out(teamFile);
  const std::size_t atA = EntryAt(teamFile, offset, block, a);
  const std::size_t atB = EntryAt(teamFile, offset, block, b);
  if (atA == std::string_view::npos || atB == std::string_view::npos) return out;
  const std::size_t size = Size(block.EntrySize());
  // Both pieces are taken from the untouched teamFile, so the first replacement cannot spoil the
  // second.
  out.replace(atA, size, teamFile.substr(atB, size));
  out.replace(atB, size, teamFile.substr(atA, size));
  return out;
}

std::string WithMemberRemoved(std::string_view teamFile, std::int32_t offset, const MemberBlock& block,
                              std::int32_t slot) {
  std::string out(teamFile);
  const std::size_t at = EntryAt(teamFile, offset, block, slot);
  const std::size_t last = EntryAt(teamFile, offset, block, block.count);
  if (at == std::string_view::npos || last == std::string_view::npos) return out;
  const std::size_t size = Size(block.EntrySize());
  // Moves the entries behind slot down over it: removing slot 2 of 5 moves three entries. For the
  // last slot the length is zero and only the emptying below has an effect.
  out.replace(at, last - at, teamFile.substr(at + size, last - at));
  out.replace(last, size, EmptyMemberEntry(block));
  return out;
}

FileFault ReadFileBytes(const std::string& path, std::string& bytes) { return ReadFileInto(path, bytes); }

FileFault WriteFileBytes(const std::string& path, const std::string& bytes) { return WriteFileWhole(path, bytes); }

FileFault DeleteGameFile(const std::string& path) { return DeleteIfThere(path); }

FileFault ApplyFileEdit(const std::string& path, bool missingIsEmpty, bool deleteWhenEmpty,
                        const std::function<std::string(std::string_view)>& edit) {
  std::string old;
  bool exists = true;
  if (FileFault fault = ReadFileBytes(path, old); fault.Failed()) {
    // Only a missing file may pass as empty. If another read fault did, edit would start from no
    // bytes and the write would replace the contents of a file that exists.
    if (!missingIsEmpty || fault.kind != FileFault::Kind::kMissing) return fault;
    exists = false;
  }
  const std::string bytes = edit(old);
  if (bytes.empty() && deleteWhenEmpty) return DeleteGameFile(path);
  // Equal bytes need no write, but a missing file is still created when the edit leaves it empty
  // and deleteWhenEmpty is off.
  if (bytes == old && exists) return {};
  return WriteFileBytes(path, bytes);
}

}  // namespace tavrin
