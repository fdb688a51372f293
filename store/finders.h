// Finding stored records of the racing-data store (store_layout.h). A finder
// builds the path of the file in which the record must lie, scans the file's
// fixed-length records for the key and hands back the 0-based byte offset of
// the first live record with that key, or -1. Deleted records (data kind
// "0") are never returned. The path out-argument names the file looked in,
// also on -1; it is empty when a key part that names the file (a year, a
// date, a code) is not well formed. The caller reads the record with
// ReadStoredRecord.
//
// Every file is read through the store's reader (store_bytes.h), which holds
// it against the catalogue of what the store wrote: a file that differs
// from it, or cannot be read, is noted in faults (for the window of the
// caller's action to tell) and answers -1, like a record that is not there.
// A caller that tells "not registered" asks faults first.
//
// A race day's races, runners and payouts are read through the checked
// reader (store/day_files.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

// The race card's course-record texts (at most 1000 of at most 51 bytes),
// newest first, filled by GetCourseRecord in mode 1.
inline std::vector<std::string> CourseRecordList;

// Horse (UM) by horse code; the file is chosen by the code's birth year and
// KanaFileCode of horseName.
std::int32_t FindUMRecord(const std::string& horseName, const std::string& horseCode,
                          std::string& path, StoreFaults& faults);
// The sex of the horse's record ("1" 牡, "2" 牝, "3" ｾﾝ); "？" when the record
// is not found or its code is another.
std::string UmaSexText(const std::string& horseName, const std::string& horseCode, StoreFaults& faults);

// Sale (HS) of a horse: of its live records the one with the greatest sale
// date, a later record winning a tie.
std::int32_t FindHSRecord(const std::string& horseCode, std::string& path, StoreFaults& faults);

// Breeding horse (HN) by its 10-digit breeding number; fileNumber is the sex
// digit of the file (1 or 2).
std::int32_t FindHNRecord(std::int32_t fileNumber, const std::string& breedingNumber,
                          std::string& path, StoreFaults& faults);

// Jockey (KS, 5-character code), trainer (CH, 5) and owner (BN, 6) records.
// Tried in order: the year of date's first 4 characters, then the current
// year (TodayStr) and the year before it, each only when it differs from the
// first; a damaged file among them is noted and the next one tried. path
// names the last file tried.
std::int32_t FindKSRecord(const std::string& date, const std::string& code, std::string& path,
                          StoreFaults& faults);
// The years whose files those finders try, in order.
std::vector<std::string> PersonFileYears(const std::string& date);
std::int32_t FindCHRecord(const std::string& date, const std::string& code, std::string& path,
                          StoreFaults& faults);
std::int32_t FindBNRecord(const std::string& date, const std::string& code, std::string& path,
                          StoreFaults& faults);

// The course records of a racecourse (RC/RC<code>.dat) for a distance, track
// code and race type, set before date. Returns how many there are (at most
// 1000); title is "コースレコード " or "コース２歳レコード ", newest the text of
// the newest record and extra its time digits. Mode 1 (race card) also fills
// CourseRecordList, mode 2 (race results) nothing more, mode 3 (old-format
// export) sets extra to the newest record as an 84-byte text, or a filler
// text when there is none. A damaged course-record file (or runner file of
// the holder's day, mode 3) is noted in faults and gives none.
std::int32_t GetCourseRecord(const std::string& date, const std::string& jyoCD,
                             const std::string& trackCode, std::int32_t distance,
                             const std::string& raceTypeCode, std::uint8_t mode, std::string& title,
                             std::string& newest, std::string& extra, StoreFaults& faults);

// path when it exists; else the same file name in the first sub-folder of
// path's folder (byte order) that holds it, one level deep. Empty when there
// is none. Unlike the finders it remembers its answer until one of the
// folders that decided it changes.
std::string FindFileInSubdirs(const std::string& path);

// While one lives, FindFileInSubdirs looks at each folder's stamp once: the
// lookups of one piece of work (a race card's build, which looks for several
// archives in the same folders) see the folders as they were at its first
// look. Holds may nest; the outermost one decides.
class FolderStampsHeld {
 public:
  FolderStampsHeld();
  ~FolderStampsHeld();
  FolderStampsHeld(const FolderStampsHeld&) = delete;
  FolderStampsHeld& operator=(const FolderStampsHeld&) = delete;
};

// CourseRecordList back to empty.
void ResetFinderGlobals();

enum class ReadResult { kFound, kMissing, kFailed };

// The record of length bytes at offset of path (from a finder), read through
// the store's reader as the finder read it. kMissing for offset -1, no file
// or a record past the file's end; kFailed when the file is damaged or
// cannot be read, which is noted in faults.
ReadResult ReadStoredRecord(const std::string& path, std::int32_t offset, int length, std::string& rec,
                            StoreFaults& faults);

}  // namespace tavrin
