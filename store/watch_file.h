// The user's watch files of horses (狙い馬): one file a year,
// <YosouDir>/Neraiuma/Nerai<yyyy>.dat, its 5-byte header "100" CR LF and
// then the registrations in the order they were made (layout NR in
// store/layouts_user.h). A registration is known by horse id and race key.
// The one reader and writer of these files: the home tab's lists, the
// registration dialog, the research window and the start-up load all come
// here. Files are read whole and replaced whole (sys/whole_file.h), so a
// kill never leaves half a record; a missing file is no registration and is
// never created by reading.
//
// A file is read record by record, each checked for the shape the writer
// gives it (digits where digits stand, a known rank, whole Shift-JIS text,
// CR LF at its end). A file that is not all whole records is damaged: the
// reader says where, and hands back only the records that are whole (after
// a stray or lost byte the records behind it are found again at their line
// breaks), so that nothing garbled is ever shown or written back. An edit of
// a damaged file first keeps the file as it was beside it
// (Nerai<yyyy>.dat.damaged), then writes the whole records with the edit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_fault.h"
#include "core/race_key.h"

namespace tavrin {

inline constexpr std::int32_t kNeraiumaYearLimit = 10000;  // registrations a year file holds
inline const std::string kNeraiumaNoRace = "0000000000000000";
inline const std::string kNeraiumaWatched = "00000000";
// The id table's entry for a stopped registration.
inline const std::string kNeraiumaStopped = "NeraiTeisi";

struct NeraiumaRecord {
  std::string raceKey = kNeraiumaNoRace;  // 16 digits
  std::string stopDate = kNeraiumaWatched;  // yyyymmdd once stopped
  std::string horseId;                      // 10 digits
  std::string name;                         // 18 bytes, full-width padded
  std::string sex;                          // 2 bytes
  std::string rank;                         // "Ｓ", "Ａ", "Ｂ" or "Ｃ"
  std::string comment;                      // 60 bytes, blank padded

  bool Watched() const { return stopDate == kNeraiumaWatched; }
  std::string RaceDate() const { return RaceKey(raceKey).Hiduke(); }
};

// <yosouDir>/Neraiuma/Nerai<year>.dat
std::string NeraiumaFilePath(const std::string& yosouDir, std::int32_t year);

// The year file that holds a registration of raceKey: the year of the
// race, or currentYear for a registration without a race (key of zeros or
// not digits), so that it is listed with this year's registrations.
std::int32_t NeraiumaFileYear(const std::string& raceKey, std::int32_t currentYear);

// The 118 bytes of a record: each field cut or padded to its width (name
// with full-width spaces, comment with blanks), then CR LF.
std::string NeraiumaRecordBytes(const NeraiumaRecord& r);
// A record from its bytes; fields beyond a short text are empty.
NeraiumaRecord ParseNeraiumaRecord(const std::string& rec);
// True when rec (118 bytes) is a record as the writer writes one.
bool IsWholeNeraiumaRecord(std::string_view rec);

struct NeraiumaYear {
  std::int32_t year = 0;
  std::vector<NeraiumaRecord> records;  // the whole records, file order
  // kNone, kMissing (no records), kRead (none) or kDamaged (records: the
  // whole ones; damage names the first record that is not).
  FileFault status;
  bool cut = false;  // more than the limit of records: the rest left out

  bool Exists() const { return status.kind != FileFault::Kind::kMissing; }
  // There, but unreadable or damaged: a fault to tell the user of.
  bool Faulty() const { return Exists() && status.Failed(); }
};

// The records of one year file, as read from bytes (the whole file).
NeraiumaYear ParseNeraiumaYear(std::string_view bytes, const std::string& path, std::int32_t year);
// The records of one year file; none when it is missing.
NeraiumaYear ReadNeraiumaYear(const std::string& yosouDir, std::int32_t year);

enum class NeraiumaResult { kDone, kFull, kFailed, kNotFound };

struct NeraiumaWrite {
  NeraiumaResult result = NeraiumaResult::kDone;
  std::string path;  // the file written or refused
  bool appended = false;  // a new registration, not an overwrite
  // kFailed: the call that failed (read, write) or the damage that stopped
  // the edit (a file of more records than a year holds).
  FileFault status;
  // A damaged file edited: where it was kept as it was before the whole
  // records were written back (one a file edited).
  std::vector<std::string> keptCopies;
};

// Registers r: overwrites the first record of the same horse id and race
// key (watched again, with the new rank and comment), else appends it. A
// file of the limit refuses both (kFull). Creates the folder when missing.
NeraiumaWrite RegisterNeraiumaRecord(const std::string& yosouDir, std::int32_t currentYear, const NeraiumaRecord& r);

// Removes the first record of year's file with horseId and race date
// (yyyymmdd); a file left without records is deleted.
NeraiumaWrite DeleteNeraiumaRecord(const std::string& yosouDir, std::int32_t year, const std::string& horseId,
                                   const std::string& raceDate);

// Removes every record of horseId from the files of currentYear and the
// nine before; kNotFound when none held it. A failed write stops at once.
NeraiumaWrite DeleteNeraiumaHorse(const std::string& yosouDir, std::int32_t currentYear, const std::string& horseId);

// Writes stopDate into the stop field of every record of horseId in the ten
// files when allYears, else into the first record of horseId in year's file.
NeraiumaWrite SetNeraiumaStop(const std::string& yosouDir, std::int32_t currentYear, std::int32_t year,
                              const std::string& horseId, const std::string& stopDate, bool allYears);

// The record of horseId and raceKey in the file of the key's year.
std::optional<NeraiumaRecord> FindNeraiumaRecord(const std::string& yosouDir, std::int32_t currentYear,
                                                 const std::string& horseId, const std::string& raceKey);

// Fills NeraiumaIds (core/watch_lists.h): slot k (1..10) lists, in file
// order, for each whole record of the file of currentYear - k + 1 the horse
// id, or kNeraiumaStopped for a stopped record. Returns the files that
// could not be read or are damaged.
std::vector<FileFault> LoadNeraiumaIds(const std::string& yosouDir, std::int32_t currentYear);

}  // namespace tavrin
