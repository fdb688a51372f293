// Where the records of the racing-data store live under JraDataDir, which
// bytes identify a record, which stored records a newer one may not replace,
// and which kinds are batched before they are appended.
//
//   const StoredKind* kind = FindStoredKind(RecordType(rec));  // nullptr: not stored
//   std::string path = RecordFilePath(JraDataDir, rec);        // "" : do not file it
//   KeyParts parts = RecordKeyParts(rec);  // compare KeyOf(stored, parts)
//   KeyText key = KeyOf(rec, parts);       //   with this
//   if (IsProtected(kind->type, storedDataKind, DataKind(rec))) ... keep the stored one
//
// Paths are Shift-JIS and use "/". A record names only files under
// JraDataDir: every field that becomes part of a path must be what its layout
// says (digits, a known code), else the path is empty.
#pragma once

#include <string>
#include <string_view>

#include "core/race_key.h"
#include "store/record_layout.h"

namespace tavrin {

// One stored record kind.
struct StoredKind {
  std::string_view type;  // "RA", "SE" ...
  int length;             // record length, CR LF included
  bool batched;           // new records wait in the batch before they are appended
  // Records the batch may hold before it is written out: 648 (the buffer
  // holds 648 of the longest kind), 4000 for HC; 0 for kinds not batched.
  int batchCapacity;
};

// The stored kind of a record type; nullptr for a type the store does not keep.
const StoredKind* FindStoredKind(std::string_view type);

// JG, BT, CK, HY and CS: known, never stored; their files are skipped.
bool IsSkippedKind(std::string_view type);

// WH, WE, AV, JC, TC and CC: change records, which patch stored records.
bool IsChangeKind(std::string_view type);

// The file rec belongs in, under jraDataDir. Empty when its kind is not
// stored, rec is not exactly the kind's length, or a field that names the
// file or its folder is not what its layout says (a year or date that is not
// all digits, a racecourse code the code table does not know, an unknown sex
// code ...).
std::string RecordFilePath(const std::string& jraDataDir, std::string_view rec);

// What names a record's file: its type and the bytes of the fields whose
// text makes the path (a date and racecourse, a year, a name's first
// character, a code), held without an allocation. RecordFilePath is the
// path of this key, so records with equal keys go to one file: a writer
// filing record after record of one file makes the path once.
struct RecordFileKey {
  static constexpr size_t kMax = 16;  // the longest, a race-day kind's, has 12
  char bytes[kMax];
  size_t size = 0;
  std::string_view View() const { return {bytes, size}; }
  bool operator==(const RecordFileKey& other) const { return View() == other.View(); }
};
// The file key of rec; empty when its kind is not stored or rec is not
// exactly the kind's length.
RecordFileKey FileKeyOf(std::string_view rec);
// The file of key under jraDataDir: empty for an empty key, or when a part
// that names the file is not what its layout says (see RecordFilePath).
std::string FileKeyPath(const std::string& jraDataDir, const RecordFileKey& key);

// The key of a record: up to two byte ranges (1-based positions).
struct KeyParts {
  Field part[2];
  int count = 0;  // 0 for a kind that is not stored
};

// The ranges compared to find the stored record with rec's key. An SE record
// whose horse code is "0000000000" is matched by race key and horse number.
KeyParts RecordKeyParts(std::string_view rec);

// The bytes of a record's key, held without an allocation.
struct KeyText {
  static constexpr size_t kMax = 40;  // the longest key, SE's, has 26
  char bytes[kMax];
  size_t size = 0;
  std::string_view View() const { return {bytes, size}; }
};

// The bytes of parts in rec, one after another; empty when a range does not
// lie inside rec (or the key would be longer than KeyText::kMax).
KeyText KeyOf(std::string_view rec, const KeyParts& parts);
// The width of the keys of parts.
size_t KeyWidth(const KeyParts& parts);

// KeyOf(rec, RecordKeyParts(rec)) as a text.
std::string RecordKey(std::string_view rec);

// The key text kept for a batched record: positions 12-27 for RA, HR and
// O1..O6, 12-40 for SE, 12-34 for HC (centre, date, time and horse code);
// empty for kinds not batched.
std::string BatchKey(std::string_view rec);

// True when a stored record of data kind storedKind must not be replaced by
// an incoming record of data kind incomingKind (type is the record type):
// RA, SE: stored "6"/"7" against "3".."6"; HR: stored "2" against "1";
// H1, H6: stored "5" against "1".."4"; O1..O6: stored "4"/"5" against "1".."4".
bool IsProtected(std::string_view type, char storedKind, char incomingKind);

// True for the racecourse codes "01".."10" (central racecourses).
bool IsCentralJyo(std::string_view jyoCD);
// True for a racecourse code of the code table (core/keibajou_codes.h).
bool IsKnownJyo(std::string_view jyoCD);

// The file paths by key, shared with the finders. Each is empty when a part
// is not well formed.
// Day file of a day kind other than the race-day files ("O1".."O6", "H1",
// "H6", "WF", "DM", "TM", "HC"): <yyyy>/<T>/<T><date>.dat; date is
// yyyymmdd. Empty for "RA", "SE" and "HR" too: where the race, runner and
// payout files lie is the store's own (store/race_day_paths.h); every other
// folder reads them through store/day_files.h.
std::string DayKindFilePath(const std::string& jraDataDir, std::string_view type, std::string_view date);
// Time-series odds of a day: <yyyy>/JO1/JO1<date>.dat for the O1 records,
// <yyyy>/JO2/JO2<date>.dat for O2; empty for another type or a bad date.
std::string TimeSeriesFilePath(const std::string& jraDataDir, std::string_view type, std::string_view date);
// <yyyy>/UM/UM<yyyy><kana>.dat; kana is a KanaFileCode.
std::string UMFilePath(const std::string& jraDataDir, std::string_view year, std::string_view kana);
// One file per year: <yyyy>/<T><yyyy>.dat (KS, CH, BR, BN, SK, YS, HS).
std::string YearFilePath(const std::string& jraDataDir, std::string_view type,
                         std::string_view year);
// The sex code of the files an HN record is filed in: its own, except "3",
// which is filed with "1". Empty when rec is too short for the field.
std::string_view HNFileSex(std::string_view rec);
// HN/HN<sex><nn>.dat; sex "1" or "2", nn two digits.
std::string HNFilePath(const std::string& jraDataDir, std::string_view sex, std::string_view nn);
// RC/RC<cc>.dat; cc a known racecourse code.
std::string RCFilePath(const std::string& jraDataDir, std::string_view jyoCD);
// TK/TK.dat.
std::string TKFilePath(const std::string& jraDataDir);
// <yyyy>/RA/RAList<yyyy>.dat: the year's list of central race days.
std::string RaceDayListFilePath(const std::string& jraDataDir, std::string_view year);


}  // namespace tavrin
