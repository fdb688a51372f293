#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "ui/graphics.h"
#include "ui/text_layout.h"

namespace ui {
namespace {

struct WidthCase {
  const char* name;
  std::string text;
  TFontStyles style;
};

// With "ＭＳ ゴシック" every byte of Shift-JIS text is half the height wide,
// so layouts that count bytes line up on screen. With an odd height the
// half pixels add up and only the total is rounded.
TEST(GraphicsText, MonospaceWidthIsBytesTimesHalfHeight) {
  const WidthCase cases[] = {
      {"Ascii", "ABCxyz 0123.-", 0},
      {"FullWidthKana", "アイウエオ", 0},
      {"Kanji", "競馬予想表", 0},
      {"HalfWidthKana", "ﾀﾞｰﾋﾞｰ", 0},
      {"Mixed", "1着 ﾀﾞｰﾋﾞｰ 東京11R", 0},
      {"Marks", "◎○▲△×☆", 0},
      {"Cp932Specific", "～－①②㈱", 0},
      {"Bold", "1着 東京11R", fsBold},
      {"ItalicUnderline", "1着 東京11R", fsItalic | fsUnderline},
      {"Empty", "", 0},
  };
  for (const int height : {12, 13, 16}) {
    for (const WidthCase& tc : cases) {
      SCOPED_TRACE(std::string(tc.name) + " height " + std::to_string(height));
      TBitmap bitmap(1, 1);
      bitmap.Canvas().Font.Name = "ＭＳ ゴシック";
      bitmap.Canvas().Font.Height = height;
      bitmap.Canvas().Font.Style = tc.style;
      EXPECT_EQ(bitmap.Canvas().TextWidth(tc.text), (int(tc.text.size()) * height + 1) / 2);
    }
  }
}

TEST(GraphicsText, TextHeightIsFontHeight) {
  for (const char* name : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝"}) {
    for (const int height : {12, 16}) {
      TBitmap bitmap;
      bitmap.Canvas().Font.Name = name;
      bitmap.Canvas().Font.Height = height;
      EXPECT_EQ(bitmap.Canvas().TextHeight("Ag漢"), height) << height;
    }
  }
}

// Measuring remembers texts measured before: each font still gets its own
// extent, the one a layout of the text has.
TEST(GraphicsText, MeasuredTextIsItsLayoutsExtentWhateverWasMeasuredBefore) {
  struct Font {
    const char* name;
    int height;
    TFontStyles style;
  };
  const Font fonts[] = {{"ＭＳ ゴシック", 12, 0},       {"ＭＳ Ｐゴシック", 12, 0}, {"ＭＳ Ｐゴシック", 16, 0},
                        {"ＭＳ Ｐゴシック", 16, fsBold}, {"ＭＳ 明朝", 16, fsItalic}, {"ＭＳ Ｐゴシック", 0, 0}};
  for (int round = 0; round < 2; ++round) {
    for (const char* text : {"Ag漢 ﾀﾞｰﾋﾞｰ", "WWWiii", " ", ""}) {
      for (const Font& f : fonts) {
        TFont font;
        font.Name = f.name;
        font.Height = f.height;
        font.Style = f.style;
        const TextLayout layout(font, text);
        const TextExtent extent = MeasureText(font, text);
        EXPECT_EQ(extent.width, layout.Width()) << f.name << " " << f.height << " " << text;
        EXPECT_EQ(extent.height, layout.Height()) << f.name << " " << f.height << " " << text;
      }
    }
  }
}

// The pixels of text drawn black on white at (2, 2) of a 160 x 24 bitmap,
// through the canvas or through a new layout of its own.
std::vector<TColor> Drawn(const TFont& font, const std::string& text, bool freshLayout) {
  TBitmap bitmap(160, 24);
  TCanvas& c = bitmap.Canvas();
  c.Font = font;
  c.Font.Color = clBlack;
  if (freshLayout) {
    const TextLayout layout(font, text);
    cairo_t* cr = cairo_create(bitmap.Surface());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // as the canvas draws lines
    cairo_set_source_rgb(cr, 0, 0, 0);
    layout.Show(cr, 2, 2);
    cairo_destroy(cr);
  } else {
    c.TextOut(2, 2, text);
  }
  std::vector<TColor> pixels;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) pixels.push_back(c.Pixel(x, y));
  return pixels;
}

// Drawing keeps the layouts of texts drawn before; a text drawn again, in
// fonts that differ only in what a layout reads of them (family, height,
// weight, slant, underline, strike-out), and after enough other texts to
// roll the kept ones over, still shows the pixels of a layout of its own.
TEST(GraphicsText, DrawnTextShowsItsOwnLayoutWhateverWasDrawnBefore) {
  struct Font {
    const char* name;
    int height;
    TFontStyles style;
  };
  const Font fonts[] = {{"ＭＳ ゴシック", 16, 0},         {"ＭＳ Ｐゴシック", 16, 0},
                        {"ＭＳ Ｐゴシック", 17, 0},       {"ＭＳ Ｐゴシック", 16, fsBold},
                        {"ＭＳ Ｐゴシック", 16, fsItalic}, {"ＭＳ Ｐゴシック", 16, fsUnderline},
                        {"ＭＳ Ｐゴシック", 16, fsStrikeOut}};
  const std::string text = "1着 ﾀﾞｰﾋﾞｰ 東京";
  std::vector<std::vector<TColor>> seen;
  for (int round = 0; round < 2; ++round) {
    for (const Font& f : fonts) {
      TFont font;
      font.Name = f.name;
      font.Height = f.height;
      font.Style = f.style;
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.height) + " style " + std::to_string(f.style) +
                   " round " + std::to_string(round));
      const std::vector<TColor> drawn = Drawn(font, text, false);
      EXPECT_EQ(drawn, Drawn(font, text, true));
      if (round == 0) {
        for (const std::vector<TColor>& other : seen) EXPECT_NE(drawn, other);
        seen.push_back(drawn);
      }
    }
    // Enough other texts to roll every kept layout over.
    TBitmap scratch(40, 20);
    for (int i = 0; i < 20000; ++i) scratch.Canvas().TextOut(0, 0, std::to_string(i));
  }
  // A text too long to be kept, drawn in two fonts one after the other.
  std::string longText;
  while (longText.size() < 300) longText += "Wi東京";
  for (const TFontStyles style : {TFontStyles(0), TFontStyles(fsBold)}) {
    TFont font;
    font.Height = 16;
    font.Style = style;
    EXPECT_EQ(Drawn(font, longText, false), Drawn(font, longText, true)) << "long text, style " << style;
  }
}

TEST(GraphicsText, FontNamesMapToInstalledFamilies) {
  EXPECT_EQ(FontFamilyFor("ＭＳ ゴシック"), "IPAGothic");
  EXPECT_EQ(FontFamilyFor("ＭＳ Ｐゴシック"), "IPAPGothic");
  EXPECT_EQ(FontFamilyFor("ＭＳ 明朝"), "IPAMincho");
  EXPECT_EQ(FontFamilyFor("ＭＳ Ｐ明朝"), "IPAPMincho");
  EXPECT_EQ(FontFamilyFor("Arial"), "IPAPGothic");
}

// Counts pixels of rect r in each of three kinds: the given background, the
// given fill colour, anything else (ink).
struct Tally {
  int background = 0, fill = 0, ink = 0;
};
Tally Count(const TCanvas& c, const TRect& r, TColor background, TColor fill) {
  Tally t;
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) {
      const TColor p = c.Pixel(x, y);
      if (p == background)
        ++t.background;
      else if (p == fill)
        ++t.fill;
      else
        ++t.ink;
    }
  }
  return t;
}

class GraphicsTextOut : public testing::Test {
 protected:
  GraphicsTextOut() : bitmap_(60, 30) {
    TCanvas& c = bitmap_.Canvas();
    c.Brush.Color = clLime;
    c.FillRect(Rect(0, 0, 60, 30));
    c.Font.Name = "ＭＳ ゴシック";
    c.Font.Height = 16;
    c.Font.Color = clBlack;
    c.Brush.Color = clWhite;
  }
  TBitmap bitmap_;
};

TEST_F(GraphicsTextOut, SolidBrushFillsExactlyTheTextExtent) {
  TCanvas& c = bitmap_.Canvas();
  c.TextOut(10, 5, "競馬");
  const TRect extent = Rect(10, 5, 42, 21);
  const Tally inside = Count(c, extent, clLime, clWhite);
  EXPECT_EQ(inside.background, 0);
  EXPECT_GT(inside.fill, 0);
  EXPECT_GT(inside.ink, 0);
  const Tally all = Count(c, Rect(0, 0, 60, 30), clLime, clWhite);
  EXPECT_EQ(all.background, 60 * 30 - extent.Width() * extent.Height());
  EXPECT_EQ(c.PenPos, (TPoint{42, 5}));
}

TEST_F(GraphicsTextOut, ClearBrushLeavesBackground) {
  TCanvas& c = bitmap_.Canvas();
  c.Brush.Style = bsClear;
  c.TextOut(10, 5, "競馬");
  const Tally inside = Count(c, Rect(10, 5, 42, 21), clLime, clWhite);
  EXPECT_EQ(inside.fill, 0);
  EXPECT_GT(inside.ink, 0);
  EXPECT_GT(inside.background, 0);
}

TEST_F(GraphicsTextOut, TextRectFillsAndClipsToItsRectangle) {
  TCanvas& c = bitmap_.Canvas();
  const TRect r = Rect(10, 10, 30, 20);
  c.TextRect(r, 0, 0, "WWWWWWWW");
  EXPECT_EQ(Count(c, Rect(0, 0, 60, 30), clLime, clWhite).background, 60 * 30 - 20 * 10);
  const Tally inside = Count(c, r, clLime, clWhite);
  EXPECT_GT(inside.ink, 0);
  EXPECT_GT(inside.fill, 0);
}

// Blank text in a rectangle (an empty grid cell) fills it and shows no
// ink; underlined, its line shows.
TEST_F(GraphicsTextOut, BlankTextRectFillsAndShowsOnlyItsLines) {
  struct Case {
    const char* name;
    std::string text;
    TFontStyles style;
    bool ink;
  } cases[] = {
      {"empty", "", 0, false},
      {"spaces", "    ", 0, false},
      {"spaces underlined", "    ", fsUnderline, true},
      {"a letter among spaces", "  W ", 0, true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    TBitmap bitmap(60, 30);
    TCanvas& c = bitmap.Canvas();
    c.Brush.Color = clLime;
    c.FillRect(Rect(0, 0, 60, 30));
    c.Font.Name = "ＭＳ ゴシック";
    c.Font.Height = 16;
    c.Font.Color = clBlack;
    c.Font.Style = tc.style;
    c.Brush.Color = clWhite;
    const TRect r = Rect(10, 5, 50, 25);
    c.TextRect(r, 12, 6, tc.text);
    const Tally inside = Count(c, r, clLime, clWhite);
    EXPECT_EQ(inside.background, 0);
    EXPECT_EQ(inside.ink > 0, tc.ink);
    EXPECT_EQ(Count(c, Rect(0, 0, 60, 30), clLime, clWhite).background, 60 * 30 - 40 * 20);
  }
}

}  // namespace
}  // namespace ui
