// Colours, fonts, pens, brushes, canvases and bitmaps. A canvas draws on a
// bitmap backed by a cairo image surface (ARGB32); text goes through pango.
// All text is Shift-JIS; it is converted to UTF-8 only inside this layer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace ui {

// 0x00BBGGRR, as the desktop framework stores colours.
using TColor = std::uint32_t;
constexpr TColor RGB(int r, int g, int b) {
  return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                 clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                 clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0,
                 clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF, clBtnFace = 0xF0F0F0, clWindow = 0xFFFFFF,
                 clWindowText = 0x000000, clHighlight = 0xD77800,
                 clHighlightText = 0xFFFFFF, clBtnShadow = 0xA0A0A0,
                 clInfoBk = 0xE1FFFF, clNone = 0x1FFFFFFF;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// Height is the character height in pixels (the framework's negative
// Height); Size() is the same in points at 96 dpi.
// The framework's default font name ("ＭＳ Ｐゴシック"), defined in a
// Shift-JIS unit so that UTF-8 units (the Qt host) get the same bytes.
std::string DefaultFontName();

struct TFont {
  std::string Name = DefaultFontName();
  int Height = 12;
  TColor Color = clWindowText;
  TFontStyles Style = 0;
  int Size() const { return (Height * 72 + 48) / 96; }
  void SetSize(int points) { Height = (points * 96 + 36) / 72; }
  bool operator==(const TFont&) const = default;
};

// Installed font family for a font name of the program ("ＭＳ ゴシック" ->
// "IPAGothic", "ＭＳ Ｐゴシック" -> "IPAPGothic", "ＭＳ 明朝" -> "IPAMincho",
// "ＭＳ Ｐ明朝" -> "IPAPMincho"; anything else -> "IPAPGothic").
std::string FontFamilyFor(const std::string& sjisName);

enum TBrushStyle { bsSolid, bsClear };
struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

enum TPenStyle { psSolid, psDash, psDot, psClear };
struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
};

struct TPoint {
  int X = 0, Y = 0;
  bool operator==(const TPoint&) const = default;
};

// Right and Bottom are exclusive, as in the framework.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  bool operator==(const TRect&) const = default;
};
inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }

class TBitmap;

// A text drawn on a bitmap: the text and the box it covers (its extent at
// the place it was drawn, cut to the clip rectangle of TextRect).
struct TTextRun {
  std::string Text;  // Shift-JIS
  TRect Box;
  bool operator==(const TTextRun&) const = default;
};

// While on, every bitmap keeps a record of the texts drawn on it (for the
// driver and the tests, which read painted pages through it); off, nothing
// is kept. Whatever paints over the middle of a text's box (a fill, another
// text, a picture drawn or copied) drops the text from the record; a
// picture drawn or copied brings the texts of its source along.
void RecordTextRuns(bool on);

// Draws on the bitmap that owns it. Font, Brush and Pen are read at each call.
class TCanvas {
 public:
  explicit TCanvas(TBitmap* target) : target_(target) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont Font;
  TBrush Brush;
  TPen Pen;
  TPoint PenPos;

  // Text with its top-left corner at (x, y); the background is filled with
  // Brush.Color unless Brush.Style is bsClear.
  void TextOut(int x, int y, const std::string& text);
  // TextOut clipped to r; the rectangle is filled first unless bsClear.
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);

  void FillRect(const TRect& r);                   // Brush
  void FrameRect(const TRect& r);                  // one-pixel frame in Brush.Color
  void Rectangle(int left, int top, int right, int bottom);  // Pen outline, Brush fill
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);                       // end point excluded, as in the framework
  void Ellipse(int left, int top, int right, int bottom);
  void Polygon(const std::vector<TPoint>& points);
  void Draw(int x, int y, const TBitmap& bitmap);
  void StretchDraw(const TRect& dest, const TBitmap& bitmap);
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);

  TColor Pixel(int x, int y) const;                // clNone outside the bitmap
  void SetPixel(int x, int y, TColor color);

  TBitmap* Target() const { return target_; }

 private:
  TBitmap* target_;
};

// A picture in memory. A new or grown bitmap is white. A bitmap only ever
// filled whole with one colour keeps no pixels: its surface is made, in that
// colour, when it is first asked for.
class TBitmap {
 public:
  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizes; the part that stays keeps its pixels.
  void SetSize(int width, int height);
  void Assign(const TBitmap& other);
  bool Empty() const { return width_ == 0 || height_ == 0; }

  TCanvas& Canvas() { return canvas_; }
  const TCanvas& Canvas() const { return canvas_; }

  // Path is Shift-JIS. Load reads BMP (24 and 32 bit, 8 bit palette) or JPEG,
  // chosen by the file's first bytes; false on a missing or bad file, which
  // leaves the bitmap unchanged.
  bool LoadFromFile(const std::string& path);
  // SaveToFile writes a 24-bit BMP, SaveToPng a PNG, both atomically; false for an
  // empty bitmap or when the file cannot be written (the old file stays).
  bool SaveToFile(const std::string& path) const;
  bool SaveToPng(const std::string& path) const;

  // For the hosts: the cairo surface (ARGB32, opaque) that holds the pixels.
  cairo_surface_t* Surface() const;
  // The one colour of every pixel while the bitmap keeps no pixels, so that
  // a host can paint it without asking for the surface.
  std::optional<TColor> SolidColor() const;
  // Bumped on every change through the canvas, so hosts blit only when needed.
  std::uint64_t Version() const { return version_; }
  void Touch() { ++version_; }

  // The texts on the bitmap, oldest first, while RecordTextRuns is on.
  const std::vector<TTextRun>& TextRuns() const { return textRuns_; }

 private:
  friend class TCanvas;
  // The record of texts: a text drawn, an area painted over, the texts of
  // source's area from copied to dest.
  void NoteText(const std::string& text, const TRect& box);
  void CoverText(const TRect& area);
  void CopyTextRuns(const TBitmap& source, const TRect& from, const TRect& dest);
  // Fills the whole bitmap with color when it keeps no pixels and r covers
  // it; false (nothing done) otherwise.
  bool FillWhole(const TRect& r, TColor color);

  int width_ = 0, height_ = 0;
  mutable cairo_surface_t* surface_ = nullptr;  // null while the pixels are solid_
  TColor solid_ = clWhite;
  TCanvas canvas_;
  std::uint64_t version_ = 0;
  std::vector<TTextRun> textRuns_;
};

}  // namespace ui
