// The readers of the store that the fuzz driver's store rounds hold to
// their word, each as the action of a window calls it on the fuzz store
// (fuzz_store.h): what it told of damaged files (the text of its faults),
// and its figures, written out as one text so that two readings compare.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavrin::fuzz {

struct StoreReading {
  std::string told;     // the texts of the faults it handed back
  std::string figures;  // everything else it handed back
};

struct StoreReader {
  const char* name;
  std::function<StoreReading()> read;
};

// The readers of race-day files, race indexes and master files, the list of
// tests/home/damage_by_reader_test.cpp and the master finders of
// tests/home/store_reads_damage_test.cpp.
// REQUIRES: the program's windows exist; the fuzz store is made.
std::vector<StoreReader> StoreReaders();

}  // namespace tavrin::fuzz
