// The controls of a results explorer, where they lie and what they call.
#include "explorers/windows/results_form.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/button_hold.h"
#include "core/links.h"
#include "core/run_state.h"
#include "core/sub_windows.h"
#include "explorers/results_stats.h"
#include "explorers/windows/results_layout.h"
#include "store/windows/entry.h"

namespace tavrin {
namespace {

// A held paging button steps once at the press, waits 400 ms, then steps every 100 ms. The long
// first wait lets a short click move the list by one step only.
constexpr std::uint32_t kFirstRepeatMs = 400;
constexpr std::uint32_t kRepeatMs = 100;

// The row boxes of the list, in client coordinates.
bool InList(int x, int y) { return x >= 454 && x <= 760 && y >= 52 && y <= 491; }

}  // namespace

// Members are built in the order the class declares them. The kind's makeStats therefore receives
// a form whose list image, person filter and progeny rules do not exist yet, and it must not touch
// them. A kind without records starts on kSireRuns, so Records is never null here. Layout has to
// run first: it fills ChakudoBtns, which Wire indexes and FormCreate searches for the start
// button.
TResultsForm::TResultsForm(const ResultsExplorerKind& kind)
    : ui::TForm(kind.formName),
      Kind(kind),
      Records(kind.records ? kind.records : &kSireRuns),
      StatsPnl(this, kind.frame->statsPanel),
      Person(kind.person ? std::make_unique<PersonHead>(*this, *kind.person) : nullptr),
      Progeny(kind.person ? nullptr : std::make_unique<ProgenyHead>(*this)),
      ChakudoLblZ(&StatsPnl, kind.frame->chakudoZ),
      Stats(kind.makeStats(*this)),
      SeisekiImg(this, kind.listImage),
      PersonFilter(kind.person ? std::make_unique<PersonFoot>(*this, *kind.person) : nullptr),
      ProgenyRules(kind.person ? nullptr : std::make_unique<ProgenyFoot>(*this)) {
  Layout();
  Wire();
  FormCreate();
}

// Defined here rather than in the class, where the parts held by unique_ptr are only forward
// declared.
TResultsForm::~TResultsForm() = default;

void TResultsForm::Layout() {
  const ResultsFrameLook& look = *Kind.frame;
  Caption = Kind.caption;
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  if (look.showHint) ShowHint = true;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  SetClientWidth(788);
  SetClientHeight(521);

  StatsPnl.SetBounds(7, look.statsTop, 403, look.statsHeight);
  StatsPnl.Color = ui::clWhite;
  StatsPnl.BevelOuter = ui::bvNone;
  const ResultsBreakdowns& b = Kind.breakdowns;
  ChakudoPnl.SetBounds(b.x, b.y, b.w, b.h);
  ChakudoPnl.BevelOuter = ui::bvNone;
  // ChakudoBtns gets its buttons in the table's order, so index k means the same button here, in
  // Wire and in BreakdownButton. The vector holds plain pointers; ownership goes to Adopt.
  for (int k = 0; k < b.count; ++k) {
    auto button = std::make_unique<ui::TRadioButton>(&ChakudoPnl, b.buttons[k].name);
    button->SetBounds(b.buttons[k].x, b.buttons[k].y, 38, 16);
    button->Caption = b.buttons[k].caption;
    ChakudoBtns.push_back(Adopt(std::move(button)));
  }
  ResultsBox(KikanBox, 2, look.boxTop, 84, 40);
  ResultsBox(KeibajouBox, 89, look.boxTop, 56, 11);
  ResultsBox(CourseBox, 147, look.boxTop, 42, 5);
  ResultsBox(KyoriBox, 191, look.boxTop, 109, 25);
  KeibajouBox.Items.Add("全場");
  // "全場" takes index 0, so item j is racecourse j and the item index can be stored in Jyo
  // unchanged. The 11 visible lines of the box are these 1 + 10 items.
  for (int j = 1; j <= 10; ++j) KeibajouBox.Items.Add(ResultsJyoName(j));
  for (const char* item : ResultsKyoriItems()) KyoriBox.Items.Add(item);
  ResultsText(KikanLbl, 6, look.kikanTop, "ＭＳ ゴシック", look.kikanBold ? ui::TFontStyles{ui::fsBold} : ui::TFontStyles{0});
  KikanLbl.Hint = "中央・地方・海外全てを含めた成績で集計されます。";
  ResultsText(KikanLbl2, 211, look.kikan2Top, "ＭＳ ゴシック", ui::fsBold);
  if (look.kikan2Hint) KikanLbl2.Hint = KikanLbl.Hint;
  ResultsText(ChakudoLblZ, 7, look.chakudoZTop, "ＭＳ ゴシック", 0, kResultsBrown);
  ChakudoLblZ.Hint = "中央・地方・海外全てを含めた成績です。";

  Panel5.SetBounds(410, 28, 372, 24);
  Panel5.Color = kResultsLightYellow;
  Panel5.BevelOuter = ui::bvNone;
  ResultsText(SensekiLbl, 6, look.sensekiTop, "ＭＳ Ｐゴシック", ui::fsBold);
  // The image is 44 + 307 = 351 wide and ten rows of 44 = 440 high. InList, the offsets in Wire
  // and the row arithmetic of SetResultsHover repeat these numbers, so moving the image means
  // changing them all.
  SeisekiImg.SetBounds(410, 52, 351, 440);
  const std::pair<ui::TButton*, std::pair<int, const char*>> buttons[] = {
      {&TopBtn, {52, "TP"}}, {&PageUpBtn, {78, "PU"}}, {&UpBtn, {104, "▲"}},
      {&DownBtn, {413, "▼"}}, {&PageDownBtn, {440, "PD"}}, {&EndBtn, {466, "ED"}}};
  // Each button starts where the one above ends: 52 + 26 = 78, 78 + 26 = 104, 104 + 27 = 131, the
  // top of Panel2. With the person frame's strip of 282 the lower group follows at 131 + 282 =
  // 413.
  for (const auto& [button, place] : buttons) {
    button->SetBounds(761, place.first, 21, button == &UpBtn || button == &DownBtn ? 27 : 26);
    button->Caption = place.second;
  }
  TopBtn.Hint = "一番上のページを表示します。";
  PageUpBtn.Hint = "一つ上のページを表示します。";
  PageDownBtn.Hint = "一つ下のページを表示します。";
  EndBtn.Hint = "一番下のページを表示します。";
  Panel2.SetBounds(761, 131, 21, look.panel2Height);
  Panel2.Color = ui::clGray;
  Panel2.BevelOuter = ui::bvNone;

  ShumadoBtn.SetBounds(752, 1, 36, 18);
  ShumadoBtn.Caption = "主窓";
  ShumadoBtn.Hint = "メインウィンドウ（出馬表画面）を手前に表示します。";
  KoushinBtn.SetBounds(look.koushinLeft, 496, 70, 21);
  KoushinBtn.Caption = "データ更新";
  KoushinBtn.Hint = "新しいJRA-VANデータが登録されているかどうかをチェックし、最新のデータに更新します。";
  TojiruBtn.SetBounds(716, 495, 69, 23);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
}

void TResultsForm::Wire() {
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  ShumadoBtn.OnClick = [this] { ShumadoBtnClick(); };
  KoushinBtn.OnClick = [this] { KoushinBtnClick(); };
  // Top and End act on a completed click, since a second step would gain nothing. The other four
  // act on the press, because holding them has to repeat.
  TopBtn.OnClick = [this] { PageMouseDown(ResultsStep::kTop, false); };
  EndBtn.OnClick = [this] { PageMouseDown(ResultsStep::kEnd, false); };
  const std::pair<ui::TButton*, ResultsStep> repeating[] = {{&UpBtn, ResultsStep::kUp},
                                                            {&DownBtn, ResultsStep::kDown},
                                                            {&PageUpBtn, ResultsStep::kPageUp},
                                                            {&PageDownBtn, ResultsStep::kPageDown}};
  for (const auto& [button, step] : repeating) {
    button->OnMouseDown = [this, step](ui::TMouseButton b, ui::TShiftState, int, int) {
      if (b == ui::mbLeft) PageMouseDown(step, true);
    };
    // Releasing any mouse button clears the flag, which ends the loop running in PageMouseDown.
    button->OnMouseUp = [this](ui::TMouseButton, ui::TShiftState, int, int) { RepeatHeld = false; };
  }
  KikanBox.OnSelect = [this] { KikanBoxSelect(); };
  KeibajouBox.OnSelect = [this] { KeibajouBoxSelect(); };
  CourseBox.OnSelect = [this] { CourseBoxSelect(); };
  KyoriBox.OnSelect = [this] { KyoriBoxSelect(); };
  for (ui::TComboBox* box : {&KikanBox, &KeibajouBox, &CourseBox, &KyoriBox}) {
    // Once its list closes the box gives up the focus, so later key presses reach the close button
    // instead of changing the selection.
    box->OnCloseUp = [this] { TojiruBtn.SetFocus(); };
  }
  for (int k = 0; k < Kind.breakdowns.count; ++k) {
    const std::uint8_t mode = Kind.breakdowns.buttons[k].mode;
    ChakudoBtns[k]->OnMouseDown = [this, mode](ui::TMouseButton, ui::TShiftState, int, int) {
      ChakudoMouseDown(mode);
    };
  }
  // The image and the statistics panel report positions relative to themselves, while
  // FormMouseMove expects client coordinates. Image point (50, 100) becomes (460, 152), which
  // InList accepts. The 410, 52 and 7 must match the bounds set in Layout.
  SeisekiImg.OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x + 410, y + 52); };
  SeisekiImg.OnClick = [this] { FormClick(); };
  OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x, y); };
  OnClick = [this] { FormClick(); };
  StatsPnl.OnClick = [this] { FormClick(); };
  StatsPnl.OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x + 7, y + Kind.frame->statsTop); };
  if (Person) {
    WirePersonResults(*this);
  } else {
    WireProgenyResults(*this);
  }
}

void TResultsForm::FormCreate() {
  if (ui::TRadioButton* start = BreakdownButton(Kind.breakdowns.start)) start->SetChecked(true);
  Breakdown = Kind.breakdowns.start;
  // This must come before the course items are filled, because the items depend on Course, which a
  // person explorer takes over from the detail window.
  if (Person) StartPersonCourse(*this);
  CourseBox.Items.Clear();
  for (const char* item : ResultsCourseItems(Course)) CourseBox.Items.Add(item);
  KeibajouBox.SetItemIndex(0);
  CourseBox.SetItemIndex(0);
  KyoriBox.SetItemIndex(0);
  // The stored indexes are set along with the boxes, as the statistics work from the form's
  // values. Kikan keeps its initial 0.
  Jyo = CourseIndex = Kyori = 0;
}

ui::TRadioButton* TResultsForm::BreakdownButton(std::uint8_t mode) const {
  for (int k = 0; k < Kind.breakdowns.count; ++k) {
    if (Kind.breakdowns.buttons[k].mode == mode) return ChakudoBtns[k];
  }
  return nullptr;
}

void TResultsForm::TojiruBtnClick() {
  if (UIReady) Close();
}

void TResultsForm::ShumadoBtnClick() {
  if (!UIReady) return;
  TojiruBtn.SetFocus();
  ShowRaceCardWindow();
}

// The first step and its repaint happen at once; a step that cannot move the list ends the handler
// before any painting. While the button stays down, further steps follow at about 400, 500 and 600
// ms, until it is released or StepResults reports that nothing moved.
void TResultsForm::PageMouseDown(ResultsStep step, bool repeating) {
  if (!UIReady) return;
  if (!StepResults(List, *Records, step)) return;
  PaintResultsList(*this);
  if (!repeating) return;
  // Other handlers stay out while the held button pumps messages.
  UIReadyGuard repeat;
  RepeatHeld = true;
  std::uint32_t wait = kFirstRepeatMs;
  while (WaitHeld(RepeatHeld, wait) && StepResults(List, *Records, step)) {
    PaintResultsList(*this);
    wait = kRepeatMs;
  }
  // The loop can also end at the end of the list with the button still down, so the flag is
  // cleared here too.
  RepeatHeld = false;
}

void TResultsForm::KikanBoxSelect() {
  if (!UIReady) return;
  // An index of -1, no item selected, becomes 0; cast directly it would turn into 255. A new
  // period needs its runs collected again, unlike the three boxes below.
  Kikan = static_cast<std::uint8_t>(std::max(KikanBox.ItemIndex(), 0));
  SearchResults(*this);
}

// Racecourse, course and distance only narrow the statistics. The runs already collected stay, so
// the panel is recomputed without a new search.
void TResultsForm::KeibajouBoxSelect() {
  if (!UIReady) return;
  Jyo = static_cast<std::uint8_t>(std::max(KeibajouBox.ItemIndex(), 0));
  ShowResultsStats(*this);
}

void TResultsForm::CourseBoxSelect() {
  if (!UIReady) return;
  CourseIndex = static_cast<std::uint8_t>(std::max(CourseBox.ItemIndex(), 0));
  ShowResultsStats(*this);
}

void TResultsForm::KyoriBoxSelect() {
  if (!UIReady) return;
  Kyori = static_cast<std::uint8_t>(std::max(KyoriBox.ItemIndex(), 0));
  ShowResultsStats(*this);
}

void TResultsForm::ChakudoMouseDown(std::uint8_t breakdown) {
  if (!UIReady) return;
  if (Person) {
    PersonChakudoMouseDown(*this, breakdown);
  } else {
    // The mode comes from a button wired from the same table, so the lookup finds it. A caller
    // passing a mode outside the table would get null here.
    BreakdownButton(breakdown)->SetChecked(true);
    Breakdown = breakdown;
  }
  ShowResultsStats(*this);
}

// The position is kept even outside the list, because FormClick gets no coordinates and relies on
// it. Inside the list the early return leaves the cursor to SetResultsHover; elsewhere a lit row
// is put out and the arrow comes back.
void TResultsForm::FormMouseMove(int x, int y) {
  if (UIReady) {
    MouseX = x;
    MouseY = y;
    if (InList(x, y)) {
      SetResultsHover(*this);
      return;
    }
    if (Hover >= 0) ClearResultsHover(*this);
  }
  SeisekiImg.Cursor = ui::crDefault;
}

void TResultsForm::FormClick() {
  if (UIReady && InList(MouseX, MouseY)) {
    // The guard is held until the row has been opened, so handlers that test UIReady do nothing
    // meanwhile.
    UIReadyGuard opening;
    OpenResultsRow(*this);
    return;
  }
  TojiruBtn.SetFocus();
}

void TResultsForm::KoushinBtnClick() {
  TojiruBtn.SetFocus();
  if (!UIReady) return;
  const bool imported = CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1});
  // The window goes back to its normal state whether or not data came in. Only an import resets
  // the period to its first item and collects again; box and Kikan are set together, since
  // SearchResults reads Kikan.
  SetWindowState(ui::wsNormal);
  if (!imported) return;
  KikanBox.SetItemIndex(0);
  Kikan = 0;
  SearchResults(*this);
}

}  // namespace tavrin
