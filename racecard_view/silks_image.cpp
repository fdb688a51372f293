/*
 * Fetches a runner's silks as a bitmap from the data service, halves it in both directions and
 * draws it pixel by pixel. If the service, the bitmap or its check fails, nothing is drawn and the
 * canvas stays as it was.
 */
#include "racecard_view/silks_image.h"

#include <cstdint>

#include "core/data_service.h"
#include "core/silks_bitmap_check.h"
#include "sys/silks_bitmap.h"

namespace tavrin {
namespace {

struct Bgr {
  int b, g, r;
  bool Black() const { return b == 0 && g == 0 && r == 0; }
};

Bgr PixelOf(const std::vector<char>& bitmap, int x, int storedRow) {
  const std::size_t at = sys::kSilksHeaderBytes + sys::kSilksRowBytes * storedRow + 3 * x;
  // Without the cast a signed char would turn a channel value of 200 into -56.
  return {static_cast<std::uint8_t>(bitmap[at]), static_cast<std::uint8_t>(bitmap[at + 1]),
          static_cast<std::uint8_t>(bitmap[at + 2])};
}

}  // namespace

std::optional<SilksPicture> ShrinkSilks(const std::vector<char>& bitmap) {
  // PixelOf does not check its bounds, so this test has to come before the first pixel is read.
  if (!IsSilksBitmap(bitmap)) return std::nullopt;
  SilksPicture picture{};
  for (int block = 0; block < kSilksShownSize; ++block) {
    // Stored rows go bottom up: block 0 is the picture's bottom row.
    const int lower = 2 * block, upper = 2 * block + 1;
    for (int col = 0; col < kSilksShownSize; ++col) {
      const Bgr p[4] = {PixelOf(bitmap, 2 * col, lower), PixelOf(bitmap, 2 * col + 1, lower),
                        PixelOf(bitmap, 2 * col, upper), PixelOf(bitmap, 2 * col + 1, upper)};
      ui::TColor& out = picture[kSilksShownSize - 1 - block][col];
      // Black in the upper pair makes the whole block black, which keeps thin outlines from fading
      // into the mean; black in the lower pair alone is averaged.
      if (p[2].Black() || p[3].Black()) {
        out = ui::clBlack;
        continue;
      }
      const auto mean = [&p](int Bgr::*channel) {
        // Adding 2 rounds to the nearest value: a sum of 42 gives 11, not 10.
        return (p[0].*channel + p[1].*channel + p[2].*channel + p[3].*channel + 2) / 4;
      };
      out = ui::RGB(mean(&Bgr::r), mean(&Bgr::g), mean(&Bgr::b));
    }
  }
  return picture;
}

void DrawSilks(ui::TCanvas& canvas, int x, int y, const std::string& description) {
  sys::JVLink* service = DataService();
  if (!service) return;
  std::vector<char> bitmap(1, 0);
  if (service->JVFukuFile(description, bitmap) != 0) return;
  const std::optional<SilksPicture> picture = ShrinkSilks(bitmap);
  if (!picture) return;
  for (int row = kSilksShownSize - 1; row >= 0; --row)
    for (int col = 0; col < kSilksShownSize; ++col) canvas.SetPixel(x + col, y + row, (*picture)[row][col]);
}

}  // namespace tavrin
