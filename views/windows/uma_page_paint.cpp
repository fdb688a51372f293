// Painting the career pages on the horse window, the highlight, opening a
// race and the repeating page buttons.
#include "core/button_hold.h"
#include "core/career_row_painter.h"
#include "core/run_state.h"
#include "core/sub_windows.h"
#include "core/text_routines.h"
#include "ui/application.h"
#include "views/uma_career.h"
#include "views/windows/seiseki_open.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma_pages.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

constexpr int kImageTop = 189;  // the career image's top in the client area
constexpr int kBodyLeft = 428;  // pane 1
constexpr int kHeadLeft = 400;
// Takes pane 1's body from 428 to 35 and its head from 400 to 7, in step with the layout's shift
// of 393.
constexpr int kPaneShift = 393;
constexpr std::uint32_t kFirstRepeatMs = 400;
constexpr std::uint32_t kRepeatMs = 100;

int BodyLeft(int pane) { return pane == 1 ? kBodyLeft : kBodyLeft - kPaneShift; }
int HeadLeft(int pane) { return pane == 1 ? kHeadLeft : kHeadLeft - kPaneShift; }
// Row 0 lies at the bottom and row 7 at the top, so the newest run stands lowest and older ones
// lie above it.
int RowY(int r) { return (7 - r) * kCareerRowHeight; }  // on the image

// Runs are counted from 1, and row r shows run UmaPageTop + r. The range tests must stay in front
// of the last one, which reads the array with that index.
bool RowHasData(int pane, int r) {
  const UmaPane& p = UmaPanes[pane];
  const std::int32_t i = UmaPageTop[pane] + r;
  return p.UmaPaneSenrekiCount > 0 && i <= p.UmaPaneSenrekiCount && i <= kSenrekiMax &&
         !p.Senreki[i].SenrekiKeibajou.empty();
}

bool Hovered(int pane, int r) { return UmaHoverPane == pane && UmaHoverRow == r && RowHasData(pane, r); }

void DrawSenrekiFrame(ui::TCanvas& canvas, int pane, int r) {
  ui::TColor body, head;
  SenrekiRowColors(pane, r, body, head);
  DrawCareerFrame(canvas, HeadLeft(pane), BodyLeft(pane), RowY(r), head, Hovered(pane, r) ? CareerHoverColor(body) : body);
}

void DrawSenrekiRow(ui::TCanvas& canvas, int pane, int r) {
  const UmaPane& p = UmaPanes[pane];
  const std::int32_t i = UmaPageTop[pane] + r;
  // The row just past the last run carries the note on missing results. With 5 runs and the page
  // starting at 1, that is run 6 in row 5.
  if (i == p.UmaPaneSenrekiCount + 1 && p.UmaPaneFusoku > 0) {
    DrawSenrekiNote(canvas, BodyLeft(pane), RowY(r), p.UmaPaneFusoku);
    return;
  }
  if (!RowHasData(pane, r)) return;
  ui::TColor body, head;
  SenrekiRowColors(pane, r, body, head);
  if (Hovered(pane, r)) body = CareerHoverColor(body);
  DrawSenrekiTexts(canvas, HeadLeft(pane), BodyLeft(pane), RowY(r), SenrekiRowTexts(pane, i), head, body);
}

void Flush() {
  if (UmaForm) UmaForm->SenrekiImg.Invalidate();
}

void StepPage(int pane, PageButton button) {
  const UmaPane& p = UmaPanes[pane];
  const std::int32_t top = PageTopAfter(button, p.UmaPaneSenrekiCount, UmaPageTop[pane], p.UmaPaneFusoku);
  // A step that leads nowhere is not painted, so holding a button at the end of the career does
  // not redraw the page over and over.
  if (top == UmaPageTop[pane]) return;
  UmaPageTop[pane] = top;
  PaintSenrekiPage(pane);
}

}  // namespace

void DrawSenrekiNote(ui::TCanvas& canvas, int bodyX, int y, std::int32_t missing) {
  const std::string count = missing < 10 ? ToZenkaku(std::to_string(missing)) : std::to_string(missing);
  // A copy of the template is widened, which leaves the shared one as it is for the rows that use
  // it.
  CareerLabel wide = CareerTemplates().MNinkiLbl;
  wide.Width = 330;
  DrawCareerText(canvas, bodyX, y, wide, 0, "（※JRA-VAN成績データが" + count + "戦ぶん不足しています）", kCareerWhite);
}

void PaintSenrekiPage(int pane) {
  if (!UmaForm) return;
  ui::TCanvas& canvas = UmaForm->SenrekiImg.Canvas();
  // All frames are drawn before the texts, including those of rows without data, so that nothing
  // of the previous page or horse remains. An empty pane ends with the bare frames.
  for (int r = 0; r < kCareerRows; ++r) DrawSenrekiFrame(canvas, pane, r);
  const UmaPane& p = UmaPanes[pane];
  if (p.UmaPaneName.empty()) {
    Flush();
    return;
  }
  // Counts the rows filled with runs, and the note takes the next row if one is free. Three runs
  // with results missing fill rows 0 to 2 and put the note in row 3.
  int drawn = 0;
  while (drawn < kCareerRows && UmaPageTop[pane] + drawn <= p.UmaPaneSenrekiCount) DrawSenrekiRow(canvas, pane, drawn++);
  if (drawn < kCareerRows && p.UmaPaneFusoku > 0) DrawSenrekiRow(canvas, pane, drawn);
  Flush();
}

// Takes client coordinates and accepts the body part of either pane; the narrow heads to the left
// of the bodies do not count.
bool InCareerArea(int x, int y) {
  const bool rows = y >= kImageTop && y < kImageTop + kCareerRows * kCareerRowHeight;
  const bool pane1 = x >= kBodyLeft && x < kBodyLeft + kCareerBodyWidth;
  const bool pane2 = x >= kBodyLeft - kPaneShift && x < kBodyLeft - kPaneShift + kCareerBodyWidth;
  return rows && (pane1 || pane2);
}

void UnhoverSenrekiRow() {
  if (UmaHoverPane == 0 || !UmaForm) return;
  // The hover state is copied and reset before drawing, because Hovered reads it: the row would
  // otherwise be painted highlighted again.
  const int pane = UmaHoverPane, r = UmaHoverRow;
  UmaHoverPane = 0;
  UmaHoverRow = -1;
  ui::TCanvas& canvas = UmaForm->SenrekiImg.Canvas();
  DrawSenrekiFrame(canvas, pane, r);
  DrawSenrekiRow(canvas, pane, r);
  Flush();
}

void HoverSenrekiAt(int x, int y) {
  const int pane = x < kBodyLeft ? 2 : 1;
  // Turns the position into a row the opposite way to RowY: the topmost strip of the image gives 7
  // - 0 = 7. The early return below spares a redraw while the mouse moves within one row.
  const int r = std::clamp(7 - (y - kImageTop) / kCareerRowHeight, 0, 7);
  if (pane == UmaHoverPane && r == UmaHoverRow) return;
  UnhoverSenrekiRow();
  UmaHoverPane = pane;
  UmaHoverRow = r;
  if (UmaForm) {
    ui::TCanvas& canvas = UmaForm->SenrekiImg.Canvas();
    DrawSenrekiFrame(canvas, pane, r);
    DrawSenrekiRow(canvas, pane, r);
    Flush();
  }
}

void OpenHoveredRace() {
  if (UmaHoverPane == 0 || !RowHasData(UmaHoverPane, UmaHoverRow)) return;
  const int pane = UmaHoverPane;
  const SenrekiRow& row = UmaPanes[pane].Senreki[UmaPageTop[pane] + UmaHoverRow];
  // When the results window is the active one, its history steps back by one before the new race
  // is opened.
  if (ActiveDetailWin == 2 && SeisekiHistPos > 0) --SeisekiHistPos;
  ShowSeisekiForm(row.SenrekiRaceKey, UmaPanes[pane].UmaPaneName, "", 0, 0);
  UnhoverSenrekiRow();
}

// The first step comes at once. A held button then waits 400 ms and goes on each 100 ms, so
// holding it for 650 ms steps at about 0, 400, 500 and 600 ms. The flag has to be raised before
// the loop starts, and the mouse-up handler set in WirePane lowers it.
void PressPageButton(int pane, PageButton button, bool repeating) {
  if (!UIReady) return;
  if (UmaForm) UmaForm->TojiruBtn.SetFocus();
  StepPage(pane, button);
  if (!repeating) return;
  // Other handlers stay out while the held button pumps messages.
  UIReadyGuard repeat;
  UmaRepeatHeld = true;
  std::uint32_t wait = kFirstRepeatMs;
  while (WaitHeld(UmaRepeatHeld, wait)) {
    StepPage(pane, button);
    wait = kRepeatMs;
  }
  UmaRepeatHeld = false;
}

void TUmaForm::FormMouseMove(int x, int y) {
  if (!UIReady) {
    Cursor = ui::crDefault;
    return;
  }
  // The position is kept because FormClick gets no coordinates and has to judge by the last move.
  UmaMouseX = x;
  UmaMouseY = y;
  if (InCareerArea(x, y)) {
    HoverSenrekiAt(x, y);
    SenrekiImg.Cursor = ui::crHandPoint;
    return;
  }
  UnhoverSenrekiRow();
  SenrekiImg.Cursor = ui::crDefault;
}

void TUmaForm::FormClick() {
  if (!UIReady) return;
  if (!InCareerArea(UmaMouseX, UmaMouseY)) {
    TojiruBtn.SetFocus();
    return;
  }
  // Holds the other handlers off while the race's window is being opened.
  UIReadyGuard opening;
  OpenHoveredRace();
}

}  // namespace tavrin
