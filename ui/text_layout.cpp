#include "ui/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <utility>

#include "sys/text.h"

namespace ui {

std::string DefaultFontName() { return "ＭＳ Ｐゴシック"; }

std::string FontFamilyFor(const std::string& sjisName) {
  if (sjisName == "ＭＳ ゴシック") return "IPAGothic";
  if (sjisName == "ＭＳ 明朝") return "IPAMincho";
  if (sjisName == "ＭＳ Ｐ明朝") return "IPAPMincho";
  return "IPAPGothic";
}

namespace {

// One pango context for measuring and drawing alike, so both see the same
// metrics whatever surface is drawn on.
PangoContext* SharedContext() {
  static PangoContext* context = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(c, FALSE);
    pango_context_set_language(c, pango_language_from_string("ja"));
    return c;
  }();
  return context;
}

int RoundToPixels(int pangoUnits) { return int(std::lround(double(pangoUnits) / PANGO_SCALE)); }

}  // namespace

TextLayout::TextLayout(const TFont& font, const std::string& sjisText)
    : layout_(pango_layout_new(SharedContext())) {
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, FontFamilyFor(font.Name).c_str());
  pango_font_description_set_absolute_size(desc, std::max(font.Height, 1) * double(PANGO_SCALE));
  pango_font_description_set_weight(desc,
                                    font.Style & fsBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc,
                                   font.Style & fsItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout_, desc);
  pango_font_description_free(desc);

  if (font.Style & (fsUnderline | fsStrikeOut)) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (font.Style & fsUnderline) {
      pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (font.Style & fsStrikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);
  }

  // One line as the framework draws it: line breaks are shown, not followed.
  pango_layout_set_single_paragraph_mode(layout_, TRUE);
  const std::string utf8 = sys::SjisToUtf8(sjisText);
  pango_layout_set_text(layout_, utf8.data(), int(utf8.size()));

  PangoRectangle logical;
  pango_layout_get_extents(layout_, nullptr, &logical);
  width_ = RoundToPixels(logical.width);
  height_ = RoundToPixels(logical.height);
}

TextLayout::~TextLayout() { g_object_unref(layout_); }

namespace {

// What a layout reads of the font (family, height, style) and the text.
struct LayoutKey {
  std::string family;
  int height;
  TFontStyles style;
  std::string text;
  bool operator==(const LayoutKey&) const = default;
};

struct LayoutKeyHash {
  size_t operator()(const LayoutKey& k) const {
    return std::hash<std::string>{}(k.text) ^ std::hash<std::string>{}(k.family) * 31 ^
           std::hash<int>{}(k.height) * 131 ^ std::hash<int>{}(int(k.style)) * 1031;
  }
};

LayoutKey KeyOf(const TFont& font, const std::string& sjisText) {
  return LayoutKey{FontFamilyFor(font.Name), std::max(font.Height, 1), font.Style, sjisText};
}

}  // namespace

std::shared_ptr<const TextLayout> LaidOutText(const TFont& font, const std::string& sjisText) {
  // Two generations of layouts: when the current one holds 4096 texts or
  // 64 kB of text it becomes the older one, whose layouts asked for again
  // move back to the current one; texts longer than 256 bytes are not kept.
  // A generation holds the texts of a race day's newspaper pages (some 3,600
  // short ones). A layout takes about 1 kB and some 40 bytes a byte of its
  // text, so the two stay near 12 MB.
  constexpr size_t kMaxKept = 4096;
  constexpr size_t kMaxKeptBytes = 64 * 1024;
  constexpr size_t kMaxKeptText = 256;
  struct Generation {
    std::unordered_map<LayoutKey, std::shared_ptr<const TextLayout>, LayoutKeyHash> layouts;
    size_t bytes = 0;
  };
  static Generation current, older;
  if (sjisText.size() > kMaxKeptText) return std::make_shared<const TextLayout>(font, sjisText);
  LayoutKey key = KeyOf(font, sjisText);
  if (auto it = current.layouts.find(key); it != current.layouts.end()) return it->second;
  std::shared_ptr<const TextLayout> layout;
  if (auto it = older.layouts.find(key); it != older.layouts.end()) {
    layout = std::move(it->second);
    older.layouts.erase(it);
  } else {
    layout = std::make_shared<const TextLayout>(font, sjisText);
  }
  if (current.layouts.size() >= kMaxKept || current.bytes + sjisText.size() > kMaxKeptBytes) {
    older = std::move(current);
    current = Generation();
  }
  current.bytes += sjisText.size();
  current.layouts.emplace(std::move(key), layout);
  return layout;
}

TextExtent MeasureText(const TFont& font, const std::string& sjisText) {
  // Enough for every caption of the windows; a full table starts afresh.
  constexpr size_t kMaxKept = 4096;
  static std::unordered_map<LayoutKey, TextExtent, LayoutKeyHash> kept;
  LayoutKey key = KeyOf(font, sjisText);
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  const std::shared_ptr<const TextLayout> layout = LaidOutText(font, sjisText);
  if (kept.size() >= kMaxKept) kept.clear();
  const TextExtent extent{layout->Width(), layout->Height()};
  kept.emplace(std::move(key), extent);
  return extent;
}

void TextLayout::Show(cairo_t* cr, int x, int y) const {
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout_);
}

}  // namespace ui
