/*
 * Checks the bytes DrawSilksBitmap makes from a Shift-JIS description of racing silks. One test
 * decodes the header fields and the zero bytes around the pixels; another samples single pixels at
 * points chosen to fall on the body, a sleeve, the pattern or an outline. The rest compare whole
 * pictures, or expect none for a blank description.
 */
#include "sys/silks_bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sys {
namespace {

// Reads a little-endian number from its highest byte down: AE 1E 00 00 gives 0, 0, 0x1E, then
// 0x1EAE = 7854. The cast keeps a byte such as 0xAE from being sign-extended where char is signed.
std::uint32_t LE(const std::vector<char>& bytes, size_t offset, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Rgb's namespace.
void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// The pixel at x, y counted from the top left, read from the bottom-up rows.
Rgb PixelAt(const std::vector<char>& bitmap, int x, int y) {
  // The last row is stored first, and each pixel as blue, green, red. With a 54-byte header and
  // 152-byte rows, (0, 0) is at 54 + 152 * 49 = 7502.
  const size_t at = kSilksHeaderBytes + kSilksRowBytes * (kSilksHeight - 1 - y) + 3 * x;
  return {static_cast<unsigned char>(bitmap[at + 2]), static_cast<unsigned char>(bitmap[at + 1]),
          static_cast<unsigned char>(bitmap[at])};
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOutline{0, 0, 0};
constexpr Rgb kRed{220, 20, 30};
constexpr Rgb kBlue{20, 60, 200};

TEST(SilksBitmap, IsA50By50BitmapInAnArrayOf7854Bytes) {
  const std::optional<std::vector<char>> bitmap = DrawSilksBitmap("黒，赤襷，白袖");
  ASSERT_TRUE(bitmap);
  ASSERT_EQ(bitmap->size(), 7854u);
  EXPECT_EQ((*bitmap)[0], 'B');
  EXPECT_EQ((*bitmap)[1], 'M');
  EXPECT_EQ(LE(*bitmap, 2, 4), 7854u);   // file size
  EXPECT_EQ(LE(*bitmap, 10, 4), 54u);    // pixels start
  EXPECT_EQ(LE(*bitmap, 14, 4), 40u);    // info header size
  EXPECT_EQ(LE(*bitmap, 18, 4), 50u);    // width
  EXPECT_EQ(LE(*bitmap, 22, 4), 50u);    // height, positive: bottom-up
  EXPECT_EQ(LE(*bitmap, 26, 2), 1u);     // planes
  EXPECT_EQ(LE(*bitmap, 28, 2), 24u);    // bits per pixel
  EXPECT_EQ(LE(*bitmap, 30, 4), 0u);     // no compression
  EXPECT_EQ(LE(*bitmap, 34, 4), 7600u);  // 50 rows of 152 bytes
  for (int row = 0; row < kSilksHeight; ++row) {
    // 50 pixels of 3 bytes fill 150; rows are padded to a multiple of four, hence two more bytes.
    const size_t padding = kSilksHeaderBytes + kSilksRowBytes * row + 150;
    EXPECT_EQ((*bitmap)[padding], 0) << row;
    EXPECT_EQ((*bitmap)[padding + 1], 0) << row;
  }
  // Header and rows take 54 + 7600 = 7654 bytes, yet the array and its file size field say 7854,
  // so 200 zero bytes follow the pixels.
  for (size_t i = kSilksPictureBytes; i < kSilksBytes; ++i) ASSERT_EQ((*bitmap)[i], 0) << i;
}

struct PixelCase {
  const char* name;
  std::string description;
  int x, y;
  Rgb expected;
};

// The first word colours the body, and later words add pattern and sleeves. えび茶 ends in 茶, a
// colour of its own, so the longer word has to win.
TEST(SilksBitmap, DrawsBodySleevesAndPatternFromTheWords) {
  const PixelCase cases[] = {
      {"background", "赤，白襷，青袖", 0, 0, kWhite},
      {"body colour from the first word", "赤，白襷，青袖", 32, 12, kRed},
      {"sash in the pattern's colour", "赤，白襷，青袖", 24, 25, kWhite},
      {"sleeves in their colour", "赤，白襷，青袖", 8, 14, kBlue},
      {"outline at the body's edge", "赤，白襷，青袖", 14, 30, kOutline},
      {"seam between sleeve and body", "赤，白襷，青袖", 13, 14, kOutline},
      {"sleeves as the body without a sleeve word", "青", 8, 14, kBlue},
      {"hoop across the sleeve", "赤，白袖青一本輪", 7, 15, kBlue},
      {"sleeve beside its hoop", "赤，白袖青一本輪", 11, 15, kWhite},
      {"one hoop round the body", "白，赤一本輪", 24, 25, kRed},
      {"body beside the hoop", "白，赤一本輪", 24, 35, kWhite},
      {"longest word: 水色 over no colour", "水色", 24, 40, {110, 190, 240}},
      {"longest word: えび茶 over 茶", "えび茶", 24, 40, {110, 20, 40}},
      {"black body is not the outline's black", "黒", 24, 40, {24, 24, 24}},
      {"unknown words give a white body", "金銀", 24, 40, kWhite},
      {"pattern without colour is black", "赤，縦縞", 17, 40, kOutline},
      {"ASCII comma separates too", "赤,青一本輪", 24, 25, kBlue},
  };
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::vector<char>> bitmap = DrawSilksBitmap(c.description);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(PixelAt(*bitmap, c.x, c.y), c.expected);
  }
}

TEST(SilksBitmap, SameWordsSamePictureOtherWordsOther) {
  EXPECT_EQ(DrawSilksBitmap("青，黄縦縞"), DrawSilksBitmap("青，黄縦縞　　　"));
  EXPECT_NE(DrawSilksBitmap("青，黄縦縞"), DrawSilksBitmap("青，黄横縞"));
}

// Unlike unknown words, which still draw a white body, blanks of either width give no picture.
TEST(SilksBitmap, BlankDescriptionHasNoPicture) {
  EXPECT_FALSE(DrawSilksBitmap(""));
  EXPECT_FALSE(DrawSilksBitmap("   "));
  EXPECT_FALSE(DrawSilksBitmap("　　　"));
}

}  // namespace
}  // namespace sys
