/*
 * Draws a jersey from a Shift-JIS description as a 24-bit BMP in memory. Tokenise cuts the text
 * into colour, pattern, sleeve and separator words, Interpret gathers them into a Silks, and
 * PixelAt picks each pixel's colour from the jersey part it lies in and the pattern there. Unknown
 * words are passed over, so a text without any known word still gives a plain white jersey; a
 * blank one gives no picture.
 */
#include "sys/silks_bitmap.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "sys/text.h"

namespace sys {
namespace {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

enum class Pattern {
  kNone,
  kSash,
  kCrossSash,
  kVerticalStripes,
  kHorizontalStripes,
  kHoops1,
  kHoops2,
  kHoops3,
  kChecks,
  kDots,
  kDiamonds
};

// The colour words recognised, with the colour drawn. Black stays off pure
// black, which is the outline's colour.
struct ColourWord {
  std::string_view word;
  Rgb rgb;
};
const ColourWord kSilksColours[] = {
    {"白", {255, 255, 255}},   {"黒", {24, 24, 24}},      {"赤", {220, 20, 30}},     {"青", {20, 60, 200}},
    {"黄", {250, 215, 0}},     {"緑", {0, 140, 60}},      {"紫", {120, 40, 150}},    {"桃", {245, 150, 190}},
    {"水色", {110, 190, 240}}, {"茶", {130, 80, 30}},     {"橙", {245, 130, 20}},    {"灰", {150, 150, 150}},
    {"紺", {20, 30, 100}},     {"えび茶", {110, 20, 40}}, {"薄紫", {190, 160, 220}}, {"萌黄", {170, 210, 60}},
};

struct PatternWord {
  std::string_view word;
  Pattern pattern;
};
const PatternWord kSilksPatterns[] = {
    {"十字襷", Pattern::kCrossSash},
    {"襷", Pattern::kSash},
    {"縦縞", Pattern::kVerticalStripes},
    {"横縞", Pattern::kHorizontalStripes},
    {"一本輪", Pattern::kHoops1},
    {"二本輪", Pattern::kHoops2},
    {"三本輪", Pattern::kHoops3},
    {"輪", Pattern::kHoops1},
    {"元禄", Pattern::kChecks},
    {"星散", Pattern::kDots},
    {"霰", Pattern::kDots},
    {"菱", Pattern::kDiamonds},
};

constexpr std::string_view kSleeves = "袖";
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOutline{0, 0, 0};

// One recognised word of a description.
struct Token {
  enum Kind { kColour, kPattern, kSleeve, kSeparator } kind;
  Rgb rgb;
  Pattern pattern = Pattern::kNone;
};

// The longest word of any table at pos; its byte length, 0 for none.
size_t MatchWord(std::string_view text, size_t pos, Token& token) {
  size_t best = 0;
  const auto consider = [&](std::string_view word, Token candidate) {
    if (word.size() > best && text.substr(pos, word.size()) == word) {
      best = word.size();
      token = candidate;
    }
  };
  for (const ColourWord& c : kSilksColours) consider(c.word, {Token::kColour, c.rgb});
  for (const PatternWord& p : kSilksPatterns) consider(p.word, {Token::kPattern, {}, p.pattern});
  consider(kSleeves, {Token::kSleeve, {}});
  consider("，", {Token::kSeparator, {}});
  consider(",", {Token::kSeparator, {}});
  return best;
}

// A miss moves on by a whole character, so no match can start at a trail byte. A match is consumed
// whole: "えび茶" does not give "茶" as well, nor "十字襷" a second "襷".
std::vector<Token> Tokenise(std::string_view text) {
  std::vector<Token> tokens;
  for (size_t pos = 0; pos < text.size();) {
    Token token{Token::kSeparator, {}};
    const size_t length = MatchWord(text, pos, token);
    if (length > 0) {
      tokens.push_back(token);
      pos += length;
    } else {
      pos += SjisCharLength(text, pos);
    }
  }
  return tokens;
}

// What a description asks for.
struct Silks {
  Rgb body = kWhite;
  // Unset means that the sleeves take the body's colour.
  std::optional<Rgb> sleeves;
  Pattern bodyPattern = Pattern::kNone;
  Rgb bodyPatternColour = kOutline;
  Pattern sleevePattern = Pattern::kNone;
  Rgb sleevePatternColour = kOutline;
};

// The first colour and the first pattern of tokens [from, to).
void FirstColourAndPattern(const std::vector<Token>& tokens, size_t from, size_t to, std::optional<Rgb>& colour,
                           Pattern& pattern) {
  // colour and pattern are filled only while still empty, so the caller must pass them in cleared.
  for (size_t i = from; i < to; ++i) {
    if (tokens[i].kind == Token::kColour && !colour) colour = tokens[i].rgb;
    if (tokens[i].kind == Token::kPattern && pattern == Pattern::kNone) pattern = tokens[i].pattern;
  }
}

// Works through the sections between separators. "赤，白縦縞，青袖" gives a red body, white vertical
// stripes on it and blue sleeves. The first mention wins: a later section does not replace a
// pattern or sleeve colour already set.
Silks Interpret(const std::vector<Token>& tokens) {
  Silks silks;
  bool first = true;
  // The <= lets an empty token list pass once and leave the defaults; start = end + 1 then ends
  // the loop.
  for (size_t start = 0; start <= tokens.size();) {
    size_t end = start;
    while (end < tokens.size() && tokens[end].kind != Token::kSeparator) ++end;
    size_t sleeve = start;
    while (sleeve < end && tokens[sleeve].kind != Token::kSleeve) ++sleeve;
    std::optional<Rgb> colour;
    Pattern pattern = Pattern::kNone;
    if (sleeve < end) {
      // What stands before the sleeve word gives the sleeves' colour, what follows gives their
      // pattern: "青袖赤一本輪" is a blue sleeve with one red hoop. A pattern before the word is not
      // used.
      FirstColourAndPattern(tokens, start, sleeve, colour, pattern);
      if (colour && !silks.sleeves) silks.sleeves = colour;
      colour.reset();
      pattern = Pattern::kNone;
      FirstColourAndPattern(tokens, sleeve + 1, end, colour, pattern);
      if (pattern != Pattern::kNone && silks.sleevePattern == Pattern::kNone) {
        silks.sleevePattern = pattern;
        silks.sleevePatternColour = colour.value_or(kOutline);
      }
    } else {
      size_t from = start;
      if (first) {
        while (from < end && tokens[from].kind != Token::kColour) ++from;
        // Steps past the body colour so that it is not taken for the pattern's too: "赤白縦縞" is red
        // with white stripes. Only the first section sets the body; if that one is about sleeves,
        // the body stays white.
        if (from < end) silks.body = tokens[from++].rgb;
      }
      FirstColourAndPattern(tokens, from, end, colour, pattern);
      if (pattern != Pattern::kNone && silks.bodyPattern == Pattern::kNone) {
        silks.bodyPattern = pattern;
        silks.bodyPatternColour = colour.value_or(kOutline);
      }
    }
    first = false;
    start = end + 1;
  }
  return silks;
}

// The jersey's parts, in picture coordinates (x right, y down).
enum Part { kBackground, kBody, kLeftSleeve, kRightSleeve };

Part PartAt(int x, int y) {
  // PixelAt asks about neighbours just outside the picture, so these coordinates must be answered.
  if (x < 0 || y < 0 || x >= kSilksWidth || y >= kSilksHeight) return kBackground;
  if (x >= 14 && x <= 35 && y >= 6 && y <= 46) {
    // Doubled to stay in integers, as the body's middle is x = 24.5. The notch spans x 21 to 28 at
    // y = 6 and narrows to x 24 and 25 at y = 9.
    const bool neck = 2 * (y - 6) < 8 - std::abs(2 * x - 49);
    return neck ? kBackground : kBody;
  }
  // Sleeves slope down away from the shoulders.
  if (x >= 3 && x <= 13 && y >= 6 + (13 - x) / 2 && y <= 20 + (13 - x) / 2) return kLeftSleeve;
  if (x >= 36 && x <= 46 && y >= 6 + (x - 36) / 2 && y <= 20 + (x - 36) / 2) return kRightSleeve;
  return kBackground;
}

bool InBand(int v, std::initializer_list<std::pair<int, int>> bands) {
  for (const auto& [from, to] : bands) {
    if (v >= from && v <= to) return true;
  }
  return false;
}

// True when pattern covers (x, y) of part. Hoops run round the body and
// across the sleeves; a sash lies on the body only.
bool Covers(Pattern pattern, Part part, int x, int y) {
  const bool body = part == kBody;
  // Runs from 0 at the shoulder to 10 at the cuff; it has no meaning for the body, which is tested
  // by y instead.
  const int along = part == kLeftSleeve ? 13 - x : x - 36;  // distance from the shoulder
  // Zero on the line from (14, 6) to (35, 46), which is 21 columns across and 40 rows down. One
  // column changes it by 40, so a limit of 120 covers 3 columns on either side. crossSash is the
  // mirror image.
  const int sash = (x - 14) * 40 - (y - 6) * 21;
  const int crossSash = (35 - x) * 40 - (y - 6) * 21;
  switch (pattern) {
    case Pattern::kNone:
      return false;
    case Pattern::kSash:
      return body && std::abs(sash) <= 120;
    case Pattern::kCrossSash:
      return body && (std::abs(sash) <= 120 || std::abs(crossSash) <= 120);
    case Pattern::kVerticalStripes:
      // On the left sleeve x - 14 goes down to -11, and division rounding towards zero would make
      // one stripe wider. Adding 30, a multiple of the 6-pixel period, avoids this without
      // shifting the stripes.
      return ((x - 14 + 30) / 3) % 2 == 1;
    case Pattern::kHorizontalStripes:
      return ((y - 6) / 3) % 2 == 1;
    case Pattern::kHoops1:
      return body ? InBand(y, {{23, 28}}) : InBand(along, {{5, 7}});
    case Pattern::kHoops2:
      return body ? InBand(y, {{18, 22}, {29, 33}}) : InBand(along, {{3, 4}, {7, 8}});
    case Pattern::kHoops3:
      return body ? InBand(y, {{14, 17}, {23, 26}, {32, 35}}) : InBand(along, {{2, 3}, {5, 6}, {8, 9}});
    case Pattern::kChecks:
      return (x / 4 + y / 4) % 2 == 0;
    case Pattern::kDots:
      return x % 6 < 2 && y % 6 < 2;
    case Pattern::kDiamonds:
      return std::abs(x % 8 - 4) + std::abs(y % 8 - 4) <= 2;
  }
  return false;
}

Rgb PixelAt(const Silks& silks, int x, int y) {
  const Part part = PartAt(x, y);
  if (part == kBackground) return kWhite;
  // A pixel next to another part is outline, which also draws the neck. Where body and sleeve
  // touch, both sides qualify and the line is two pixels wide.
  if (PartAt(x - 1, y) != part || PartAt(x + 1, y) != part || PartAt(x, y - 1) != part || PartAt(x, y + 1) != part) {
    return kOutline;
  }
  if (part == kBody) return Covers(silks.bodyPattern, part, x, y) ? silks.bodyPatternColour : silks.body;
  if (Covers(silks.sleevePattern, part, x, y)) return silks.sleevePatternColour;
  return silks.sleeves.value_or(silks.body);
}

// Writes the lowest byte first whatever the machine's byte order, as BMP fields require.
void PutLE(std::vector<char>& bytes, size_t offset, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool IsBlank(std::string_view text) {
  for (size_t pos = 0; pos < text.size(); pos += SjisCharLength(text, pos)) {
    // The full-width blank takes two bytes in Shift-JIS, hence the substr of 2.
    if (text[pos] != ' ' && text.substr(pos, 2) != "　") return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<char>> DrawSilksBitmap(const std::string& description) {
  if (IsBlank(description)) return std::nullopt;
  const Silks silks = Interpret(Tokenise(description));
  // Starting from zeros leaves the header fields not written below, such as compression, at 0, and
  // any row padding too.
  std::vector<char> bytes(kSilksBytes, 0);
  // File header: "BM", file size, reserved, offset of the pixels.
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLE(bytes, 2, kSilksBytes, 4);
  PutLE(bytes, 10, kSilksHeaderBytes, 4);
  // Info header: its size, width, height (positive: bottom-up), planes,
  // bits per pixel, no compression, image size, 72 dpi.
  PutLE(bytes, 14, 40, 4);
  PutLE(bytes, 18, kSilksWidth, 4);
  PutLE(bytes, 22, kSilksHeight, 4);
  PutLE(bytes, 26, 1, 2);
  PutLE(bytes, 28, 24, 2);
  PutLE(bytes, 34, kSilksRowBytes * kSilksHeight, 4);
  // In pixels per metre: 72 / 0.0254 is about 2835.
  PutLE(bytes, 38, 2835, 4);
  PutLE(bytes, 42, 2835, 4);
  for (int y = 0; y < kSilksHeight; ++y) {
    // Rows are stored from the bottom up, so y = 0 goes into the last one.
    const size_t row = kSilksHeaderBytes + kSilksRowBytes * (kSilksHeight - 1 - y);
    for (int x = 0; x < kSilksWidth; ++x) {
      const Rgb rgb = PixelAt(silks, x, y);
      // BMP stores a pixel as blue, green, red.
      bytes[row + 3 * x] = static_cast<char>(rgb.b);
      bytes[row + 3 * x + 1] = static_cast<char>(rgb.g);
      bytes[row + 3 * x + 2] = static_cast<char>(rgb.r);
    }
  }
  return bytes;
}

}  // namespace sys
