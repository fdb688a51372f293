// The one reader of the race index files, for every reader of the program:
// an index is read checked (ReadRaceIndexFileAlone: a file cut inside an
// entry, an empty one, a folder in its place or one holding what is no
// entry is damaged), and held against the day files after its last entry,
// where a file cut after a whole entry shows: the runs that the store's
// runner files hold of the horse (person, bloodline) and the index lacks.
// An index the store's catalogue vouches for is taken as it is: nothing
// else is read (store_file_read.h).
// A missing index whose damaged bytes a rebuild kept beside it (path +
// ".damaged") is damaged too, not a file without entries. A damaged index
// is never taken as entries; what is wrong comes back as a value, with what
// its rebuild needs, and the window that asked tells it
// (store/windows/store_faults_run.h).
#pragma once

#include <string>

#include "store/race_index_backfill.h"
#include "store/race_index_entries.h"

namespace tavrin {

// What a window needs to offer a damaged index's rebuild.
struct IndexRebuild {
  IndexFamily family = IndexFamily::kHorse;
  std::string first;  // the first day the rebuild files (yyyymmdd)
};

// The horse's race index (UMSE<id>.dat), held against the runner files of
// the days from its last entry's day up to the newest day the store holds:
// a run of the horse there that the index lacks makes it damaged
// ("出走データにあるレースが抜けています"). The runs before the store's
// first day are no damage (a store may begin after a horse's first runs).
// A horse id that names no file reads as no entries.
// REQUIRES: JraDataDir and TodayStr are set.
CheckedRaceIndex ReadHorseRaceIndex(const std::string& horseId);

// The race index of a person (jockey, trainer, owner) or a bloodline
// (sire, dam, breeder) of kind, held against the day files from its last
// entry's day (not before first, nor before the first day the family's
// indexes cover) up to the day before stop, as the backfill files them.
// REQUIRES: JraDataDir is set; first and stop are dates (yyyymmdd).
CheckedRaceIndex ReadPeopleRaceIndex(RaceIndexKind kind, const std::string& code, const std::string& first,
                                     const std::string& stop);

// The family whose backfill builds an index of kind, and the first day
// its rebuild files: a horse from its birth year (code's first digits), a
// person or a bloodline from the first day the family's indexes cover.
IndexRebuild RebuildOf(RaceIndexKind kind, const std::string& code);

}  // namespace tavrin
