/*
 * Draws the contents of the prediction page's cells, one column per Paint routine. Each takes a
 * row as displayed, turns it into a runner with RunnerOfRow, reads that runner's entries in the
 * shared arrays and draws them with the labels of YosouTemplates. Index columns first build an
 * IndexCell, which DrawIndexCell then puts on the page. The labels are shared between rows, so a
 * colour, size or width that depends on the runner has to be set again before each draw. Index
 * figures are skipped until their ready flag is set.
 */
#include "racecard_view/yosou_cells.h"

#include <string>

#include "core/settings.h"
#include "core/text_routines.h"
#include "core/watch_lists.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "prediction/running_styles.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/training.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/shisu_texts.h"
#include "racecard_view/yosou_templates.h"
#include "sys/text.h"
#include "ui/pictures.h"

namespace tavrin {
namespace {

constexpr const char* kZenSpace = "　";
constexpr ui::TColor kPink = ui::RGB(255, 208, 208);
constexpr ui::TColor kLightBlue = ui::RGB(208, 208, 255);
constexpr ui::TColor kLightGreen = ui::RGB(192, 255, 192);

bool Scratched(int u) { return IjouArr[u] > 0; }
bool TopTwo(int rank) { return rank == 1 || rank == 2; }

// The ground of a cell of colour `color` (white: uncoloured) in row.
ui::TColor Ground(int row, ui::TColor color) {
  if (row != SelUma) return color;
  // The hovered row gives this colour a lighter shade of its own; the others go through
  // HoverCellColor.
  if (color == kIndexTopTwo) return ui::RGB(255, 240, 240);
  return HoverCellColor(color);
}

// Value of the runner second in a rank order; 0 when there is none.
int SecondValue(const RowArray<std::int32_t>& values, const RowArray<std::uint8_t>& order) {
  const int second = order[2];
  // With 0 as the answer, the callers' limit "second - 15" becomes -15, and a positive value then
  // always counts as near the top.
  return second >= 1 && second <= kMaxCardRows ? values[second] : 0;
}

// The part of text from byte `from` (0-based), at most `count` bytes.
std::string Bytes(const std::string& text, std::size_t from, std::size_t count) {
  return from < text.size() ? text.substr(from, count) : std::string();
}

// An index cell: the cell filled with its colour when it has one, the value
// and the two mark characters on that colour.
struct IndexCell {
  std::string value;
  // DrawIndexCell gives the first character to one label and the second to the other, so there
  // have to be two.
  std::string marks = "  ";
  ui::TColor color = ui::clWhite;
};

// Draws value and marks, and fills the cell only when it has a colour; a white cell keeps the
// ground already on the page. With colored false the marks still appear, but neither fill nor
// coloured ground does.
void DrawIndexCell(const PagePanel& panel, int row, const IndexCell& cell, const LabelTemplate& value,
                   const LabelTemplate& mark1, const LabelTemplate& mark2, bool colored = true) {
  ui::TImage* image = YosouImage();
  if (!image) return;
  const ui::TColor ground = Ground(row, colored ? cell.color : ui::clWhite);
  if (colored && cell.color != ui::clWhite) {
    ui::TCanvas& canvas = image->Canvas();
    canvas.Brush.Style = ui::bsSolid;
    canvas.Brush.Color = ground;
    const int y = panel.RowTop(row);
    // Ends one pixel early on the right and at the bottom, so that the fill does not reach the
    // cell's edge.
    canvas.FillRect(ui::Rect(panel.Left, y, panel.Right() - 1, y + PagePanel::kRowPitch - 1));
  }
  DrawColorCellText(ground, panel, row, cell.value, value);
  DrawColorCellText(ground, panel, row, cell.marks.substr(0, 1), mark1);
  DrawColorCellText(ground, panel, row, cell.marks.substr(1, 1), mark2);
}

// 底力 and 末脚: "+" on light blue above 500 (and, with nearTop, close to
// the top), "*" on light pink for rank 1 or 2; scratched runners uncoloured.
IndexCell TopIndexCell(int u, int value, int rank, bool nearTop) {
  IndexCell cell{ShisuValueText(value), " "};
  // Values are tenths, so the limit is 50.0, and exactly 500 stays unmarked.
  if (value > 500 && !Scratched(u)) {
    if (nearTop) {
      cell.marks = "+";
      cell.color = kIndexNearTop;
    }
    // Comes after the near-top case because it overrides it: 612 at rank 3 shows "+", at rank 2
    // "*".
    if (TopTwo(rank)) {
      cell.marks = "*";
      cell.color = kIndexTopTwo;
    }
  }
  // Doubles the single sign for the two mark labels: "+" becomes "++", a blank two blanks.
  cell.marks += cell.marks;
  return cell;
}

// Speed and leading index: the figure of the race's distance, or the
// overall figure in brackets, or "----".
IndexCell SpeedIndexCell(int u, int value, int overall, int second, int rank, int minimum) {
  IndexCell cell;
  if (value > 0) {
    cell.value = ShisuValueText(value);
    // The minimum is 0 for the speed index and 10, shown as 1.0, for the leading index; a value
    // not above it is shown without marks.
    if (!Scratched(u) && value > minimum) {
      // Near the top means less than 1.5 points below the runner second: with 640 there the limit
      // is 625, so 630 gets "++" and 625 does not.
      if (value > second - 15) {
        cell.marks = "++";
        cell.color = kIndexNearTop;
      }
      if (TopTwo(rank)) {
        cell.marks = "**";
        cell.color = kIndexTopTwo;
      }
    }
  } else if (overall > 0) {
    cell.value = ShisuValueText(overall);
    // The two mark labels draw the brackets, one each, to show that this is the overall figure.
    cell.marks = "()";
  } else {
    cell.value = "----";
  }
  return cell;
}

std::string Decorated(const std::string& decoration, const std::string& mark) {
  // The decoration must have at least one character; its first goes before the mark and its second
  // after it.
  return decoration.substr(0, 1) + mark + decoration.substr(1, 1);
}

// The mark label's size: the smaller marks sit a little lower and right.
int SetMarkSize(LabelTemplate& label, bool small) {
  // Changes the shared label itself, so the size has to be set for the large marks too.
  label.Font.SetSize(small ? 9 : 11);
  return small ? 1 : 0;
}

void DrawMark(const PagePanel& panel, int row, LabelTemplate& label, const std::string& text,
              bool small) {
  const int nudge = SetMarkSize(label, small);
  // A small mark moves 4 pixels right and 1 down, a large one not at all.
  DrawCellText(panel, row, label, text, 4 * nudge, nudge);
}

// Takes one byte of decoration off each end, so "*狙*" gives "狙"; text under three bytes is
// returned as it is.
std::string MarkOf(const std::string& text) { return text.size() >= 3 ? text.substr(1, text.size() - 2) : text; }

}  // namespace

// Writes tenths with one decimal. Padding to three characters keeps short values aligned: 612
// gives "61.2", 45 gives " 4.5" and 5 gives "  .5".
std::string ShisuValueText(int value) {
  std::string digits = std::to_string(value);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), ' ');
  return digits.substr(0, digits.size() - 1) + "." + digits.substr(digits.size() - 1);
}

std::string NalveMarkText(int u) { return ProgramMarkText(u).text; }

// A scratched runner shows "消" whatever the user has set. Without a user mark a horse on the watch
// list shows "*狙*", so a mark of the user's own hides that sign.
std::string UserMarkText(int u) {
  if (Scratched(u)) return Decorated("  ", "消");
  const int entry = CardOrder[u];
  std::string mark = entry >= 1 && entry <= kMaxNominees ? UserShirushiArr[entry] : "";
  if (mark.empty()) mark = kZenSpace;
  if (mark == kZenSpace && OnNeraiumaList(KettouNumArr[u])) return Decorated("**", "狙");
  return Decorated("  ", mark);
}

// Text and horizontal shift of the weight change. The text is empty when weight or win odds are
// missing, and PaintYOddsText takes that as the sign to leave the weight line out.
WeightChange WeightChangeText(int u) {
  if (BataijuuArr[u].empty() || TanOddsDispArr[u].empty()) return {};
  // Without an odds grade in the cell the text moves 5 pixels right.
  const int base = OddsHendouArr[u].empty() ? 5 : 0;
  // The change starts at byte 4 of the weight text and has up to three bytes; bytes 0 to 2 are the
  // weight itself, which PaintLeadingFigures reads.
  const std::string change = Bytes(BataijuuArr[u], 4, 3);
  // "---" also starts with a minus and has to be kept out here, so that it reaches its own case
  // below.
  const bool halfSign = (change.starts_with("+") || change.starts_with("-")) && change != "---";
  const bool fullSign = change.starts_with("＋") || change.starts_with("－") || change.starts_with("±");
  if (halfSign) return {change + "㌔", base};
  if (fullSign) return {change + "㌔", base + 1};
  if (change == "---") {
    // No interval in months and none in weeks is taken as a first start, which replaces the
    // dashes.
    if (KankakuTsukiArr[u] == 0 && ChuuShuuArr[u] == 0) return {"初出走", base - 3};
    return {change + "㌔", base};
  }
  return {change + "㌔", base - 3};
}

// Text and shift of the time since the last run, shortened to fit beside the training grade.
WeightChange YasumiText(int u) {
  const std::string& rotation = RotationArr[u];
  WeightChange yasumi{sys::SjisSafeLeft(rotation, 4), 0};
  if (yasumi.text.starts_with("中")) yasumi.dx = 1;
  // "ヶ" at byte 2 follows a two-byte number, which is kept as it stands, so "３ヶ" becomes "３月". Two
  // half-width digits fit there as well, and from 10 months on the text moves left instead of
  // right.
  if (Bytes(rotation, 2, 2) == "ヶ") {
    yasumi = {rotation.substr(0, 2) + "月", KankakuTsukiArr[u] < 10 ? 1 : -1};
  } else if (Bytes(rotation, 4, 2) == "ヶ") {
    // "ヶ" at byte 4 follows two full-width digits, which are narrowed to save room: "１２ヶ" becomes
    // "12月".
    yasumi = {ToHankaku(rotation.substr(0, 4)) + "月", -1};
  }
  const std::string& grade = ChoukyouHyoukaArr[u];
  // These are the grades PaintYChoukyouText does not draw, so the two tests have to agree. The
  // text then moves into the free space: a shift of 0 becomes 4, one of 1 becomes 6.
  if (grade.empty() || grade == kZenSpace || grade == "－") yasumi.dx += yasumi.dx == 0 ? 4 : 5;
  return yasumi;
}

// The second line starts at the length of the first, 29 or 30 bytes for a long comment, so no
// character falls between them.
std::pair<std::string, std::string> CommentLines(const std::string& comment) {
  const std::string first = sys::SjisSafeLeft(comment, 30);
  return {first, sys::SjisSafeLeft(comment.substr(first.size()), 30)};
}

// The ground has to be the colour the cell was filled with, or the text would stand on a patch of
// another colour.
void DrawColorCellText(ui::TColor ground, const PagePanel& panel, int row, const std::string& text,
                       const LabelTemplate& label, int dx, int dy) {
  ui::TImage* image = YosouImage();
  if (!image) return;
  DrawLabelText(image->Canvas(), panel.Left + label.Left + dx, panel.RowTop(row) + label.Top + dy, label,
                text, ground, true);
}

void PaintYKyakuText(int row) {
  const int u = RunnerOfRow(row);
  YosouPageTemplates& t = YosouTemplates;
  const std::string& style = KyakushitsuArr[u];
  // Front-running styles are red, "追" is blue and the rest black; black is set too, or the colour
  // of the row drawn before would remain.
  t.YKyakuLbl.Font.Color = style == "逃" || style == "先" ? kDarkRed : style == "追" ? kDarkBlue : ui::clBlack;
  DrawCellText(YKyakuPnl, row, t.YKyakuLbl, style);
  const std::string& experience = SenkouKeikenArr[u];
  if (!experience.empty() && experience != kZenSpace) {
    t.YKyakuLbl2.Font.Color = kBrown;
    DrawCellText(YKyakuPnl, row, t.YKyakuLbl2, experience);
  }
}

void PaintSokodikaraText(int row) {
  if (!ShisuZumi) return;
  const int u = RunnerOfRow(row);
  const YosouPageTemplates& t = YosouTemplates;
  // Near-top is passed as true, so in this column any value above 500 of a runner not scratched is
  // at least light blue.
  DrawIndexCell(YSokodikaraPnl, row, TopIndexCell(u, SokodikaraArr[u], SokodikaraJuniArr[u], true),
                t.YSokodikaraLbl, t.YSokodikaraLbl2, t.YSokodikaraLbl3);
}

void PaintSueShisuText(int row) {
  if (!ShisuZumi) return;
  const int u = RunnerOfRow(row);
  const YosouPageTemplates& t = YosouTemplates;
  // Unlike the column before, a value above 500 is not enough here: with 580 for the runner
  // second, the value has to be above 565.
  const bool nearTop = SueShisuArr[u] > SecondValue(SueShisuArr, SueJunbanArr) - 15;
  DrawIndexCell(YSueShisuPnl, row, TopIndexCell(u, SueShisuArr[u], SueJuniArr[u], nearTop),
                t.YSueShisuLbl, t.YSueShisuLbl2, t.YSueShisuLbl3);
}

void PaintSPShisuText(int row) {
  if (!ShisuZumiPart) return;
  const int u = RunnerOfRow(row);
  const YosouPageTemplates& t = YosouTemplates;
  const IndexCell cell = SpeedIndexCell(u, SPShisuArr[u], SouSPShisuArr[u], SecondValue(SPShisuArr, SPJunbanArr),
                                        SPJuniArr[u], 0);
  DrawIndexCell(YSPShisuPnl, row, cell, t.YSPShisuLbl, t.YSPShisuLbl2, t.YSPShisuLbl3);
}

// Has its brackets in the text and no mark labels, so it fills and draws its cell without
// DrawIndexCell.
void PaintBestSPText(int row) {
  if (!ShisuZumiPart) return;
  ui::TImage* image = YosouImage();
  if (!image) return;
  const int u = RunnerOfRow(row);
  const int value = BestSPShisuArr[u];
  ui::TColor color = ui::clWhite;
  std::string text = "(----)";
  // A scratched runner shows dashes here even when it has a value, while the other index columns
  // show the value uncoloured.
  if (value > 0 && !Scratched(u)) {
    if (value > SecondValue(BestSPShisuArr, BestSPJunbanArr) - 15) color = kIndexNearTop;
    // Follows the near-top test so that rank 1 or 2 replaces its colour.
    if (TopTwo(BestSPJuniArr[u])) color = kIndexTopTwo;
    text = "(" + ShisuValueText(value) + ")";
  }
  const ui::TColor ground = Ground(row, color);
  if (color != ui::clWhite) {
    ui::TCanvas& canvas = image->Canvas();
    canvas.Brush.Style = ui::bsSolid;
    canvas.Brush.Color = ground;
    const int y = YBestSPShisuPnl.RowTop(row);
    canvas.FillRect(ui::Rect(YBestSPShisuPnl.Left, y, YBestSPShisuPnl.Right() - 1, y + PagePanel::kRowPitch - 1));
  }
  DrawColorCellText(ground, YBestSPShisuPnl, row, text, YosouTemplates.YBestSPShisuLbl);
}

void PaintDogaishiText(int row) {
  // The lines are looked up by card data index, hence CardOrder and not the runner's number.
  const DogaishiLines lines = DogaishiLineTexts(CardOrder[RunnerOfRow(row)]);
  DrawCellText(YDogaishiPnl, row, YosouTemplates.YDogaishi123Lbl, lines.first);
  DrawCellText(YDogaishiPnl, row, YosouTemplates.YDogaishi45Lbl, lines.second);
}

void PaintNalveMarkText(int row) {
  const std::string text = NalveMarkText(RunnerOfRow(row));
  // The size depends on the mark without its decoration, which is why it is taken out of the text
  // first.
  const std::string mark = MarkOf(text);
  DrawMark(YNalvePnl, row, YosouTemplates.YNalveLbl, text, mark == "注" || mark == "消");
}

void PaintUserMarkText(int row) {
  const std::string text = UserMarkText(RunnerOfRow(row));
  const std::string mark = MarkOf(text);
  LabelTemplate& label = YosouTemplates.YUserLbl;
  label.Font.Color = kBrown;
  DrawMark(YUserPnl, row, label, text, mark == "注" || mark == "消" || mark == "無" || mark == "狙");
}

// Draws one or two lines: weight change and odds grade above, win odds below. The grade appears
// only together with a weight change.
void PaintYOddsText(int row) {
  const int u = RunnerOfRow(row);
  YosouPageTemplates& t = YosouTemplates;
  const WeightChange change = WeightChangeText(u);
  const bool weightLine = !change.text.empty();
  if (weightLine) {
    t.YTaijuZougenLbl.Font.Color = ui::clBlack;
    DrawCellText(YOddsPnl, row, t.YTaijuZougenLbl, change.text, change.dx);
    const std::string& grade = OddsHendouArr[u];
    if (!grade.empty()) {
      t.YOddsHyoukaLbl.Font.Color = grade == "Ｓ" || grade == "Ａ"   ? kGold
                                    : grade == "Ｃ" || grade == "Ｄ" ? kDarkRed
                                                                     : ui::clBlack;
      DrawCellText(YOddsPnl, row, t.YOddsHyoukaLbl, grade);
    }
  }
  const std::string& odds = TanOddsDispArr[u];
  if (odds.empty()) return;
  // Odds under ten have a blank first and the point at byte 2, as in " 3.4"; "12.5" fails on the
  // first byte. The size test comes first because both bytes are read.
  const bool belowTen = odds.size() >= 3 && odds[0] == ' ' && odds[2] == '.';
  t.YOddsLbl.Font.Color = belowTen ? kOchre : ui::clBlack;
  // Without the upper line the odds move down 5 pixels, towards the middle of the cell.
  const int dy = weightLine ? 0 : 5;
  DrawCellText(YOddsPnl, row, t.YOddsLbl, odds, odds == " － " ? 2 : 0, dy);
  DrawCellText(YOddsPnl, row, t.YOddsLbl2, "倍", 0, dy);
}

// Draws the frame and the ground, coloured for the first three places; PaintNinkiText then writes
// on it. Positions are compared as full-width digits.
void PaintNinkiCell(int row) {
  ui::TImage* image = YosouImage();
  if (!image) return;
  const std::string& position = ChakujunArr[RunnerOfRow(row)];
  const ui::TColor color = position == "１" ? kPink : position == "２" ? kLightBlue : position == "３" ? kLightGreen : ui::clWhite;
  const int y = YNinkiPnl.RowTop(row);
  FrameAndFill(image->Canvas(), YNinkiPnl.Left, y, YNinkiPnl.Right(), y + PagePanel::kRowPitch, Ground(row, color));
}

void PaintNinkiText(int row) {
  const int u = RunnerOfRow(row);
  const YosouPageTemplates& t = YosouTemplates;
  const std::string& position = ChakujunArr[u];
  const std::string& ninki = NinkiArr[u];
  // Before there is a result the popularity stands alone and is moved 2 right and 6 down;
  // afterwards it shares the cell with the finishing position.
  if (position.empty()) {
    DrawCellText(YNinkiPnl, row, t.YNinkiLbl, ninki, 2, 6);
    if (!ninki.empty()) DrawCellText(YNinkiPnl, row, t.YNinkiLbl2, "人", 2, 6);
    return;
  }
  // Has to give the same colours as PaintNinkiCell, since the text is drawn on this ground.
  const ui::TColor color = position == "１" ? kPink : position == "２" ? kLightBlue : position == "３" ? kLightGreen : ui::clWhite;
  const ui::TColor ground = Ground(row, color);
  DrawColorCellText(ground, YNinkiPnl, row, ninki, t.YNinkiLbl);
  DrawColorCellText(ground, YNinkiPnl, row, "人", t.YNinkiLbl2);
  DrawColorCellText(ground, YNinkiPnl, row, position, t.YChakuLbl);
  DrawColorCellText(ground, YNinkiPnl, row, "着", t.YChakuLbl2);
}

void PaintYChoukyouText(int row) {
  const int u = RunnerOfRow(row);
  YosouPageTemplates& t = YosouTemplates;
  const std::string& manner = ChoukyouTermArr[u];
  const bool noManner = manner.empty() || manner == "　　　";
  // Without a training manner the cell has one line, which moves down 5 pixels.
  const int dy = noManner ? 5 : 0;
  const WeightChange yasumi = YasumiText(u);
  const int months = KankakuTsukiArr[u];
  t.YYasumiLbl.Font.Color = months >= 2 || months == -1 ? kDarkRed : ui::clBlack;
  DrawCellText(YChoukyouPnl, row, t.YYasumiLbl, yasumi.text, yasumi.dx, dy);
  const std::string& grade = ChoukyouHyoukaArr[u];
  if (!grade.empty() && grade != kZenSpace && grade != "－") {
    t.YChoukyouLbl.Font.Color = grade == "Ｓ" || grade == "Ａ"   ? kDarkRed
                                : grade == "Ｃ" || grade == "Ｄ" ? kDarkBlue
                                                                 : ui::clBlack;
    DrawCellText(YChoukyouPnl, row, t.YChoukyouLbl, grade, 0, dy);
  }
  if (noManner) return;
  // A full-width space as third character means a word of two characters, which is moved 5 pixels
  // right.
  const int dx = manner == "馬なり" ? 1 : Bytes(manner, 4, 2) == kZenSpace ? 5 : 0;
  // The width shrinks by the same amount as the text moves, so the label's right edge stays in
  // place. It is set for each row because the label is shared.
  t.YOikataLbl.Width = 33 - dx;
  DrawCellText(YChoukyouPnl, row, t.YOikataLbl, manner, dx);
}

namespace {

void PaintCommentLines(int row, int u) {
  const YosouPageTemplates& t = YosouTemplates;
  const int entry = CardOrder[u];
  if (entry < 1 || entry > kMaxNominees) return;
  const auto [first, second] = CommentLines(YCommentArr[entry]);
  // A comment that fits on one line is drawn 6 pixels lower, between the places of the two lines.
  if (second.empty()) {
    DrawCellText(YCommentPnl, row, t.YCommentLbl, first, 0, 6);
    return;
  }
  DrawCellText(YCommentPnl, row, t.YCommentLbl, first);
  DrawCellText(YCommentPnl, row, t.YCommentLbl2, second);
}

void PaintLeadingFigures(int row, int u) {
  YosouPageTemplates& t = YosouTemplates;
  if (ShisuZumiPart) {
    const IndexCell cell = SpeedIndexCell(u, SenkouShisuArr[u], SouSenkouShisuArr[u],
                                          SecondValue(SenkouShisuArr, SenkouJunbanArr), SenkouJuniArr[u], 10);
    // The last argument turns the colouring off: this figure shares its cell with odds and
    // weights, and a fill would cover the whole cell.
    DrawIndexCell(YCommentPnl, row, cell, t.YSenkouShisuLbl, t.YSenkouShisuLbl2, t.YSenkouShisuLbl3, false);
  }
  const std::string& place = FukuDispArr[u];
  if (!place.empty()) {
    // The lower figure is bytes 0 to 2 and the upper one bytes 5 to 7; the two bytes between are
    // replaced by the wave sign drawn here.
    DrawCellText(YCommentPnl, row, t.YFukuOddsLbl, Bytes(place, 0, 3) + "～");
    DrawCellText(YCommentPnl, row, t.YFukuOddsLbl2, Bytes(place, 5, 3));
    DrawCellText(YCommentPnl, row, t.YFukuOddsLbl3, "倍");
  }
  DrawCellText(YCommentPnl, row, t.YBestTaijuLbl, "Best");
  // The reference race is known only after one of these calculations; until then the label "Best"
  // stands without figures.
  if (YosouZumi || ShisuZumi || ShisuZumiPart) {
    // 0 means that there is no reference race; otherwise the number says how many runs ago it was,
    // and its weight follows.
    if (RefRaceArr[u] == 0) {
      DrawCellText(YCommentPnl, row, t.YBestTaijuLbl5, "なし", -7);
    } else {
      DrawCellText(YCommentPnl, row, t.YBestTaijuLbl4, std::to_string(RefRaceArr[u]));
      DrawCellText(YCommentPnl, row, t.YBestTaijuLbl5, "走前");
      DrawCellText(YCommentPnl, row, t.YBestTaijuLbl2, std::to_string(RefWeightArr[u]));
      DrawCellText(YCommentPnl, row, t.YBestTaijuLbl3, "㌔");
    }
  }
  DrawCellText(YCommentPnl, row, t.YTaijuLbl, "今回");
  const std::string weight = Bytes(BataijuuArr[u], 0, 3);
  // Ochre marks a runner lighter than in its reference race: 482 then and 476 now is ochre, 476 in
  // both is black.
  t.YTaijuLbl2.Font.Color = RefWeightArr[u] > ValInt(weight) ? kOchre : ui::clBlack;
  DrawCellText(YCommentPnl, row, t.YTaijuLbl2, weight);
  DrawCellText(YCommentPnl, row, t.YTaijuLbl3, "㌔");
}

}  // namespace

// Mode 1, which ShowYComment switches on, shows the user's comment; any other mode shows index,
// place odds and weights in the same cell.
void PaintYCommentText(int row) {
  const int u = RunnerOfRow(row);
  if (YCommentMode == 1)
    PaintCommentLines(row, u);
  else
    PaintLeadingFigures(row, u);
}

}  // namespace tavrin
