#include "racecard_view/gosou_page.h"

#include <vector>

#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/text_line_layout.h"
#include "core/text_routines.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_state.h"
#include "racecard/race_card_state.h"
#include "racecard/training.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/card_mouse.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_headings.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/page_templates.h"
#include "racecard_view/shisu_page.h"
#include "racecard_view/yosou_page.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// Two characters of a date part, a leading zero as a blank.
std::string DatePart(const std::string& part) {
  if (part.size() == 2 && part[0] == '0') return " " + part.substr(1);
  return part;
}

bool IsRow(int row) { return row >= 1 && row <= RunnerCount && row <= kMaxCardRows; }

// Every cell of one row, on the page of the target image.
void PaintRow(int row) {
  if (!CardOpen || !IsRow(row)) return;
  PaintCellFrame(BameiPnl, row);
  PaintBameiText(row);
  PaintKishuCell(row);
  PaintKishuText(row);
  PaintChouCell(row);
  PaintChouText(row);
  PaintShisuRowCells(row);
  if (TargetImage() == YosouImage()) PaintYosouRow(row);
  if (TargetImage() != GosouImage()) return;
  PaintCellFrame(YosouPnl, row);
  PaintYosouMarkCell(row);
  PaintGosouCells(row);
  PaintGosouText(row);
  PaintCellFrame(RotationPnl, row);
  PaintRotationText(row);
}

}  // namespace

TGosouPage::TGosouPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  ResetPageTemplates();
  GosouImg.SetBounds(0, 0, kGosouImgWidth, kGosouImgHeight);
  PlaceHeading(GWakuMidashiPnl, WakuPnl.Left, WakuPnl.Width, "枠");
  PlaceHeading(GBameiMidashiPnl, BameiPnl.Left, BameiPnl.Width, "馬名");
  PlaceHeading(GKishuMidashiPnl, KishuPnl.Left, KishuPnl.Width, "騎手");
  PlaceHeading(GChouMidashiPnl, ChouPnl.Left, ChouPnl.Width, "厩舎");
  PlaceHeading(GYosouMidashiPnl, YosouPnl.Left, YosouPnl.Width, "予想印・オッズ");
  PlaceHeading(ZensouMidashiPnl, SeisekiPnl.Left, kSeisekiWidth, "");
  ui::TPanel* races[] = {&Zensou1Pnl, &Zensou2Pnl, &Zensou3Pnl, &Zensou4Pnl, &Zensou5Pnl};
  const char* captions[] = {"前走", "前々走", "３走前", "４走前", "５走前"};
  for (int n = 1; n <= 5; ++n) {
    ui::TPanel& panel = *races[n - 1];
    PlaceHeading(panel, SeisekiCellLeft(n) - SeisekiPnl.Left, kSeisekiCellWidth, captions[n - 1]);
    panel.OnMouseDown = [](ui::TMouseButton button, ui::TShiftState, int, int) {
      ZensouMidashiPnlMouseDown(button);
    };
  }
  ZensouMidashiPnl.OnMouseDown = [](ui::TMouseButton button, ui::TShiftState, int, int) {
    ZensouMidashiPnlMouseDown(button);
  };
  // The sheet ends one pixel short of the rotation column's right edge.
  PlaceHeading(GRotationMidashiPnl, RotationPnl.Left, kGosouImgWidth - RotationPnl.Left, "ﾛｰﾃｰｼｮﾝ");
}

std::string GosouClassText(const std::string& label, const std::string& date) {
  if (date < "20190601" || label.find("00") == std::string::npos) return label;
  if (label == " 500") return "１勝";
  if (label == "1000") return "２勝";
  if (label == "1600") return "３勝";
  return label;
}

std::string RotationCellText(const std::string& rotation) {
  if (rotation.size() != 10) return rotation;
  return ToHankaku(rotation.substr(0, 4)) + rotation.substr(4);
}

std::string CornerText(const std::string& corner, const char* sep) {
  std::string c = corner;
  c.resize(8, ' ');
  const std::string c2 = c.substr(2, 2), c3 = c.substr(4, 2), c4 = c.substr(6, 2);
  if (c.substr(2) == "      ") return "";
  return (c2 == "  " ? "   " : c2 + sep) + c3 + sep + c4;
}

std::string RaceTimeText(const std::string& time, const char* minSep, const char* secSep) {
  if (time.size() != 4) return "";
  return time.substr(0, 1) + minSep + time.substr(1, 2) + secSep + time.substr(3, 1);
}

std::string AgariText(const std::string& agari, const char* sep) {
  if (ValInt(agari) == 0 || agari.size() != 3) return "";
  return agari.substr(0, 2) + sep + agari.substr(2);
}

GosouCellTexts MakeGosouCellTexts(int row, int race, int mode) {
  GosouCellTexts texts;
  if (row < 1 || row > kMaxCardRows || race < 1 || race > kGosouRuns) return texts;
  if (GosouKeibajou[row][race].empty()) return texts;
  texts.keibajou = KeibajouShort(GosouKeibajou[row][race]);

  const std::string& hiduke = GosouHiduke[row][race];
  if (hiduke.size() >= 8) texts.hiduke = DatePart(hiduke.substr(4, 2)) + "." + DatePart(hiduke.substr(6, 2));

  const int kyori = GosouKyori[row][race];
  const std::string distance = kyori <= 0 ? "  " : (kyori < 1000 ? "0" : "") + std::to_string(kyori);
  texts.course = GosouShibaDa[row][race] + distance.substr(0, 2) + GosouBaba[row][race];

  // The official position; a horse that crossed the line ahead of it was
  // demoted ("降").
  const std::string& ijou = GosouIjou[row][race];
  const int official = ValInt(ijou);
  const int crossed = ValInt(GosouChakujun[row][race]);
  const bool demoted = crossed > 0 && crossed < official;
  const int v = demoted ? 0 : official;
  if (demoted) {
    texts.chaku = "降";
  } else if (v >= 10) {
    texts.chaku = std::to_string(v);
    texts.chakuDx = -5;
  } else if (v >= 1) {
    texts.chaku = ZenkakuBelow10(v);
  } else {
    texts.chaku = ijou;
  }
  if (v == 0 && (demoted || ijou == "消" || ijou == "除" || ijou == "止" || ijou == "失")) {
    texts.chakuBold = false;
    texts.chakuDx = -2;
  }
  texts.chakuShown = texts.chaku != "00";

  if (mode == 1) {
    if (v != 0) texts.chakusa = GosouTimeSa[row][race];
    texts.kishu = sys::SjisSafeLeft(GosouKishu[row][race], 8);
    texts.taiju = GosouBataijuu[row][race];
    texts.jouken = GosouClassText(GosouClass[row][race], hiduke);
    return texts;
  }
  texts.ichi = CornerText(GosouCorner[row][race], ".");
  if (official != 0) texts.time = RaceTimeText(GosouTime[row][race], ".", ".");
  texts.agari = AgariText(GosouAgari[row][race], ".");
  return texts;
}

void PaintGosouPage() {
  ui::TImage* image = TargetImage();
  if (!CardOpen || !image) return;
  PaintLeftColumns();
  for (int row = 1; row <= RunnerCount; ++row) PaintCellFrame(YosouPnl, row);
  for (int row = 1; row <= RunnerCount; ++row) PaintYosouMarkCell(row);
  RepaintGosouCells();
  for (int row = 1; row <= RunnerCount; ++row) PaintCellFrame(RotationPnl, row);
  for (int row = 1; row <= RunnerCount; ++row) PaintRotationText(row);
  ui::TCanvas& canvas = image->Canvas();
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = kGroundGreen;
  canvas.FillRect(ui::Rect(WakuPnl.Left, WakuPnl.RowTop(RunnerCount + 1), RotationPnl.Right(),
                           image->Picture().Height()));
  ClearMicroPanels();
  DrawInfoLine(CardTemplates.InfoLbl, CardTemplates.InfoLbl.Caption);
  if (MainForm) MainForm->Update();
}

void PaintYosouMarkCell(int row) {
  if (!IsRow(row)) return;
  PageTemplates& t = CardTemplates;
  const bool scratched = IjouArr[row] > 0;
  if (UserShirushiExists) {
    const int order = CardOrder[row];
    const std::string mark = scratched || order < 1 || order > kMaxNominees ? "　" : UserShirushiArr[order];
    const int nudge = mark == "注" || mark == "消" || mark == "無" ? 1 : 0;
    t.UseYosouLbl.Font.SetSize(nudge ? 8 : 9);
    DrawCellText(YosouPnl, row, t.UseYosouLbl, mark, nudge - (YosouZumi ? 0 : 7), nudge);
  }
  if (YosouZumi) {
    const std::string mark = scratched ? "　" : ShirushiArr[row];
    const int nudge = mark == "注" || mark == "消" ? 1 : 0;
    t.NalveYosouLbl.Font.SetSize(nudge ? 8 : 9);
    DrawCellText(YosouPnl, row, t.NalveYosouLbl, mark, nudge + (UserShirushiExists ? 0 : 7), 6 + nudge);
  }
  if (scratched) {
    t.OddsLbl.Font.Name = kPGothic;
    t.OddsLbl.Font.SetSize(10);
    t.OddsLbl.Font.Color = kNoteBrown;
    t.OddsLbl.Width = 48;
    DrawCellText(YosouPnl, row, t.OddsLbl, IjouArr[row] == 1 ? "(取消)" : "(除外)", 1, 6);
    return;
  }
  const std::string& odds = TanOddsDispArr[row];
  const std::string& grade = ChoukyouHyoukaArr[row];
  const bool graded = !grade.empty() && grade != "　";
  if (graded) DrawCellText(YosouPnl, row, t.ChoukyouLbl, "調教" + grade, 0, odds.empty() ? -7 : 0);
  if (odds.empty()) return;
  const bool belowTen = odds.size() >= 3 && odds[0] == ' ' && odds[2] == '.';
  t.OddsLbl.Font.Name = kGothic;
  t.OddsLbl.Font.SetSize(11);
  t.OddsLbl.Font.Color = belowTen ? ui::RGB(160, 112, 0) : ui::clBlack;
  t.OddsLbl.Width = 37;
  const int dy = graded ? 0 : 5;
  DrawCellText(YosouPnl, row, t.OddsLbl, odds, odds == " － " ? 2 : 0, dy);
  DrawCellText(YosouPnl, row, t.OddsLbl2, "倍", 0, dy);
}

void PaintGosouCells(int row) {
  ui::TImage* image = GosouImage();
  if (!image || !IsRow(row)) return;
  for (int n = 5; n >= 1; --n) {
    const int x = SeisekiCellLeft(n);
    const int y = SeisekiPnl.RowTop(row);
    const ui::TColor color = GosouCellColor[row][n];
    FrameAndFill(image->Canvas(), x, y, x + kSeisekiCellWidth, y + PagePanel::kRowPitch,
                 row == SelUma ? HoverCellColor(color) : color);
  }
}

namespace {

// A text of a past-run cell at the place of its template, moved by dx.
struct GosouText {
  const LabelTemplate* label;
  int dx;
  std::string text;
};

// The texts of one line of a past-run cell, laid out by their measured
// widths so that none runs into the next or out of the cell.
void DrawGosouLine(int row, int race, const std::vector<GosouText>& texts) {
  std::vector<LineText> line;
  for (const GosouText& t : texts) line.push_back({t.label->Left + t.dx, t.label->Width, t.label->Font, t.text});
  // The cell's grey frame takes its last pixel column.
  const std::vector<PlacedText> placed = LayOutLine(line, kSeisekiCellWidth - 2);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    if (placed[k].text.empty()) continue;
    LabelTemplate label = *texts[k].label;
    label.Left = placed[k].left;
    label.Top += placed[k].dy;
    label.Width = placed[k].width;
    label.Font = placed[k].font;
    DrawGosouText(row, race, label, placed[k].text);
  }
}

}  // namespace

void PaintGosouText(int row) {
  if (!IsRow(row)) return;
  PageTemplates& t = CardTemplates;
  for (int n = 5; n >= 1; --n) {
    if (GosouKeibajou[row][n].empty()) continue;
    const GosouCellTexts texts = MakeGosouCellTexts(row, n, GosouMode);
    t.ChakuLbl.Font.Style = texts.chakuBold ? ui::TFontStyles{ui::fsBold} : ui::TFontStyles{0};
    const std::string chaku = texts.chakuShown ? texts.chaku : "";
    if (GosouMode == 1) {
      t.SKishuLbl.Font.Style = 0;
      t.TaijuLbl.Font.Style = 0;
      DrawGosouLine(row, n,
                    {{&t.KeibajouLbl, 0, texts.keibajou}, {&t.HidukeLbl, 0, texts.hiduke}, {&t.JoukenLbl, 0, texts.jouken},
                     {&t.ChakusaLbl, 0, texts.chakusa}, {&t.ChakuLbl, texts.chakuDx, chaku}});
      DrawGosouLine(row, n, {{&t.CourseLbl, 0, texts.course}, {&t.SKishuLbl, 0, texts.kishu}, {&t.TaijuLbl, 0, texts.taiju}});
    } else {
      DrawGosouLine(row, n,
                    {{&t.KeibajouLbl, 0, texts.keibajou}, {&t.HidukeLbl, 0, texts.hiduke}, {&t.IchiLbl, 0, texts.ichi},
                     {&t.ChakuLbl, texts.chakuDx, chaku}});
      DrawGosouLine(row, n, {{&t.CourseLbl, 0, texts.course}, {&t.TimeLbl, 0, texts.time}, {&t.AgariLbl, 0, texts.agari}});
    }
  }
}

void PaintRotationText(int row) {
  ui::TImage* image = TargetImage();
  if (!image || !IsRow(row)) return;
  LabelTemplate& label = CardTemplates.RotationLbl;
  const std::string text = RotationCellText(RotationArr[row]);
  ui::TCanvas& canvas = image->Canvas();
  canvas.Font = label.Font;
  label.Width = canvas.TextWidth(text);
  DrawCellText(RotationPnl, row, label, text, 20 - label.Width / 2);
}

void HighlightRow() { PaintRow(SelUma); }

void ClearRowHighlight() {
  const int row = SelUma;
  SelUma = 0;
  HoverCol = kHoverNone;
  if (row > 0) PaintRow(row);
}

void RepaintGosouCells() {
  for (int row = 1; row <= RunnerCount; ++row) PaintGosouCells(row);
  for (int row = 1; row <= RunnerCount; ++row) PaintGosouText(row);
}

}  // namespace tavrin
