#include "tests/fuzz/store_rounds.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "store/store_catalogue.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/fuzz/fuzz_store.h"
#include "tests/fuzz/store_damage.h"
#include "tests/fuzz/store_readers.h"
#include "tests/store/catalogue_fixtures.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using fuzz::StoreDamage;

// What a reader is known to show of a damaged file without naming it, left
// to the work on the code at fault: the reader, the damage, the kind of
// file (the start of its name) and whether the store has its catalogue.
// Such a round is counted and printed, and breaks no check.
struct KnownFault {
  const char* reader;
  StoreDamage damage;
  const char* file;
  bool catalogued;
  const char* left;  // what is wrong, and where
};
// None is known today; a reader found at fault is listed here, with the
// damage that shows it, until its code is mended.
const KnownFault kKnownFaults[] = {
    {nullptr, StoreDamage::kCut, "", false, ""},
};

const KnownFault* Known(const std::string& reader, StoreDamage damage, const std::string& path, bool catalogued) {
  for (const KnownFault& k : kKnownFaults)
    if (k.reader && reader == k.reader && damage == k.damage && catalogued == k.catalogued &&
        path.substr(path.rfind('/') + 1).starts_with(k.file))
      return &k;
  return nullptr;
}

// path below the store's folder's parent, as a report names it.
std::string BelowRoot(const std::string& path) {
  const std::size_t at = JraDataDir.rfind('/');
  return path.starts_with(JraDataDir) && at != std::string::npos ? path.substr(at + 1) : path;
}

// text with its line breaks as " / ".
std::string OneLine(std::string text) {
  for (std::size_t at = 0; (at = text.find_first_of("\r\n", at)) != std::string::npos;) {
    const std::size_t n = text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    text.replace(at, n, " / ");
    at += 3;
  }
  return text;
}

// Every file of the store with its bytes, the catalogue's own left out.
std::map<std::string, std::string> StoreFiles() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(JraDataDir)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kCatalogueFileName)) continue;
    files[entry.path().string()] = sys::ReadWholeFile(entry.path().string()).value_or("");
  }
  return files;
}

// The files a round damages behind a store without its catalogue: the day
// files and the race indexes the readers read.
std::vector<std::string> StructuredFiles() {
  std::vector<std::string> paths;
  for (const char* date : {fuzz::kFirstDay, fuzz::kLastDay})
    for (const char* type : {"RA", "SE", "HR"}) paths.push_back(DayFilePath(JraDataDir, type, date, "06"));
  for (int n = 1; n <= 4; ++n) paths.push_back(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, fuzz::kHorse[n]));
  paths.push_back(RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, fuzz::kJockey));
  return paths;
}

struct SoundStore {
  std::map<std::string, std::string> files;
  std::vector<fuzz::StoreReader> readers;
  std::vector<std::string> figures;  // of each reader
};

// Reads the sound store with every reader: each must name nothing; its
// figures are what a damaged store is held to (the same with and without
// the catalogue).
void ReadSound(SoundStore& store, bool catalogued, FuzzTally& tally) {
  for (std::size_t i = 0; i < store.readers.size(); ++i) {
    const fuzz::StoreReading reading = store.readers[i].read();
    const std::string where = std::string(store.readers[i].name) + (catalogued ? "" : " (catalogue forgotten)");
    if (!reading.told.empty()) FuzzFault(tally, 0, where + " named damage of the sound store: " + reading.told);
    if (store.figures.size() <= i) {
      store.figures.push_back(reading.figures);
    } else if (store.figures[i] != reading.figures) {
      FuzzFault(tally, 0, where + " showed other figures of the sound store without its catalogue");
    }
  }
}

// The store file and the damage of a round, drawn until one applies.
struct Drawn {
  std::string path;
  StoreDamage damage;
  fuzz::DamageDone done;
};
std::optional<Drawn> Draw(const SoundStore& store, bool catalogued, FuzzRng& rng) {
  static const StoreDamage kVouched[] = {StoreDamage::kByteChanged, StoreDamage::kBlockZeroed,
                                         StoreDamage::kCut,         StoreDamage::kGrown,
                                         StoreDamage::kSwapped,     StoreDamage::kRecordRepeated,
                                         StoreDamage::kNumberChanged};
  static const StoreDamage kStructural[] = {StoreDamage::kRaceCut, StoreDamage::kEmptied, StoreDamage::kRaceRepeated,
                                            StoreDamage::kLettersInNumber};
  std::vector<std::string> paths;
  if (catalogued) {
    for (const auto& [path, bytes] : store.files) paths.push_back(path);
  } else {
    paths = StructuredFiles();
  }
  for (int tries = 0; tries < 100; ++tries) {
    const std::string& path = paths[rng() % paths.size()];
    const StoreDamage damage = catalogued ? kVouched[rng() % std::size(kVouched)]
                                          : kStructural[rng() % std::size(kStructural)];
    const auto found = store.files.find(path);
    if (found == store.files.end()) continue;
    std::optional<fuzz::DamageDone> done = fuzz::DamageStoreFile(damage, path, found->second, store.files, rng);
    if (done && done->bytes != found->second) return Drawn{path, damage, *done};
  }
  return std::nullopt;
}

// Puts back every file of the store that differs from the sound one; a
// file other than the damaged one that a reader changed is a fault.
void PutBack(const SoundStore& store, const std::string& damaged, std::uint64_t seed, FuzzTally& tally) {
  for (const auto& [path, bytes] : store.files) {
    const std::optional<std::string> now = sys::ReadWholeFile(path);
    if (now == bytes) continue;
    if (path != damaged) FuzzFault(tally, seed, "a reader changed " + BelowRoot(path));
    ForgetStoreFile(path);
    sys::WriteWholeFile(path, bytes);
  }
}

void Round(const SoundStore& store, std::uint64_t seed, bool catalogued, FuzzTally& tally) {
  FuzzRng rng(seed);
  const std::optional<Drawn> drawn = Draw(store, catalogued, rng);
  if (!drawn) {
    FuzzFault(tally, seed, "no damage applied to a file of the store");
    return;
  }
  // Whatever the readers keep of the store is dropped, as after any change
  // of it; the damage itself is done behind the store's back.
  ForgetStoreFile(drawn->path);
  sys::WriteWholeFile(drawn->path, drawn->done.bytes);
  const std::string damage = std::string(fuzz::StoreDamageName(drawn->damage)) +
                             (drawn->done.what.empty() ? "" : " (" + drawn->done.what + ")") +
                             (catalogued ? "" : ", catalogue forgotten");
  bool refused = false;
  for (std::size_t i = 0; i < store.readers.size(); ++i) {
    const fuzz::StoreReading reading = store.readers[i].read();
    if (reading.told.find(drawn->path) != std::string::npos) {
      refused = true;
      continue;
    }
    if (reading.figures == store.figures[i]) continue;
    const std::string what = std::string(store.readers[i].name) + " showed other figures without naming " +
                             BelowRoot(drawn->path) + ", " + damage +
                             (reading.told.empty() ? "" : "; it told: " + OneLine(sys::SjisToUtf8(reading.told)));
    if (const KnownFault* known = Known(store.readers[i].name, drawn->damage, drawn->path, catalogued)) {
      ++tally.known;
      std::printf("  known, left to %s: seed %llu: %s\n", known->left, static_cast<unsigned long long>(seed),
                  what.c_str());
      continue;
    }
    FuzzFault(tally, seed, what);
  }
  ++(refused ? tally.refused : tally.taken);
  if (sys::ReadWholeFile(drawn->path) != drawn->done.bytes)
    FuzzFault(tally, seed, "the damaged file was not kept as it is: " + BelowRoot(drawn->path));
  PutBack(store, drawn->path, seed, tally);
}

}  // namespace

void StoreRounds(long rounds, std::uint64_t firstSeed, const std::string& root, FuzzTally& tally) {
  const std::string today = TodayStr, personStart = PersonIndexStart;
  const std::uint16_t year = TodayYear;
  ResetRecordWriter();
  CloseStoreCatalogue();
  fs::remove_all(root);
  JraDataDir = root + "/JraData";
  YosouDir = root + "/Yosou";
  sys::ForceDirectories(JraDataDir);
  sys::ForceDirectories(YosouDir);
  SoundStore store;
  if (fuzz::MakeFuzzStore()) {
    store.readers = fuzz::StoreReaders();
    ReadSound(store, true, tally);
    // Taken after the readers' first reading: what they write of their own
    // (standard times) is part of the sound store.
    store.files = StoreFiles();
    for (long round = 0; round < rounds; ++round) Round(store, firstSeed + static_cast<std::uint64_t>(round), true, tally);
    test::ForgetTheCatalogue();
    ReadSound(store, false, tally);
    for (long round = 0; round < std::max(1L, rounds / 4); ++round)
      Round(store, firstSeed + static_cast<std::uint64_t>(round), false, tally);
  } else {
    FuzzFault(tally, 0, "the fuzz store could not be made");
  }
  ResetRecordWriter();
  CloseStoreCatalogue();
  TodayStr = today;
  TodayYear = year;
  PersonIndexStart = personStart;
}

}  // namespace tavrin
