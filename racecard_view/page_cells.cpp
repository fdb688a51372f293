/*
 * Draws table cells straight onto a page's canvas: a grey-framed ground first, then opaque texts
 * placed by the shared CardTemplates labels. PaintLeftColumns runs the full pass over the bracket,
 * name, jockey and trainer columns, while the row painters redo a single row. Apart from
 * DrawGosouText, which is tied to the past-runs image, row painting goes to TargetImage, so
 * PaintTargetImg has to be set beforehand; it also decides, through RunnerOfRow, whether a row
 * shows its own number or a sorted runner. Grounds depend on SelUma, so a changed hover shows once
 * cells and texts are painted again.
 */
#include "racecard_view/page_cells.h"

#include <algorithm>

#include "core/code_tables.h"
#include "core/main_form.h"
#include "core/program_tables.h"
#include "core/settings.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/shisu_page.h"
#include "racecard_view/yosou_page.h"
#include "sys/text.h"
#include "ui/pictures.h"

namespace tavrin {
namespace {

constexpr const char* kUIGothic = "MS UI Gothic";
constexpr ui::TColor kLightGreen = ui::RGB(192, 255, 192);
constexpr ui::TColor kPink = ui::RGB(255, 208, 208);
constexpr ui::TColor kLightBlue = ui::RGB(208, 208, 255);

// SelUma is compared with the row, not the runner, so on a sorted prediction page the highlight
// belongs to the position on the screen.
ui::TColor RowGround(int row) { return row == SelUma ? kHoverYellow : ui::clWhite; }

// Ground of a jockey or trainer cell coloured by a training centre.
ui::TColor CentreColor(const std::string& centre, bool hovered) {
  // The match is exact, so another text, an empty one included, ends up light green. A colour
  // added here needs its lighter form in HoverCellColor, which returns unknown colours unchanged;
  // the cell would then not react to hovering.
  const ui::TColor color = centre == "栗東" ? kPink : centre == "美浦" ? kLightBlue : kLightGreen;
  return hovered ? HoverCellColor(color) : color;
}

// Grey frame of the cell of panel in row, filled with fill.
void FrameRowCell(ui::TCanvas& canvas, const PagePanel& panel, int row, ui::TColor fill) {
  const int y = panel.RowTop(row);
  FrameAndFill(canvas, panel.Left, y, panel.Right(), y + PagePanel::kRowPitch, fill);
}

// dx and dy move the clip box along with the text, because DrawLabelText builds the box from the
// moved position. The ground has to equal the cell's fill, or the opaque text leaves a block of
// another colour.
void DrawCellTextOn(const PagePanel& panel, int row, const LabelTemplate& label,
                    const std::string& text, int dx, int dy, ui::TColor ground) {
  ui::TImage* image = TargetImage();
  if (!image) return;
  DrawLabelText(image->Canvas(), panel.Left + label.Left + dx, panel.RowTop(row) + label.Top + dy,
                label, text, ground, true);
}

// The number of a bracket or horse as shown in the bracket column.
void DrawWakuNumber(ui::TCanvas& canvas, int x, int y, const LabelTemplate& label, int number,
                    ui::TColor ground) {
  DrawLabelText(canvas, x, y, label, ZenkakuBelow10(number), ground, false);
}

// The horse number is a running count across the brackets, which works because in card order the
// numbers follow one another without gaps. With 9 runners brackets 1 to 7 take one row each and
// bracket 8 takes two, showing 8 and 9.
void PaintBracketsGrouped(ui::TCanvas& canvas) {
  const LabelTemplate& waku = CardTemplates.WakubanLbl;
  const LabelTemplate& umaban = CardTemplates.UmabanLbl;
  // Offsets of the bracket number and of the horse numbers by rows spanned.
  constexpr int kWakuDy[4] = {0, 13, 19, 21};
  // Indexed by rows spanned, then by place in the bracket; entry 0 is a filler, as rows is at
  // least 1 here. In two rows the texts stand at 3, 19 and 35 (horse, bracket, horse); in three at
  // 3, 21, 35 and 61, the bracket number second.
  constexpr int kUmaDy[4][3] = {{}, {0}, {3, 35}, {3, 35, 61}};
  const int x = WakuPnl.Left + waku.Left;
  int y = WakuPnl.Top;
  int horse = 1;
  for (int b = 1; b <= std::min(8, RunnerCount); ++b) {
    const int rows = BracketRows(b, RunnerCount);
    const ui::TColor color = WakuColorTbl[b];
    FrameAndFill(canvas, WakuPnl.Left, y, WakuPnl.Right(),
                 y + PagePanel::kRowPitch * rows, color);
    // A MokuyouCard gets the coloured blocks without numbers; horse is then not advanced, as
    // nothing reads it.
    if (!MokuyouCard) {
      DrawWakuNumber(canvas, x, y + kWakuDy[rows], waku, b, ui::clBlack);
      for (int i = 0; i < rows; ++i, ++horse)
        DrawWakuNumber(canvas, x - (horse >= 10 ? 1 : 0), y + kUmaDy[rows][i], umaban, horse, color);
    }
    y += PagePanel::kRowPitch * rows;
  }
}

void PaintBracketsPerRow(ui::TCanvas& canvas) {
  const LabelTemplate& waku = CardTemplates.WakubanLbl;
  const int x = WakuPnl.Left + waku.Left;
  for (int row = 1; row <= RunnerCount; ++row) {
    const int u = RunnerOfRow(row);
    const int y = WakuPnl.RowTop(row);
    // Keeps the index within entries 0 to 8 of WakuColorTbl; the clamped value is also the number
    // drawn.
    const int bracket = std::clamp<int>(WakubanArr[u], 0, 8);
    const ui::TColor color = WakuColorTbl[bracket];
    FrameRowCell(canvas, WakuPnl, row, color);
    // The offsets 13 and 0 are those of a one-row bracket in PaintBracketsGrouped, so both layouts
    // look alike.
    DrawWakuNumber(canvas, x, y + 13, waku, bracket, ui::clBlack);
    DrawWakuNumber(canvas, x - (u >= 10 ? 1 : 0), y, CardTemplates.UmabanLbl, u, color);
  }
}

}  // namespace

std::string SireText(const std::string& name) {
  const std::string text = TrimBlanks(ToHankaku(NormalizeName(name)));
  // The comparison runs on the converted text, so both names are spelt as they come out of the
  // three calls above. The replacements narrow the text by making the long-vowel marks half-width,
  // three in the first name and two in the second.
  if (text == "スウェプトオーヴァーボード") return "スウェプトオｰヴァｰボｰド";
  if (text == "デクラレーションオブウォー") return "デクラレｰションオブウォｰ";
  return text;
}

void SetSireFont(ui::TCanvas& canvas, LabelTemplate& label, const std::string& sire) {
  const bool singleByte = !sire.empty() && !sys::IsSjisLeadByte(static_cast<unsigned char>(sire[0]));
  label.Font.Name = singleByte ? kGothic : kPGothic;
  // TextWidth measures with the canvas font, so the font chosen above has to be set first. The
  // fallback goes to the label alone; the canvas gets it when DrawLabelText assigns label.Font.
  canvas.Font = label.Font;
  if (canvas.TextWidth(sire) > kSireWidth) label.Font.Name = kUIGothic;
}

void DrawLabelText(ui::TCanvas& canvas, int x, int y, const LabelTemplate& label,
                   const std::string& text, ui::TColor ground, bool clip) {
  canvas.Font = label.Font;
  // A solid brush makes the text output fill its background, so the new text covers what stood
  // there before.
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = ground;
  if (clip)
    canvas.TextRect(ui::Rect(x, y, x + label.Width, y + label.Height), x, y, text);
  else
    canvas.TextOut(x, y, text);
}


void FrameAndFill(ui::TCanvas& canvas, int left, int top, int right, int bottom,
                  ui::TColor fill) {
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = kFrameGrey;
  // The frame has to come first: it draws four edges, and the fill then covers the left and top
  // ones. Neighbouring cells are thus parted by a single grey line instead of two.
  canvas.FrameRect(ui::Rect(left, top, right, bottom));
  canvas.Brush.Color = fill;
  canvas.FillRect(ui::Rect(left, top, right - 1, bottom - 1));
}

ui::TImage* GosouImage() {
  return MainForm && MainForm->GosouPage ? &MainForm->GosouPage->GosouImg : nullptr;
}
ui::TImage* YosouImage() {
  return MainForm && MainForm->YosouPage ? &MainForm->YosouPage->YosouImg : nullptr;
}
ui::TImage* ShisuImage() {
  return MainForm && MainForm->ShisuPage ? &MainForm->ShisuPage->ShisuImg : nullptr;
}
ui::TImage* TargetImage() { return PaintTargetImg ? PaintTargetImg : GosouImage(); }

int RunnerOfRow(int row) {
  // Callers use the result as an index without a check, so a row outside the card leads them to
  // element 0 instead of past the end.
  if (row < 1 || row > kMaxCardRows) return 0;
  if (TargetImage() != YosouImage()) return row;
  const int runner = YosouRowOrder[row];
  // An entry outside 1..kMaxCardRows is ignored, and the row shows the runner of its own number.
  return runner >= 1 && runner <= kMaxCardRows ? runner : row;
}

bool IsCardRow(int row) { return row >= 1 && row <= RunnerCount && row <= kMaxCardRows; }

ui::TColor HoverCellColor(ui::TColor color) {
  if (color == ui::clWhite) return kHoverYellow;
  if (color == kPink) return ui::RGB(255, 224, 224);
  if (color == kLightBlue) return ui::RGB(224, 224, 255);
  if (color == kLightGreen) return ui::RGB(208, 255, 208);
  return color;
}

ui::TColor KishuCellColor(int row) {
  const int u = RunnerOfRow(row);
  const bool hovered = row == SelUma;
  // A runner without a jockey name keeps the plain ground, since CentreColor would turn an empty
  // centre light green.
  if (IroKishu == 0 || KishuNameArr[u].empty()) return RowGround(row);
  return CentreColor(KishuShozokuArr[u], hovered);
}

ui::TColor ChouCellColor(int row) {
  if (IroUma == 0) return RowGround(row);
  // The centre is looked up by runner but the hover by row; the two numbers differ on a sorted
  // page.
  return CentreColor(ShozokuArr[RunnerOfRow(row)], row == SelUma);
}

int BracketRows(int bracket, int runnerCount) {
  if (bracket < 1 || bracket > std::min(8, runnerCount)) return 0;
  // Runners beyond eight double the brackets from 8 downwards. With 10 runners bracket 6 tests 10
  // <= 10 and keeps one row, bracket 7 tests 10 <= 9 and gets two, and the sum is 6 + 2 + 2 = 10.
  // At 16 all have two rows; the 17th runner goes to bracket 8 and the 18th to bracket 7.
  if (runnerCount <= 16 - bracket) return 1;
  if (bracket == 8 && runnerCount >= 17) return 3;
  if (bracket == 7 && runnerCount == 18) return 3;
  return 2;
}

void PaintCellFrame(const PagePanel& panel, int row) {
  ui::TImage* image = TargetImage();
  if (!image) return;
  ui::TCanvas& canvas = image->Canvas();
  FrameRowCell(canvas, panel, row, RowGround(row));
  if (panel.Right() == kLayoutRight) {
    canvas.Pen.Style = ui::psSolid;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = kSilverEdge;
    // Starts at the panel's top, not the row's, so painting one row also renews the line beside
    // the rows above it.
    canvas.MoveTo(panel.Right() - 1, panel.Top);
    canvas.LineTo(panel.Right() - 1, panel.RowTop(row + 1));
  }
}

void DrawCellText(const PagePanel& panel, int row, const LabelTemplate& label,
                  const std::string& text, int dx, int dy) {
  DrawCellTextOn(panel, row, label, text, dx, dy, RowGround(row));
}

void DrawGosouText(int row, int race, const LabelTemplate& label, const std::string& text,
                   int dx) {
  ui::TImage* image = GosouImage();
  // The row serves directly as the runner here, as this image is not sorted. Race 1 is placed at
  // 388 + 109 * 4 = 824 and race 5 at 388.
  if (!image || row < 1 || row > kMaxCardRows || race < 1 || race > kGosouRuns) return;
  ui::TColor ground = GosouCellColor[row][race];
  if (row == SelUma) ground = HoverCellColor(ground);
  DrawLabelText(image->Canvas(), SeisekiCellLeft(race) + label.Left + dx,
                SeisekiPnl.RowTop(row) + label.Top, label, text, ground, false);
}

void DrawKishuText(int row, const LabelTemplate& label, const std::string& text, int dx, int dy) {
  DrawCellTextOn(KishuPnl, row, label, text, dx, dy, KishuCellColor(row));
}

void DrawChouText(int row, const LabelTemplate& label, const std::string& text, int dx, int dy) {
  DrawCellTextOn(ChouPnl, row, label, text, dx, dy, ChouCellColor(row));
}

void DrawInfoLine(const LabelTemplate& label, const std::string& text) {
  ui::TImage* image = TargetImage();
  if (!image || RunnerCount >= 18) return;
  DrawLabelText(image->Canvas(), label.Left, label.Top, label, text, kGroundGreen, false);
}

void PaintLeftColumns() {
  ui::TImage* image = TargetImage();
  if (!image) return;
  // Grouped blocks need the runners of a bracket in adjacent rows, which sorting breaks up. A
  // MokuyouCard stays grouped even when sorted.
  if (image == YosouImage() && YosouSorted != kSortCardOrder && !MokuyouCard)
    PaintBracketsPerRow(image->Canvas());
  else
    PaintBracketsGrouped(image->Canvas());
  // Grounds go before texts, because a cell frame painted later would wipe out the text in it.
  for (int row = 1; row <= RunnerCount; ++row) PaintCellFrame(BameiPnl, row);
  for (int row = 1; row <= RunnerCount; ++row) PaintKishuCell(row);
  for (int row = 1; row <= RunnerCount; ++row) PaintChouCell(row);
  for (int row = 1; row <= RunnerCount; ++row) PaintBameiText(row);
  for (int row = 1; row <= RunnerCount; ++row) PaintKishuText(row);
  for (int row = 1; row <= RunnerCount; ++row) PaintChouText(row);
}

void PaintBameiText(int row) {
  ui::TImage* image = TargetImage();
  if (!image) return;
  const int u = RunnerOfRow(row);
  PageTemplates& t = CardTemplates;
  DrawCellText(BameiPnl, row, t.Umare1Lbl, UmaKigouText1Arr[u]);
  DrawCellText(BameiPnl, row, t.Umare2Lbl, UmaKigouText2Arr[u]);
  DrawCellText(BameiPnl, row, t.Umare3Lbl, UmaKigouText3Arr[u]);

  const std::string& fullName = UmaNameArr[u];
  // Keeps the name up to the first full-width blank; the min yields the whole name when the search
  // result lies beyond its end.
  const std::string name = fullName.substr(0, std::min(fullName.size(), SjisFind(fullName, "　")));
  const bool longName = name.size() > 20;
  // The label is shared by the rows, so font and style are set anew each time; otherwise a long or
  // struck-out name would pass its look on to the next row. Over 20 bytes means more than ten
  // double-byte characters.
  t.BameiLbl.Font.Name = longName ? kPGothic : kGothic;
  t.BameiLbl.Font.Style = ui::fsBold | (IjouArr[u] > 0 ? ui::TFontStyles{ui::fsStrikeOut} : ui::TFontStyles{0});
  DrawCellText(BameiPnl, row, t.BameiLbl, name, longName ? 1 : 0);

  const std::string& seirei = SeireiArr[u];
  if (seirei.empty())
    DrawCellText(BameiPnl, row, t.SeireiLbl, "不明", -2);
  else
    DrawCellText(BameiPnl, row, t.SeireiLbl, seirei, seirei.starts_with("ｾﾝ") ? -2 : 0);

  if (FuNameArr[u].empty()) {
    // SetSireFont is not reached on this path, and the label may still hold the font of an earlier
    // row.
    t.ChichiLbl.Font.Name = kPGothic;
    DrawCellText(BameiPnl, row, t.ChichiLbl, "(データ未登録)", -2);
    return;
  }
  const std::string sire = SireText(FuNameArr[u]);
  SetSireFont(image->Canvas(), t.ChichiLbl, sire);
  DrawCellText(BameiPnl, row, t.ChichiLbl, sire);
}

// The fill erases the cell's texts as well, so PaintKishuText has to follow.
void PaintKishuCell(int row) {
  ui::TImage* image = TargetImage();
  if (image) FrameRowCell(image->Canvas(), KishuPnl, row, KishuCellColor(row));
}

void PaintKishuText(int row) {
  const int u = RunnerOfRow(row);
  PageTemplates& t = CardTemplates;
  const std::string& name = KishuNameArr[u];
  const bool undecided = name == "(未定)";
  if (!name.empty() && !undecided) DrawKishuText(row, t.KishuLbl, sys::SjisSafeLeft(name, 8));

  const std::string& futan = FutanArr[u];
  // "57.5" starts at the label's Left, while "57.0" or "57" moves 3 pixels right. The size test
  // comes first because compare throws when its start lies past the end.
  int dx = futan.size() >= 4 && futan.compare(2, 2, ".5") == 0 ? 0 : 3;
  int dy = name.empty() ? -6 : 0;
  std::string text;
  if (IjouArr[u] > 0 || undecided) {
    text = IjouArr[u] == 1 ? "(取消)" : IjouArr[u] > 1 ? "(除外)" : "(未定)";
    // The note starts at 15 - 10 = 5, the place of the "B", which this branch does not draw. At
    // height 12 it needs about 6 + 24 + 6 = 36 pixels, more than the usual 32, hence the wider
    // clip box.
    dx = -10;
    // No name is drawn above an undecided jockey's note, so it rises to 14 - 6 = 8, about the
    // middle of the row. A withdrawn runner keeps the dy set above.
    if (IjouArr[u] == 0) dy = -6;
    t.KinryouLbl.Width = 40;
    t.KinryouLbl.Font.Color = kNoteBrown;
  } else {
    if (BlinkerArr[u] == "1") DrawKishuText(row, t.BlinkerLbl, "B");
    text = futan + (HenkouArr[u] ? "*" : "");
    // Width and colour are put back, as the shared label may still carry a note's values from an
    // earlier row.
    t.KinryouLbl.Width = 32;
    t.KinryouLbl.Font.Color = ui::clBlack;
  }
  DrawKishuText(row, t.KinryouLbl, text, dx, dy);
  DrawKishuText(row, t.KyakuLbl, KyakushitsuArr[u]);
}

void PaintChouCell(int row) {
  ui::TImage* image = TargetImage();
  if (image) FrameRowCell(image->Canvas(), ChouPnl, row, ChouCellColor(row));
}

void PaintChouText(int row) {
  ui::TImage* image = TargetImage();
  if (!image) return;
  const int u = RunnerOfRow(row);
  PageTemplates& t = CardTemplates;
  const std::string& name = ChouNameArr[u];
  DrawChouText(row, t.ChouLbl, FixTrainerName(name));
  const bool unknown = name.empty();
  const std::string text = unknown ? "(不明)" : "(" + ShozokuArr[u] + ")";
  ui::TCanvas& canvas = image->Canvas();
  // Has to precede TextWidth, which measures with the canvas font.
  canvas.Font = t.KyuushaLbl.Font;
  t.KyuushaLbl.Caption = text;
  t.KyuushaLbl.Width = canvas.TextWidth(text);
  // Centres the text in the 48-pixel trainer column: a width of 36 gives 24 - 18 = 6.
  t.KyuushaLbl.Left = 24 - t.KyuushaLbl.Width / 2;
  DrawChouText(row, t.KyuushaLbl, text, unknown ? -2 : 0, unknown ? -6 : 0);
}

}  // namespace tavrin
