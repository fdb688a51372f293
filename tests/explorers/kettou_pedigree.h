// Breeding-horse records for the pedigree tests: a five-generation
// pedigree written to the HN files of JraDataDir.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "explorers/kettou_lookup.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "sys/byte_file.h"
#include "sys/fs.h"

namespace tavrin::test {

struct HNHorse {
  std::string number, name, year = "2000", colour = "03", sire{}, dam{};
  char kind = '1';  // data kind; "0" a deleted record
};

// Appends horse to the HN file of kind (1 sires, 2 dams).
inline void StoreHN(int kind, const HNHorse& h) {
  const std::string path = KettouHNFile(kind, h.number);
  ASSERT_NE(path, "");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  RecordBuilder b("HN", h.kind);
  b.Set(HN::HansyokuNum, h.number).SetZen(HN::Bamei, h.name).Set(HN::BirthYear, h.year);
  b.Set(HN::SexCD, kind).Set(HN::KeiroCD, h.colour);
  if (!h.sire.empty()) b.Set(HN::HansyokuFNum, h.sire);
  if (!h.dam.empty()) b.Set(HN::HansyokuMNum, h.dam);
  const std::string rec = b.Build();
  ASSERT_EQ(rec.size(), 251u);
  sys::ByteFile file;
  ASSERT_TRUE(file.Open(path, sys::ByteFile::Mode::kOpenOrCreate));
  ASSERT_TRUE(file.Seek(file.Size().value_or(0)));
  ASSERT_TRUE(file.Write(rec.data(), rec.size()));
}

// A full pedigree: entry (g, p) is the horse "A<g>-<p>" born 2000 - 5g,
// breeding number <prefix><g><p> padded to ten digits, unless same names another
// position whose horse it is. Every record holds its parents' numbers, so a
// horse that occurs twice brings its own ancestors along.
class PedigreeWorld {
 public:
  // (g, p) -> the position whose horse stands there as well.
  std::map<std::pair<int, int>, std::pair<int, int>> same;
  // (g, p) -> another horse's name and birth year for the horse there (a
  // namesake of a horse elsewhere).
  std::map<std::pair<int, int>, std::pair<std::string, std::string>> renamed;
  // The first digit of the breeding numbers, to keep two worlds apart.
  int prefix = 3;

  static std::string Name(int g, int p) { return "A" + std::to_string(g) + "-" + std::to_string(p); }

  std::string Number(int g, int p) const {
    if (auto it = same.find({g, p}); it != same.end()) return Number(it->second.first, it->second.second);
    char text[16];
    std::snprintf(text, sizeof text, "%01d%01d%08d", prefix, g, p);
    return text;
  }

  // Writes the records of every position up to generation 5.
  void Store() const {
    for (int g = 1; g <= 5; ++g) {
      for (int p = 1; p <= (1 << g); ++p) {
        if (same.count({g, p})) continue;
        HNHorse h{Number(g, p), Name(g, p), std::to_string(2000 - 5 * g)};
        if (auto it = renamed.find({g, p}); it != renamed.end()) std::tie(h.name, h.year) = it->second;
        if (g < 5) {
          h.sire = Number(g + 1, 2 * p - 1);
          h.dam = Number(g + 1, 2 * p);
        }
        StoreHN(p % 2 == 1 ? 1 : 2, h);
      }
    }
  }
};

}  // namespace tavrin::test
