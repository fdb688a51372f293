// Painted career rows of the horse windows and the results explorers: one
// 44-pixel row per race, a 28-pixel headline box on the left and a 336-pixel
// body, each text at the place of a template label. Row r of a page (0 the
// bottom row) lies (7 - r) rows below the page's top.
#pragma once

#include <string>
#include <vector>

#include "core/text_line_layout.h"
#include "ui/graphics.h"

namespace tavrin {

inline constexpr int kCareerRowHeight = 44;
inline constexpr int kCareerRows = 8;
inline constexpr int kCareerHeadWidth = 28;
inline constexpr int kCareerBodyWidth = 336;

inline constexpr ui::TColor kCareerWhite = ui::RGB(255, 255, 255);
inline constexpr ui::TColor kCareerWin = ui::RGB(255, 208, 208);
inline constexpr ui::TColor kCareerSecond = ui::RGB(208, 208, 255);
inline constexpr ui::TColor kCareerPending = ui::RGB(255, 240, 160);
inline constexpr ui::TColor kCareerHeadData = ui::RGB(176, 255, 176);
inline constexpr ui::TColor kCareerGrey = ui::RGB(128, 128, 128);

// A text's place in the headline box or the body, its clip size and font.
struct CareerLabel {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  ui::TFont Font;
};

// The template labels of a career row.
struct CareerRowTemplates {
  CareerLabel SenmeLbl, SenmeLbl2;  // headline
  CareerLabel MKeibajouLbl, MClassLbl, MCourseLbl, MNinkiLbl, MTaijuLbl, MBlinkerLbl, MKishuLbl,
      MIchiLbl, MChakuLbl, MKakkoLbl, MchakusaLbl, M2ChakuLbl, MKakko2Lbl, MTimeLbl, MPaceLbl,
      MPaceLbl2, MAgariLbl;
};
const CareerRowTemplates& CareerTemplates();

// The lighter colour of a body colour under the mouse.
ui::TColor CareerHoverColor(ui::TColor body);

// The frame, headline box and background of a row whose headline box is at
// (headX, y) and body at (bodyX, y), of the given widths.
void DrawCareerFrame(ui::TCanvas& canvas, int headX, int bodyX, int y, ui::TColor head, ui::TColor body,
                     int headWidth = kCareerHeadWidth, int bodyWidth = kCareerBodyWidth);

// text in label's font inside label's box moved to (x, y) plus dx, on
// ground, clipped to the box.
void DrawCareerText(ui::TCanvas& canvas, int x, int y, const CareerLabel& label, int dx, const std::string& text,
                    ui::TColor ground);

// One text of a row's line: its template label, an extra x offset, the
// text, and how it is fitted (LineFit).
struct CareerCell {
  const CareerLabel* label = nullptr;
  int dx = 0;
  std::string text;
  LineFit fit = LineFit::kFree;
};

// The texts of one line of a row whose body is at (x, y) and bodyWidth
// wide, on ground, laid out by their measured widths (LayOutLine) so that
// none runs into another or past the body's frame.
void DrawCareerLine(ui::TCanvas& canvas, int x, int y, const std::vector<CareerCell>& cells, int bodyWidth,
                    ui::TColor ground);

// The texts of one career row with their x offsets: the headline box's
// (senme, senme2) and the body's, one a template label of
// CareerRowTemplates. The horse windows make them from a pane's career,
// the disregard dialog from a runner's past runs.
struct SenrekiTexts {
  std::string senme, senme2, keibajou, cls, course, chaku, ichi, time, agari, pace, taiju, kishu, blinker,
      kakko, kakko2, chakusa, aite, ninki;
  int senmeDx = 0, keibajouDx = 0, classDx = 0, chakuDx = 0, chakusaDx = 0, aiteDx = 0;
};
// The texts of a row drawn with its headline box at (hx, y) and body at
// (bx, y), bodyWidth wide, each line laid out by DrawCareerLine; the pace
// ends where "ペｰｽ" begins.
void DrawSenrekiTexts(ui::TCanvas& canvas, int hx, int bx, int y, const SenrekiTexts& texts, ui::TColor head,
                      ui::TColor body, int bodyWidth = kCareerBodyWidth);

}  // namespace tavrin
