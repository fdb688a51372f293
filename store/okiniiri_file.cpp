/*
 * Keeps the favourites as one Shift-JIS byte string in which each entry has a fixed place, and
 * edits it by overwriting bytes. A caller reads the bytes, hands them to the add, move or delete
 * routine and writes the result back itself. BlockOf gives the widths that reading and editing
 * share, and a slot counts as free by the start of its name. The run and win counts come from the
 * stored horse, jockey and trainer records, not from this file.
 */
#include "store/okiniiri_file.h"

#include <utility>

#include "core/text_routines.h"
#include "store/finders.h"
#include "store/horse_career.h"
#include "store/layouts_master.h"
#include "store/layouts_user.h"
#include "store/record.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

const std::string kZenSpace = "　";

struct Block {
  RepeatedField field;
  int nameWidth;
  int codeWidth;
  int sexWidth;
};

// The three widths add up to one slot: 18 + 10 + 2 = 30 bytes for a horse, 20 + 5 = 25 for a
// person. DeleteOkiniiriEntry puts an EmptyEntry in place of a whole slot, so a sum other than the
// layout's width would shift all the bytes behind it.
Block BlockOf(OkiniiriList list) {
  switch (list) {
    case OkiniiriList::kUma: return {OK::Uma, 18, 10, 2};
    case OkiniiriList::kKishu: return {OK::Kishu, 20, 5, 0};
    case OkiniiriList::kChou: break;
  }
  return {OK::Chou, 20, 5, 0};
}

std::string Zen(int bytes) {
  std::string s;
  for (int i = 0; i + 2 <= bytes; i += 2) s += kZenSpace;
  return s;
}

std::string EmptyEntry(const Block& b) {
  return Zen(b.nameWidth) + std::string(static_cast<std::size_t>(b.codeWidth), ' ') + (b.sexWidth ? kZenSpace : "");
}

std::string Line(const RepeatedField& f, int nameWidth, int codeWidth) {
  std::string line;
  for (int i = 0; i < f.count; ++i) line += Zen(nameWidth) + std::string(static_cast<std::size_t>(codeWidth), ' ');
  return line;
}

// Layout positions count from 1, string offsets from 0.
std::size_t At(const Block& b, std::int32_t slot) { return static_cast<std::size_t>(b.field.At(slot).pos - 1); }

OkiniiriEntry EntryAt(const std::string& bytes, const Block& b, std::int32_t slot) {
  const std::string_view e = FieldText(bytes, b.field.At(slot));
  OkiniiriEntry out;
  // Bytes that end before the slot does give an entry without a name, which Empty() reports as
  // empty.
  if (e.size() < static_cast<std::size_t>(b.field.width)) return out;
  out.name = std::string(e.substr(0, static_cast<std::size_t>(b.nameWidth)));
  out.code = std::string(e.substr(static_cast<std::size_t>(b.nameWidth), static_cast<std::size_t>(b.codeWidth)));
  if (b.sexWidth) out.sex = std::string(e.substr(static_cast<std::size_t>(b.nameWidth + b.codeWidth)));
  return out;
}

// The first two bytes of the name decide alone; code and sex are not looked at.
bool SlotFree(const std::string& bytes, const Block& b, std::int32_t slot) {
  return bytes.compare(At(b, slot), 2, kZenSpace) == 0;
}

}  // namespace

std::string OkiniiriFilePath(const std::string& yosouDir) { return yosouDir + "/Okiniiri/OKTeam001.dat"; }

std::int32_t OkiniiriSlots(OkiniiriList list) { return BlockOf(list).field.count; }

std::string BlankOkiniiriBytes(const std::string& listName) {
  // A short list name is filled up to three bytes ("1" becomes "1  "), since the two header lines
  // must take 5 bytes each for the horses to start at offset 10.
  std::string bytes = "100\r\n" + sys::SjisSafeLeft(listName + "   ", 3) + "\r\n";
  // A horse entry ends in one full-width space as its sex.
  for (int i = 0; i < OK::Uma.count; ++i) bytes += EmptyEntry(BlockOf(OkiniiriList::kUma));
  bytes += "\r\n" + Line(OK::Shuboba, 36, 8) + "\r\n";
  for (const RepeatedField& f : {OK::Kishu, OK::Chou, OK::Spare1, OK::Spare2}) bytes += Line(f, 20, 5) + "\r\n";
  return bytes;
}

sys::IoStatus CreateOkiniiriFile(const std::string& path, const std::string& listName) {
  // A file already there counts as success whatever it holds, so the user's entries are not
  // blanked.
  if (sys::FileExists(path)) return {};
  return WriteOkiniiriFile(path, BlankOkiniiriBytes(listName));
}

sys::IoResult<std::string> ReadOkiniiriBytes(const std::string& path) {
  sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) return bytes;
  if (bytes->size() < static_cast<std::size_t>(OK::kLength)) {
    // The blank layout is taken from the offset where the file ends: a file of 1000 bytes keeps
    // them and gets the last 3702 of 4702. The edits rely on this, as they address slots without
    // checking the length.
    const std::string blank = BlankOkiniiriBytes("001");
    *bytes += blank.substr(bytes->size());
  }
  return bytes;
}

sys::IoStatus WriteOkiniiriFile(const std::string& path, const std::string& bytes) {
  // The path must hold a '/': what stands before the last one is the folder to create.
  const std::string folder = path.substr(0, path.find_last_of('/'));
  if (!sys::DirectoryExists(folder)) {
    if (const sys::IoStatus made = sys::ForceDirectories(folder); !made) return made;
  }
  return sys::WriteWholeFile(path, bytes);
}

OkiniiriLists ParseOkiniiri(const std::string& bytes) {
  OkiniiriLists out;
  const std::pair<OkiniiriList, std::vector<OkiniiriEntry>*> lists[] = {
      {OkiniiriList::kUma, &out.uma}, {OkiniiriList::kKishu, &out.kishu}, {OkiniiriList::kChou, &out.chou}};
  for (const auto& [list, entries] : lists) {
    const Block b = BlockOf(list);
    // Free slots are listed too, so element i of a list is slot i + 1.
    for (std::int32_t slot = 1; slot <= b.field.count; ++slot) entries->push_back(EntryAt(bytes, b, slot));
  }
  return out;
}

std::string OkiniiriName(OkiniiriList list, const std::string& picked) {
  const Block b = BlockOf(list);
  // A pick padded with blanks by its list keeps its name alone.
  std::string name = picked;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  // An even length lets the full-width spaces end exactly at the width. A horse name of 7 bytes
  // becomes 8, and the cut at 18 then keeps five whole spaces.
  if (name.size() % 2) name += ' ';
  name += Zen(b.nameWidth);
  name = sys::SjisSafeLeft(name, static_cast<std::size_t>(b.nameWidth));
  // Should the cut come out shorter than the width, blanks make it up, because the code must start
  // at its fixed offset.
  name.resize(static_cast<std::size_t>(b.nameWidth), ' ');
  return name;
}

bool AddOkiniiriEntry(std::string& bytes, OkiniiriList list, const std::string& pickedName,
                      const std::string& pickedCode, const std::string& pickedSex) {
  const Block b = BlockOf(list);
  for (std::int32_t slot = 1; slot <= b.field.count; ++slot) {
    if (!SlotFree(bytes, b, slot)) continue;
    // The code is cut or filled with blanks to its exact width, so that the entry covers its slot
    // and no more.
    std::string code = pickedCode.substr(0, std::min<std::size_t>(pickedCode.size(), b.codeWidth));
    code.resize(static_cast<std::size_t>(b.codeWidth), ' ');
    std::string entry = OkiniiriName(list, pickedName) + code;
    if (b.sexWidth) {
      std::string sex = sys::SjisSafeLeft(pickedSex, 2);
      if (sex.empty()) sex = kZenSpace;
      sex.resize(2, ' ');
      entry += sex;
    }
    bytes.replace(At(b, slot), entry.size(), entry);
    return true;
  }
  return false;
}

bool MoveOkiniiriEntry(std::string& bytes, OkiniiriList list, std::int32_t slot, bool up) {
  const Block b = BlockOf(list);
  const std::int32_t other = up ? slot - 1 : slot + 1;
  // The range is tested before SlotFree, which would otherwise work out an offset for a slot that
  // does not exist, such as 0 when slot 1 is moved up.
  if (slot < 1 || slot > b.field.count || other < 1 || other > b.field.count) return false;
  if (SlotFree(bytes, b, slot) || SlotFree(bytes, b, other)) return false;
  const auto w = static_cast<std::size_t>(b.field.width);
  // The first entry is copied before the next line overwrites it.
  const std::string a = bytes.substr(At(b, slot), w);
  bytes.replace(At(b, slot), w, bytes.substr(At(b, other), w));
  bytes.replace(At(b, other), w, a);
  return true;
}

bool DeleteOkiniiriEntry(std::string& bytes, OkiniiriList list, std::int32_t slot) {
  const Block b = BlockOf(list);
  if (slot < 1 || slot > b.field.count || SlotFree(bytes, b, slot)) return false;
  const auto w = static_cast<std::size_t>(b.field.width);
  // Each later entry is copied one slot down in number, which keeps the list contiguous. Deleting
  // slot 59 of 60 copies 60 into 59; the last slot is then blanked, or its entry would stand
  // twice.
  for (std::int32_t s = slot; s < b.field.count; ++s) bytes.replace(At(b, s), w, bytes.substr(At(b, s + 1), w));
  bytes.replace(At(b, b.field.count), w, EmptyEntry(b));
  return true;
}


RunsWins OkiniiriUmaCounts(const std::string& name, const std::string& horseId) {
  std::string path, rec;
  RunsWins counts;
  const std::int32_t at = FindUMRecord(name, horseId, path, counts.faults);
  // A record that is not found leaves both counts at zero, with the faults noted so far handed
  // back.
  if (ReadStoredRecord(path, at, UM::kLength, rec, counts.faults) != ReadResult::kFound) return counts;
  HorseCareerFigures career = HorseCareerOf(rec, horseId);
  return {career.runs, career.wins, std::move(career.faults)};
}

RunsWins OkiniiriPersonCounts(OkiniiriList list, const std::string& code, const std::string& today,
                              std::int32_t currentYear) {
  RunsWins c;
  std::string path, rec;
  // Any list but kKishu is read as trainers, so kUma must not be passed.
  const bool kishu = list == OkiniiriList::kKishu;
  const std::int32_t at = kishu ? FindKSRecord(today, code, path, c.faults) : FindCHRecord(today, code, path, c.faults);
  if (ReadStoredRecord(path, at, kishu ? KS::kLength : CH::kLength, rec, c.faults) != ReadResult::kFound) return c;
  const RepeatedField year = kishu ? KS::SetYear : CH::SetYear;
  const RepeatedField flat = kishu ? KS::ChakuKaisuHeichi : CH::ChakuKaisuHeichi;
  const RepeatedField jump = kishu ? KS::ChakuKaisuSyogai : CH::ChakuKaisuSyogai;
  // The record holds two year blocks, and the first one of currentYear is used. When neither
  // matches, the counts stay zero.
  for (int block = 1; block <= 2; ++block) {
    if (FieldInt(rec, year.At(block)) != currentYear) continue;
    for (const RepeatedField& group : {flat, jump}) {
      const std::string counts(FieldText(rec, group.At(block)));
      // Each group is a row of six-digit counts: their sum is the runs and the first of them the
      // wins. "000003000002000010" adds 15 runs and 3 wins.
      for (std::size_t i = 0; i + 6 <= counts.size(); i += 6) c.runs += ValInt(counts.substr(i, 6));
      c.wins += ValInt(counts.substr(0, 6));
    }
    break;
  }
  return c;
}

}  // namespace tavrin
