// One line of texts painted side by side (a row of a career list, a cell of
// the race card), each at the place of a template label, laid out by the
// widths its font really gives it so that no text runs into its neighbour.
#pragma once

#include <string>
#include <vector>

#include "ui/graphics.h"

namespace tavrin {

// The room kept between two texts of a line, in pixels.
inline constexpr int kLineGap = 3;
// No text is shrunk below this font height.
inline constexpr int kMinLineFontHeight = 9;

// How a text of a line is fitted: freely (moved on, shrunk, cut); joined to
// the text before it, which keeps no room from it (a pace after the own
// pace); or as a mark, drawn as its template has it, clipped to its box (a
// full-width bracket of which half is meant to show), which other texts
// keep their room from.
enum class LineFit { kFree, kJoined, kMark };

// A text at the place of its template: the left edge and width of the
// template's box and its font.
struct LineText {
  int left = 0;
  int width = 0;
  ui::TFont font;
  std::string text;
  LineFit fit = LineFit::kFree;
};

// Where and how a text is drawn: its box (left edge and width), the font
// (smaller than the template's where the room is short), the text (cut,
// ending in "…", where even that font is too wide), and how far it moves
// down so that a smaller font keeps the line's baseline.
struct PlacedText {
  int left = 0;
  int width = 0;
  ui::TFont font;
  std::string text;
  int dy = 0;
};

// Lays out the texts of one line, left to right by their boxes' left
// edges. A text keeps its box's left edge and may run past the box into the
// room before the next text (kLineGap before it, none before a joined text
// or a mark, whose ink lies inside its box) or, for the last, before
// right. A text wider than its room is drawn in a smaller font, down to
// three quarters of its height (not below kMinLineFontHeight), and cut with
// "…" when even that is too wide. Blanks that pad a text's field take no
// room and are not drawn; empty texts take no room. The result has
// one entry per text, in the order given.
std::vector<PlacedText> LayOutLine(const std::vector<LineText>& texts, int right);

}  // namespace tavrin
