// Texts of a painted line laid out by their measured widths: each stays at
// its place while it fits, runs on into free room, shrinks, and is cut only
// as a last resort; none reaches into the next or past the line's end. The
// widths are those of the fonts the program ships with.
#include "core/text_line_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/career_row_painter.h"
#include "ui/text_layout.h"

namespace tavrin {
namespace {

ui::TFont Font(const char* name, int height) {
  ui::TFont f;
  f.Name = name;
  f.Height = height;
  return f;
}

int Width(const PlacedText& p) { return ui::MeasureText(p.font, p.text).width; }

// What holds for every line: each text shows inside its box, its box
// starts at its template's place and ends kLineGap before the next text
// (none before a joined text or a mark) or at right. A mark keeps its
// template's box.
void ExpectNoOverlap(const std::vector<LineText>& texts, const std::vector<PlacedText>& placed, int right) {
  ASSERT_EQ(placed.size(), texts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (texts[k].text.empty()) continue;
    SCOPED_TRACE(texts[k].text);
    EXPECT_EQ(placed[k].left, texts[k].left);
    if (texts[k].fit == LineFit::kMark) {
      EXPECT_EQ(placed[k].width, texts[k].width);
      continue;
    }
    EXPECT_LE(Width(placed[k]), placed[k].width);
    EXPECT_LE(placed[k].left + placed[k].width, right);
    for (std::size_t n = 0; n < texts.size(); ++n) {
      if (n == k || texts[n].text.empty() || texts[n].left <= texts[k].left) continue;
      const int gap = texts[n].fit == LineFit::kFree ? kLineGap : 0;
      EXPECT_LE(placed[k].left + placed[k].width, texts[n].left - gap) << texts[n].text;
    }
  }
}

TEST(TextLineLayout, TextsKeepTheirPlaceRunOnShrinkAndAreCutLast) {
  const ui::TFont p13 = Font("ＭＳ Ｐゴシック", 13);
  struct Case {
    const char* name;
    std::vector<LineText> texts;
    int right;
    std::vector<std::string> shown;  // the texts as drawn
    std::vector<bool> shrunk;
  };
  const std::vector<Case> cases = {
      {"fits its box; the last text shrinks at the line's end",
       {{137, 120, p13, "11R 天皇賞秋（ＧⅠ）"}, {267, 64, p13, "芝2000m稍"}}, 334,
       {"11R 天皇賞秋（ＧⅠ）", "芝2000m稍"}, {false, true}},
      {"runs on into the room an empty neighbour leaves",
       {{4, 60, p13, "3回東京2日 25/07/27"}, {70, 60, p13, ""}, {160, 120, p13, "11R"}}, 334,
       {"3回東京2日 25/07/27", "", "11R"}, {false, false, false}},
      {"shrinks before its neighbour", {{4, 133, p13, "3回東京2日 25/07/27"}, {137, 120, p13, "11R 天皇賞"}}, 334,
       {"3回東京2日 25/07/27", "11R 天皇賞"}, {true, false}},
      {"shrinks before the line's end", {{297, 34, p13, "37秒1"}}, 330, {"37秒1"}, {true}},
      {"cut when even the smallest font is too wide",
       {{4, 40, p13, "とても長い長い長い名前の競走"}, {50, 40, p13, "次"}}, 334,
       {"", "次"}, {true, false}},
      {"a joined text keeps no gap", {{200, 20, p13, "Ｍ/"}, {218, 20, p13, "Ｓ", LineFit::kJoined}}, 334,
       {"Ｍ/", "Ｓ"}, {false, false}},
      {"a mark keeps its box; the text before it may reach it",
       {{5, 30, p13, "14着"}, {36, 6, p13, "（", LineFit::kMark}, {43, 17, p13, "0.4"}}, 334,
       {"14着", "（", "0.4"}, {false, false, false}},
      {"the blanks that pad a field take no room",
       {{42, 77, p13, "ビクトリー　　　　　　　　　　　　　"}, {121, 17, p13, "0.6"}}, 334, {"ビクトリー", "0.6"},
       {false, false}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PlacedText> placed = LayOutLine(c.texts, c.right);
    ExpectNoOverlap(c.texts, placed, c.right);
    for (std::size_t k = 0; k < c.texts.size(); ++k) {
      SCOPED_TRACE(c.texts[k].text);
      if (!c.shown[k].empty()) {
        EXPECT_EQ(placed[k].text, c.shown[k]);
      }
      EXPECT_EQ(placed[k].font.Height < c.texts[k].font.Height, c.shrunk[k]);
      EXPECT_GE(placed[k].font.Height, kMinLineFontHeight);
    }
  }
  // The cut text ends in "…" and keeps its beginning.
  const std::vector<PlacedText> cut =
      LayOutLine({{4, 40, p13, "とても長い長い長い名前の競走"}, {50, 40, p13, "次"}}, 334);
  EXPECT_TRUE(cut[0].text.starts_with("とて"));
  EXPECT_TRUE(cut[0].text.ends_with("…"));
}

// The lines of a career row of the horse windows with texts the store
// gives: the date keeps its room before the race number, an overseas row
// keeps its day, the going and the last 3 furlongs stay inside the row.
TEST(TextLineLayout, ACareerRowsTextsStayApart) {
  const CareerRowTemplates& t = CareerTemplates();
  const int right = kCareerBodyWidth - 2;
  const auto line = [&](std::initializer_list<std::pair<const CareerLabel*, std::string>> cells) {
    std::vector<LineText> texts;
    for (const auto& [label, text] : cells) {
      const bool mark = label == &t.MKakkoLbl || label == &t.MKakko2Lbl;
      texts.push_back({label->Left, label->Width, label->Font, text, mark ? LineFit::kMark : LineFit::kFree});
    }
    return texts;
  };
  const std::vector<std::vector<LineText>> lines = {
      line({{&t.MKeibajouLbl, "10回東京12日 25/07/27"}, {&t.MClassLbl, "11R 天皇賞秋（ＧⅠ）"}, {&t.MCourseLbl, "芝2000m稍"}}),
      line({{&t.MKeibajouLbl, "10回仏国1日 26/10/04"}, {&t.MClassLbl, "10R 凱旋門賞（ＧⅠ）"}, {&t.MCourseLbl, "芝2400m不"}}),
      line({{&t.MChakuLbl, "14着"}, {&t.MKakkoLbl, "（"}, {&t.MchakusaLbl, "2.2"}, {&t.M2ChakuLbl, "サンダーマゴダイヤモンド"},
            {&t.MKakko2Lbl, "）"}, {&t.MTimeLbl, "2分13秒5"}, {&t.MAgariLbl, "37秒1"}}),
  };
  for (const auto& texts : lines) {
    SCOPED_TRACE(texts[0].text);
    const std::vector<PlacedText> placed = LayOutLine(texts, right);
    ExpectNoOverlap(texts, placed, right);
    // Dates, goings and times are never cut.
    for (std::size_t k = 0; k < texts.size(); ++k)
      if (texts[k].left != t.M2ChakuLbl.Left) {
        EXPECT_EQ(placed[k].text, texts[k].text);
      }
  }
}

}  // namespace
}  // namespace tavrin
