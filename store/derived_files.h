// Files the import keeps in step with the records it files: the race-day
// lists of a year, the year list, the special-registration file with its
// companions, and the retired flag of the horse ranking.
#pragma once

#include <string>
#include <string_view>

#include "store/record_store.h"

namespace tavrin {

// RA filed: the day's line of the race-day list becomes its bare date again,
// and the year joins the year list. The lists are read once and held until
// FlushDayLists. False on a file error (LastStoreError).
bool UpdateRaceDayList(std::string_view rec, const std::string& spec);
// Adds year (4 digits) to the year list, newest first, unless listed, and
// writes what the lists hold. False on a file error (LastStoreError).
bool AddSeirekiYear(const std::string& year);
// Writes the lists held since the last flush that changed, each through a
// temporary file, and forgets them (they are read afresh at the next use).
// False on a file error (LastStoreError).
bool FlushDayLists();
// TK: files a special registration in the week's file, emptying it first
// when rec belongs to another week; the week's summary line and expected
// runners are deleted, and the year joins the year list. kFileError on a
// file error (LastStoreError).
FileResult FileTKRecord(std::string_view rec);
// UM filed for a retired horse: its flag in the horse ranking. False on a
// file error (LastStoreError).
bool MarkRetiredHorse(std::string_view rec);

// The companions of the special-registration file, in its folder: the
// week's summary line (TK/TKList.dat) and the expected runners the user
// picked (TK/TKSoutei.dat).
std::string TKListFilePath(const std::string& jraDataDir);
std::string TKSouteiFilePath(const std::string& jraDataDir);

}  // namespace tavrin
