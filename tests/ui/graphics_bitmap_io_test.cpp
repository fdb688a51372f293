/*
 * Tests loading and saving bitmaps through real files in a temporary folder. Saved files are
 * checked byte by byte in places and then read back; files to load are built here, BMPs field by
 * field and JPEGs with libjpeg, so the loader is not tested only against the saver. Pictures are
 * compared as flat pixel lists from PixelsOf(). Damaged files come from cutting or patching good
 * ones, and a load that fails must leave the bitmap as it was.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>  // before jpeglib.h, which needs FILE and size_t

#include <jpeglib.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sys/fs.h"
#include "sys/whole_file.h"
#include "ui/graphics.h"

namespace ui {
namespace {

class GraphicsBitmapFile : public testing::Test {
 protected:
  GraphicsBitmapFile() {
    // mkdtemp writes the folder's real name over the six X characters, so it needs this changeable
    // string and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "graphics_XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  ~GraphicsBitmapFile() override { std::filesystem::remove_all(dir_); }

  // Shift-JIS path of a file in the test's folder.
  std::string PathOf(const std::string& name) const { return dir_ + "/" + name; }

  std::string Write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the path is handed on.
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
    return PathOf(name);
  }

  std::string Read(const std::string& name) const {
    // A file that cannot be read gives an empty string, which the size and prefix checks then fail
    // on.
    return sys::ReadWholeFile(PathOf(name)).value_or("");
  }

  std::string dir_;
};

std::vector<TColor> PixelsOf(const TBitmap& bitmap) {
  std::vector<TColor> pixels;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) pixels.push_back(bitmap.Canvas().Pixel(x, y));
  }
  return pixels;
}

// Appends the lowest bytes of v, least significant first, as BMP fields need: 54 in 4 bytes
// becomes 36 00 00 00 in hex. A negative int arrives modulo 2^32, so -2 becomes FE FF FF FF, its
// two's complement form.
void Le(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// A BMP file written field by field: 14-byte file header, 40-byte info
// header, palette, rows padded to 4 bytes. rows are given top row first.
struct BmpSpec {
  int bitCount = 24;
  bool topDown = false;
  std::uint32_t compression = 0;
  std::vector<TColor> palette;                   // 8-bit only
  std::vector<std::vector<std::uint32_t>> rows;  // colours, or palette indexes
};

std::string MakeBmp(const BmpSpec& spec) {
  const int width = int(spec.rows[0].size()), height = int(spec.rows.size());
  // Rounds a row up to whole groups of 32 bits: 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12
  // bytes, 9 of colour and 3 of padding.
  const int stride = (width * spec.bitCount + 31) / 32 * 4;
  // Pixels start after both headers and the palette at 4 bytes a colour; six colours put them at
  // 54 + 24 = 78.
  const int offBits = 14 + 40 + int(spec.palette.size()) * 4;
  std::string out = "BM";
  Le(out, offBits + stride * height, 4);
  Le(out, 0, 4);
  Le(out, offBits, 4);
  Le(out, 40, 4);
  Le(out, width, 4);
  // A negative height is how a BMP says its rows run from the top down.
  Le(out, spec.topDown ? -height : height, 4);
  Le(out, 1, 2);
  Le(out, spec.bitCount, 2);
  Le(out, spec.compression, 4);
  Le(out, stride * height, 4);
  Le(out, 2835, 4);
  Le(out, 2835, 4);
  Le(out, std::uint32_t(spec.palette.size()), 4);
  Le(out, 0, 4);
  // TColor holds red in its lowest byte, while the file wants blue first, so the two are swapped:
  // clRed, 0x0000FF, becomes 0xFF0000 and is written 00 00 FF 00.
  for (TColor c : spec.palette) Le(out, ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF), 4);
  for (int i = 0; i < height; ++i) {
    const std::vector<std::uint32_t>& row = spec.rows[spec.topDown ? i : height - 1 - i];
    std::string line;
    for (std::uint32_t v : row) {
      if (spec.bitCount == 8) {
        Le(line, v, 1);
      } else {
        // The same swap as for the palette; at 32 bits a fourth byte of 0 follows.
        Le(line, ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF), spec.bitCount / 8);
      }
    }
    line.resize(stride, '\0');
    out += line;
  }
  return out;
}

// No two pixels are alike, so a flipped row order or swapped colour channels cannot pass. Three
// pixels a row also make padding necessary at 24 bits.
const std::vector<std::vector<std::uint32_t>> kColourRows = {
    {clRed, clLime, clBlue}, {RGB(1, 2, 3), clWhite, RGB(250, 128, 7)}};
const std::vector<TColor> kColourPixels = {clRed,        clLime,  clBlue,
                                           RGB(1, 2, 3), clWhite, RGB(250, 128, 7)};

TEST_F(GraphicsBitmapFile, SaveWritesPaddedBottomUpBmpThatLoadsBackExactly) {
  TBitmap bitmap(7, 5);
  TCanvas& c = bitmap.Canvas();
  c.Brush.Color = RGB(10, 200, 30);
  c.Rectangle(1, 1, 6, 4);
  c.MoveTo(0, 4);
  c.LineTo(6, 0);
  c.SetPixel(0, 0, RGB(1, 2, 3));
  c.SetPixel(6, 4, RGB(254, 253, 252));
  const std::string path = PathOf("画像.bmp");
  ASSERT_TRUE(bitmap.SaveToFile(path));

  const std::string bytes = Read("画像.bmp");
  ASSERT_EQ(bytes.size(), 54u + 24u * 5u);  // 7 pixels * 3 bytes padded to 24
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  EXPECT_EQ(bytes[28], 24);  // bits per pixel
  // Bottom-up: the last row of the picture comes first; (6,4) is its 7th pixel.
  EXPECT_EQ(bytes.substr(54 + 18, 3), "\xFC\xFD\xFE");

  TBitmap loaded;
  ASSERT_TRUE(loaded.LoadFromFile(path));
  EXPECT_EQ(loaded.Width(), 7);
  EXPECT_EQ(loaded.Height(), 5);
  EXPECT_EQ(PixelsOf(loaded), PixelsOf(bitmap));
}

TEST_F(GraphicsBitmapFile, SaveOverwritesAndEmptyBitmapIsNotSaved) {
  TBitmap bitmap(2, 2);
  const std::string path = Write("a.bmp", "old");
  ASSERT_TRUE(bitmap.SaveToFile(path));
  EXPECT_EQ(Read("a.bmp").substr(0, 2), "BM");
  // One entry means that saving replaced the old file and left no temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
  EXPECT_FALSE(TBitmap().SaveToFile(PathOf("empty.bmp")));
  EXPECT_FALSE(bitmap.SaveToFile(PathOf("missing/a.bmp")));
}

struct LoadCase {
  const char* name;
  BmpSpec spec;
};

TEST_F(GraphicsBitmapFile, LoadsBmpVariants) {
  const LoadCase cases[] = {
      {"BottomUp24", {24, false, 0, {}, kColourRows}},
      {"TopDown24", {24, true, 0, {}, kColourRows}},
      {"BottomUp32", {32, false, 0, {}, kColourRows}},
      {"TopDown32", {32, true, 0, {}, kColourRows}},
      {"Palette8",
       {8,
        false,
        0,
        {clRed, clLime, clBlue, RGB(1, 2, 3), clWhite, RGB(250, 128, 7)},
        {{0, 1, 2}, {3, 4, 5}}}},
  };
  // One expected list serves all the cases, because MakeBmp takes rows top first and does the
  // reordering itself.
  for (const LoadCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    TBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromFile(Write("v.bmp", MakeBmp(tc.spec))));
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 2);
    EXPECT_EQ(PixelsOf(bitmap), kColourPixels);
  }
}

// A colour JPEG of 16 x 16 pixels in four solid quarters.
const TColor kQuarterColours[] = {clRed, clBlue, clLime, RGB(200, 200, 40)};

std::string MakeJpeg() {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Starting from null and 0 makes libjpeg allocate the buffer. It belongs to this function, which
  // copies it into the string and then frees it.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = 16;
  info.image_height = 16;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(16 * 3);
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (info.next_scanline < 16) {
    for (int x = 0; x < 16; ++x) {
      const TColor c = kQuarterColours[(info.next_scanline / 8) * 2 + x / 8];
      row[x * 3] = c & 0xFF;
      row[x * 3 + 1] = (c >> 8) & 0xFF;
      row[x * 3 + 2] = (c >> 16) & 0xFF;
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The size is final only after jpeg_finish_compress has written out the rest.
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

TEST_F(GraphicsBitmapFile, LoadsJpegByItsMagicWhateverTheName) {
  TBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromFile(Write("photo.bmp", MakeJpeg())));
  ASSERT_EQ(bitmap.Width(), 16);
  ASSERT_EQ(bitmap.Height(), 16);
  for (int quarter = 0; quarter < 4; ++quarter) {
    SCOPED_TRACE(quarter);
    const TColor expected = kQuarterColours[quarter];
    // Samples the middle of each quarter, (12, 12) for the last one, away from the borders where
    // JPEG blurs colours together. The compression is lossy even there, hence the tolerance of 12
    // per channel.
    const TColor got = bitmap.Canvas().Pixel((quarter % 2) * 8 + 4, (quarter / 2) * 8 + 4);
    for (int shift : {0, 8, 16}) {
      EXPECT_NEAR(int((got >> shift) & 0xFF), int((expected >> shift) & 0xFF), 12) << shift;
    }
  }
}

struct BadCase {
  const char* name;
  std::string bytes;
};

std::string Patched(std::string bytes, std::size_t at, char value) {
  bytes[at] = value;
  return bytes;
}

TEST_F(GraphicsBitmapFile, BadFileFailsAndLeavesBitmapUnchanged) {
  const std::string good = MakeBmp({24, false, 0, {}, kColourRows});
  const std::string jpeg = MakeJpeg();
  // The patches hit single header bytes: 14 is the info header's size, 18 the width, 28 the bits
  // per pixel and 30 the compression. PixelsCutShort loses just one byte of padding and must still
  // fail. JpegScanCutShort keeps 20 bytes from the start-of-scan marker on, so its headers are
  // whole and only the pixel data runs out.
  const BadCase cases[] = {
      {"EmptyFile", ""},
      {"HeaderOnly", good.substr(0, 54)},
      {"PixelsCutShort", good.substr(0, good.size() - 1)},
      {"NotABitmap", "GIF89a" + std::string(100, '\0')},
      {"SixteenBits", Patched(good, 28, 16)},
      {"RunLengthCompressed", Patched(good, 30, 1)},
      {"ZeroWidth", Patched(good, 18, 0)},
      {"InfoHeaderTooShort", Patched(good, 14, 12)},
      {"PaletteIndexOutOfRange", MakeBmp({8, false, 0, {clRed, clBlue}, {{0, 1, 2}}})},
      {"JpegScanCutShort", jpeg.substr(0, jpeg.find("\xFF\xDA") + 20)},
      {"JpegGarbage", "\xFF\xD8" + std::string(200, 'x')},
  };
  for (const BadCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Its size differs from the 3 x 2 of the BMP cases and one pixel is red, so a load that
    // changed anything before failing would show.
    TBitmap bitmap(4, 3);
    bitmap.Canvas().SetPixel(1, 1, clRed);
    const std::vector<TColor> before = PixelsOf(bitmap);
    EXPECT_FALSE(bitmap.LoadFromFile(Write("bad.bmp", tc.bytes)));
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Height(), 3);
    EXPECT_EQ(PixelsOf(bitmap), before);
  }
  TBitmap bitmap(1, 1);
  EXPECT_FALSE(bitmap.LoadFromFile(PathOf("missing.bmp")));
}

TEST_F(GraphicsBitmapFile, SaveToPngWritesAPngOfThePixels) {
  TBitmap bitmap(5, 4);
  bitmap.Canvas().Brush.Color = clBlue;
  bitmap.Canvas().FillRect(Rect(1, 1, 4, 3));
  bitmap.Canvas().SetPixel(0, 0, RGB(9, 8, 7));
  ASSERT_TRUE(bitmap.SaveToPng(PathOf("図.png")));
  EXPECT_EQ(Read("図.png").substr(0, 8), "\x89PNG\r\n\x1A\n");

  // Read back with cairo itself, not with TBitmap, so the check does not depend on this library's
  // own loader.
  cairo_surface_t* png =
      cairo_image_surface_create_from_png(sys::ToNativePath(PathOf("図.png")).c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  TBitmap loaded(5, 4);
  cairo_t* cr = cairo_create(loaded.Surface());
  // SOURCE replaces the pixels instead of blending them over what the new bitmap holds.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(png);
  cairo_surface_mark_dirty(loaded.Surface());
  EXPECT_EQ(PixelsOf(loaded), PixelsOf(bitmap));
  EXPECT_FALSE(TBitmap().SaveToPng(PathOf("empty.png")));
}

}  // namespace
}  // namespace ui
