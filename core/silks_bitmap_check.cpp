/*
 * Fetches a silks picture from the data service and turns its BMP bytes into rows of colours.
 * FetchSilks passes what it received to SilksPixelsOf, which reads pixels only after IsSilksBitmap
 * has accepted the size and header. Each failure on the way ends as an empty optional.
 */
#include "core/silks_bitmap_check.h"

#include <cstdint>

#include "core/data_service.h"

namespace tavrin {
namespace {

std::uint32_t LittleEndian(const std::vector<char>& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  // Starts at the highest byte, so 36 00 00 00 (hex) gives 54. The cast keeps a byte of 0x80 or
  // more from being sign-extended over the bytes already gathered.
  for (int k = width - 1; k >= 0; --k) value = value << 8 | static_cast<std::uint8_t>(bytes[at + k]);
  return value;
}

}  // namespace

bool IsSilksBitmap(const std::vector<char>& bitmap) {
  // Must come first: it puts every fixed offset read below, here and in SilksPixelsOf, inside the
  // buffer.
  if (bitmap.size() < sys::kSilksPictureBytes) return false;
  // Offsets 10, 18, 22 and 28 hold the pixel start, width, height and bits per pixel. A top-down
  // BMP has a negative height, which reads as a huge unsigned number and is refused.
  return bitmap[0] == 'B' && bitmap[1] == 'M' && LittleEndian(bitmap, 10, 4) == sys::kSilksHeaderBytes &&
         LittleEndian(bitmap, 18, 4) == sys::kSilksWidth && LittleEndian(bitmap, 22, 4) == sys::kSilksHeight &&
         LittleEndian(bitmap, 28, 2) == 24;
}

std::optional<SilksPixels> SilksPixelsOf(const std::vector<char>& bitmap) {
  if (!IsSilksBitmap(bitmap)) return std::nullopt;
  SilksPixels pixels{};
  for (int stored = 0; stored < sys::kSilksHeight; ++stored) {
    for (int x = 0; x < sys::kSilksWidth; ++x) {
      // A row is 50 x 3 = 150 bytes padded to 152. The last pixel (stored 49, x 49) starts at 54 +
      // 7448 + 147 = 7649, within the 7654 bytes. Stored row 0 becomes picture row 49.
      const std::size_t at = sys::kSilksHeaderBytes + sys::kSilksRowBytes * stored + 3 * x;
      // BMP keeps each pixel as blue, green, red, so red is the third byte.
      pixels[sys::kSilksHeight - 1 - stored][x] =
          ui::RGB(static_cast<std::uint8_t>(bitmap[at + 2]), static_cast<std::uint8_t>(bitmap[at + 1]),
                  static_cast<std::uint8_t>(bitmap[at]));
    }
  }
  return pixels;
}

std::optional<SilksPixels> FetchSilks(const std::string& description) {
  sys::JVLink* service = DataService();
  if (!service) return std::nullopt;
  std::vector<char> bitmap(1, 0);
  // A zero result alone is not enough: the bytes are still checked, and a buffer left at its
  // single starting byte is refused as too short.
  if (service->JVFukuFile(description, bitmap) != 0) return std::nullopt;
  return SilksPixelsOf(bitmap);
}

}  // namespace tavrin
