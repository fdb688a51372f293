// The store target of the readers' fuzz driver: a small store written
// through the program's own writer (fuzz_store.h), the figures of the sound
// store read by every reader of store_readers.h, then one store file
// damaged at random a round (store_damage.h, seeded: a round is run again
// by its seed) and every reader held to its word: it names the damaged
// file in what it hands back, or it shows exactly the figures of the sound
// store. A damaged file must be kept as it is and no other store file
// changed. The rounds run first on the store as its catalogue vouches for
// it, then (a quarter of them, one at least, with the same seeds) on the
// store with its catalogue forgotten, as one made before it, where the
// damage is of the kinds the structural checks see. A broken round is
// told with its seed, the file, the damage and the reader; the driver run
// as `tavrin_fuzz_readers store 1 SEED` runs it again, on both stores. What
// is known to break and left to others stands in a short list in
// store_rounds.cpp: it is printed and counted, not failed.
#pragma once

#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_damage.h"

namespace tavrin {

// rounds rounds of seeds firstSeed on, below root (emptied first). Sets
// JraDataDir and YosouDir to folders below root and puts back the day and
// the first day of the person indexes.
// REQUIRES: the program is started (its windows exist).
void StoreRounds(long rounds, std::uint64_t firstSeed, const std::string& root, FuzzTally& tally);

}  // namespace tavrin
