#include "core/text_line_layout.h"

#include <algorithm>
#include <numeric>

#include "core/text_routines.h"
#include "sys/text.h"
#include "ui/text_layout.h"

namespace tavrin {
namespace {

constexpr const char* kEllipsis = "…";

int WidthOf(const ui::TFont& font, const std::string& text) { return ui::MeasureText(font, text).width; }

// The longest head of text that, followed by "…", fits room in font; empty
// when none does.
std::string Cut(const ui::TFont& font, const std::string& text, int room) {
  std::string head = text;
  while (!head.empty()) {
    head = sys::SjisSafeLeft(head, head.size() - 1);
    if (WidthOf(font, head + kEllipsis) <= room) return head + kEllipsis;
  }
  return "";
}

// The text without the blanks that pad its field, which take no room.
std::string Shown(const std::string& text) {
  std::string t = text;
  for (std::string before; before != t;) {
    before = t;
    t = TrimRightZen(t);
    while (!t.empty() && t.back() == ' ') t.pop_back();
  }
  return t;
}

PlacedText Fit(const LineText& line, int room) {
  LineText t = line;
  t.text = Shown(line.text);
  PlacedText p{t.left, room, t.font, t.text, 0};
  if (WidthOf(t.font, t.text) <= room) return p;
  const int smallest = std::max(kMinLineFontHeight, (t.font.Height * 3 + 3) / 4);
  for (int height = t.font.Height - 1; height >= smallest; --height) {
    p.font.Height = height;
    if (WidthOf(p.font, t.text) <= room) break;
  }
  // Most of a font's height lies above its baseline.
  p.dy = (t.font.Height - p.font.Height) * 4 / 5;
  if (WidthOf(p.font, t.text) > room) p.text = Cut(p.font, t.text, room);
  return p;
}

}  // namespace

std::vector<PlacedText> LayOutLine(const std::vector<LineText>& texts, int right) {
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return texts[a].left < texts[b].left; });
  std::vector<PlacedText> placed(texts.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const LineText& t = texts[order[k]];
    if (t.text.empty() || t.fit == LineFit::kMark) {
      placed[order[k]] = PlacedText{t.left, t.width, t.font, t.text, 0};
      continue;
    }
    int limit = right;
    for (std::size_t n = k + 1; n < order.size(); ++n) {
      if (texts[order[n]].text.empty()) continue;
      // A mark's ink lies inside its box: the text before it may reach the box.
      limit = texts[order[n]].left - (texts[order[n]].fit == LineFit::kFree ? kLineGap : 0);
      break;
    }
    placed[order[k]] = Fit(t, std::max(limit - t.left, 0));
  }
  return placed;
}

}  // namespace tavrin
