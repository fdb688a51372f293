// The newspaper page: a race card drawn as one page of a racing newspaper
// on a black-and-white bitmap of 1078 x 1294 pixels. A header band with the
// race, a row of column headers and one band of 55 pixels per runner; below
// the frame a footer line names the prediction setting. The drawing reads
// the card it is given (exchange/shinbun_card.h) and, for each runner's
// record at the distance and on the course, the store; it touches no
// control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "exchange/shinbun_card.h"
#include "exchange/shinbun_history.h"
#include "store/store_faults.h"
#include "ui/graphics.h"

namespace tavrin {

inline constexpr std::int32_t kShinbunWidth = 1078;
inline constexpr std::int32_t kShinbunHeight = 1294;
inline constexpr std::int32_t kShinbunBand = 55;

// The height of the framed part for n runners.
constexpr std::int32_t ShinbunFrameHeight(std::int32_t n) { return kShinbunBand * n + 58; }

// The font faces of the page: proportional, fixed pitch, user interface.
inline constexpr const char* kShinbunP = "ＭＳ Ｐゴシック";
inline constexpr const char* kShinbunG = "ＭＳ ゴシック";
inline constexpr const char* kShinbunU = "MS UI Gothic";

// Draws card on page (sized to 1078 x 1294 and filled white first).
// settingName is the selected prediction setting's name as the race card's
// setting box shows it. pump, when given, is called before each runner's
// band and inside its record's count (the caller keeps the windows
// painted). A store error passes to the caller. Returns the damaged store
// files the records met (a runner whose record they touch shows none), for
// the window to tell.
StoreFaults DrawShinbunPage(ui::TBitmap& page, const ShinbunCard& card, const std::string& settingName,
                            const std::function<void()>& pump = {});

// The saved picture of a page of n runners: the framed page and its footer
// line inside a white border of 4 pixels.
void MakeShinbunSaveImage(const ui::TBitmap& page, std::int32_t n, ui::TBitmap& image);

// The parts of the page, in drawing order (shinbun_page.cpp and
// shinbun_rows.cpp).
void DrawShinbunFrame(ui::TCanvas& canvas, std::int32_t n);
void DrawShinbunHeader(ui::TCanvas& canvas, const ShinbunCard& card);
void DrawShinbunBrackets(ui::TCanvas& canvas, const ShinbunCard& card, std::int32_t n);
void DrawShinbunRow(ui::TCanvas& canvas, const ShinbunCard& card, std::int32_t r, RaceDayChecks& days,
                    StoreFaults& faults, const std::function<void()>& pump = {});

// Draws text at (x, y) opaque on white in face, size (points) and style.
void ShinbunText(ui::TCanvas& canvas, std::int32_t x, std::int32_t y, const char* face, std::int32_t points,
                 ui::TFontStyles style, const std::string& text);
// The width of text in that font.
std::int32_t ShinbunWidth(ui::TCanvas& canvas, const char* face, std::int32_t points, ui::TFontStyles style,
                          const std::string& text);

}  // namespace tavrin
