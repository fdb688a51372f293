// The pedigree's ancestors from the breeding-horse files and the inbreeding
// crosses among its sires.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "explorers/kettou_cross.h"
#include "explorers/kettou_lookup.h"
#include "tests/explorers/kettou_pedigree.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// LookupKettouHorse and BuildKettouHalf, which met no damaged store file.
bool Lookup(int kind, const std::string& number) {
  StoreFaults faults;
  const bool found = LookupKettouHorse(kind, number, faults);
  EXPECT_EQ(faults.Text(), "");
  return found;
}
bool BuildHalf(int half, const std::string& name, const std::string& number) {
  StoreFaults faults;
  const bool read = BuildKettouHalf(KettouAncestors, half, name, number, faults);
  EXPECT_EQ(faults.Text(), "");
  return read;
}

using test::HNHorse;
using test::PedigreeWorld;
using test::StoreHN;

// Every entry a horse of its own named after its place, all born in 2000.
KettouTable FullTable() {
  KettouTable t;
  const PedigreeWorld numbers;
  for (int g = 1; g <= 5; ++g) {
    for (int p = 1; p <= (1 << g); ++p)
      t[g][p] = KettouEntry{PedigreeWorld::Name(g, p), numbers.Number(g, p), "2000", "03"};
  }
  return t;
}

using Place = std::pair<int, int>;  // generation, position or male entry

std::set<Place> CrossedSires(const KettouCrosses& c) {
  std::set<Place> out;
  for (int g = 1; g <= 5; ++g) {
    for (int k = 1; k <= (1 << (g - 1)); ++k) {
      if (c.Crossed[g][k]) out.insert({g, k});
    }
  }
  return out;
}

TEST(KettouCrosses, BloodShareGenerationsAndColouredSires) {
  struct Case {
    const char* name;
    // Table places (generation, position) that hold the horse of the
    // group's first place, or with namesake another horse of its name.
    std::vector<std::vector<Place>> groups;
    const char* otherYear;  // the birth year of the later places, when not the first's
    bool namesake;
    std::vector<KettouCrossRow> rows;
    std::set<Place> crossed;  // (generation, male entry)
  };
  const Case cases[] = {
      {"3x4; the crossed horse's sire at 4 and 5 is no cross of its own",
       {{{3, 1}, {4, 5}}, {{4, 1}, {5, 9}}},
       nullptr,
       false,
       {{"A3-1", "18.75% ３x４"}},
       {{3, 1}, {4, 1}, {5, 1}, {5, 2}, {4, 3}, {5, 5}}},
      {"4x4", {{{4, 1}, {4, 9}}}, nullptr, false, {{"A4-1", "12.50% ４x４"}}, {{4, 1}, {5, 1}, {4, 5}, {5, 9}}},
      {"5x5", {{{5, 3}, {5, 31}}}, nullptr, false, {{"A5-3", " 6.25% ５x５"}}, {{5, 2}, {5, 16}}},
      {"3x4x5: the mean of three shares",
       {{{3, 1}, {4, 5}, {5, 17}}},
       nullptr,
       false,
       {{"A3-1", "14.58% ３x４x５"}},
       {{3, 1}, {4, 1}, {5, 1}, {5, 2}, {4, 3}, {5, 5}, {5, 9}}},
      {"one name, other birth years: two horses", {{{3, 1}, {4, 5}}}, "1999", true, {}, {}},
      {"one name and birth year, other breeding numbers: two horses", {{{3, 1}, {3, 3}}}, nullptr, true, {}, {}},
      {"one dam twice", {{{3, 2}, {4, 6}}}, nullptr, false, {}, {}},
      {"a sire's number at a dam's place", {{{3, 1}, {4, 6}}}, nullptr, false, {}, {}},
      {"six crosses: five listed, all coloured",
       {{{5, 1}, {5, 3}}, {{5, 5}, {5, 7}}, {{5, 9}, {5, 11}}, {{5, 13}, {5, 15}}, {{5, 17}, {5, 19}},
        {{5, 21}, {5, 23}}},
       nullptr,
       false,
       {{"A5-1", " 6.25% ５x５"},
        {"A5-5", " 6.25% ５x５"},
        {"A5-9", " 6.25% ５x５"},
        {"A5-13", " 6.25% ５x５"},
        {"A5-17", " 6.25% ５x５"}},
       {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}, {5, 10}, {5, 11}, {5, 12}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KettouTable t = FullTable();
    for (const auto& group : c.groups) {
      const KettouEntry first = t[group[0].first][group[0].second];
      for (std::size_t i = 1; i < group.size(); ++i) {
        KettouEntry& e = t[group[i].first][group[i].second];
        e.Name = first.Name;
        e.BirthYear = c.otherYear ? c.otherYear : first.BirthYear;
        if (!c.namesake) e.Number = first.Number;
      }
    }
    const KettouCrosses found = FindKettouCrosses(t);
    ASSERT_EQ(found.Rows.size(), c.rows.size());
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      EXPECT_EQ(found.Rows[r].Name, c.rows[r].Name);
      EXPECT_EQ(found.Rows[r].Text, c.rows[r].Text);
    }
    EXPECT_EQ(CrossedSires(found), c.crossed);
  }
}

TEST(KettouCrosses, UnknownSiresFormNoCross) {
  KettouTable t = FullTable();
  t[4][1] = t[4][9] = KettouEntry{};
  const KettouCrosses found = FindKettouCrosses(t);
  EXPECT_TRUE(found.Rows.empty());
  EXPECT_TRUE(CrossedSires(found).empty());
}

TEST(KettouCrosses, NamesakesShowTheirBirthYears) {
  KettouTable t = FullTable();
  // Another horse of the name of the sire's sire's sire, born later, in the
  // same generation; the dam's sire's sire's dam the same horse twice.
  t[3][3] = KettouEntry{"A3-1", "9999000033", "2003", "01"};
  t[4][14] = t[3][6];
  // A parent without its record shares a name with a known horse.
  t[1][2] = KettouEntry{"A5-32", "", "0000", "00"};
  const KettouCaptions captions = KettouPanelCaptions(t);
  EXPECT_EQ(captions[3][1], "A3-1(2000)");
  EXPECT_EQ(captions[3][3], "A3-1(2003)");
  EXPECT_EQ(captions[3][6], "A3-6");
  EXPECT_EQ(captions[4][14], "A3-6");
  EXPECT_EQ(captions[1][2], "A5-32");
  EXPECT_EQ(captions[5][32], "A5-32(2000)");
  EXPECT_EQ(captions[2][1], "A2-1");
  t[2][1] = KettouEntry{};
  EXPECT_EQ(KettouPanelCaptions(t)[2][1], "");
}

TEST(KettouCrosses, PercentInHundredthsRightAligned) {
  struct Case {
    double sum;
    int count;
    const char* text;
  };
  const Case cases[] = {
      {12.5 + 6.25, 2, " 9.38"}, {25 + 12.5, 2, "18.75"}, {1, 2, " 0.50"}, {0.25, 1, " 0.25"}, {150, 2, "75.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(KettouCrossPercent(c.sum, c.count), c.text) << c.sum << "/" << c.count;
}

class KettouLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = JraDataDir;
    JraDataDir = dir_.Path();
  }
  void TearDown() override {
    JraDataDir = saved_;
    KettouLookup = KettouHorse{};
    KettouAncestors = KettouTable{};
  }
  sys::test::TempDir dir_;
  std::string saved_;
};

TEST_F(KettouLookupTest, FileNamedByKindAndTheNumbersLastTwoCharacters) {
  struct Case {
    int kind;
    const char* number;
    std::string file;
  };
  const Case cases[] = {
      {1, "1100000123", "/HN/HN123.dat"},
      {2, "1200090007", "/HN/HN207.dat"},
      {1, "0000000000", "/HN/HN100.dat"},
  };
  for (const Case& c : cases) EXPECT_EQ(KettouHNFile(c.kind, c.number), JraDataDir + c.file) << c.number;
}

TEST_F(KettouLookupTest, FirstRecordOfTheNumberWinsDeletedOrNot) {
  StoreHN(1, HNHorse{"1100000123", "ホカノウマ", "2001", "01"});
  StoreHN(1, HNHorse{"1100000223", "ケサレタウマ", "2002", "05", "1100000001", "1200000002", '0'});
  StoreHN(1, HNHorse{"1100000223", "アトノウマ", "2003", "04"});
  ASSERT_TRUE(Lookup(1, "1100000223"));
  EXPECT_EQ(KettouLookup.Name, "ケサレタウマ");
  EXPECT_EQ(KettouLookup.Number, "1100000223");
  EXPECT_EQ(KettouLookup.BirthYear, "2002");
  EXPECT_EQ(KettouLookup.ColorCode, "05");
  EXPECT_EQ(KettouLookup.SireNumber, "1100000001");
  EXPECT_EQ(KettouLookup.DamNumber, "1200000002");
  // The dam file of the same digits is another file.
  EXPECT_FALSE(Lookup(2, "1100000223"));
  EXPECT_EQ(KettouLookup.Name, "");
  EXPECT_EQ(KettouLookup.BirthYear, "0000");
  EXPECT_EQ(KettouLookup.ColorCode, "00");
  EXPECT_FALSE(Lookup(1, ""));
  EXPECT_FALSE(Lookup(1, "1100000323"));
  EXPECT_FALSE(KettouReadFailed);
}

TEST_F(KettouLookupTest, HalvesFollowTheRecordsFiveGenerationsDeep) {
  PedigreeWorld world;
  world.Store();
  BuildHalf(1, "チチ", world.Number(1, 1));
  BuildHalf(2, "ハハ", world.Number(1, 2));
  for (int g = 1; g <= 5; ++g) {
    for (int p = 1; p <= (1 << g); ++p) {
      SCOPED_TRACE(PedigreeWorld::Name(g, p));
      EXPECT_EQ(KettouAncestors[g][p].Name, PedigreeWorld::Name(g, p));
      EXPECT_EQ(KettouAncestors[g][p].Number, world.Number(g, p));
      EXPECT_EQ(KettouAncestors[g][p].BirthYear, std::to_string(2000 - 5 * g));
    }
  }
  EXPECT_TRUE(KettouComplete(KettouAncestors));
}

TEST_F(KettouLookupTest, MissingRecordsLeaveTheirBranchEmpty) {
  PedigreeWorld world;
  world.Store();
  // Each case takes a full pedigree and breaks one thing.
  struct Case {
    const char* name;
    std::string sireCode, damCode;
    std::vector<Place> known, unknown;  // places checked to be filled / empty
    const char* sireName;               // entry (1, 1)
    bool complete;
  };
  const std::string noSuch = "1100009999";
  const Case cases[] = {
      {"sire's record missing: the request's name, nothing above it",
       noSuch, world.Number(1, 2), {{1, 2}, {5, 32}, {5, 17}}, {{2, 1}, {3, 1}, {5, 1}, {5, 15}, {5, 16}},
       "チチ", false},
      {"no numbers at all: only the names", "", "", {}, {{2, 1}, {2, 4}, {5, 32}}, "チチ", false},
      {"dam's record missing: the dams' side only", world.Number(1, 1), "", {{5, 1}, {5, 16}},
       {{2, 3}, {5, 17}, {5, 32}}, "A1-1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildHalf(1, "チチ　　　　", c.sireCode);
    BuildHalf(2, "ハハ", c.damCode);
    EXPECT_EQ(KettouAncestors[1][1].Name, c.sireName);
    for (const Place& p : c.known) {
      EXPECT_EQ(KettouAncestors[p.first][p.second].Name, PedigreeWorld::Name(p.first, p.second));
    }
    for (const Place& p : c.unknown) {
      const KettouEntry& e = KettouAncestors[p.first][p.second];
      EXPECT_EQ(e.Name, "") << p.first << "," << p.second;
      EXPECT_EQ(e.Number, "");
      EXPECT_EQ(e.BirthYear, "0000");
      EXPECT_EQ(e.ColorCode, "00");
    }
    EXPECT_EQ(KettouComplete(KettouAncestors), c.complete);
  }
}

TEST_F(KettouLookupTest, UnknownDamsAloneLeaveThePedigreeComplete) {
  PedigreeWorld world;
  world.Store();
  BuildHalf(1, "", world.Number(1, 1));
  BuildHalf(2, "", world.Number(1, 2));
  for (int p = 2; p <= 32; p += 2) KettouAncestors[5][p] = KettouEntry{};
  EXPECT_TRUE(KettouComplete(KettouAncestors));
  KettouAncestors[5][31] = KettouEntry{};
  EXPECT_FALSE(KettouComplete(KettouAncestors));
}

}  // namespace
}  // namespace tavrin
