// The entries of a race index file and where the files live. A file has no
// header: entries of 18 bytes, a race key (16) and a horse number (2, "00"
// while the number is open), in ascending byte order, no two alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_fault.h"

namespace tavrin {

inline constexpr size_t kRaceIndexEntrySize = 18;
inline constexpr size_t kRaceIndexKeySize = 16;

// The entity a file lists the races of, with the width of its code.
enum class RaceIndexKind {
  kHorse,    // <yyyy>/UMSE/UMSE<code>.dat, yyyy the code's first 4 digits; 10
  kJockey,   // KSSE/KSSE<code>.dat; 5
  kTrainer,  // CHSE/CHSE<code>.dat; 5
  kOwner,    // BNSE/BNSE<code>.dat; 6
  kSire,     // HNSE1/HNSE1<code>.dat; 10
  kDam,      // HNSE2/<d>/HNSE2<code>.dat, d the code's last digit; 10
  kBreeder,  // BRSE/BRSE<code>.dat; 8
};

// The index file of code under jraDataDir. Empty when code is not the
// kind's width of digits, or all zeros (no entity).
std::string RaceIndexPath(const std::string& jraDataDir, RaceIndexKind kind, std::string_view code);

// The index file of code of kind as a number, one of its own for every file
// of every kind (the kind above code's digits); nullopt when code names no
// entity (RaceIndexPath is empty then).
std::optional<std::uint64_t> RaceIndexFileNumber(RaceIndexKind kind, std::string_view code);

// Inserts entry into entries (whole entries, sorted, as a file holds them):
// an entry already listed, or "00" for a race listed with a number, changes
// nothing; a listed "00" of the race, or with force any entry of the race,
// is overwritten; otherwise entry goes in after the last smaller entry.
// Returns the byte offset of the first entry that changed, or npos when
// nothing did.
// REQUIRES: entry.size() == kRaceIndexEntrySize, entries.size() a multiple of it.
size_t InsertIndexEntry(std::string& entries, std::string_view entry, bool force);

// The first place where bytes (a whole index file) stop being entries: an
// entry that is no race key and a two-digit horse number, one that does not
// come after the entry before it, or a tail shorter than an entry (a file
// cut inside an entry; no bytes at all: a file cut before its first).
// entry counts from 1 (the tail is the entry after the last whole one).
// nullopt for sound bytes.
struct RaceIndexDamage {
  size_t entry = 0;  // 0: the damage is no entry's (a folder, or what is no
                     // regular file, has the file's name)
  std::string reason;
};
std::optional<RaceIndexDamage> FindRaceIndexDamage(std::string_view bytes);

// An index file read and checked on its own, not yet held against the day
// files: kSound with the entries (none for a missing file), kUnreadable
// with the failed read (fault; also LastStoreError) or kDamaged with where
// and why (also what stands in the file's place and is no regular file, as
// store_file_read.h tells it); a damaged file is never taken as entries.
// The readers of the program read through race_index_read.h, which also
// holds an index against the day files after its last entry.
struct CheckedRaceIndex {
  enum State { kSound, kUnreadable, kDamaged } state = kSound;
  std::string path;
  std::string entries;
  RaceIndexDamage damage;  // kDamaged
  FileFault fault;         // kUnreadable
  // kSound: the store's catalogue vouches for the file (store_file_read.h):
  // nothing else need be read to trust it.
  bool vouched = false;
};
CheckedRaceIndex ReadRaceIndexFileAlone(const std::string& path);

}  // namespace tavrin
