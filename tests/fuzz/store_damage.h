// The damage the fuzz driver's store rounds do to one store file, drawn
// from the round's generator. Each works on the file's bytes and hands back
// the damaged bytes and a line that says what was done; none when the kind
// does not apply to the file (no records to repeat, no other file of its
// kind, no number), so that the round draws another.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tests/fuzz/fuzz_damage.h"

namespace tavrin::fuzz {

enum class StoreDamage {
  // Behind a store that keeps its catalogue: any change the catalogue sees.
  kByteChanged,    // one byte to another
  kBlockZeroed,    // a run of bytes set to 0
  kCut,            // cut anywhere
  kGrown,          // bytes added at the end
  kSwapped,        // the bytes of another file of its kind (another day's)
  kRecordRepeated, // a record (an index entry) written twice
  kNumberChanged,  // a number in a number field changed to another number
  // Behind a store made before the catalogue, where only the structural
  // checks see: a day file's race cut out at a record's end (an index's
  // newest entry), the file emptied, a race's records repeated, letters in
  // a number field of a race.
  kRaceCut,
  kEmptied,
  kRaceRepeated,
  kLettersInNumber,
};

const char* StoreDamageName(StoreDamage damage);

struct DamageDone {
  std::string bytes;  // the file as the damage left it
  std::string what;   // what was done, for the report of a broken round
};

// damage done to the bytes of the store file path; store holds every file
// of the store by its path (the other files a swap takes from).
std::optional<DamageDone> DamageStoreFile(StoreDamage damage, const std::string& path, const std::string& bytes,
                                          const std::map<std::string, std::string>& store, FuzzRng& rng);

}  // namespace tavrin::fuzz
