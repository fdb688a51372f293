// The favourites file (お気に入り), <YosouDir>/Okiniiri/OKTeam001.dat: up to
// 60 horses, 20 jockeys and 20 trainers in the user's order (layout OK in
// store/layouts_user.h), kept contiguous from the first slot. Edits work on
// the file's bytes and the caller writes them back whole
// (WriteOkiniiriFile), so a kill never leaves half an entry. And the
// counts the home tab shows beside each entry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/store_faults.h"
#include "sys/io_status.h"

namespace tavrin {

enum class OkiniiriList { kUma, kKishu, kChou };

struct OkiniiriEntry {
  std::string name;  // as stored: 18 bytes (horses) or 20, full-width padded
  std::string code;  // horse id (10) or person code (5), blanks when none
  std::string sex;   // horses: 2 bytes
  bool Empty() const { return name.size() < 2 || name.compare(0, 2, "　") == 0; }
};

struct OkiniiriLists {
  std::vector<OkiniiriEntry> uma, kishu, chou;  // 60, 20, 20 slots
};

// <yosouDir>/Okiniiri/OKTeam001.dat
std::string OkiniiriFilePath(const std::string& yosouDir);
// Slots of a list: 60 or 20.
std::int32_t OkiniiriSlots(OkiniiriList list);

// The blank file of list name listName ("001"), 4702 bytes.
std::string BlankOkiniiriBytes(const std::string& listName);
// Writes the blank file when none exists at path, creating its folder.
// On a failure the error number of the call that failed.
sys::IoStatus CreateOkiniiriFile(const std::string& path, const std::string& listName);
// The file's bytes, a file shorter than its layout completed from the
// blank layout; none when it is missing (ENOENT) or cannot be read (the
// error number of the read).
sys::IoResult<std::string> ReadOkiniiriBytes(const std::string& path);
// Replaces the file with bytes atomically; on a failure the error number of
// the call that failed.
sys::IoStatus WriteOkiniiriFile(const std::string& path, const std::string& bytes);

OkiniiriLists ParseOkiniiri(const std::string& bytes);

// A picked name as an entry's name: trailing blanks dropped, one blank
// added to an odd length, then
// padded with full-width spaces and cut to the list's width.
std::string OkiniiriName(OkiniiriList list, const std::string& picked);

// Puts an entry in the first free slot; false when the list is full.
bool AddOkiniiriEntry(std::string& bytes, OkiniiriList list, const std::string& pickedName,
                      const std::string& pickedCode, const std::string& pickedSex);
// Exchanges entries slot and slot - 1 (up) or slot + 1 (down), slots from
// 1; false, nothing changed, when the move is not allowed (an end, or an
// empty entry on either side).
bool MoveOkiniiriEntry(std::string& bytes, OkiniiriList list, std::int32_t slot, bool up);
// Removes the entry of slot, moving the later ones up and emptying the
// last; false when the slot is empty or out of range.
bool DeleteOkiniiriEntry(std::string& bytes, OkiniiriList list, std::int32_t slot);

struct RunsWins {
  std::int32_t runs = 0;
  std::int32_t wins = 0;
  // A damaged horse or person file, or a horse's damaged race index or
  // runner file, the counts leave out.
  StoreFaults faults;
};

// A horse's runs and wins as its career figures count them
// (store/horse_career.h): its horse record's counts of all races, plus its
// newest race while that runner record holds a race-day result. Zero when
// the horse record is not found.
RunsWins OkiniiriUmaCounts(const std::string& name, const std::string& horseId);
// A jockey's or trainer's runs and wins of currentYear from the year
// block of its record; zero when the record or the block is missing.
RunsWins OkiniiriPersonCounts(OkiniiriList list, const std::string& code, const std::string& today,
                              std::int32_t currentYear);

}  // namespace tavrin
