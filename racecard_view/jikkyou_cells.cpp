/*
 * Draws one runner at a time onto the strip image of JikkyouForm, either as a row (Yoko) or as a
 * column (Tate). PaintYokoRunner and PaintTateRunner frame the runner's cells, write name, jockey,
 * trainer and marks from the card arrays, and finish with the silks. Logic common to both layouts
 * sits in helpers that receive a text-writing function, which adds the position of the cell. The
 * PanelTemplates labels are shared and changed in place, so what a draw relies on must be set
 * before it.
 */
#include "racecard_view/jikkyou_cells.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "core/code_tables.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_state.h"
#include "racecard/race_card_state.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/jikkyou_templates.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/silks_image.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// The race card's pages share the names of the row cells; those are named in full.
using namespace jikkyou;

constexpr ui::TColor kOddsOchre = ui::RGB(160, 112, 0);
constexpr const char* kZenSpace = "　";

// Null while the form does not exist. The drawing helpers test for this and then draw nothing.
ui::TCanvas* Strip() { return JikkyouForm ? &JikkyouForm->BachuuImg.Canvas() : nullptr; }

int RowTop(int i) { return (i - 1) * kYokoRowHeight; }

// Any nonzero code counts as scratched; the notes further down tell code 1, "(取消)", from the rest,
// "(除外)".
bool Scratched(int i) { return IjouArr[i] != 0; }

std::string Bytes(const std::string& text, std::size_t from, std::size_t count) {
  // The test is needed because substr throws when the start lies beyond the end; short or empty
  // fields therefore give an empty string.
  return from < text.size() ? text.substr(from, count) : std::string();
}

// The text of one double-byte character (or a single byte) at pos.
std::string CharAt(const std::string& text, std::size_t pos) {
  // pos must not lie beyond the end of text, or substr throws; TenChars checks this before each
  // call.
  return text.substr(pos, static_cast<std::size_t>(sys::SjisCharLength(text, pos)));
}

// The first ten characters of text.
std::array<std::string, 10> TenChars(const std::string& text) {
  // Slots past the end of a short text stay empty, and characters after the tenth are dropped.
  std::array<std::string, 10> chars;
  std::size_t pos = 0;
  for (std::string& c : chars) {
    if (pos >= text.size()) break;
    c = CharAt(text, pos);
    pos += c.size();
  }
  return chars;
}

bool OneOf(const std::string& c, std::initializer_list<std::string_view> set) {
  return std::find(set.begin(), set.end(), c) != set.end();
}

// Text on white in the label's font in the label's box at (x, y); a
// transparent text leaves the ground as it is.
void WriteText(int x, int y, const LabelTemplate& label, const std::string& text, bool opaque = true) {
  ui::TCanvas* canvas = Strip();
  if (!canvas || text.empty()) return;
  canvas->Font = label.Font;
  canvas->Brush.Color = ui::clWhite;
  canvas->Brush.Style = opaque ? ui::bsSolid : ui::bsClear;
  // The box comes from the label's Width and Height, not from the text, so a caller with a wider
  // text has to set label.Width first.
  canvas->TextRect(ui::Rect(x, y, x + label.Width, y + label.Height), x, y, text);
  // Puts the solid brush back so that a transparent text does not affect later drawing.
  canvas->Brush.Style = ui::bsSolid;
}

void EdgeLine(int x1, int y1, int x2, int y2) {
  ui::TCanvas* canvas = Strip();
  if (!canvas) return;
  canvas->Pen.Style = ui::psSolid;
  canvas->Pen.Width = 1;
  canvas->Pen.Color = kSilverEdge;
  canvas->MoveTo(x1, y1);
  canvas->LineTo(x2, y2);
}

int SmallMarkNudge(const std::string& mark, bool withMu) {
  // "無" is nudged only when withMu is set, which is done for the user's marks and not for the
  // others.
  return mark == "注" || mark == "消" || (withMu && mark == "無") ? 1 : 0;
}

// The odds nudges (odds text; "倍") of the two layouts.
struct OddsNudge {
  int odds, bai;
};
OddsNudge OddsNudges(const std::string& odds, bool tate) {
  // " 3.4" counts as below ten and gets -2/-4 in the vertical layout, -1/-1 in the horizontal one;
  // "12.3" falls through to no nudge.
  const bool belowTen = odds.size() >= 3 && odds[0] == ' ' && odds[2] == '.';
  if (belowTen) return tate ? OddsNudge{-2, -4} : OddsNudge{-1, -1};
  // Has to precede the test for a missing point, which this dash text would also meet and which
  // gives other nudges in the vertical layout.
  if (odds == " － ") return {2, 0};
  if (odds.find('.') == std::string::npos) return tate ? OddsNudge{-4, -2} : OddsNudge{0, 0};
  return {0, 0};
}

}  // namespace

int TateColumnLeft(TateOrder order, int i, int runnerCount) {
  // i counts from 1. With 16 runners, runner 1 stands at 0 from left to right, but at 15 column
  // widths in the other order.
  return order == TateOrder::kLeftToRight ? (i - 1) * kTateColumnWidth : (runnerCount - i) * kTateColumnWidth;
}

void DrawYokoCell(const JikkyouCell& panel, int i) {
  ui::TCanvas* canvas = Strip();
  if (!canvas) return;
  const int top = RowTop(i), right = panel.Left + panel.Width;
  FrameAndFill(*canvas, panel.Left, top, right, top + kYokoRowHeight, ui::clWhite);
  // The marks cell is recognised by its Left value; it alone gets a silver line on its last pixel
  // column.
  if (panel.Left == jikkyou::YosouPnl.Left) EdgeLine(right - 1, top, right - 1, top + kYokoRowHeight);
}

void DrawTateCell(TateOrder order, const JikkyouCell& panel, int i) {
  ui::TCanvas* canvas = Strip();
  if (!canvas) return;
  const int left = TateColumnLeft(order, i, RunnerCount), bottom = panel.Top + panel.Height;
  FrameAndFill(*canvas, left, panel.Top, left + kTateColumnWidth, bottom, ui::clWhite);
  if (panel.Top != YosouTPnl.Top) return;
  // Along the bottom of every column drawn so far.
  const int first = order == TateOrder::kLeftToRight ? 0 : TateColumnLeft(order, i, RunnerCount);
  // Running from right to left, the finished columns reach from column i to the right end: with 10
  // runners and i = 3, the line goes from 7 to 10 column widths.
  const int last = order == TateOrder::kLeftToRight ? i * kTateColumnWidth : RunnerCount * kTateColumnWidth;
  EdgeLine(first, bottom - 1, last, bottom - 1);
}

void DrawYokoText(const JikkyouCell& panel, int i, const LabelTemplate& label, const std::string& text, int dx,
                  int dy) {
  WriteText(panel.Left + label.Left + dx, RowTop(i) + label.Top + dy, label, text);
}

void DrawTateText(TateOrder order, const JikkyouCell& panel, int i, const LabelTemplate& label,
                  const std::string& text, int dx, int dy) {
  WriteText(TateColumnLeft(order, i, RunnerCount) + label.Left + dx, panel.Top + label.Top + dy, label, text);
}

std::array<TateChar, 10> TateNameChars(const std::string& umaName) {
  // Splits by character, not by byte, so each slot holds one whole character to be stacked in the
  // column. The offsets below shift single characters within their slot, negative dy meaning
  // upwards.
  const std::array<std::string, 10> chars = TenChars(umaName);
  std::array<TateChar, 10> out;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    const std::string& c = chars[k];
    TateChar& t = out[k];
    t.text = c;
    if (c == "ー") {
      // The horizontal long-vowel mark is swapped for an upright bar. PaintTateName looks for
      // exactly this text to give the bar its special drawing.
      t = {"｜", 1, 0};
    } else if (c == "ィ") {
      t.dx = 1, t.dy = -2;
    } else if (OneOf(c, {"ァ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ョ"})) {
      t.dx = 2, t.dy = -2;
    } else if (c == "ュ") {
      t.dx = 3, t.dy = -2;
    } else if (OneOf(c, {"イ", "オ", "ケ", "ス", "ズ", "セ", "ナ", "ネ", "ノ", "ヘ", "ベ", "ペ", "マ", "ル", "ン"})) {
      t.dx = 1;
    }
  }
  return out;
}

std::array<TateChar, 10> TateSireChars(const std::string& fuName) {
  static constexpr std::string_view kDigits[] = {"２", "３", "４", "５", "６", "７", "８", "９"};
  static constexpr std::string_view kRoman[] = {"Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ"};
  // Converted to full width first, because the tables and comparisons below list only full-width
  // characters.
  const std::array<std::string, 10> chars = TenChars(ToZenkaku(fuName));
  std::array<TateChar, 10> out;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    const std::string& c = chars[k];
    TateChar& t = out[k];
    t.text = c;
    if (c == "ー") t.text = "｜";
    // kDigits and kRoman are matched by index, so they must keep the same length and order: "３" is
    // entry 1 and becomes "Ⅲ". "１" is not in the table and stays as it is.
    for (std::size_t d = 0; d < std::size(kDigits); ++d)
      if (c == kDigits[d]) t.text = std::string(kRoman[d]);
    // The offsets are chosen by the original character c, not by the replacement in t.text.
    if (c == "ィ") {
      t.dx = 1, t.dy = -1;
    } else if (OneOf(c, {"ァ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ョ", "ュ"})) {
      t.dx = 2, t.dy = -1;
    } else if (c == "’") {
      t.dx = 6, t.dy = 4;
    } else if (c == "．") {
      t.dx = 3, t.dy = -2;
    }
  }
  return out;
}

TaijuText TaijuZougenText(int i) {
  // The empty text makes PaintYosouTexts leave out the weight line.
  if (BataijuuArr[i].empty()) return {};
  const std::string change = Bytes(BataijuuArr[i], 4, 3);
  // Must be tested before the "-" prefix below, which "---" would match as well. The runner is
  // called "初出走" only if both interval values are zero.
  if (change == "---") {
    if (KankakuTsukiArr[i] == 0 && ChuuShuuArr[i] == 0) return {"初出走", 0, 0};
    return {change + "㌔", 0, 0};
  }
  const std::string text = change + "㌔";
  if (change.starts_with("+") || change.starts_with("-")) return {text, 0, 0};
  // A full-width sign takes two of the three bytes, leaving one for the digit, so this form gets
  // its own offset.
  if (change.starts_with("＋") || change.starts_with("－") || change.starts_with("±")) return {text, 1, 0};
  return {text, -3, -2};
}

void PaintYokoName(int i) {
  ui::TCanvas* canvas = Strip();
  if (!canvas) return;
  JikkyouTemplates& t = PanelTemplates;
  DrawYokoText(jikkyou::BameiPnl, i, t.Umare1Lbl, UmaKigouText1Arr[i]);
  DrawYokoText(jikkyou::BameiPnl, i, t.Umare2Lbl, UmaKigouText2Arr[i]);
  DrawYokoText(jikkyou::BameiPnl, i, t.Umare3Lbl, UmaKigouText3Arr[i]);

  const std::string& fullName = UmaNameArr[i];
  // Cuts the name at its first full-width blank; min keeps the count within the string if the
  // search result lies beyond it.
  const std::string name = fullName.substr(0, std::min(fullName.size(), SjisFind(fullName, kZenSpace)));
  // More than 20 bytes, that is ten double-byte characters, switches to the proportional font. The
  // font name and style are assigned for each runner, as the label still holds the previous
  // runner's.
  const bool longName = name.size() > 20;
  t.BameiLbl.Font.Name = longName ? kPGothic : kGothic;
  t.BameiLbl.Font.Style = ui::fsBold | (Scratched(i) ? ui::TFontStyles{ui::fsStrikeOut} : ui::TFontStyles{0});
  DrawYokoText(jikkyou::BameiPnl, i, t.BameiLbl, name, longName ? 1 : 0);

  const std::string& seirei = SeireiArr[i];
  if (seirei.empty())
    DrawYokoText(jikkyou::BameiPnl, i, t.SeireiLbl, "不明", -2);
  else
    DrawYokoText(jikkyou::BameiPnl, i, t.SeireiLbl, seirei, seirei.starts_with("ｾﾝ") ? -2 : 0);

  if (FuNameArr[i].empty()) {
    t.ChichiLbl.Font.Name = kPGothic;
    DrawYokoText(jikkyou::BameiPnl, i, t.ChichiLbl, "(データ未登録)", -2);
    // Without a sire name there is nothing left to fit or draw, so the sire text has to remain the
    // last step here.
    return;
  }
  const std::string sire = SireText(FuNameArr[i]);
  // The font must be settled before the draw, because WriteText takes it from the label.
  SetSireFont(*canvas, t.ChichiLbl, sire);
  DrawYokoText(jikkyou::BameiPnl, i, t.ChichiLbl, sire);
}

void PaintTateName(TateOrder order, int i) {
  ui::TCanvas* canvas = Strip();
  if (!canvas) return;
  JikkyouTemplates& t = PanelTemplates;
  const auto text = [&](const LabelTemplate& label, const std::string& s, int dx = 0, int dy = 0) {
    DrawTateText(order, BameiTPnl, i, label, s, dx, dy);
  };
  // Without a second mark, the first one moves 3 pixels to the left.
  text(t.Umare1TLbl, UmaKigouText1Arr[i], UmaKigouText2Arr[i].empty() ? -3 : 0);
  text(t.Umare2TLbl, UmaKigouText2Arr[i]);
  text(t.Umare3TLbl, UmaKigouText3Arr[i]);

  const int left = TateColumnLeft(order, i, RunnerCount);
  const std::array<TateChar, 10> name = TateNameChars(UmaNameArr[i]);
  int written = 0;
  for (std::size_t k = 0; k < name.size(); ++k) {
    LabelTemplate& label = t.BameiTLbl[k];
    const TateChar& c = name[k];
    // Counts the characters really shown; a full-width blank inside the name does not lengthen the
    // strike line below.
    if (!c.text.empty() && c.text != kZenSpace) ++written;
    if (c.text == "｜") {
      // A long-vowel mark: a bar drawn twice, one pixel apart, in 8 points.
      label.Font.SetSize(8);
      text(label, c.text, c.dx, c.dy);
      // The second bar is transparent because an opaque box would paint over the first. The size
      // goes back to 9 afterwards, since the other characters drawn with this label do not set it.
      WriteText(left + label.Left + c.dx, BameiTPnl.Top + label.Top + c.dy + 1, label, c.text, false);
      label.Font.SetSize(9);
    } else {
      text(label, c.text, c.dx, c.dy);
    }
  }
  if (Scratched(i) && written > 0) {
    const int x = left + t.BameiTLbl[0].Left + 6, y = BameiTPnl.Top + t.BameiTLbl[0].Top;
    canvas->Pen.Style = ui::psSolid;
    canvas->Pen.Width = 1;
    canvas->Pen.Color = ui::clBlack;
    canvas->MoveTo(x, y);
    // The strike line is 14 pixels long for each counted character, so five characters give 70.
    // With no character counted it is not drawn at all.
    canvas->LineTo(x, y + 14 * written);
  }

  const std::string& seirei = SeireiArr[i];
  // The first two bytes and the next two go to separate labels: "牡4" is written as "牡" and "4". A
  // missing value draws nothing here, whereas the horizontal layout writes "不明".
  text(t.SeireiTLbl, Bytes(seirei, 0, 2), seirei.starts_with("ｾﾝ") ? -2 : 0);
  const std::string age = Bytes(seirei, 2, 2);
  text(t.SeireiTLbl2, age, age.starts_with("1") ? -1 : 0);

  const std::array<TateChar, 10> sire = TateSireChars(FuNameArr[i]);
  for (std::size_t k = 0; k < sire.size(); ++k) text(t.ChichiTLbl[k], sire[k].text, sire[k].dx, sire[k].dy);
}

namespace {

// The weight label of the jockey cell; horizontal or vertical by tate.
void PaintKinryou(int i, bool tate, const std::function<void(LabelTemplate&, const std::string&, int, int)>& text) {
  JikkyouTemplates& t = PanelTemplates;
  LabelTemplate& kinryou = tate ? t.KinryouTLbl : t.KinryouLbl;
  // The callers do not write the name "(未定)" themselves; it appears here as a note in place of the
  // weight.
  const bool undecided = KishuNameArr[i] == "(未定)";
  if (Scratched(i) || undecided) {
    kinryou.Font.Color = kNoteBrown;
    kinryou.Width = tate ? 35 : 40;
    // Being scratched takes precedence over an undecided jockey: "(未定)" is reached only for a
    // runner that is still in the race.
    const std::string note = IjouArr[i] == 1 ? "(取消)" : Scratched(i) ? "(除外)" : "(未定)";
    // For an undecided jockey the note moves up by 6 or 7 pixels, into the room of the name that
    // is not drawn.
    text(kinryou, note, -10, Scratched(i) ? 0 : (tate ? -7 : -6));
    return;
  }
  const std::string& futan = FutanArr[i];
  // "57.5" has ".5" at bytes 2 and 3 and keeps its place; a weight such as "57" moves 3 to the
  // right. The vertical layout narrows the box by the same 3, so its right edge stays at 32.
  const int dx = Bytes(futan, 2, 2) == ".5" ? 0 : 3;
  kinryou.Font.Color = ui::clBlack;
  kinryou.Width = tate ? 32 - dx : 32;
  text(kinryou, futan + (HenkouArr[i] ? "*" : ""), dx, KishuNameArr[i].empty() ? -6 : 0);
  // Reached only by runners that are neither scratched nor undecided, as the note branch has
  // already returned.
  if (BlinkerArr[i] == "1") text(tate ? t.BlinkerTLbl : t.BlinkerLbl, "B", 0, 0);
}

// The trainer cell's texts.
void PaintChouTexts(int i, LabelTemplate& chou, LabelTemplate& kyuusha,
                    const std::function<void(LabelTemplate&, const std::string&, int, int)>& text) {
  ui::TCanvas* canvas = Strip();
  if (!canvas) return;
  const std::string& name = ChouNameArr[i];
  text(chou, FixTrainerName(name), 0, 0);
  const bool unknown = name.empty();
  const std::string stable = unknown ? "(不明)" : "(" + ShozokuArr[i] + ")";
  // The font must be on the canvas before measuring, or the width would belong to whatever was
  // drawn last.
  canvas->Font = kyuusha.Font;
  kyuusha.Width = canvas->TextWidth(stable);
  // Centres the stable text on x = 24 of the cell: a width of 40 gives Left 4. Left and Width are
  // written back to the template, so both are recomputed for each runner.
  kyuusha.Left = 24 - kyuusha.Width / 2;
  text(kyuusha, stable, unknown ? -2 : 0, unknown ? -6 : 0);
}

}  // namespace

void PaintYokoKishu(int i) {
  JikkyouTemplates& t = PanelTemplates;
  // Binds cell and runner number, so PaintKinryou can write its texts without knowing the layout's
  // geometry.
  const auto text = [i](LabelTemplate& label, const std::string& s, int dx, int dy) {
    DrawYokoText(jikkyou::KishuPnl, i, label, s, dx, dy);
  };
  const std::string& name = KishuNameArr[i];
  if (!name.empty() && name != "(未定)") text(t.KishuLbl, sys::SjisSafeLeft(name, 8), 0, 0);
  PaintKinryou(i, false, text);
  text(t.KyakuLbl, KyakushitsuArr[i], 0, 0);
}

void PaintTateKishu(TateOrder order, int i) {
  JikkyouTemplates& t = PanelTemplates;
  const auto text = [order, i](LabelTemplate& label, const std::string& s, int dx, int dy) {
    DrawTateText(order, KishuTPnl, i, label, s, dx, dy);
  };
  const std::string& name = KishuNameArr[i];
  if (!name.empty() && name != "(未定)") text(t.KishuTLbl, JockeyShortName(name), 0, 0);
  PaintKinryou(i, true, text);
}

void PaintYokoChou(int i) {
  PaintChouTexts(i, PanelTemplates.ChouLbl, PanelTemplates.KyuushaLbl,
                 [i](LabelTemplate& label, const std::string& s, int dx, int dy) {
                   DrawYokoText(jikkyou::ChouPnl, i, label, s, dx, dy);
                 });
}

void PaintTateChou(TateOrder order, int i) {
  PaintChouTexts(i, PanelTemplates.ChouTLbl, PanelTemplates.KyuushaTLbl,
                 [order, i](LabelTemplate& label, const std::string& s, int dx, int dy) {
                   DrawTateText(order, ChouTPnl, i, label, s, dx, dy);
                 });
}

namespace {

// The marks-and-odds cell of either layout.
void PaintYosouTexts(int i, bool tate, const std::function<void(LabelTemplate&, const std::string&, int, int)>& text) {
  JikkyouTemplates& t = PanelTemplates;
  // The shift towards the middle that a mark gets when the other kind is missing, as the two
  // otherwise stand side by side.
  const int middle = tate ? 8 : 7;
  // In the vertical layout the marks sit 3 pixels lower when BataijuuAri is false.
  const int lower = tate && !BataijuuAri ? 3 : 0;
  if (UserShirushiExists) {
    // The clamp keeps the index within 0..kMaxNominees whatever CardOrder holds.
    const int row = std::clamp<int>(CardOrder[i], 0, kMaxNominees);
    const std::string mark = Scratched(i) ? kZenSpace : UserShirushiArr[row];
    const int n = SmallMarkNudge(mark, true);
    LabelTemplate& label = tate ? t.UseYosouTLbl : t.UseYosouLbl;
    label.Font.SetSize(n ? 8 : 9);
    text(label, mark, n - (YosouZumi ? 0 : middle), n + lower);
  }
  if (YosouZumi) {
    const std::string mark = Scratched(i) ? kZenSpace : ShirushiArr[i];
    const int n = SmallMarkNudge(mark, false);
    LabelTemplate& label = tate ? t.NalveYosouTLbl : t.NalveYosouLbl;
    label.Font.SetSize(n ? 8 : 9);
    text(label, mark, n + (UserShirushiExists ? 0 : middle), n + (tate ? lower : 6));
  }
  LabelTemplate& odds = tate ? t.OddsTLbl : t.OddsLbl;
  if (Scratched(i)) {
    // The odds label serves both the note and the odds, so both branches set its font name, size,
    // colour and width.
    odds.Font.Name = kPGothic;
    odds.Font.SetSize(10);
    odds.Font.Color = kNoteBrown;
    odds.Width = tate ? 43 : 44;
    text(odds, IjouArr[i] == 1 ? "(取消)" : "(除外)", tate ? 0 : 1, tate ? 9 : 6);
    // A scratched runner gets neither weight change nor odds.
    return;
  }
  const std::string& oddsText = TanOddsDispArr[i];
  const TaijuText taiju = TaijuZougenText(i);
  if (!taiju.text.empty()) {
    LabelTemplate& label = tate ? t.TaijuZougenTLbl : t.TaijuZougenLbl;
    label.Font.Color = ui::clBlack;
    // Without odds the weight change moves up by 7 pixels.
    text(label, taiju.text, tate ? taiju.dxTate : taiju.dxYoko, oddsText.empty() ? -7 : 0);
  }
  if (oddsText.empty()) return;
  const bool belowTen = oddsText.size() >= 3 && oddsText[0] == ' ' && oddsText[2] == '.';
  odds.Font.Name = tate ? kPGothic : kGothic;
  odds.Font.SetSize(11);
  odds.Font.Color = belowTen ? kOddsOchre : ui::clBlack;
  odds.Width = 37;
  // With no body weight the odds move down, by 8 pixels in a column or 5 in a row. The test
  // matches the one in TaijuZougenText that yields no text, so odds and weight line agree.
  const int dy = BataijuuArr[i].empty() ? (tate ? 8 : 5) : 0;
  const OddsNudge nudge = OddsNudges(oddsText, tate);
  text(odds, oddsText, nudge.odds, dy);
  text(tate ? t.OddsTLbl2 : t.OddsLbl2, "倍", nudge.bai, dy);
}

}  // namespace

void PaintYokoYosou(int i) {
  PaintYosouTexts(i, false, [i](LabelTemplate& label, const std::string& s, int dx, int dy) {
    DrawYokoText(jikkyou::YosouPnl, i, label, s, dx, dy);
  });
}

void PaintTateYosou(TateOrder order, int i) {
  PaintYosouTexts(i, true, [order, i](LabelTemplate& label, const std::string& s, int dx, int dy) {
    DrawTateText(order, YosouTPnl, i, label, s, dx, dy);
  });
}

void PaintYokoRunner(int i) {
  // The cells are filled white, so they must be drawn before the texts and the silks.
  for (const JikkyouCell* cell : {&jikkyou::BameiPnl, &ShoubuFukuPnl, &jikkyou::KishuPnl, &jikkyou::ChouPnl, &jikkyou::YosouPnl})
    DrawYokoCell(*cell, i);
  PaintYokoName(i);
  PaintYokoKishu(i);
  PaintYokoChou(i);
  PaintYokoYosou(i);
  if (ui::TCanvas* canvas = Strip())
    DrawSilks(*canvas, ShoubuFukuPnl.Left + PanelTemplates.FukuImg.Left, RowTop(i) + 1, FukushokuArr[i]);
}

void PaintTateRunner(TateOrder order, int i) {
  for (const JikkyouCell* cell : {&BameiTPnl, &ShoubuFukuTPnl, &KishuTPnl, &ChouTPnl, &YosouTPnl})
    DrawTateCell(order, *cell, i);
  PaintTateName(order, i);
  PaintTateKishu(order, i);
  PaintTateChou(order, i);
  PaintTateYosou(order, i);
  // The vertical layout puts this text in the silks cell, while the horizontal one writes it in
  // the jockey cell through PaintYokoKishu.
  DrawTateText(order, ShoubuFukuTPnl, i, PanelTemplates.KyakuTLbl, KyakushitsuArr[i]);
  if (ui::TCanvas* canvas = Strip())
    DrawSilks(*canvas, TateColumnLeft(order, i, RunnerCount) + PanelTemplates.FukuTImg.Left,
              ShoubuFukuTPnl.Top + 3, FukushokuArr[i]);
}

}  // namespace tavrin
