// The distance lists of the analysis panels by racecourse and course type,
// and the item a rebuilt list shows again.
#include "analysis/bunseki_kyori.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/bunseki_items.h"
#include "core/program_tables.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// Shift-JIS text as UTF-8, so that a failure reads.
std::string U(std::string_view sjis) { return sys::SjisToUtf8(sjis); }

// Joins the items with single spaces into one UTF-8 line, so that a whole list compares, and
// prints on failure, as one string; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : " ") + U(item);
  return text;
}

// The distance tables are shared by the whole program, so each test fills them first and resets
// them afterwards, leaving nothing behind for the next test.
class BKyoriTest : public ::testing::Test {
 protected:
  void SetUp() override { FillKyoriTbls(); }
  void TearDown() override { ResetProgramTables(); }
};

constexpr int kShiba = 0, kDa = 1, kHeichi = 2, kShougai = 3, kZen = 4;

TEST_F(BKyoriTest, ItemsFollowRacecourseAndCourse) {
  // Across all racecourses the distances ascend without repeats, unlike the turf-then-dirt order
  // of a single course. Turf alone expects the same list as the whole flat.
  const std::string kEvery =
      "1000m 1150m 1200m 1300m 1400m 1500m 1600m 1700m 1800m 2000m 2100m 2200m 2300m 2400m 2500m 2600m 2800m "
      "3000m 3200m 3400m 3600m 全ての";
  const struct {
    const char* name;
    // A position in the racecourse list, not a racecourse code: BKeibajouCode translates it, so
    // item 0 becomes the code for 東京.
    int keibajouItem;
    int course;
    std::string items;
  } cases[] = {
      {"東京 dirt", 0, kDa, "1200m 1300m 1400m 1600m 1700m 2100m 2400m 全ての"},
      {"札幌 turf then dirt, 1000m twice", 5, kHeichi, "1000m 1200m 1500m 1800m 2000m 2600m 1000m 1700m 全ての"},
      {"中京 all, twelve turf and nine dirt", 4, kZen,
       "1000m 1200m 1300m 1400m 1600m 1700m 1800m 2000m 2200m 2500m 2800m 3000m "
       "1000m 1200m 1400m 1600m 1700m 1800m 1900m 2300m 2500m 全ての"},
      {"福島 dirt has 1150m", 8, kDa, "1000m 1150m 1700m 2400m 全ての"},
      {"函館 turf", 9, kShiba, "1000m 1200m 1700m 1800m 2000m 2600m 全ての"},
      {"阪神 jumps", 3, kShougai, "全ての"},
      {"every racecourse on turf", 10, kShiba, kEvery},
      {"every racecourse on the flat", 10, kHeichi, kEvery},
      {"every racecourse, jumps", 10, kShougai, "全ての"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Joined(BKyoriItems(BKeibajouCode(c.keibajouItem), c.course)), U(c.items)) << c.name;
}

TEST_F(BKyoriTest, RebuiltListShowsTheFirstItemNotBelowTheOldOne) {
  // Here racecourse codes are passed directly: 5 for 東京, 1 for 札幌 and 0 for every racecourse.
  const std::vector<std::string> tokyoDirt = BKyoriItems(5, kDa);
  const std::vector<std::string> sapporo = BKyoriItems(1, kHeichi);
  const std::vector<std::string> every = BKyoriItems(0, kHeichi);
  const struct {
    const char* name;
    // A reference, so the lists above must outlive the table.
    const std::vector<std::string>& items;
    // The first four bytes of the item shown before: the digits of a distance, or the first two
    // Shift-JIS characters of 全ての.
    std::optional<std::string> before;
    int shown;
  } cases[] = {
      {"1800m missing from 東京 dirt: 2100m", tokyoDirt, "1800", 5},
      {"1700m on 札幌: the first item in list order not below it", sapporo, "1700", 3},
      {"1000m stays on the first 1000m", sapporo, "1000", 0},
      {"longer than every distance: 全ての", sapporo, "3600", 8},
      {"全ての stays 全ての", sapporo, std::string("全ての").substr(0, 4), 8},
      {"nothing shown before: 全ての", every, std::nullopt, 21},
      {"an exact distance", every, "1150", 1},
  };
  // The search stops at the first item that is not below the old one, even if an exact match
  // follows: on 札幌, 1700 stops at 1800m (index 3) although the dirt 1700m stands at index 7.
  for (const auto& c : cases) EXPECT_EQ(BKyoriReselect(c.items, c.before), c.shown) << c.name;
}

}  // namespace
}  // namespace tavrin
