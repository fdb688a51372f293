/*
 * Checks the caption shown while an import waits, which depends on the elapsed milliseconds alone.
 */
#include "store/import_progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tavrin {
namespace {

struct CaptionCase {
  const char* name;
  std::uint32_t elapsedMs;
  std::string caption;
};

// After an empty first 500 ms the caption cycles through three steps of 500 ms. The last row is
// 3002 steps past the first caption, or 1000 cycles and two steps, hence the third.
TEST(ImportProgress, WaitCaptionAddsAStopEvery500Ms) {
  const std::string wait = "そのままお待ち下さい。";
  const CaptionCase cases[] = {
      {"at once", 0, ""},
      {"just before the first", 499, ""},
      {"first", 500, wait},
      {"first, to its end", 999, wait},
      {"second", 1000, wait + "。"},
      {"third", 1500, wait + "。。"},
      {"third, to its end", 1999, wait + "。。"},
      {"round again", 2000, wait},
      {"much later", 500 + 500 * 3000 + 1000, wait + "。。"},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WaitCaption(c.elapsedMs), c.caption);
  }
}

}  // namespace
}  // namespace tavrin
