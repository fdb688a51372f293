#include <cairo.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ui/argb_pixels.h"
#include "ui/image_codecs.h"

namespace ui {

namespace {

// BITMAPFILEHEADER: "BM", file size, two reserved words, offset of the pixels.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kFileSizeAt = 2;
constexpr std::size_t kOffBitsAt = 10;
// BITMAPINFOHEADER fields, as offsets from the start of the file.
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kInfoSizeAt = 14;
constexpr std::size_t kWidthAt = 18;
constexpr std::size_t kHeightAt = 22;
constexpr std::size_t kPlanesAt = 26;
constexpr std::size_t kBitCountAt = 28;
constexpr std::size_t kCompressionAt = 30;
constexpr std::size_t kSizeImageAt = 34;
constexpr std::size_t kClrUsedAt = 46;
// With BI_BITFIELDS the red, green and blue masks follow at 54, also inside
// the longer header versions.
constexpr std::size_t kMasksAt = 54;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

std::uint32_t U16(std::string_view b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}
std::uint32_t U32(std::string_view b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }

void PutU16(std::string& b, std::size_t at, std::uint32_t v) {
  b[at] = char(v & 0xFF);
  b[at + 1] = char((v >> 8) & 0xFF);
}
void PutU32(std::string& b, std::size_t at, std::uint32_t v) {
  PutU16(b, at, v & 0xFFFF);
  PutU16(b, at + 2, v >> 16);
}

// Bytes of one pixel row: bits rounded up to whole 32-bit words.
std::uint64_t RowStride(std::uint64_t width, std::uint32_t bitCount) {
  return (width * bitCount + 31) / 32 * 4;
}

}  // namespace

std::optional<DecodedImage> DecodeBmp(std::string_view bytes) {
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    return std::nullopt;
  }
  const std::uint64_t infoSize = U32(bytes, kInfoSizeAt);
  if (infoSize < kInfoHeaderSize || kFileHeaderSize + infoSize > bytes.size()) return std::nullopt;
  const std::int32_t width = std::int32_t(U32(bytes, kWidthAt));
  const std::int32_t rawHeight = std::int32_t(U32(bytes, kHeightAt));
  const bool topDown = rawHeight < 0;
  const std::int64_t height = topDown ? -std::int64_t(rawHeight) : rawHeight;
  const std::uint32_t bitCount = U16(bytes, kBitCountAt);
  const std::uint32_t compression = U32(bytes, kCompressionAt);
  if (width <= 0 || width > kMaxImageSide || height <= 0 || height > kMaxImageSide ||
      U16(bytes, kPlanesAt) != 1) {
    return std::nullopt;
  }
  if (bitCount != 8 && bitCount != 24 && bitCount != 32) return std::nullopt;
  if (compression == kBiBitfields) {
    if (bitCount != 32 || bytes.size() < kMasksAt + 12 || U32(bytes, kMasksAt) != 0x00FF0000 ||
        U32(bytes, kMasksAt + 4) != 0x0000FF00 || U32(bytes, kMasksAt + 8) != 0x000000FF) {
      return std::nullopt;
    }
  } else if (compression != kBiRgb) {
    return std::nullopt;
  }

  // The palette (blue, green, red, unused) follows the info header.
  std::vector<std::uint32_t> palette;
  if (bitCount == 8) {
    const std::uint64_t count = U32(bytes, kClrUsedAt) == 0 ? 256 : U32(bytes, kClrUsedAt);
    const std::uint64_t at = kFileHeaderSize + infoSize;
    if (count > 256 || at + count * 4 > bytes.size()) return std::nullopt;
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::size_t p = at + i * 4;
      palette.push_back(ArgbFromRgb(std::uint8_t(bytes[p + 2]), std::uint8_t(bytes[p + 1]),
                                    std::uint8_t(bytes[p])));
    }
  }

  const std::uint64_t offBits = U32(bytes, kOffBitsAt);
  const std::uint64_t stride = RowStride(width, bitCount);
  if (offBits + stride * height > bytes.size()) return std::nullopt;

  DecodedImage image;
  image.width = width;
  image.height = int(height);
  image.pixels.resize(std::size_t(width) * height);
  const std::size_t step = bitCount / 8;
  for (std::int64_t row = 0; row < height; ++row) {
    const std::size_t rowAt = offBits + row * stride;
    std::uint32_t* out = &image.pixels[std::size_t(topDown ? row : height - 1 - row) * width];
    for (std::int32_t x = 0; x < width; ++x) {
      const std::size_t p = rowAt + x * step;
      if (bitCount == 8) {
        const std::uint8_t index = std::uint8_t(bytes[p]);
        if (index >= palette.size()) return std::nullopt;
        out[x] = palette[index];
      } else {
        out[x] = ArgbFromRgb(std::uint8_t(bytes[p + 2]), std::uint8_t(bytes[p + 1]),
                             std::uint8_t(bytes[p]));
      }
    }
  }
  return image;
}

std::string EncodeBmp(const TBitmap& bitmap) {
  const std::uint32_t width = bitmap.Width(), height = bitmap.Height();
  const std::uint32_t stride = std::uint32_t(RowStride(width, 24));
  const std::uint32_t offBits = kFileHeaderSize + kInfoHeaderSize;
  const std::uint32_t imageSize = stride * height;

  // Fields not set here (reserved words, resolution, colour counts) are 0,
  // and so are the pad bytes at the end of each row.
  std::string out(std::size_t(offBits) + imageSize, '\0');
  out[0] = 'B';
  out[1] = 'M';
  PutU32(out, kFileSizeAt, offBits + imageSize);
  PutU32(out, kOffBitsAt, offBits);
  PutU32(out, kInfoSizeAt, kInfoHeaderSize);
  PutU32(out, kWidthAt, width);
  PutU32(out, kHeightAt, height);  // positive: bottom-up
  PutU16(out, kPlanesAt, 1);
  PutU16(out, kBitCountAt, 24);
  PutU32(out, kCompressionAt, kBiRgb);
  PutU32(out, kSizeImageAt, imageSize);

  cairo_surface_t* surface = bitmap.Surface();
  cairo_surface_flush(surface);
  for (std::uint32_t row = 0; row < height; ++row) {
    const std::uint32_t* in = PixelRow(surface, int(height - 1 - row));
    char* to = out.data() + offBits + std::size_t(row) * stride;
    if constexpr (std::endian::native == std::endian::little) {
      // Blue, green and red are the first three bytes of a pixel word in
      // memory: each pixel's four bytes are copied whole, the fourth
      // overwritten by the next pixel's blue; the row's last pixel copies three.
      for (std::uint32_t x = 0; x + 1 < width; ++x, to += 3) std::memcpy(to, &in[x], 4);
      std::memcpy(to, &in[width - 1], 3);
    } else {
      for (std::uint32_t x = 0; x < width; ++x, to += 3) {
        to[0] = char(in[x] & 0xFF);
        to[1] = char((in[x] >> 8) & 0xFF);
        to[2] = char((in[x] >> 16) & 0xFF);
      }
    }
  }
  return out;
}

}  // namespace ui
