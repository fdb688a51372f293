/*
 * Fills the text boxes below the runner rows on the GosouImage and ShisuImage pages. The ShowMicro
 * functions first call ClearMicroPanels, then ask BoxImage for the page and leave if there is
 * none. They draw at places taken from the label templates, with the longer texts put together by
 * separate functions that read the card's arrays. SelUma picks the runner and HoverCol the past
 * run, while MicroUmaRedraw decides whether the runner's boxes are wiped and redrawn or left
 * standing.
 */
#include "racecard_view/micro_boxes.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "core/code_tables.h"
#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "racecard/race_card_state.h"
#include "prediction/prediction_state.h"
#include "racecard/race_day_state.h"
#include "racecard/training.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_texts.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/page_templates.h"
#include "racecard_view/shisu_graph.h"
#include "racecard_view/shisu_templates.h"
#include "racecard_view/shisu_texts.h"
#include "store/layouts_master.h"
#include "store/record.h"
#include "sys/text.h"
#include "ui/pictures.h"

namespace tavrin {
namespace {

// RunnerCount tells how many run, and kMaxCardRows caps the index into the card's arrays should
// the count be larger.
bool IsRunner(int u) { return u >= 1 && u <= RunnerCount && u <= kMaxCardRows; }

// On the ShisuImage page the second heading and the past race box lie kShisuBoxShift further left;
// the runner's own boxes are not shifted.
int Shift(const ui::TImage* image) { return image == ShisuImage() ? kShisuBoxShift : 0; }

void ClearBox(ui::TCanvas& canvas, int left, int width, int top, ui::TColor fill) {
  FrameAndFill(canvas, left, top, left + width, top + kMicroBoxHeight, fill);
}

// Text at a box's left edge plus the label's place, opaque on ground.
void DrawBoxText(ui::TImage& image, int boxLeft, const LabelTemplate& label,
                 const std::string& text, int dx, ui::TColor ground, bool clip) {
  DrawLabelText(image.Canvas(), boxLeft + label.Left + dx, MicroBoxTop(image.Picture().Height()) + label.Top, label,
                text, ground, clip);
}

void DrawMicroSText(ui::TImage& image, const LabelTemplate& label, const std::string& text,
                    int dx = 0) {
  DrawBoxText(image, CardTemplates.MicroSPnl.Left, label, text, dx - Shift(&image), ui::clWhite,
              false);
}
void DrawMidashiText(ui::TImage& image, const LabelTemplate& label, const std::string& text,
                     int dx = 0) {
  DrawBoxText(image, CardTemplates.MidashiPnl.Left, label, text, dx, kHoverYellow, false);
}
void DrawMidashi2Text(ui::TImage& image, const LabelTemplate& label, const std::string& text,
                      int dx = 0) {
  DrawBoxText(image, CardTemplates.MidashiPnl2.Left, label, text, dx - Shift(&image),
              kHoverYellow, false);
}

// The last character of a Shift-JIS text.
std::string_view LastChar(std::string_view text) {
  std::size_t at = 0;
  std::size_t last = 0;
  while (at < text.size()) {
    last = at;
    at += std::max(sys::SjisCharLength(text, at), 1);
  }
  return text.substr(last);
}

// A name of the horse record without its spaces, in half-width.
std::string HalfWidthName(std::string_view field) {
  std::string name;
  for (std::size_t at = 0; at < field.size();) {
    const std::size_t length = std::max(sys::SjisCharLength(field, at), 1);
    const std::string unit(field.substr(at, length));
    at += length;
    if (unit == " " || unit == "　") continue;
    name += length == 2 ? ToHankaku(unit) : unit;
  }
  return name;
}

// The runner's horse record; empty without one or when it lies outside the
// day's records.
std::string_view HorseRecord(int u) {
  if (!IsRunner(u)) return {};
  const std::int32_t offset = CardUMOffset[u];
  // The sign is tested before the cast: -1 would become the largest size_t, and adding UM::kLength
  // would wrap it to a small number that passes the length test. The returned view points into
  // CardUMText and is good only until that text changes.
  if (offset < 0 || static_cast<std::size_t>(offset) + UM::kLength > CardUMText.size()) return {};
  return std::string_view(CardUMText).substr(offset, UM::kLength);
}

// A two-character count as the field line shows it: a leading "0" or blank
// dropped and the digit made full-width; nothing for blanks.
std::string CountPart(const std::string& count, const char* unit) {
  if (count.empty() || count == "  ") return {};
  if (count.size() == 2 && (count[0] == '0' || count[0] == ' '))
    return ToZenkaku(count.substr(1)) + unit;
  return count + unit;
}

// The class of a past race as the race line shows it.
std::string PastClassText(std::string cls, const std::string& date) {
  cls = TrimRightZen(cls);
  if (cls == "未勝") return "未勝利";
  if (cls == "未出") return "未出走";
  if (cls.find("00") == std::string::npos) return cls;
  if (cls.starts_with(" ")) cls.erase(0, 1);
  if (date < "20190601") return cls + "万";
  if (cls == "500") return "１勝ｸﾗｽ";
  if (cls == "1000") return "２勝ｸﾗｽ";
  if (cls == "1600") return "３勝ｸﾗｽ";
  return cls;
}

// An empty name counts as blank too, since nothing is found in it. Full-width blanks match only as
// exactly this run.
bool BlankName(const std::string& name) {
  return name.find_first_not_of(' ') == std::string::npos ||
         name == "　　　　　　　　　";
}

}  // namespace

// Null when the card is closed or the target is another page, so callers test the result before
// they draw.
ui::TImage* BoxImage() {
  ui::TImage* image = TargetImage();
  if (!CardOpen || !image) return nullptr;
  return image == GosouImage() || image == ShisuImage() ? image : nullptr;
}

void DrawMicroUText(ui::TImage& image, const LabelTemplate& label, const std::string& text, int dx) {
  DrawBoxText(image, CardTemplates.MicroUPnl.Left, label, text, dx, ui::clWhite, true);
}

void DrawRunnerHeading(ui::TImage& image, int u) {
  const RunnerHeadingTexts heading = MakeRunnerHeading(u);
  DrawMidashiText(image, CardTemplates.MMBameiLbl, heading.name);
  DrawMidashiText(image, CardTemplates.MMKishuLbl, heading.kishu, heading.kishuDx);
}

// Puts the boxes one pixel below the last runner's row, or higher when they would run off the
// lower edge of the image. Clearing and drawing both ask here, so they meet at the same place as
// long as RunnerCount stays the same in between.
int MicroBoxTop(int imageHeight) {
  return std::min(SeisekiPnl.Top + PagePanel::kRowPitch * RunnerCount + 1,
                  imageHeight - kMicroBoxHeight);
}

// The prize counts hundreds of yen, and 100 of those make one 万: 50000 gives 500万. The remainder
// is dropped, and the width of 5 lines the amounts up.
std::string PrizeLineText(int place, std::int32_t prize) {
  char amount[16];
  std::snprintf(amount, sizeof amount, "%5d", prize / 100);
  return ZenkakuBelow10(place) + "着賞金" + amount + "万";
}

// counts has fixed columns: the wins at 0 and two further counts at 3 and 6, two characters wide,
// then one of three characters at 9. With 3, 2, 1 and 10 in them the runs are 16 and the wins 3. A
// column beyond the end of a short text counts as 0. A blank before a single win digit is dropped
// and the digit made full-width.
std::string CareerText(const std::string& counts) {
  const auto count = [&](std::size_t at, std::size_t length) {
    return at < counts.size() ? ValInt(counts.substr(at, length)) : 0;
  };
  const std::int32_t runs = count(0, 2) + count(3, 2) + count(6, 2) + count(9, 3);
  std::string wins = counts.substr(0, std::min<std::size_t>(2, counts.size()));
  if (wins.size() == 2 && wins[0] == ' ') wins = ToZenkaku(wins.substr(1));
  return ZenkakuBelow10(runs) + "戦" + wins + "勝";
}

// The heading takes 15 bytes in Shift-JIS, so the limit of 25 leaves 10 for the rotation. The
// ending is tested after the cut, so ぶり follows only a 月 or 半 that is still there, and may carry
// the text past 25 bytes.
std::string RotationLineText(const std::string& rotation) {
  std::string text = sys::SjisSafeLeft("ローテーション " + rotation, 25);
  // A view into text, so it has to be compared before text grows.
  const std::string_view last = LastChar(text);
  if (last == "月" || last == "半") text += "ぶり";
  return text;
}

// Turns hundreds of yen into 万 with one decimal, rounding half up: 12345 gives (12345 + 5) / 10 =
// 1235 tenths, shown as 123.5. Text that does not begin with a number, is negative or overflows
// gives 0.0.
std::string ManYenText(const std::string& hundreds) {
  long long value = 0;
  const auto [end, error] = std::from_chars(hundreds.data(), hundreds.data() + hundreds.size(), value);
  if (error != std::errc() || value < 0) value = 0;
  const long long tenths = (value + 5) / 10;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

RunnerHeadingTexts MakeRunnerHeading(int u) {
  RunnerHeadingTexts heading;
  if (!IsRunner(u)) return heading;
  heading.name = ZenkakuBelow10(u) + sys::SjisSafeLeft(UmaNameArr[u], 18);
  heading.kishu = sys::SjisSafeLeft(FutanArr[u] + KishuNameArr[u], 12);
  // A FutanArr text with a point as its third character, such as 57.5, takes more room, so the
  // line starts 6 pixels further left.
  heading.kishuDx = FutanArr[u].size() >= 3 && FutanArr[u][2] == '.' ? -6 : 0;
  return heading;
}

ProfileTexts MakeProfileTexts(int u) {
  ProfileTexts texts;
  const std::string_view um = HorseRecord(u);
  if (um.empty()) return texts;
  const std::string& shuutoku = ShuutokuArr[u];
  // Cutting the last two digits divides hundreds of yen by 100, so 120000 is shown as 1200万; a
  // text of two characters or fewer gives 0.
  const std::string earned = shuutoku.size() > 2 ? shuutoku.substr(0, shuutoku.size() - 2) : "0";
  texts.prize = "賞金 " + earned + "万（" + ManYenText(HonShoukinArr[u]) + "万）" + "　" +
                GetKeiroName(std::string(FieldText(um, UM::KeiroCD))) + "　" + "父" +
                HalfWidthName(FieldText(um, UM::KettoBamei.At(1)));
  std::string breeder = HalfWidthName(FieldText(um, UM::BreederName));
  if (breeder == "社台コーポレーション白老ファーム") breeder = "社台Corp.白老ファｰム";
  texts.haha = "母" + HalfWidthName(FieldText(um, UM::KettoBamei.At(2))) + "（母父" +
               HalfWidthName(FieldText(um, UM::KettoBamei.At(5))) + "）  " + "生産 " + breeder;
  texts.banushi = "馬主 " + HalfWidthName(FieldText(um, UM::BanusiName));
  return texts;
}

// An empty heading tells the caller that there is nothing to show: u or n is out of range, or the
// run has no racecourse. u is not held against RunnerCount here.
PastRaceBoxTexts MakePastRaceBoxTexts(int u, int n) {
  PastRaceBoxTexts texts;
  if (u < 1 || u > kMaxCardRows || n < 1 || n > kGosouRuns) return texts;
  if (GosouKeibajou[u][n].empty()) return texts;
  texts.heading = ZenkakuBelow10(n) + "走前";

  std::string padded = GosouRaceKey[u][n];
  // Padding to the full key size lets the key be read by position even when the stored one is
  // short.
  padded.resize(RaceKey::kSize, ' ');
  const RaceKey key(padded);
  const std::string& hiduke = GosouHiduke[u][n];
  const bool twoDigits = key.Kaiji()[0] != '0';
  texts.meeting = (twoDigits ? key.Kaiji() : key.KaijiOnes()) + "回" + GetKeibajouName(GosouJyoCD[u][n]) +
                  key.NichijiOnes() + "日 ";
  if (hiduke.size() >= 8)
    texts.meeting += hiduke.substr(2, 2) + "/" + hiduke.substr(4, 2) + "/" + hiduke.substr(6, 2);
  texts.meetingDx = twoDigits ? -2 : 0;

  std::string name;
  // Walks in pairs of bytes, which fits a text of two-byte characters alone; a single byte left at
  // the end is dropped.
  for (std::size_t at = 0; at + 1 < GosouRyaku3[u][n].size(); at += 2) {
    const std::string unit = GosouRyaku3[u][n].substr(at, 2);
    if (unit != "　") name += unit;
  }
  const std::string cls = PastClassText(GosouClass[u][n], hiduke);
  const std::string title = !name.empty() && !cls.empty() ? name + "（" + cls + "）" : name + cls;
  texts.race = ZenkakuBelow10(ValInt(GosouRaceNum[u][n])) + "R " + title;
  texts.raceDx = twoDigits ? 4 : 0;

  const int kyori = GosouKyori[u][n];
  // A distance of 0 leaves the whole course text empty, and one below 1000 gets a blank to fill
  // the place of the fourth digit.
  if (kyori != 0)
    texts.course = GosouShibaDa[u][n] + (kyori < 1000 ? " " : "") + std::to_string(kyori) + "m" +
                   GosouBaba[u][n];

  const std::string& ijou = GosouIjou[u][n];
  const std::string& chakujun = GosouChakujun[u][n];
  // GosouChakujun gives the order of crossing the line, GosouIjou the placing that counts or a
  // mark in its stead. Equal texts give 着; crossing as 01 but being placed 03 gives 入. Without a
  // crossing order the four marks tested below give the reason, and another mark leaves the finish
  // empty.
  const std::int32_t crossed = ValInt(chakujun);
  if (crossed == 0) {
    if (ijou == "消") texts.finish = "取消";
    if (ijou == "除") texts.finish = "除外";
    if (ijou == "止") texts.finish = "中止";
    if (ijou == "失") texts.finish = "失格";
  } else {
    texts.finish = ZenkakuBelow10(crossed) + (ijou == chakujun ? "着" : "入");
    if (crossed >= 10) texts.finishDx = -2;
  }

  texts.corners = CornerText(GosouCorner[u][n], "-");

  // A run without a counting place shows no time, weight, margin or popularity.
  const std::int32_t placed = ValInt(ijou);
  if (placed != 0) texts.time = RaceTimeText(GosouTime[u][n], "分", "秒");

  const std::string& pace = GosouPace[u][n];
  const std::string& ownPace = GosouIchiPace[u][n];
  // The runner's own pace stands before the race's; without the race's pace neither is shown.
  if (!pace.empty()) texts.pace = ownPace.empty() ? pace : ownPace + "/" + pace;

  texts.agari = AgariText(GosouAgari[u][n], "秒");
  if (placed != 0 && !GosouBataijuu[u][n].empty()) texts.taiju = GosouBataijuu[u][n] + "㌔";
  texts.kishu = GosouKishu[u][n];
  texts.blinker = GosouBlinker[u][n] == "1";
  texts.brackets = !ijou.empty();

  const std::string& opponent = GosouAiteName[u][n];
  // The margin is measured against the opponent, so it is left out when no opponent is named.
  if (placed != 0 && GosouTousuu[u][n] != "00" && !BlankName(opponent)) texts.margin = GosouTimeSa[u][n];
  texts.marginFirst = ijou == "01" && !texts.margin.empty();
  texts.opponent = sys::SjisSafeLeft(opponent, 18);

  texts.field = CountPart(GosouTousuu[u][n], "頭") + CountPart(GosouUmaban[u][n], "番");
  if (placed > 0) texts.field += CountPart(GosouNinki[u][n], "人");
  return texts;
}

// Places margin and opponent between the brackets. With open 10 and 12 wide the inside starts at
// 22; with close at 150 and a margin 20 wide, the name gets 150 - 22 - 22 = 106. For a winner the
// margin goes to 22 and the name to 44. Otherwise the name goes to 22 and, if it is 100 wide, the
// margin to 124.
BracketLayout LayOutBracket(const PastRaceBoxTexts& texts, int open, int openWidth, int close,
                            const std::function<int(const std::string&)>& widthOf) {
  constexpr int kGap = 2;
  BracketLayout layout;
  const int start = open + openWidth;
  const int marginWidth = texts.margin.empty() ? 0 : widthOf(texts.margin);
  const int nameRoom = close - start - (marginWidth > 0 ? marginWidth + kGap : 0);
  // The name, cut a character at a time to its room.
  layout.opponent = texts.opponent;
  // Dropping at least one byte per turn makes the loop end; a room of 0 or less ends with an empty
  // name.
  while (!layout.opponent.empty() && widthOf(layout.opponent) > nameRoom) {
    layout.opponent = sys::SjisSafeLeft(layout.opponent, layout.opponent.size() - 1);
  }
  const int nameWidth = layout.opponent.empty() ? 0 : widthOf(layout.opponent);
  if (texts.marginFirst) {
    layout.marginLeft = start;
    layout.opponentLeft = start + marginWidth + kGap;
  } else {
    layout.opponentLeft = start;
    layout.marginLeft = start + nameWidth + kGap;
  }
  return layout;
}

void ClearMicroPanels() {
  ui::TImage* image = TargetImage();
  if (!CardOpen || !image) return;
  // Reset before the page is tested, so the flag also falls when the target has no boxes.
  MicroRaceShown = false;
  if (image != GosouImage() && image != ShisuImage()) return;
  ui::TCanvas& canvas = image->Canvas();
  const PageTemplates& t = CardTemplates;
  const int top = MicroBoxTop(image->Picture().Height());
  // With MicroUmaRedraw false the runner's heading and box stay as they were drawn, and just the
  // second heading and the past race box are wiped.
  if (MicroUmaRedraw) {
    ClearBox(canvas, t.MidashiPnl.Left, t.MidashiPnl.Width, top, kHoverYellow);
    const BoxTemplate& runnerBox = image == GosouImage() ? t.MicroUPnl : t.MicroGPnl;
    ClearBox(canvas, runnerBox.Left, runnerBox.Width, top, ui::clWhite);
  }
  const int shift = Shift(image);
  ClearBox(canvas, t.MidashiPnl2.Left - shift, t.MidashiPnl2.Width, top, kHoverYellow);
  ClearBox(canvas, t.MicroSPnl.Left - shift, t.MicroSPnl.Width, top, ui::clWhite);
}

void ShowMicroRace() {
  ClearMicroPanels();
  ui::TImage* image = BoxImage();
  if (!image) return;
  PageTemplates& t = CardTemplates;
  DrawMidashiText(*image, t.MMBameiLbl, sys::SjisSafeLeft(RaceName, 18));
  // Without a first prize none of the five prize lines is drawn.
  if (RaceShoukinKei[1] > 0) {
    const LabelTemplate* labels[] = {&t.MShoukin1Lbl, &t.MShoukin2Lbl, &t.MShoukin3Lbl,
                                     &t.MShoukin4Lbl, &t.MShoukin5Lbl};
    for (int k = 1; k <= 5; ++k) DrawMicroUText(*image, *labels[k - 1], PrizeLineText(k, RaceShoukinKei[k]));
  }
  if (MainForm) MainForm->Update();
  // Set at the end because ClearMicroPanels above has just reset it.
  MicroRaceShown = true;
}

void ShowMicroUma() {
  ClearMicroPanels();
  ui::TImage* image = BoxImage();
  const int u = SelUma;
  // An offset of -1 marks a runner without a horse record, whose boxes stay empty.
  if (!image || !IsRunner(u) || UmaNameArr[u].empty() || CardUMOffset[u] == -1) return;
  PageTemplates& t = CardTemplates;
  DrawRunnerHeading(*image, u);
  DrawMicroUText(*image, t.MZenLbl, "全" + SeisekiSougouArr[u]);
  DrawMicroUText(*image, t.MShibaRyouLbl, "芝良" + SeisekiShibaRyouArr[u]);
  DrawMicroUText(*image, t.MShibaOmoLbl, "芝重" + SeisekiShibaJuuArr[u]);
  DrawMicroUText(*image, t.MDartRyouLbl, "ダ良" + SeisekiDaRyouArr[u]);
  DrawMicroUText(*image, t.MDartOmoLbl, "ダ重" + SeisekiDaJuuArr[u]);
  DrawMicroUText(*image, t.MMigiLbl, "右回" + SeisekiMigiArr[u]);
  DrawMicroUText(*image, t.MHidariLbl, "左回" + SeisekiHidariArr[u]);
  DrawMicroUText(*image, t.MShougaiLbl, "障害" + SeisekiShougaiArr[u]);
  DrawMicroUText(*image, t.MRentaiLbl, "連対率 " + RentaiRitsuArr[u] + "%");
  DrawMicroUText(*image, t.MSensekiLbl, CareerText(SeisekiSougouArr[u]));
  DrawMicroUText(*image, t.MRotationLbl, RotationLineText(RotationArr[u]));
}

void ShowMicroKettou() {
  ClearMicroPanels();
  ui::TImage* image = BoxImage();
  const int u = SelUma;
  if (!image || HorseRecord(u).empty()) return;
  PageTemplates& t = CardTemplates;
  DrawRunnerHeading(*image, u);
  const ProfileTexts texts = MakeProfileTexts(u);
  DrawMicroUText(*image, t.MShoukinLbl, texts.prize);
  DrawMicroUText(*image, t.MHahaLbl, texts.haha);
  ui::TCanvas& canvas = image->Canvas();
  // The font has to be set before TextWidth, which measures in the canvas's current font. The
  // width found then places MSenseiLbl: with MToresenLbl at 10 and 24 wide it starts at 10 + 24 +
  // 4 = 38. Both templates keep these values after the call.
  canvas.Font = t.MToresenLbl.Font;
  t.MToresenLbl.Caption = ShozokuArr[u];
  t.MToresenLbl.Width = canvas.TextWidth(ShozokuArr[u]);
  DrawMicroUText(*image, t.MToresenLbl, ShozokuArr[u]);
  t.MSenseiLbl.Left = t.MToresenLbl.Left + t.MToresenLbl.Width + 4;
  DrawMicroUText(*image, t.MSenseiLbl, ChouNameArr[u]);
  DrawMicroUText(*image, t.MBanushiLbl, texts.banushi);
}

void ShowMicroGraph() {
  ClearMicroPanels();
  ui::TImage* image = BoxImage();
  const int u = SelUma;
  if (!image || image != ShisuImage() || u < 1 || u > RunnerCount || u > kMaxCardRows) return;
  if (UmaNameArr[u].empty() || CardUMOffset[u] == -1) return;
  ShisuPageTemplates& t = ShisuTemplates;
  DrawRunnerHeading(*image, u);
  for (int k = 1; k <= kGosouRuns; ++k) DrawMicroUText(*image, t.MGraphLbl[k], t.MGraphLbl[k].Caption);
  // Without ShisuZumiPart just the curve is missing; the captions and the texts after it are still
  // drawn.
  if (ShisuZumiPart) {
    const int x0 = CardTemplates.MicroGPnl.Left;
    const int y0 = MicroBoxTop(image->Picture().Height());
    DrawSpeedGraph(image->Canvas(), x0, y0, SpeedGraphPoints(u));
  }
  DrawMicroUText(*image, t.MGChoukyouLbl, ChoukyouHyoukaArr[u]);
  DrawMicroUText(*image, t.MGChoukyouLbl2, t.MGChoukyouLbl2.Caption);
  DrawMicroUText(*image, t.MGTaijuLbl, GraphWeightChangeText(u));
  DrawMicroUText(*image, t.MGTaijuLbl2, t.MGTaijuLbl2.Caption);
}


void ShowMicroSeiseki() {
  ClearMicroPanels();
  ui::TImage* image = BoxImage();
  if (!image) return;
  // The nested call clears the boxes once more before it draws, so it has to come before the past
  // race's texts.
  if (image == GosouImage() && MicroUmaRedraw) ShowMicroUma();
  if (image == ShisuImage() && MicroUmaRedraw) ShowMicroGraph();
  // A false flag spares the runner's boxes for one call; the next call redraws them unless it is
  // lowered again.
  MicroUmaRedraw = true;
  const int u = SelUma;
  const int n = HoverCol;
  if (!IsRunner(u)) return;
  const PastRaceBoxTexts texts = MakePastRaceBoxTexts(u, n);
  if (texts.heading.empty()) return;
  PageTemplates& t = CardTemplates;
  DrawMidashi2Text(*image, t.MM2Lbl, texts.heading);
  DrawMidashi2Text(*image, t.MM2Lbl2, "成績");
  DrawMicroSText(*image, t.MKeibajouLbl, texts.meeting, texts.meetingDx);
  DrawMicroSText(*image, t.MClassLbl, texts.race, texts.raceDx);
  DrawMicroSText(*image, t.MCourseLbl, texts.course);
  DrawMicroSText(*image, t.MChakuLbl, texts.finish, texts.finishDx);
  DrawMicroSText(*image, t.MIchiLbl, texts.corners);
  DrawMicroSText(*image, t.MTimeLbl, texts.time);
  ui::TCanvas& canvas = image->Canvas();
  canvas.Font = t.MPaceLbl.Font;
  t.MPaceLbl.Caption = texts.pace;
  t.MPaceLbl.Width = canvas.TextWidth(texts.pace);
  // Makes the pace end where MPaceLbl2 begins: with that label at 200 and a pace 30 wide, the text
  // starts at 170.
  t.MPaceLbl.Left = t.MPaceLbl2.Left - t.MPaceLbl.Width;
  DrawMicroSText(*image, t.MPaceLbl, texts.pace);
  if (!texts.pace.empty()) DrawMicroSText(*image, t.MPaceLbl2, "ペｰｽ");
  DrawMicroSText(*image, t.MAgariLbl, texts.agari);
  DrawMicroSText(*image, t.MTaijuLbl, texts.taiju);
  DrawMicroSText(*image, t.MKishuLbl, texts.kishu);
  if (texts.blinker) DrawMicroSText(*image, t.MBlinkerLbl, "B");
  if (texts.brackets) {
    DrawMicroSText(*image, t.MKakkoLbl, "（");
    DrawMicroSText(*image, t.MKakko2Lbl, "）");
  }
  // The margin and the opponent are both measured in MChakusaLbl's font, although the opponent is
  // drawn with M2ChakuLbl.
  const BracketLayout inside = LayOutBracket(
      texts, t.MKakkoLbl.Left, t.MKakkoLbl.Width, t.MKakko2Lbl.Left, [&canvas, &t](const std::string& text) {
        canvas.Font = t.MChakusaLbl.Font;
        return canvas.TextWidth(text);
      });
  // DrawBoxText adds the label's own Left, so it is taken off here for the text to land at the
  // computed place.
  DrawMicroSText(*image, t.MChakusaLbl, texts.margin, inside.marginLeft - t.MChakusaLbl.Left);
  DrawMicroSText(*image, t.M2ChakuLbl, inside.opponent, inside.opponentLeft - t.M2ChakuLbl.Left);
  DrawMicroSText(*image, t.MNinkiLbl, texts.field);
}

}  // namespace tavrin
