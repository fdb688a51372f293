// The hover detail boxes of the race card's past-five-runs and index pages,
// painted onto the page image just below the last runner row: the race's
// prizes, a runner's record, a horse's profile, the index page's graph box,
// one past race of a runner.
// On the index page the past-race heading and box sit 83 pixels further
// left. The texts are built by the plain functions below; the Show routines
// draw them. Nothing is drawn on another image or without an open card.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "racecard_view/page_templates.h"

namespace ui {
class TImage;
}

namespace tavrin {

inline constexpr int kMicroBoxHeight = 46;
inline constexpr int kShisuBoxShift = 83;

// Top of the boxes on an image of imageHeight pixels: one pixel below the
// last runner row, raised so that the boxes end inside the image (with 18
// runners on a 550-pixel image they would end one pixel below it).
int MicroBoxTop(int imageHeight);

// Clears the boxes (nothing without an open card); MicroRaceShown := false.
void ClearMicroPanels();
// The race's prize box; MicroRaceShown := true.
void ShowMicroRace();
// The record box of runner SelUma.
void ShowMicroUma();
// The profile box of runner SelUma (nothing but cleared boxes without a
// horse record).
void ShowMicroKettou();
// The index page's graph box of runner SelUma (micro boxes cleared first;
// nothing more without a name or a horse record, or off the index image):
// the runner's heading, the speed graph once the speed figures exist
// (ShisuZumiPart), the training grade and the body-weight change.
void ShowMicroGraph();
// The box of past race HoverCol of runner SelUma (on the index page, when
// MicroUmaRedraw is set, the graph box of the runner first).
void ShowMicroSeiseki();

// The image the boxes go on: the past-five-runs or index image in use;
// nullptr on another image or without an open card.
ui::TImage* BoxImage();
// Text of the runner box (prizes, record, profile, graph box) on white,
// clipped to the label's box.
void DrawMicroUText(ui::TImage& image, const LabelTemplate& label, const std::string& text, int dx = 0);
// Runner u's heading in the heading box.
void DrawRunnerHeading(ui::TImage& image, int u);

// Prize line of place k (1..5): "１着賞金" and the prize (hundreds of yen)
// in ten thousands of yen, right-aligned to 5 characters, and "万".
std::string PrizeLineText(int place, std::int32_t prize);
// Career of an overall finishing-count text " 3. 1. 0. 5": "９戦３勝".
std::string CareerText(const std::string& counts);
// "ローテーション " and the interval, cut to 25 bytes, with "ぶり" after
// months.
std::string RotationLineText(const std::string& rotation);
// An amount in hundreds of yen in ten thousands of yen with one decimal,
// rounded half up: "1234596" -> "12346.0"; "0.0" for a text that is not a
// number.
std::string ManYenText(const std::string& hundreds);

// Runner u's heading: horse number and name; weight and jockey.
struct RunnerHeadingTexts {
  std::string name, kishu;
  int kishuDx = 0;
};
RunnerHeadingTexts MakeRunnerHeading(int u);

// The profile box of runner u from its horse record; all empty without one.
struct ProfileTexts {
  std::string prize, haha, banushi;
};
ProfileTexts MakeProfileTexts(int u);

// The past-race box of past race n of runner u; all empty when the cell
// holds no race. Dx values are the texts' own nudges.
struct PastRaceBoxTexts {
  std::string heading;  // "１走前"
  std::string meeting;
  int meetingDx = 0;
  std::string race;
  int raceDx = 0;
  std::string course, finish;
  int finishDx = 0;
  std::string corners, time, pace, agari, taiju, kishu;
  bool blinker = false;
  bool brackets = false;
  // Between the brackets: the margin and the runner-up (for a winner, the
  // margin first) or the winner (the margin after the name).
  std::string margin;
  std::string opponent;
  bool marginFirst = false;
  std::string field;
};
PastRaceBoxTexts MakePastRaceBoxTexts(int u, int n);

// Where the margin and the name go between the brackets of a past-race box,
// from the left of the opening bracket's cell (open) to the left of the
// closing one (close): side by side in the box's order, 2 pixels apart,
// after the opening bracket's cell; the name is cut (whole characters) to
// what is left before the closing bracket. widthOf measures a text.
struct BracketLayout {
  int marginLeft = 0;
  int opponentLeft = 0;
  std::string opponent;
};
BracketLayout LayOutBracket(const PastRaceBoxTexts& texts, int open, int openWidth, int close,
                            const std::function<int(const std::string&)>& widthOf);

}  // namespace tavrin
