/*
 * Paints the newspaper page of a race card onto a bitmap at fixed pixel positions and makes a
 * bordered copy of it for saving. DrawShinbunPage clears the page, then draws the frame, the
 * header, the bracket column and the runner rows, and last the footer below the frame. The steps
 * share one canvas whose font and brush keep their last setting, so the text helpers set both
 * before they draw. Rows are 55 pixels high, and the frame and the bracket column must agree on
 * that.
 */
#include "exchange/shinbun_page.h"

#include <algorithm>

#include "core/race_labels.h"
#include "core/text_routines.h"
#include "exchange/shinbun_texts.h"

namespace tavrin {

namespace {

constexpr std::int32_t W = kShinbunWidth;

// A one-pixel outline (right and bottom exclusive) in black.
void Outline(ui::TCanvas& canvas, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  canvas.Brush.Color = ui::clBlack;
  canvas.Brush.Style = ui::bsSolid;
  // FrameRect draws with the brush, and a rectangle one pixel wide or high comes out as a plain
  // line, which is how the rules of the page are made.
  canvas.FrameRect(ui::Rect(left, top, right, bottom));
}

void SetFont(ui::TCanvas& canvas, const char* face, std::int32_t points, ui::TFontStyles style) {
  canvas.Font.Name = face;
  canvas.Font.SetSize(points);
  canvas.Font.Style = style;
  canvas.Font.Color = ui::clBlack;
}

// The post time "hh：mm" in full-width digits; empty for "００００".
std::string PostTime(const ShinbunCard& card) {
  // Eight bytes are four full-width digits, so the cut after four bytes splits hours from minutes:
  // "１５４０" becomes "１５：４０".
  if (card.RaceHassou.size() < 8 || card.RaceHassou == "００００" || card.RaceHassou == "00000000") return {};
  return card.RaceHassou.substr(0, 4) + "：" + card.RaceHassou.substr(4, 4);
}

std::string Grade(const ShinbunCard& card) {
  // Expects a bracket, the two-byte "Ｇ", then a two-byte class and the closing bracket, six bytes
  // in all. For a Jpn race "[ＧⅢ]" becomes "[JpnⅢ]"; other grades are returned unchanged.
  if (card.RaceGrade.size() >= 6 && card.RaceGrade.substr(1, 2) == "Ｇ" &&
      IsJpnGrade(card.RaceHiduke, card.RaceRyaku3, card.RaceJouken, ValInt(card.RaceJuushouKai)))
    return "[Jpn" + card.RaceGrade.substr(3, 3);
  return card.RaceGrade;
}

std::string PrizeLine(const char* label, std::int32_t amount) {
  std::string text = label;
  if (amount > 0) text += ShinbunPrizeFigure(amount) + "万";
  return text;
}

}  // namespace

void ShinbunText(ui::TCanvas& canvas, std::int32_t x, std::int32_t y, const char* face, std::int32_t points,
                 ui::TFontStyles style, const std::string& text) {
  if (text.empty()) return;
  SetFont(canvas, face, points, style);
  // TextOut fills the background with the brush, and Outline leaves it black, so it is set to
  // white each time.
  canvas.Brush.Color = ui::clWhite;
  canvas.Brush.Style = ui::bsSolid;
  canvas.TextOut(x, y, text);
}

std::int32_t ShinbunWidth(ui::TCanvas& canvas, const char* face, std::int32_t points, ui::TFontStyles style,
                          const std::string& text) {
  if (text.empty()) return 0;
  // The width depends on the font, so the same face, size and style must be passed here as for
  // drawing. The canvas keeps that font afterwards.
  SetFont(canvas, face, points, style);
  return canvas.TextWidth(text);
}

void DrawShinbunFrame(ui::TCanvas& canvas, std::int32_t n) {
  const std::int32_t h = ShinbunFrameHeight(n);
  Outline(canvas, 0, 0, W, h);
  Outline(canvas, 1, 1, W - 1, h - 1);
  Outline(canvas, 2, 38, W - 2, 40);
  for (std::int32_t x : {56, 436, 899, 1011}) Outline(canvas, x, 2, x + 1, 38);
  // The column rules; the headings in DrawShinbunHeader start three or four pixels right of them,
  // so a column is moved in both places.
  for (std::int32_t x : {22, 198, 258, 318, 390, 451, 563, 675, 787, 899, 1011}) Outline(canvas, x, 40, x + 1, h);
  Outline(canvas, 2, 57, W - 2, 58);
  // Draws the n - 1 lines between n rows: three rows give lines at 112 and 167, and one row or
  // none gives no line.
  for (std::int32_t k = 0; k <= n - 2; ++k) Outline(canvas, 22, 112 + 55 * k, W - 2, 113 + 55 * k);
}

void DrawShinbunHeader(ui::TCanvas& canvas, const ShinbunCard& card) {
  const char* P = kShinbunP;
  const char* G = kShinbunG;
  const char* U = kShinbunU;
  ShinbunText(canvas, 14, 4, P, 8, 0, "発　走");
  if (card.RaceHiduke.size() >= 8)
    ShinbunText(canvas, 6, 15, P, 8, 0,
                card.RaceHiduke.substr(2, 2) + "/" + card.RaceHiduke.substr(4, 2) + "/" +
                    card.RaceHiduke.substr(6, 2));
  ShinbunText(canvas, 7, 25, P, 9, ui::fsBold, PostTime(card));
  ShinbunText(canvas, 61, 10, P, 8, 0, card.RaceYoubi);
  // The second character of the weekday stands below the first, so "祝" is completed to "祝日" and
  // the others with "曜".
  ShinbunText(canvas, 61, 20, P, 8, 0, card.RaceYoubi == "祝" ? "日" : "曜");
  ShinbunText(canvas, 74, 6, P, 9, 0, card.RaceKeibajouName);
  ShinbunText(canvas, card.RaceNum >= 10 ? 71 : 76, 18, G, 14, ui::fsBold, std::to_string(card.RaceNum) + "R");

  // m is the left edge of the title and moves right when an edition is printed before it; u then
  // grows as the distance from m to the next text on that line.
  std::int32_t m = 108;
  if (ValInt(card.RaceJuushouKai) != 0) {
    const std::string edition = "第" + card.RaceJuushouKai + "回";
    ShinbunText(canvas, 108, 9, P, 8, 0, edition);
    m = 109 + ShinbunWidth(canvas, P, 8, 0, edition);
  }
  SetFont(canvas, P, 11, ui::fsBold);
  canvas.Brush.Color = ui::clWhite;
  canvas.Brush.Style = ui::bsSolid;
  canvas.TextRect(ui::Rect(m, 6, m + 200, 21), m, 6, card.RaceTitle);
  // TextRect clips the title to 200 pixels, so its width is capped likewise. A title of 260 pixels
  // gives u = 203, and the grade follows directly after the clipped part.
  std::int32_t u = std::min(ShinbunWidth(canvas, P, 11, ui::fsBold, card.RaceTitle), 200) + 3;
  ShinbunText(canvas, 110, 24, U, 8, 0, "（" + card.RaceJouken + "）");
  const std::string grade = Grade(card);
  ShinbunText(canvas, m + u, 8, G, 9, 0, grade);
  u += ShinbunWidth(canvas, G, 9, 0, grade) + 2;
  const std::string course = card.RaceShibaDa + std::to_string(card.RaceKyori) + "m";
  ShinbunText(canvas, m + u, 8, P, 9, ui::fsBold, course);
  u += ShinbunWidth(canvas, P, 9, ui::fsBold, course) + 1;
  // A value of at most two bytes is a single full-width character and gets "回り" added: "右" gives
  // "（右回り）". Longer values stand as they are.
  ShinbunText(canvas, m + u, 9, P, 8, 0,
              card.RaceMawari.size() <= 2 ? "（" + card.RaceMawari + "回り）" : "（" + card.RaceMawari + "）");

  ShinbunText(canvas, 444, 7, P, 9, ui::fsBold, "レース名全称：" + card.RaceHondai);
  ShinbunText(canvas, 445, 21, U, 10, 0, card.RaceRecordText1);
  ShinbunText(canvas, 446 + ShinbunWidth(canvas, U, 10, 0, card.RaceRecordText1), 21, P, 10, 0,
              card.RaceRecordText2);
  ShinbunText(canvas, 905, 7, P, 9, 0, PrizeLine("１着本賞金", card.RaceHonShoukin[1]));
  if (card.RaceShoukinKei[1] != card.RaceHonShoukin[1])
    ShinbunText(canvas, 905, 22, P, 9, 0, PrizeLine("１着総賞金", card.RaceShoukinKei[1]));
  ShinbunText(canvas, 1020, 8, U, 8, 0, "予想ペース");
  ShinbunText(canvas, 1039, 19, P, 11, ui::fsBold, card.YosouPace);

  static constexpr std::pair<std::int32_t, const char*> kHeadings[] = {
      {6, "枠"},         {26, "馬名"},      {202, "騎手・脚質"}, {262, "厩舎・調教"},
      {322, "予想・オッズ"}, {394, "指数"},  {455, "５走前"},   {567, "４走前"},
      {679, "３走前"},    {791, "２走前"},   {902, "１走前"},   {1014, "馬体重"}};
  for (const auto& [x, text] : kHeadings) ShinbunText(canvas, x, 43, P, 9, 0, text);
}

void DrawShinbunBrackets(ui::TCanvas& canvas, const ShinbunCard& card, std::int32_t n) {
  if (card.MokuyouCard) return;
  std::int32_t p = 62;
  std::int32_t horse = 1;
  const std::vector<std::int32_t> sizes = ShinbunBracketSizes(n);
  for (std::int32_t b = 1; b <= static_cast<std::int32_t>(sizes.size()); ++b) {
    const std::int32_t c = sizes[b - 1];
    // Carries the row line into the left column where a bracket ends: with p = 62 and one horse it
    // lies at 112, with two at 167, the same heights as in DrawShinbunFrame. The eighth bracket
    // needs none, since the frame closes it.
    if (b <= 7) Outline(canvas, 2, p + 55 * c - 5, 22, p + 55 * c - 4);
    SetFont(canvas, kShinbunG, 10, ui::fsBold);
    canvas.Font.Color = ui::clWhite;
    canvas.Brush.Color = ui::clBlack;
    canvas.Brush.Style = ui::bsSolid;
    // Drawn directly because ShinbunText would force black on white.
    canvas.TextOut(4, p + 26 + 2 * c, ToZenkaku(std::to_string(b)));
    // Indexed by the number of horses in the bracket, so a bracket may hold at most three.
    static constexpr std::int32_t kFirst[] = {0, 0, 3, 3};
    for (std::int32_t i = 0; i < c; ++i, ++horse) {
      const std::int32_t y = p + kFirst[c] + 55 * i;
      ShinbunText(canvas, horse >= 10 ? 5 : 6, y, kShinbunG, 10, ui::fsBold, ZenkakuBelow10(horse));
    }
    p += 55 * c;
  }
}

void MakeShinbunSaveImage(const ui::TBitmap& page, std::int32_t n, ui::TBitmap& image) {
  const std::int32_t w = page.Width();
  // The height follows the number of rows, so the part of the page below them is not copied; the
  // extra 8 pixels make a white margin of 4 on each side.
  const std::int32_t h = kShinbunBand * n + 70;
  image.SetSize(0, 0);  // nothing of an earlier image is kept
  image.SetSize(w + 8, h + 8);
  ui::TCanvas& canvas = image.Canvas();
  canvas.Brush.Color = ui::clWhite;
  canvas.Brush.Style = ui::bsSolid;
  canvas.FillRect(ui::Rect(0, 0, w + 8, h + 8));
  canvas.CopyRect(ui::Rect(4, 4, w + 4, h + 4), page.Canvas(), ui::Rect(0, 0, w, h));
}

StoreFaults DrawShinbunPage(ui::TBitmap& page, const ShinbunCard& card, const std::string& settingName,
                            const std::function<void()>& pump) {
  StoreFaults faults;
  RaceDayChecks days;
  page.SetSize(kShinbunWidth, kShinbunHeight);
  ui::TCanvas& canvas = page.Canvas();
  canvas.Brush.Color = ui::clWhite;
  canvas.Brush.Style = ui::bsSolid;
  canvas.FillRect(ui::Rect(0, 0, kShinbunWidth, kShinbunHeight));
  // The count is limited to the rows a card can have before it sets the frame height and the loop
  // over the rows.
  const std::int32_t n = std::clamp(card.RunnerCount, 0, kMaxCardRows);
  DrawShinbunFrame(canvas, n);
  DrawShinbunHeader(canvas, card);
  DrawShinbunBrackets(canvas, card, n);
  for (std::int32_t r = 1; r <= n; ++r) {
    if (pump) pump();
    DrawShinbunRow(canvas, card, r, days, faults, pump);
  }
  const std::string footer = "予想設定［" + TrimBlanks(settingName) + "］　タヴリン";
  // The footer is measured first so that it ends at x = 1079 whatever the length of the setting
  // name.
  ShinbunText(canvas, 1079 - ShinbunWidth(canvas, kShinbunP, 8, 0, footer), ShinbunFrameHeight(n) + 3, kShinbunP, 8,
              0, footer);
  return faults;
}

}  // namespace tavrin
