/*
 * Runs a modal dialog in which past runs of one runner are clicked on or off, and draws its rows
 * by hand on the form's canvas. FormShow copies the runner's stored flags into Marks, clicks
 * change that working copy, and KetteiBtnClick writes it back to DogaishiFlags and has the indices
 * computed again. AllKaijoBtnClick skips the working copy and clears the stored flags of all
 * entries at once. Mouse moves record the position and HoverRow, which the mouse-down handler then
 * uses. Marks belongs to the shown runner, while DogaishiFlags is indexed by entry, so CardOrder
 * translates the card row on the way in and out.
 */
#include "prediction/windows/dogaishi_in_form.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/career_row_painter.h"
#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/windows/index_faults.h"
#include "racecard/race_card_state.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr int kRowsTop = 27;
constexpr int kRowHeight = 44;
// The three columns abut: 6 + 28 = 34, 34 + 335 = 369, and 369 + 49 = 418, where Uma1BouPnl
// stands. A changed width moves everything to its right.
constexpr int kHeadingLeft = 6, kHeadingWidth = 28;
constexpr int kResultLeft = 34, kResultWidth = 335;
constexpr int kIndexLeft = 369, kIndexWidth = 49;
constexpr ui::TColor kHeadingColor = ui::RGB(176, 192, 255);
constexpr ui::TColor kDogaishiColor = ui::RGB(192, 208, 255);
constexpr ui::TColor kFrameColor = ui::RGB(128, 128, 128);

// Run 5 is the top row at y = 27, and run 1 the bottom one at 27 + 4 * 44 = 203.
int RowTop(int k) { return kRowsTop + (5 - k) * kRowHeight; }

// The labels of the index column (UShisuPnl), in the column's coordinates.
struct IndexTemplates {
  CareerLabel SSNaiyouLbl, SSShisuLbl, SSShisuLbl2, SSShisuLbl3, SSSpeedLbl;
};

CareerLabel IndexLabel(int left, int top, int width, int height, int size, ui::TFontStyles style = 0) {
  ui::TFont font;
  font.Name = "ＭＳ ゴシック";
  font.Height = size;
  font.Style = style;
  font.Color = ui::clBlack;
  return CareerLabel{left, top, width, height, font};
}

const IndexTemplates& IndexLabels() {
  // The initialisers are matched to the members by position, so their order must follow the
  // declaration in IndexTemplates.
  static const IndexTemplates t{IndexLabel(3, 9, 13, 12, 12, ui::fsBold), IndexLabel(17, 8, 15, 14, 14),
                                IndexLabel(33, 8, 7, 14, 14), IndexLabel(40, 8, 7, 14, 14),
                                IndexLabel(14, 25, 33, 11, 11)};
  return t;
}

// Steps by whole Shift_JIS characters, so the second byte of one character is not taken for the
// start of a full-width space. Half-width spaces stay.
std::string WithoutZenSpaces(const std::string& text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t len = static_cast<std::size_t>(sys::SjisCharLength(text, pos));
    if (text.compare(pos, len, "　") != 0) out.append(text, pos, len);
    pos += len;
  }
  return out;
}

// A two-digit field as one full-width digit when it begins with "0".
std::string ShortNumber(const std::string& two) {
  if (two.size() == 2 && two[0] == '0') return ToZenkaku(two.substr(1));
  return two;
}

bool IsDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Nothing but half-width and full-width spaces.
bool Blank(const std::string& text) { return WithoutZenSpaces(text).find_first_not_of(' ') == std::string::npos; }

// Takes tenths and rounds half up to two characters: 504 gives "50", 505 gives "51", and 45 gives
// " 5". Zero stands for no figure.
std::string FigureText(std::int32_t figure) {
  if (figure == 0) return "--";
  const std::string n = " " + std::to_string(static_cast<std::int32_t>(std::trunc(figure / 10.0 + 0.5)));
  return n.substr(n.size() - 2);
}

}  // namespace

DogaishiRowTexts MakeDogaishiRowTexts(std::int32_t row, std::int32_t k) {
  DogaishiRowTexts x;
  // The same test as HasRun, with an empty racecourse name meaning no run; it also guards the
  // array accesses below.
  if (row < 1 || row > kMaxCardRows || k < 1 || k > kGosouRuns || GosouKeibajou[row][k].empty()) return x;
  SenrekiTexts& t = x.result;
  t.senme = ToZenkaku(std::to_string(k));
  t.senme2 = "走前";
  const RaceKey key(GosouRaceKey[row][k]);
  const std::string& date = GosouHiduke[row][k];
  const std::string meeting = key.Size() >= 12 ? key.Kaiji() : "";
  const bool twoDigitMeeting = meeting.size() == 2 && meeting[0] != '0';
  // A meeting "03" prints as "3回", while "12" keeps both digits and has its own offsets in
  // keibajouDx and classDx. The std::min keeps the start position inside an empty meeting text,
  // where substr(1) would throw.
  t.keibajou = (twoDigitMeeting ? meeting : meeting.substr(std::min<std::size_t>(1, meeting.size()))) + "回" +
               GetKeibajouName(GosouJyoCD[row][k]) + key.NichijiOnes() + "日 " +
               (date.size() == 8 ? date.substr(2, 2) + "/" + date.substr(4, 2) + "/" + date.substr(6, 2) : "");
  t.keibajouDx = twoDigitMeeting ? -2 : 0;
  std::string cls = GosouClass[row][k];
  if (cls == "未勝") cls = "未勝利";
  if (cls == "未出") cls = "未出走";
  // A class containing "00" is read as an amount: " 500" loses its leading space and becomes
  // "500万".
  if (cls.find("00") != std::string::npos) {
    if (!cls.empty() && cls[0] == ' ') cls.erase(0, 1);
    cls += "万";
  }
  const std::string name = WithoutZenSpaces(GosouRyaku3[row][k]);
  t.cls = ShortNumber(GosouRaceNum[row][k]) + "R " + (name.empty() ? cls : name + "（" + cls + "）");
  t.classDx = twoDigitMeeting ? 4 : 0;
  const std::int32_t kyori = GosouKyori[row][k];
  const std::string& chaku = GosouChakujun[row][k];
  const std::string& ijou = GosouIjou[row][k];
  // Distance 0 leaves both the course and the finish empty.
  if (kyori != 0) {
    std::string d = std::to_string(kyori);
    // Pads to four characters, so 800 reads " 800". The size test comes first because 4 - d.size()
    // is unsigned and would wrap for a longer text.
    d.insert(0, d.size() < 4 ? 4 - d.size() : 0, ' ');
    t.course = GosouShibaDa[row][k] + d + "m" + GosouBaba[row][k];
    // A going of one full-width space leaves the finish empty, although the course text is already
    // set.
    if (GosouBaba[row][k] != "　") {
      // Four one-character codes are spelled out; other values are positions. These end in 着, or
      // in 入 when the ijou field differs: "03" beside "05" gives "３入".
      if (chaku == "消") t.chaku = "取消";
      else if (chaku == "除") t.chaku = "除外";
      else if (chaku == "止") t.chaku = "中止";
      else if (chaku == "失") t.chaku = "失格";
      else if (!chaku.empty()) t.chaku = ShortNumber(chaku) + (ijou != chaku ? "入" : "着");
      t.chakuDx = chaku.size() == 2 && chaku[0] != '0' && IsDigits(chaku) ? -2 : 0;
    }
  }
  const std::string& corner = GosouCorner[row][k];
  // The first two characters are skipped. "  040506" gives "04-05-06"; with a blank first pair, "
  // 0506" gives three spaces and "05-06", which keeps the later corners in their columns.
  if (corner.size() >= 8 && corner.substr(2, 6) != "      ")
    t.ichi = (corner.substr(2, 2) == "  " ? "   " : corner.substr(2, 2) + "-") + corner.substr(4, 2) + "-" +
             corner.substr(6, 2);
  const std::string& time = GosouTime[row][k];
  // "1345" becomes "1分34秒5"; zeros or blanks leave the time empty.
  if (time.size() == 4 && time != "0000" && time != "    ")
    t.time = time.substr(0, 1) + "分" + time.substr(1, 2) + "秒" + time.substr(3, 1);
  const std::string& agari = GosouAgari[row][k];
  if (agari.size() == 3 && agari != "000" && agari != "   ") t.agari = agari.substr(0, 2) + "秒" + agari.substr(2, 1);
  if (!GosouPace[row][k].empty())
    t.pace = GosouIchiPace[row][k].empty() ? GosouPace[row][k] : GosouIchiPace[row][k] + "/" + GosouPace[row][k];
  const std::string& weight = GosouBataijuu[row][k];
  if (!weight.empty() && weight != "000" && weight != "   ") t.taiju = weight + "㌔";
  t.kishu = GosouKishu[row][k];
  if (GosouBlinker[row][k] == "1") t.blinker = "B";
  if (!ijou.empty()) {
    t.kakko = "（";
    t.kakko2 = "）";
  }
  const std::string& aite = GosouAiteName[row][k];
  // Both tests read the ijou field, not chakujun, so the layout of the margin and the companion's
  // name follows that value. A non-numeric ijou counts as neither won nor placed and gets no
  // margin.
  const bool won = ijou == "01";
  const bool placed = IsDigits(ijou) && ValInt(ijou) >= 1;
  if (placed && GosouTousuu[row][k] != "00" && !Blank(aite)) t.chakusa = GosouTimeSa[row][k];
  t.chakusaDx = won ? 0 : 78;
  t.aite = aite;
  // The name moves by -19 unless the run was won and a margin is shown, so this must come after
  // chakusa is set.
  t.aiteDx = !won || t.chakusa.empty() ? -19 : 0;
  // A missing number yields no text at all rather than a bare unit: "08" with 頭 gives "８頭", "00"
  // gives nothing.
  const auto part = [](const std::string& n, const char* unit) {
    return n.empty() || n == "00" || n == "0" ? std::string() : ShortNumber(n) + unit;
  };
  t.ninki = part(GosouTousuu[row][k], "頭") + part(GosouUmaban[row][k], "番") + part(GosouNinki[row][k], "人");
  if (ShisuZumi) {
    x.rank = GosouRank[row][k];
    const std::string sue = std::to_string(GosouSueShisu[row][k]);
    // The last digit is the tenth: 503 is split into "50", "." and "3", one part for each label.
    // Fewer than three digits show nothing.
    if (sue.size() >= 3) {
      x.sue = sue.substr(0, 2);
      x.sueDot = ".";
      x.sueTenth = sue.substr(2, 1);
    }
  }
  // Depends on ShisuZumiPart and not on ShisuZumi, so the speed line can appear while the grade
  // and closing figure are still empty.
  if (ShisuZumiPart) x.speed = "ｾ" + FigureText(GosouSenkouShisu[row][k]) + "s" + FigureText(GosouSPShisu[row][k]);
  return x;
}

TDogaishiInForm::TDogaishiInForm(std::int32_t row) : ui::TForm("TDogaishiInForm"), row_(row) {
  Caption = "度外視成績の設定";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  KeyPreview = true;
  Font.Name = "ＭＳ Ｐゴシック";
  Font.Height = 12;
  SetClientWidth(425);
  SetClientHeight(277);
  UmaPnl.SetBounds(6, 5, 245, 22);
  UmaPnl.Color = ui::RGB(255, 255, 176);
  UBameiLbl.Left = 4;
  UBameiLbl.Top = 3;
  UBameiLbl.Font.Height = 15;
  UBameiLbl.Font.Style = ui::fsBold;
  AllKaijoBtn.SetBounds(252, 5, 93, 21);
  AllKaijoBtn.Caption = "全ての馬を解除";
  KaijoBtn.SetBounds(346, 5, 74, 21);
  KaijoBtn.Caption = "度外視解除";
  Uma1BouPnl.SetBounds(418, 27, 2, 220);
  Uma1BouPnl.Color = ui::RGB(224, 224, 224);
  UmaShitaPnl2.SetBounds(6, 246, 414, 1);
  UmaShitaPnl2.Color = kFrameColor;
  Label1.Left = 8;
  Label1.Top = 251;
  Label1.Font.Color = ui::clWhite;
  Label1.Font.Style = ui::fsBold;
  Label1.SetCaption("度外視にしたい成績をクリックして、青色にしてください。");
  KetteiBtn.SetBounds(350, 250, 71, 23);
  KetteiBtn.Caption = "決定";
  KetteiBtn.Default = true;
  // KetteiBtnClick makes no Close call of its own; ending the dialog is left to this result.
  KetteiBtn.ModalResult = ui::mrOk;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] {
    FormPaint();
    FocusIfVisible(KetteiBtn);
  };
  OnPaint = [this] { FormPaint(); };
  OnMouseMove = [this](ui::TShiftState, int x, int y) { FormMouseMove(x, y); };
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FormMouseDown(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnClose = [](ui::TCloseAction&) { DogaishiInOpen = false; };
  KaijoBtn.OnClick = [this] { KaijoBtnClick(); };
  AllKaijoBtn.OnClick = [this] { AllKaijoBtnClick(); };
  KetteiBtn.OnClick = [this] { KetteiBtnClick(); };
}

// Doubles as the bounds check for row_ and k. The constructor's default row 0 has no runs, so such
// a form paints bare frames.
bool TDogaishiInForm::HasRun(int k) const {
  return row_ >= 1 && row_ <= kMaxCardRows && k >= 1 && k <= kGosouRuns && !GosouKeibajou[row_][k].empty();
}

void TDogaishiInForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  const bool valid = row_ >= 1 && row_ <= kMaxCardRows;
  const std::string name = valid ? WithoutZenSpaces(UmaNameArr[row_]) : std::string();
  // MokuyouCard shows the name alone, without bracket and horse number.
  if (MokuyouCard || !valid) {
    UBameiLbl.SetCaption(name);
  } else {
    UBameiLbl.SetCaption(ToZenkaku(std::to_string(WakubanArr[row_])) + "枠" + ZenkakuBelow10(row_) + "番" + name);
  }
  // UmaPnl is 245 wide and the label starts at 4, which leaves 241. A wider caption changes to the
  // other font.
  UBameiLbl.Font.Name = UBameiLbl.Width > 241 ? "MS UI Gothic" : "ＭＳ Ｐゴシック";
  Marks = {};
  const std::int32_t entry = valid ? CardOrder[row_] : 0;
  // An entry outside 1..kMaxNominees starts with no marks, since DogaishiFlags has no place for
  // it.
  if (entry >= 1 && entry <= kMaxNominees)
    for (int k = 1; k <= kGosouRuns; ++k) Marks[k] = DogaishiFlags[entry][k];
  HoverRow = 0;
  DogaishiInOpen = true;
}

// Fills the grounds of the row and so wipes its texts; PaintDogaishiRow has to follow for the same
// row.
void TDogaishiInForm::PaintDogaishiRowFrame(int k) {
  ui::TCanvas& c = Canvas();
  const int y0 = RowTop(k);
  c.Pen.Color = ui::clWhite;
  c.MoveTo(kHeadingLeft, y0 + 43);
  c.LineTo(kHeadingLeft, y0);
  c.LineTo(kHeadingLeft + 28, y0);
  c.Pen.Color = kFrameColor;
  c.MoveTo(kHeadingLeft + 27, y0);
  c.LineTo(kHeadingLeft + 27, y0 + 44);
  c.MoveTo(kHeadingLeft, y0 + 43);
  c.LineTo(kHeadingLeft + 28, y0 + 43);
  c.Brush.Color = kHeadingColor;
  c.FillRect(ui::TRect{kHeadingLeft + 1, y0 + 1, kHeadingLeft + 27, y0 + 43});
  // Marks is loaded without asking whether the run exists, so HasRun is tested here to keep an
  // empty row white.
  const ui::TColor rowColor = HasRun(k) && Marks[k] ? kDogaishiColor : ui::clWhite;
  for (const auto& [left, width] : {std::pair{kResultLeft, kResultWidth}, std::pair{kIndexLeft, kIndexWidth}}) {
    c.Brush.Color = rowColor;
    // The fill stops short of the last column and line, which the grey lines take: for the result
    // column that is x = 34 + 335 - 1 = 368.
    c.FillRect(ui::TRect{left, y0, left + width - 1, y0 + 43});
    c.Pen.Color = kFrameColor;
    c.MoveTo(left + width - 1, y0);
    c.LineTo(left + width - 1, y0 + 44);
    c.MoveTo(left, y0 + 43);
    c.LineTo(left + width, y0 + 43);
  }
}

void TDogaishiInForm::PaintDogaishiRow(int k) {
  if (!HasRun(k)) return;
  ui::TCanvas& c = Canvas();
  const int y0 = RowTop(k);
  // The texts are built from the card's global arrays at each paint, so a repaint follows the
  // present index flags.
  const DogaishiRowTexts x = MakeDogaishiRowTexts(row_, k);
  const ui::TColor ground = Marks[k] ? kDogaishiColor : ui::clWhite;
  DrawSenrekiTexts(c, kHeadingLeft, kResultLeft, y0, x.result, kHeadingColor, ground, kResultWidth);
  const IndexTemplates& t = IndexLabels();
  CareerLabel rank = t.SSNaiyouLbl;
  rank.Font.Color = x.rank == "Ａ" || x.rank == "Ｓ" ? ui::RGB(255, 0, 0) : ui::RGB(128, 64, 0);
  DrawCareerText(c, kIndexLeft, y0, rank, 0, x.rank, ground);
  DrawCareerText(c, kIndexLeft, y0, t.SSShisuLbl, 0, x.sue, ground);
  DrawCareerText(c, kIndexLeft, y0, t.SSShisuLbl2, 0, x.sueDot, ground);
  DrawCareerText(c, kIndexLeft, y0, t.SSShisuLbl3, 0, x.sueTenth, ground);
  if (!x.speed.empty()) {
    // Ends at the right edge of the closing figure's tenth.
    CareerLabel speed = t.SSSpeedLbl;
    // The canvas needs the label's font before TextWidth can measure with it.
    c.Font = speed.Font;
    speed.Width = c.TextWidth(x.speed);
    speed.Left = t.SSShisuLbl3.Left + t.SSShisuLbl3.Width - speed.Width;
    DrawCareerText(c, kIndexLeft, y0, speed, 0, x.speed, ground);
  }
}

void TDogaishiInForm::FormPaint() {
  // All five frames are drawn, also where the runner has no run; the texts come in a second pass
  // on top of the fills.
  for (int k = 1; k <= kGosouRuns; ++k) PaintDogaishiRowFrame(k);
  for (int k = 1; k <= kGosouRuns; ++k) PaintDogaishiRow(k);
  Update();
}

// The heading column is left out, so a click on it toggles nothing. The area is x 34..417 and y
// 27..246.
bool TDogaishiInForm::InRows(int x, int y) const {
  const bool rows = y >= kRowsTop && y < kRowsTop + 5 * kRowHeight;
  return rows && ((x >= kResultLeft && x < kResultLeft + kResultWidth) || (x >= kIndexLeft && x < kIndexLeft + kIndexWidth));
}

void TDogaishiInForm::FormMouseMove(int x, int y) {
  if (!UIReady) {
    Cursor = ui::crDefault;
    return;
  }
  mouseX_ = x;
  mouseY_ = y;
  if (InRows(x, y)) {
    // Inverts RowTop: y = 27..70 gives 5 and y = 203..246 gives 1. HoverRow keeps its last value
    // when the mouse leaves the rows, which is why FormMouseDown asks InRows again.
    HoverRow = 5 - (y - kRowsTop) / kRowHeight;
    Cursor = ui::crHandPoint;
  } else {
    Cursor = ui::crDefault;
  }
}

void TDogaishiInForm::FormMouseDown() {
  if (!UIReady) return;
  // Uses the position of the last mouse move, as the OnMouseDown handler passes no coordinates on.
  // Before any move it is -1, -1, outside the rows.
  if (InRows(mouseX_, mouseY_))
    ToggleDogaishiRow();
  else
    FocusIfVisible(KetteiBtn);
}

void TDogaishiInForm::ToggleDogaishiRow() {
  if (HoverRow < 1 || HoverRow > kGosouRuns || !HasRun(HoverRow)) return;
  // Changes the working copy alone; DogaishiFlags stays as it was until 決定 is pressed.
  Marks[HoverRow] = Marks[HoverRow] ? 0 : 1;
  PaintDogaishiRowFrame(HoverRow);
  PaintDogaishiRow(HoverRow);
  Update();
}

void TDogaishiInForm::KaijoBtnClick() {
  FocusIfVisible(KetteiBtn);
  if (!UIReady) return;
  // Clears this runner's working marks without storing them, so closing with Escape afterwards
  // still leaves the old flags in force.
  Marks = {};
  FormPaint();
}

void TDogaishiInForm::Recompute() {
  // Withdraws the earlier results first, so that nothing computed with the old marks still counts
  // as ready.
  ShisuZumi = ShisuZumiPart = YosouZumi = false;
  // Lives to the end of the function and therefore spans both the computation and the repaint of
  // the main window.
  UIReadyGuard computing;
  ComputeIndicesOrPredictAndTell(kYosouModeCard);
  if (MainForm) MainForm->Repaint();
}

void TDogaishiInForm::AllKaijoBtnClick() {
  FocusIfVisible(KetteiBtn);
  if (!UIReady) return;
  DialogResult = AskYesNo({"この馬だけでなく、出走全馬の度外視設定を", "解除します。"});
  if (DialogResult != 1) return;
  // Written straight to the stored flags, so this takes effect without 決定. The limit holds the
  // loop inside the array when EntryCount exceeds kMaxNominees.
  for (std::int32_t e = 1; e <= std::min(EntryCount, kMaxNominees); ++e) DogaishiFlags[e] = {};
  Marks = {};
  FormPaint();
  Recompute();
  Close();
}

void TDogaishiInForm::KetteiBtnClick() {
  const std::int32_t entry = row_ >= 1 && row_ <= kMaxCardRows ? CardOrder[row_] : 0;
  if (entry >= 1 && entry <= kMaxNominees)
    for (int k = 1; k <= kGosouRuns; ++k) DogaishiFlags[entry][k] = HasRun(k) ? Marks[k] : 0;
  // Runs even when no mark was changed.
  Recompute();
}

void TDogaishiInForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_ESCAPE) {
    // Zeroing the key marks it as handled. Closing this way drops the working marks.
    key = 0;
    Close();
  }
}

void ShowDogaishiIn(std::int32_t row) {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (RunnerCount <= 0 || row <= 0 || row > std::min(RunnerCount, kMaxCardRows)) return;
  // The form lives on the stack, and ShowModal returns when the dialog has ended; the global
  // pointer is valid just for that time and is cleared before the form is destroyed.
  TDogaishiInForm form(row);
  DogaishiInForm = &form;
  form.ShowModal();
  DogaishiInForm = nullptr;
  DogaishiInOpen = false;
  if (MainForm) MainForm->Update();
}

}  // namespace tavrin
