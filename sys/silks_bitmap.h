// The racing-silks picture of the local data service: a jersey drawn from
// the colour and pattern words of a silks description (Shift-JIS, e.g.
// "黒，赤襷，白袖"), as a 24-bit bottom-up bitmap of 50 x 50 pixels.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sys {

inline constexpr int kSilksWidth = 50;
inline constexpr int kSilksHeight = 50;
inline constexpr size_t kSilksHeaderBytes = 54;
inline constexpr size_t kSilksRowBytes = 152;  // 50 blue, green, red triples and 2 bytes of padding
inline constexpr size_t kSilksPictureBytes = kSilksHeaderBytes + kSilksRowBytes * kSilksHeight;  // 7654
// The array handed out: the picture, then zero bytes, since callers copy
// 7854 bytes of it.
inline constexpr size_t kSilksBytes = 7854;

// The picture of description: kSilksBytes bytes, a BMP file header and
// info header, then the pixel rows from the bottom row up. Segments are
// separated by "，" or ","; the first colour word is the body's colour, a
// segment with "袖" gives the sleeves' colour and (after "袖") their pattern,
// another segment a colour with a pattern word gives the body's pattern.
// Unknown words are passed over (white body, sleeves as the body, black
// pattern). Empty when description holds nothing but blanks.
std::optional<std::vector<char>> DrawSilksBitmap(const std::string& description);

}  // namespace sys
