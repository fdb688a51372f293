// The store's own finders of a race day's race (RA), runner (SE) and payout
// (HR) records: the unchecked base of the store, not for its readers. They
// scan the day file for the key as the finders of store/finders.h do (the
// path out-argument, the 0-based offset or -1), and tell a file that was cut
// at a record's end, emptied or taken by a folder from one that never held
// the record no better than by -1. Whatever shows a race, its runners or
// its payouts reads them through ReadRaceDayFiles (store/day_files.h),
// which names the damage; tools/check_store_reads.sh names a call of these
// outside store/.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Race (RA) of a 16-character race key: date, racecourse and race number are
// compared, meeting and day are not. Outside "01".."10" the RAb files.
std::int32_t FindRARecord(const std::string& key, std::string& path);

// Payout (HR) of a race key, compared as FindRARecord; always the HR files.
std::int32_t FindHRRecord(const std::string& key, std::string& path);

// Runner (SE) of a race key with the 2-digit horse number umaban.
std::int32_t FindSERecordByUmaban(const std::string& key, const std::string& umaban,
                                  std::string& path);

// Runner (SE) of the 10-digit horse code on the race key's day; the key only
// chooses the day file.
std::int32_t FindSERecordByUma(const std::string& key, const std::string& horseCode,
                               std::string& path);

}  // namespace tavrin
