// What a store file's bytes must be, told from its path, for the files the
// catalogue (store_catalogue.h) does not vouch for: a file the store was
// writing when the program was killed, a store made before the catalogue,
// a file whose first cataloguing found it damaged. The readers of the day
// files and the race indexes keep checks of their own (day_file_checks.h,
// race_index_entries.h) with what they tell a race by; this is the check of
// a file as a whole, for the writer's settling of a file it did not know and
// for the cataloguing of a store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// What kind of store file a path names, by its folder and name.
struct StoreFileKind {
  enum class Family {
    kOther,      // a list or cache the store derives (no record file): no check
    kDayFile,    // a race day's races, runners or payouts (RA, RAb, SE, SEb, HR)
    kRecords,    // another file of the data service's fixed-length records
    kRaceIndex,  // a race index (18-byte entries)
  };
  Family family = Family::kOther;
  std::string_view type;  // kDayFile, kRecords: the type of its records ("RA", "UM" ...)
  int recordLength = 0;   // kDayFile, kRecords: the length of its records
  // The most bytes a file of the kind can hold: a longer one is damaged
  // whatever it holds, and is not read.
  std::uint64_t maxBytes = 0;
};

// The kind of the store file at path (below JraDataDir).
StoreFileKind StoreFileKindOf(const std::string& path);

// The most bytes a store file of any kind may hold.
inline constexpr std::uint64_t kMaxStoreFileBytes = std::uint64_t{1} << 30;

// What is wrong with bytes as the whole file at path, in the words of the
// error box; none when they are what a file of its kind holds (a kOther file
// always is). A race day's file is checked on its own (day_file_checks.h),
// not held against its partners.
std::optional<std::string> StructuralDamage(const std::string& path, std::string_view bytes);

}  // namespace tavrin
