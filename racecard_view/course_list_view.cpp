/*
 * Paints ten rows of the course's race list and handles its hover, click and scroll buttons. Row 0
 * is the lowest on the image and shows CourseRaces[CourseTop]; higher rows show later entries.
 * PaintCourseListFrame sets the row colours, which the text painting then uses as its ground, so
 * it must run first whenever CourseTop or the list changes. Scrolling changes CourseTop and
 * repaints the whole list, while hovering repaints just the rows involved.
 */
#include "racecard_view/course_list_view.h"

#include <algorithm>
#include <array>

#include "core/button_hold.h"
#include "core/keibajou_codes.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "sys/text.h"
#include "racecard/course_races.h"
#include "racecard/race_card_state.h"
#include "racecard_view/course_page.h"
#include "racecard_view/page_cells.h"
#include "ui/pictures.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

constexpr int kRows = 10;
// Upper limit of CourseTop for a completely filled list; shorter lists stop earlier, at Count() -
// kRows.
constexpr int kTopMax = kCourseRaceMax - kRows;
constexpr ui::TColor kWhite = ui::RGB(255, 255, 255);
constexpr ui::TColor kPink = ui::RGB(255, 224, 224), kPinkHover = ui::RGB(255, 240, 240);
constexpr ui::TColor kYellow = ui::RGB(255, 240, 160), kYellowHover = ui::RGB(255, 255, 176);
constexpr ui::TColor kHeadGreen = ui::RGB(176, 255, 176);

// Places of the texts within a row's header (44 x 44) and body (307 x 44) cells.
struct ListTemplates {
  LabelTemplate CSSenmeLbl, CSSenmeLbl2;
  LabelTemplate CSKeibajouLbl, CSCourseLbl, CSNinkiLbl, CSChakuLbl;
  LabelTemplate CSClassLbl, CSBameiLbl, CSKinryouLbl;
  LabelTemplate CSTimeLbl, CSAgariLbl, CSIchiLbl, CSKyakuLbl, CSMyPaceLbl, CSPaceLbl;
};

LabelTemplate Label(int left, int top, int width) {
  LabelTemplate t;
  t.Left = left;
  t.Top = top;
  t.Width = width;
  t.Height = 13;
  t.Font.Name = kGothic;
  t.Font.Height = 12;
  return t;
}

const ListTemplates& Templates() {
  // Built once on the first call and shared by every later paint.
  static const ListTemplates t = [] {
    ListTemplates l;
    l.CSSenmeLbl = Label(6, 6, 32);
    l.CSSenmeLbl2 = Label(10, 24, 26);
    l.CSKeibajouLbl = Label(3, 2, 120);
    l.CSCourseLbl = Label(126, 2, 66);
    l.CSNinkiLbl = Label(196, 2, 80);
    l.CSChakuLbl = Label(278, 2, 26);
    l.CSClassLbl = Label(3, 16, 150);
    l.CSBameiLbl = Label(156, 16, 110);
    l.CSKinryouLbl = Label(272, 16, 30);
    l.CSTimeLbl = Label(3, 30, 52);
    l.CSAgariLbl = Label(60, 30, 34);
    l.CSIchiLbl = Label(100, 30, 54);
    l.CSKyakuLbl = Label(160, 30, 26);
    l.CSMyPaceLbl = Label(200, 30, 0);
    l.CSPaceLbl = Label(230, 30, 0);
    l.CSSenmeLbl.Font.Style = ui::fsBold;
    l.CSChakuLbl.Font.Color = ui::RGB(255, 0, 0);
    return l;
  }();
  return t;
}

// Colours of the rows at rest, indexed by screen row and not by list entry. The hovered shade is
// never stored here; BodyGround derives it.
std::array<ui::TColor, kRows> BodyColor{}, HeadColor{};

ui::TImage* Img() { return MainForm && MainForm->CoursePage ? &MainForm->CoursePage->CourseImg : nullptr; }

// Rows count upwards: row 9 lies at kCourseListTop and row 0 nine row heights below it.
int RowY(int row) { return kCourseListTop + kCourseRowHeight * (kRows - 1 - row); }

// Null for a row past the end of the list and for -1, the value of CourseHoverRow when nothing is
// hovered. The pointer refers into CourseRaces, so it must not be kept across a change of the
// list.
const CourseRace* EntryOfRow(int row) {
  const size_t n = static_cast<size_t>(CourseTop + row);
  return row >= 0 && row < kRows && n < CourseRaces.size() ? &CourseRaces[n] : nullptr;
}

// Only a hovered row that has an entry is lightened; an empty row stays white under the mouse.
ui::TColor BodyGround(int row) {
  const ui::TColor c = BodyColor[static_cast<size_t>(row)];
  if (row != CourseHoverRow || !EntryOfRow(row)) return c;
  return c == kPink ? kPinkHover : c == kYellow ? kYellowHover : c;
}

void DrawText(int row, int cellLeft, const LabelTemplate& label, const std::string& text, int dx,
              ui::TColor ground) {
  if (ui::TImage* img = Img())
    DrawLabelText(img->Canvas(), cellLeft + label.Left + dx, RowY(row) + label.Top, label, text, ground, false);
}
void DrawCourseRowText(int row, const LabelTemplate& label, const std::string& text, int dx = 0) {
  if (!text.empty()) DrawText(row, kCourseBodyLeft, label, text, dx, BodyGround(row));
}
void DrawCourseRowHeadText(int row, const LabelTemplate& label, const std::string& text, int dx = 0) {
  if (!text.empty()) DrawText(row, kCourseHeadLeft, label, text, dx, HeadColor[static_cast<size_t>(row)]);
}

// "01" .. "18" as the list shows a count: "１" .. "９" below 10.
std::string Short(const std::string& two) {
  if (two.size() == 2 && two[0] == '0') return ToZenkaku(two.substr(1));
  // A blank-padded count is treated like a zero-padded one: " 7" and "07" both give "７", while
  // "12" stays as it is.
  if (two.size() == 2 && two[0] == ' ') return ToZenkaku(two.substr(1));
  return two;
}

// Takes four two-character positions and leaves out the first: "01030504" gives "03-05-04". With
// the second blank, "01  0504" gives "05-04" behind three blanks that stand in for the missing
// part. Text shorter than 8 characters counts as blank and gives nothing.
std::string IchiText(const std::string& corners) {
  const std::string c = corners.size() >= 8 ? corners : std::string(8, ' ');
  if (c.substr(2, 6) == "      ") return "";
  if (c.substr(2, 2) == "  ") return "   " + c.substr(4, 2) + "-" + c.substr(6, 2);
  return c.substr(2, 2) + "-" + c.substr(4, 2) + "-" + c.substr(6, 2);
}

// A style outside the table gives an empty text, which the row painter then skips.
std::string KyakuText(const std::string& style) {
  static const std::pair<const char*, const char*> kWords[] = {
      {"逃", "逃げ"}, {"先", "先行"}, {"好", "好位"}, {"差", "差し"}, {"追", "追込"}};
  for (const auto& [s, word] : kWords)
    if (style == s) return word;
  return "";
}

void PaintPaces(int row, const CourseRace& e) {
  const ListTemplates& t = Templates();
  ui::TImage* img = Img();
  if (!img) return;
  const std::string mine = e.myPace.empty() ? "" : e.myPace + "/";
  // The font has to be set before measuring, as TextWidth depends on it.
  img->Canvas().Font = t.CSMyPaceLbl.Font;
  const int wMine = mine.empty() ? 0 : img->Canvas().TextWidth(mine);
  const int wPace = e.pace.empty() ? 0 : img->Canvas().TextWidth(e.pace);
  // Centres both texts as one block in 56 pixels. With widths 18 and 12, d is 13.
  const int d = (56 - (wMine + wPace)) / 2;
  DrawCourseRowText(row, t.CSMyPaceLbl, mine, d);
  // Cancels the pace label's own Left so that the pace starts where the first text ends. With
  // widths 18 and 12, dx is 13 + 200 - 230 + 18 = 1: the first text starts at 213 and the pace at
  // 231.
  int dx = d + t.CSMyPaceLbl.Left - t.CSPaceLbl.Left + wMine;
  if (e.pace == "Ｈ") dx += 1;
  if (e.pace.size() == 4) dx -= 1;
  DrawCourseRowText(row, t.CSPaceLbl, e.pace, dx);
}

}  // namespace

// The inverse of RowY: the topmost band gives 9, the lowest 0, and a y above or below the list
// gives -1.
int CourseRowAt(int y) {
  if (y < kCourseListTop || y >= kCourseListTop + kRows * kCourseRowHeight) return -1;
  return kRows - 1 - (y - kCourseListTop) / kCourseRowHeight;
}

// Joins race number, name and class: "09" with no name, class " 500" and date "20200105" gives "９R
// １勝ｸﾗｽ". With a name, the class follows it in brackets.
std::string CourseClassText(const std::string& raceNum, const std::string& ryakushou,
                            const std::string& classLabel, const std::string& date) {
  std::string cls = classLabel;
  if (cls == "未勝") cls = "未勝利";
  else if (cls == "未出") cls = "未出走";
  else if (cls.find("00") != std::string::npos) {
    // The leading blank must go first, or the comparisons with "500" below would fail.
    if (!cls.empty() && cls[0] == ' ') cls.erase(0, 1);
    // Comparing as text works because the dates are year, month and day in fixed width. Before
    // this date "500" becomes "500万"; from it on, a class other than the three listed keeps its
    // text.
    if (date < "20190601") cls += "万";
    else if (cls == "500") cls = "１勝ｸﾗｽ";
    else if (cls == "1000") cls = "２勝ｸﾗｽ";
    else if (cls == "1600") cls = "３勝ｸﾗｽ";
  }
  std::string name;
  // Steps two bytes at a time, one full-width character, so that full-width blanks are dropped
  // wherever they stand in the name.
  for (size_t i = 0; i + 1 < ryakushou.size() + 1 && i < ryakushou.size(); i += 2) {
    const std::string ch = ryakushou.substr(i, 2);
    if (ch != "　") name += ch;
  }
  while (!name.empty() && name.back() == ' ') name.pop_back();
  const std::string num = raceNum.size() == 2 && raceNum[0] == '0' ? ToZenkaku(raceNum.substr(1)) : raceNum;
  return num + "R " + (name.empty() ? cls : name + "（" + cls + "）");
}

std::string CourseNinkiText(const std::string& tousuu, const std::string& umaban, const std::string& ninki,
                            bool results) {
  // For example "16", "03", "01" with results gives "16頭３番１人"; without results and with an empty
  // horse number just "16頭" is left.
  std::string text = Short(tousuu) + "頭";
  if (!umaban.empty() && umaban != "00") text += Short(umaban) + "番";
  if (results) text += Short(ninki) + "人";
  return text;
}

// Filling the cells wipes the row's texts, so a caller that wants them back has to call
// PaintCourseRow afterwards.
void PaintCourseRowFrame(int row) {
  ui::TImage* img = Img();
  if (!img) return;
  ui::TCanvas& c = img->Canvas();
  const int y = RowY(row), hx = kCourseHeadLeft, bx = kCourseBodyLeft;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = kWhite;
  c.FrameRect(ui::Rect(hx, y, hx + 44, y + 43));
  c.Pen.Color = kFrameGrey;
  c.MoveTo(hx + 43, y);
  c.LineTo(hx + 43, y + 43);
  c.LineTo(hx + 1, y + 43);
  c.Brush.Color = HeadColor[static_cast<size_t>(row)];
  // The fill stays one pixel inside, keeping the white left and top edges and the grey right and
  // bottom edges just drawn.
  c.FillRect(ui::Rect(hx + 1, y + 1, hx + 43, y + 43));
  FrameAndFill(c, bx, y, bx + kCourseBodyWidth, y + kCourseRowHeight, BodyGround(row));
}

void PaintCourseListFrame() {
  for (int row = 0; row < kRows; ++row) {
    const CourseRace* e = EntryOfRow(row);
    BodyColor[static_cast<size_t>(row)] = !e ? kWhite : e->HasResults() ? kPink : kYellow;
    HeadColor[static_cast<size_t>(row)] = e ? kHeadGreen : kWhite;
    PaintCourseRowFrame(row);
  }
}

void PaintCourseRow(int row) {
  const CourseRace* e = EntryOfRow(row);
  if (!e) return;
  const ListTemplates& t = Templates();
  // The entry's 1-based place in the whole list, so n - 1 is its index in CourseRaces.
  const int n = CourseTop + 1 + row;
  const int count = static_cast<int>(CourseRaces.size());
  if (CourseKikanIdx <= 3) {
    // The open race itself gets no header text. The other entries show their index as the count,
    // and index 0 leaves the number out.
    if (e->key != OpenRaceKey) {
      DrawCourseRowHeadText(row, t.CSSenmeLbl, n - 1 == 0 ? "" : ZenkakuBelow10(n - 1), 1);
      DrawCourseRowHeadText(row, t.CSSenmeLbl2, "鞍前");
    }
  } else {
    // Counts from the far end of the list: of 25 entries, index 0 shows 25 and index 24 shows １.
    DrawCourseRowHeadText(row, t.CSSenmeLbl, ZenkakuBelow10(count - n + 1), 1);
    DrawCourseRowHeadText(row, t.CSSenmeLbl2, "鞍目");
  }
  const RaceKey k(e->key);
  // "20240512" is shown as "24/05/12". The date needs at least 6 characters, since substr throws
  // when its start lies past the end.
  DrawCourseRowText(row, t.CSKeibajouLbl,
                    k.KaijiOnes() + "回" + GetKeibajouName(e->jyoCD) + k.NichijiOnes() + "日 " +
                        e->date.substr(2, 2) + "/" + e->date.substr(4, 2) + "/" + e->date.substr(6, 2));
  // A distance below 1000 gets a leading blank to fill the place of the fourth digit.
  DrawCourseRowText(row, t.CSCourseLbl,
                    e->shibaDa + (e->kyori < 1000 ? " " : "") + std::to_string(e->kyori) + "m" + e->baba);
  if (e->HasResults()) DrawCourseRowText(row, t.CSChakuLbl, "１着");
  DrawCourseRowText(row, t.CSIchiLbl, IchiText(e->corners));
  DrawCourseRowText(row, t.CSKyakuLbl, KyakuText(e->styles[0]));
  PaintPaces(row, *e);
  DrawCourseRowText(row, t.CSClassLbl, CourseClassText(e->raceNum, e->ryakushou, e->classLabel, e->date));
  DrawCourseRowText(row, t.CSBameiLbl, sys::SjisSafeLeft(e->bamei, 18));
  // A weight without a decimal point is shorter and is moved 2 pixels right.
  DrawCourseRowText(row, t.CSKinryouLbl, e->kinryou, e->kinryou.find('.') == std::string::npos ? 2 : 0);
  // One digit of minutes, two of seconds and one of tenths: "1345" becomes "1分34秒5". Blank or
  // otherwise sized times are not drawn.
  if (e->time.size() == 4 && e->time != "    ")
    DrawCourseRowText(row, t.CSTimeLbl, e->time.substr(0, 1) + "分" + e->time.substr(1, 2) + "秒" + e->time.substr(3, 1));
  if (e->agari.size() == 3 && e->agari != "   " && e->agari != "000")
    DrawCourseRowText(row, t.CSAgariLbl, e->agari.substr(0, 2) + "秒" + e->agari.substr(2, 1));
  DrawCourseRowText(row, t.CSNinkiLbl,
                    CourseNinkiText(e->tousuu, e->HasResults() ? e->placed[0] : "", e->ninki, e->HasResults()));
}

void PaintCourseRaceList() {
  PaintCourseListFrame();
  // Entries fill the rows from 0 without gaps, so the first row without one ends the loop.
  for (int row = 0; row < kRows && EntryOfRow(row); ++row) PaintCourseRow(row);
  if (MainForm) MainForm->Update();
}

void ClearCourseHover() {
  if (CourseHoverRow >= 0) {
    const int row = CourseHoverRow;
    // Must be reset before the repaint, because BodyGround reads it and would otherwise paint the
    // hover shade again.
    CourseHoverRow = -1;
    PaintCourseRowFrame(row);
    PaintCourseRow(row);
  }
  CourseHoverRow = -1;
  if (MainForm) MainForm->Update();
}

void CourseImgMouseMove(int x, int y) {
  ui::TImage* img = Img();
  if (!UIReady) {
    if (img) img->Cursor = ui::crDefault;
    return;
  }
  CourseMouseX = x;
  CourseMouseY = y;
  const int row = CourseRowAt(y);
  if (x >= kCourseBodyLeft && x < kCourseBodyLeft + kCourseBodyWidth && row >= 0) {
    // Moves within the same row stop here, which avoids repainting it on every mouse event.
    if (row == CourseHoverRow) return;
    // The old row is restored while CourseHoverRow still names it; only then does the new row take
    // over.
    ClearCourseHover();
    CourseHoverRow = row;
    PaintCourseRowFrame(row);
    PaintCourseRow(row);
    if (MainForm) MainForm->Update();
    if (img) img->Cursor = EntryOfRow(row) ? ui::crHandPoint : ui::crDefault;
    return;
  }
  if (CourseHoverRow >= 0) ClearCourseHover();
  if (img) img->Cursor = ui::crDefault;
}

void CourseImgMouseDown() {
  if (!UIReady) return;
  const int row = CourseRowAt(CourseMouseY);
  if (CourseMouseX >= kCourseBodyLeft && CourseMouseX < kCourseBodyLeft + kCourseBodyWidth && row >= 0) {
    UIReadyGuard busy;
    if (const CourseRace* e = EntryOfRow(CourseHoverRow)) {
      // A copy of the key stays valid even if CourseRaces changes during the call, which the entry
      // pointer would not.
      const std::string key = e->key;
      CallLink(ViewsEntry.ShowRaceResult, key);
      ClearCourseHover();
    }
    return;
  }
  if (MainForm) FocusIfVisible(MainForm->MainPage);
}

namespace {
// One flag serves all four repeating buttons, so releasing any of them goes through the same
// ReleaseCourseScrollButton.
bool scrollHeld = false;
int Count() { return static_cast<int>(CourseRaces.size()); }
// The list can move on only while entries remain beyond the top row: with 25 entries CourseTop
// stops at 15, so the ten rows stay filled.
bool CanGoOlder() { return CourseTop != kTopMax && Count() > kRows && CourseTop != Count() - kRows; }
void Scrolled(int top) {
  CourseTop = std::clamp(top, 0, kTopMax);
  PaintCourseRaceList();
}
// A scroll button held down: step while it is held and step moves the list.
void Hold(bool (*step)()) {
  if (UIReady) RepeatWhileHeld(scrollHeld, step);
}
bool OneOlder() {
  if (!CanGoOlder()) return false;
  Scrolled(CourseTop + 1);
  return true;
}
bool OneNewer() {
  if (CourseTop == 0) return false;
  Scrolled(CourseTop - 1);
  return true;
}
bool PageOlder() {
  if (!CanGoOlder()) return false;
  // The last page is kept full: with 25 entries, a step from 10 goes to 15 and not to 20.
  Scrolled(std::min(CourseTop + kRows, Count() - kRows));
  return true;
}
bool PageNewer() {
  if (CourseTop == 0 || Count() <= kRows) return false;
  Scrolled(std::max(CourseTop - kRows, 0));
  return true;
}
}  // namespace

bool CourseScrollButtonHeld() { return scrollHeld; }

void ReleaseCourseScrollButton() { scrollHeld = false; }

// Up raises CourseTop because later entries stand higher on the image.
void CSUpBtnMouseDown() { Hold(OneOlder); }
void CSDownBtnMouseDown() { Hold(OneNewer); }
void CSPageUpBtnMouseDown() { Hold(PageOlder); }
void CSPageDownBtnMouseDown() { Hold(PageNewer); }
void CSTopBtnClick() {
  // With fewer than ten entries the target is negative, for example 7 - 10 = -3, and Scrolled
  // clamps it to 0.
  if (UIReady && CourseTop != kTopMax && CourseTop != Count() - kRows) Scrolled(Count() - kRows);
}
void CSEndBtnClick() {
  if (UIReady && CourseTop != 0) Scrolled(0);
}

}  // namespace tavrin
