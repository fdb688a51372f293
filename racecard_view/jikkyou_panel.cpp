/*
 * Redraws the live panel from the shared state of the open race and the layout settings. A refresh
 * first sizes the window, then places the header controls and copies the race-card tab's captions,
 * and last paints the strip: brackets first, then one runner after another. The runner count
 * drives window size, image size and painting alike, so all of them take it from the same clamped
 * value.
 */
#include "racecard_view/jikkyou_panel.h"

#include <algorithm>
#include <string>

#include "core/main_form.h"
#include "core/program_tables.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/text_routines.h"
#include "core/dates.h"
#include "racecard/race_card_state.h"
#include "racecard/windows/race_day_tick.h"
#include "racecard_view/jikkyou_cells.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/jikkyou_templates.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/race_card_header.h"
#include "ui/application.h"

namespace tavrin {
namespace {

constexpr int kTateClientHeight = TJikkyouForm::kHeaderHeight + kTateStripHeight;

int Runners() { return std::clamp<int>(RunnerCount, 0, kMaxCardRows); }

// The client size of the layout for the open race.
ui::TPoint ClientSize(bool tate) {
  // The strip width is the lower limit for small fields: 8 runners take only 400 pixels, while the
  // header controls reach to 426.
  if (tate) return {std::max(Runners() * kTateColumnWidth, kJikkyouStripWidth), kTateClientHeight};
  return {kJikkyouStripWidth, TJikkyouForm::kHeaderHeight + Runners() * kYokoRowHeight};
}

// Sizes the window's client; keepRight keeps its right edge where it was.
void SizeWindow(TJikkyouForm& f, ui::TPoint client, bool keepRight) {
  // The outer right edge, taken before the client changes. Example: left 300 and width 500 give
  // 800; a new width of 430 then puts left at 370.
  const int right = f.Left + f.Width;
  f.SetClientWidth(client.X);
  f.SetClientHeight(client.Y);
  if (keepRight) f.Left = right - f.Width;
  if (!ui::Screen) return;
  if (f.Left + f.Width > ui::Screen->Width()) f.Left = ui::Screen->Width() - f.Width;
  if (f.Top + f.Height > ui::Screen->Height()) f.Top = ui::Screen->Height() - f.Height;
}

// With the right edge fixed the selection controls hang on it as one group, each at its usual left
// plus w - 327: for w = 800 the venue box goes from 0 to 473. They then stay put on the screen
// while the width follows the field.
void PlaceHeaderControls(TJikkyouForm& f, bool rightKept) {
  const int w = f.ClientWidth();
  const struct {
    ui::TControl* control;
    int left, rightKeptLeft;
  } places[] = {{&f.KeibajouBox, 0, w - 327}, {&f.JouUpBtn, 56, w - 271}, {&f.JouDownBtn, 81, w - 246},
                {&f.RaceBox, 107, w - 220},   {&f.RaceUpBtn, 271, w - 56}, {&f.RaceDownBtn, 296, w - 31}};
  for (const auto& p : places) p.control->Left = rightKept ? p.rightKeptLeft : p.left;
  if (rightKept) {
    f.TateYokoBtn.Left = 0, f.TateYokoBtn.Top = 1;
    f.KoushinBtn.Left = 39, f.KoushinBtn.Top = 1;
    f.ShimekiriLbl.Left = 338, f.ShimekiriLbl.Top = 24;
  } else {
    f.TateYokoBtn.Left = 338, f.TateYokoBtn.Top = 18;
    f.KoushinBtn.Left = 377, f.KoushinBtn.Top = 18;
    f.ShimekiriLbl.Left = 329, f.ShimekiriLbl.Top = 4;
  }
}

// Labels laid one after another from left, gap pixels apart.
void FlowLabels(std::initializer_list<ui::TLabel*> labels, int left, int gap) {
  // An empty label gets a place but takes no room. Example from 3 with gap 4: a label 20 wide puts
  // the next at 27. Captions have to be set before, as they are read here.
  for (ui::TLabel* label : labels) {
    label->Left = left;
    if (!label->Caption.empty()) left += label->Width + gap;
  }
}

void CopyRaceLabels(TJikkyouForm& f) {
  if (MainForm && MainForm->CardHeader) {
    TRaceCardHeader& h = *MainForm->CardHeader;
    const std::pair<ui::TLabel*, ui::TLabel*> copies[] = {
        {&f.RaceJouLbl, &h.RaceJouLbl},     {&f.RaceBangouLbl, &h.RaceBangouLbl},
        {&f.RaceKaisuLbl, &h.RaceKaisuLbl}, {&f.RaceNameLbl, &h.RaceNameLbl},
        {&f.RaceClassLbl, &h.RaceClassLbl}, {&f.RaceGradeLbl, &h.RaceGradeLbl},
        {&f.RaceCourseLbl, &h.RaceCourseLbl}, {&f.RaceMawariLbl, &h.RaceMawariLbl}};
    for (const auto& [mine, main] : copies) mine->SetCaption(main->Caption);
  }
  const bool weather = !RaceTenkou.empty();
  f.RaceTenkiLbl.SetCaption(weather ? RaceTenkou : "");
  f.RaceTenkiLbl2.SetCaption(weather ? "・" : "");
  f.RaceBabaLbl.SetCaption(weather ? RaceBaba : "");
  // The main header's places do not fit the panel: two lines, left to right.
  FlowLabels({&f.RaceJouLbl, &f.RaceBangouLbl, &f.RaceKaisuLbl, &f.RaceNameLbl, &f.RaceGradeLbl}, 3, 4);
  FlowLabels({&f.RaceClassLbl, &f.RaceCourseLbl, &f.RaceMawariLbl, &f.RaceTenkiLbl}, 3, 6);
  // These two stand outside the flow so that the dot follows the weather text without the gap of
  // 6. They need RaceTenkiLbl's place from the call above.
  f.RaceTenkiLbl2.Left = f.RaceTenkiLbl.Left + f.RaceTenkiLbl.Width;
  f.RaceBabaLbl.Left = f.RaceTenkiLbl2.Left + f.RaceTenkiLbl2.Width + 4;
}

void CopyPaceLabel(TJikkyouForm& f) {
  const std::string pace = MainForm && MainForm->CardHeader ? MainForm->CardHeader->PaceLbl.Caption : "";
  f.PaceLbl.SetCaption(pace);
  if (pace.size() == 4) {
    f.PaceLbl.Left = 29, f.PaceLbl3.Left = 54;
  } else {
    f.PaceLbl.Left = 28, f.PaceLbl3.Left = pace == "Ｍ" ? 41 : 40;
  }
}

void PaintNumber(ui::TCanvas& canvas, int x, int y, const LabelTemplate& label, int number, ui::TColor ground) {
  DrawLabelText(canvas, x - (number >= 10 ? 1 : 0), y, label, ZenkakuBelow10(number), ground, false);
}

void PaintYokoBrackets(ui::TCanvas& canvas) {
  const LabelTemplate& waku = PanelTemplates.WakubanLbl;
  const LabelTemplate& umaban = PanelTemplates.UmabanLbl;
  // Offsets within a bracket by its number of runners, 1 to 3; entry 0 is only a filler. Example:
  // a bracket of two from y = 29 is framed from 29 to 87, with its own number at 51 and the horse
  // numbers at 34 and 67.
  constexpr int kWakuDy[4] = {0, 14, 22, 24};
  constexpr int kUmaDy[4][3] = {{}, {1}, {5, 38}, {5, 38, 65}};
  int y = 0, horse = 1;
  // Fewer than eight runners fill only that many brackets: five runners give brackets 1 to 5, and
  // an empty field skips the loop.
  for (int b = 1; b <= std::min(8, Runners()); ++b) {
    const int rows = BracketRows(b, Runners());
    const ui::TColor color = WakuColorTbl[b];
    FrameAndFill(canvas, 0, y, jikkyou::WakuPnl.Width, y + rows * kYokoRowHeight, color);
    DrawLabelText(canvas, waku.Left, y + kWakuDy[rows], waku, ZenkakuBelow10(b), ui::clBlack, false);
    for (int k = 0; k < rows; ++k, ++horse) PaintNumber(canvas, waku.Left, y + kUmaDy[rows][k], umaban, horse, color);
    y += rows * kYokoRowHeight;
  }
}

void PaintTateBrackets(ui::TCanvas& canvas, TateOrder order) {
  const LabelTemplate& waku = PanelTemplates.WakubanLbl;
  const LabelTemplate& umaban = PanelTemplates.UmabanLbl;
  const bool ltr = order == TateOrder::kLeftToRight;
  constexpr int kWakuDxLtr[4] = {0, 23, 42, 44}, kWakuDxRtl[4] = {0, 10, 43, 94};
  constexpr int kUmaDxLtr[4][3] = {{}, {8}, {16, 67}, {16, 67, 115}};
  // Right to left, the first horse of a bracket stands rightmost, so the offsets fall.
  constexpr int kUmaDxRtl[4][3] = {{}, {25}, {68, 17}, {117, 68, 18}};
  // x is the edge where the next bracket starts: its left edge from left to right, its right edge
  // the other way. With 10 runners right to left it starts at 500, and a first bracket of one
  // runner covers 450 to 500.
  int x = ltr ? 0 : Runners() * kTateColumnWidth, horse = 1;
  for (int b = 1; b <= std::min(8, Runners()); ++b) {
    const int rows = BracketRows(b, Runners());
    const int width = rows * kTateColumnWidth;
    const int left = ltr ? x : x - width;
    const ui::TColor color = WakuColorTbl[b];
    FrameAndFill(canvas, left, 0, left + width, kTateWakuHeight, color);
    DrawLabelText(canvas, left + (ltr ? kWakuDxLtr : kWakuDxRtl)[rows], 3, waku, ZenkakuBelow10(b), ui::clBlack,
                  false);
    for (int k = 0; k < rows; ++k, ++horse)
      PaintNumber(canvas, left + (ltr ? kUmaDxLtr : kUmaDxRtl)[rows][k], 3, umaban, horse, color);
    x = ltr ? x + width : x - width;
  }
  if (Runners() <= 8) {
    canvas.Brush.Color = kSilverEdge;
    // The rectangle starts at -1, so its left and top lines fall outside the image and only the
    // right and bottom edges show.
    canvas.FrameRect(ui::Rect(-1, -1, kJikkyouStripWidth, kTateStripHeight));
  }
}

}  // namespace

std::string JikkyouCaption() {
  const std::string hassou = ToHankaku(RaceHassou);
  std::string caption = "実況 ";
  if (RaceHiduke != TodayStr) caption += RaceYoubi + "曜";
  // Example: 1540 gives 15:40. The length test is needed since substr throws when it starts past
  // the end of a shorter text.
  return caption + hassou.substr(0, 2) + ":" + (hassou.size() > 2 ? hassou.substr(2, 2) : "") + "発走";
}

TateOrder JikkyouTateOrder() {
  if (JikkyouWaku1Side == 1) return TateOrder::kLeftToRight;
  if (JikkyouWaku1Side == 2) return TateOrder::kRightToLeft;
  return RaceMawari.starts_with("左") || RaceMawari.starts_with("直線") ? TateOrder::kLeftToRight
                                                                          : TateOrder::kRightToLeft;
}

void SizeJikkyouWindow(bool tate, bool keepRight) {
  if (JikkyouForm) SizeWindow(*JikkyouForm, ClientSize(tate), keepRight);
}

void RefreshJikkyouPanel() {
  if (!JikkyouForm) return;
  TJikkyouForm& f = *JikkyouForm;
  const bool tate = JikkyouTate == 1;
  const bool rightKept = tate && JikkyouKoteiSide == 1;
  SizeJikkyouWindow(tate, rightKept);
  PlaceHeaderControls(f, rightKept);
  f.Caption = JikkyouCaption();
  UpdateShimekiriLabel();
  {
    // Setting an index from code must not act as a choice by the user: the select handlers return
    // while UIReady is off. The stepping code already holds a guard when it calls the refresh, so
    // this one nests.
    UIReadyGuard quiet;
    if (MainForm && MainForm->CardHeader) {
      f.KeibajouBox.SetItemIndex(MainForm->CardHeader->KeibajouBox.ItemIndex());
      f.RaceBox.SetItemIndex(MainForm->CardHeader->RaceBox.ItemIndex());
    }
  }
  CopyRaceLabels(f);
  CopyPaceLabel(f);

  const ui::TPoint client = ClientSize(tate);
  f.BachuuImg.SetBounds(0, TJikkyouForm::kHeaderHeight, client.X, client.Y - TJikkyouForm::kHeaderHeight);
  f.BachuuImg.Picture().SetSize(f.BachuuImg.Width, f.BachuuImg.Height);
  ui::TCanvas& canvas = f.BachuuImg.Canvas();
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = ui::clWhite;
  canvas.FillRect(ui::Rect(0, 0, f.BachuuImg.Width, f.BachuuImg.Height));
  if (tate) {
    const TateOrder order = JikkyouTateOrder();
    PaintTateBrackets(canvas, order);
    for (int i = 1; i <= Runners(); ++i) PaintTateRunner(order, i);
  } else {
    PaintYokoBrackets(canvas);
    for (int i = 1; i <= Runners(); ++i) PaintYokoRunner(i);
  }
  f.Invalidate();
}

}  // namespace tavrin
