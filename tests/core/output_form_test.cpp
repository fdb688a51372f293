// The output window's files: aligned text, CSV, and masked amounts.
#include "core/output_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Cells carry a leading blank and padding, as in a window's columns. One name holds a comma and
// quotes, and another ends in a full-width space.
const Rows kRows = {
    {" 騎手名", " 購入金額", " 払い戻し金額", " 回収率"},
    {" 武豊", "      1200円", "      3450円", "      288%"},
    {" A,\"B\"", "         0円", " ", " "},
    {" 単勝　", "      1200円", " ", " "},
};

TEST(OutputFormTest, TextAndCsvLines) {
  // Amounts end in one column: 武豊 takes 4 columns and 6 blanks before 1200円, A,"B" takes 5 and 8
  // before 0円.
  EXPECT_EQ(OutputTextLines(kRows), (std::vector<std::string>{
                                        "騎手名  購入金額  払い戻し金額  回収率",
                                        "武豊      1200円        3450円    288%",
                                        "A,\"B\"        0円",
                                        "単勝      1200円",
                                    }));
  // Cells lose their padding, and empty ones keep their commas. A cell with a comma or quote is
  // quoted, with its quotes doubled.
  EXPECT_EQ(OutputCsvLines(kRows), (std::vector<std::string>{
                                       "騎手名,購入金額,払い戻し金額,回収率",
                                       "武豊,1200円,3450円,288%",
                                       "\"A,\"\"B\"\"\",0円,,",
                                       "単勝,1200円,,",
                                   }));
}

TEST(OutputFormTest, MaskingHidesTheAmountsOfTheRowsOnly) {
  // Headings, blank cells and percentages stay as they are; a masked amount also loses its
  // padding, which would tell its length.
  const Rows masked = MaskOutputAmounts(kRows);
  EXPECT_EQ(masked[0], kRows[0]);
  EXPECT_EQ(masked[1], (std::vector<std::string>{" 武豊", "*****円", "*****円", "      288%"}));
  EXPECT_EQ(masked[2], (std::vector<std::string>{" A,\"B\"", "*****円", " ", " "}));
  for (const std::string& line : OutputCsvLines(masked))
    EXPECT_EQ(line.find("1200"), std::string::npos) << line;
}

}  // namespace
}  // namespace tavrin
