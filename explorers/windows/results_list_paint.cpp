// The painted list of a results explorer: texts and colours of one run's
// row, each at the place of a template label.
#include "explorers/windows/results_list_paint.h"

#include <algorithm>

#include "core/career_row_painter.h"
#include "core/code_tables.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "sys/text.h"

namespace tavrin {
namespace {


constexpr int kHeadWidth = 44;
constexpr int kBodyWidth = 307;
constexpr int kBodyX = 44;  // on the list image, whose left is the header column
constexpr char kZenSpace[] = "　";

constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kUIGothic = "MS UI Gothic";

CareerLabel Label(int left, int top, int width, int height, const char* font = kPGothic, int size = 13,
                  ui::TFontStyles style = 0, ui::TColor color = ui::clBlack) {
  ui::TFont f;
  f.Name = font;
  f.Height = size;
  f.Style = style;
  f.Color = color;
  return CareerLabel{left, top, width, height, f};
}

struct Templates {
  CareerLabel SenmeLbl = Label(2, 8, 40, 13, kPGothic, 13, ui::fsBold);
  CareerLabel SenmeLbl2 = Label(4, 23, 38, 12, kPGothic, 12);
  CareerLabel MKeibajouLbl = Label(4, 1, 133, 13);
  CareerLabel MCourseLbl = Label(3, 16, 64, 13);
  CareerLabel MChakuLbl = Label(5, 30, 30, 13, kPGothic, 13, ui::fsBold);
  CareerLabel MIchiLbl = Label(151, 30, 56, 13, kGothic);
  CareerLabel MKyakuLbl = Label(213, 30, 28, 13, kPGothic, 13, ui::fsBold, ui::RGB(128, 64, 0));
  CareerLabel MMyPaceLbl = Label(246, 30, 0, 13, kUIGothic);
  CareerLabel MPaceLbl = Label(276, 30, 0, 13, kUIGothic, 13, ui::fsBold);
  CareerLabel MClassLbl = Label(137, 1, 126, 13);
  CareerLabel MChouLbl = Label(263, 1, 39, 13);
  CareerLabel MBameiLbl = Label(158, 16, 121, 13, kPGothic, 13, ui::fsBold);
  CareerLabel MKinryouLbl = Label(279, 16, 24, 13);
  CareerLabel MKakkoLbl = Label(36, 31, 6, 12, kPGothic, 12);
  CareerLabel MKakko2Lbl = Label(138, 31, 6, 12, kPGothic, 12);
  CareerLabel MChakusaLbl = Label(43, 30, 17, 13);
  CareerLabel M2ChakuLbl = Label(61, 32, 77, 11, kUIGothic, 11);
  CareerLabel MNinkiLbl = Label(73, 16, 81, 13);
};
const Templates& T() {
  static const Templates t;
  return t;
}

bool IsNumber(const std::string& text) { return text.size() == 2 && ValInt(text) > 0 && isdigit(text[1]); }

// "03" as "３", any other unchanged.
std::string Short(const std::string& text) {
  if (text.size() == 2 && text[0] == '0') return ToZenkaku(text.substr(1));
  return text;
}

std::string ChakuText(const Kishu2Ride& r, int& dx) {
  dx = 0;
  if (r.Kyori == 0 || r.Baba == kZenSpace) return {};
  if (IsNumber(r.Chakujun)) {
    std::string text = r.Chakujun;
    if (ValInt(text) < 10) {
      text = ToZenkaku(text.substr(1));
    } else {
      dx = -2;
    }
    return text + (r.Chakujun > r.Nyusen ? "降" : "着");
  }
  if (r.Chakujun == "消") return "取消";
  if (r.Chakujun == "除") return "除外";
  if (r.Chakujun == "止") return "中止";
  if (r.Chakujun == "失") return "失格";
  return {};
}

std::string IchiText(const std::string& tsuuka) {
  if (tsuuka.size() < 8) return {};
  const std::string c2 = tsuuka.substr(2, 2), c3 = tsuuka.substr(4, 2), c4 = tsuuka.substr(6, 2);
  if (c2 == "  " && c3 == "  " && c4 == "  ") return {};
  if (c2 == "  ") return "   " + c3 + "-" + c4;
  return c2 + "-" + c3 + "-" + c4;
}

std::string KyakuText(const std::string& k) {
  if (k == "逃") return "逃げ";
  if (k == "先") return "先行";
  if (k == "好") return "好位";
  if (k == "差") return "差し";
  if (k == "追") return "追込";
  return {};
}

std::string WithoutZenSpaces(const std::string& text) {
  std::string out;
  for (std::size_t k = 0; k < text.size();) {
    const bool lead = sys::IsSjisLeadByte(static_cast<unsigned char>(text[k])) && k + 1 < text.size();
    const std::size_t n = lead ? 2 : 1;
    if (text.compare(k, n, kZenSpace) != 0) out.append(text, k, n);
    k += n;
  }
  return out;
}

}  // namespace

std::string Kishu2ClassText(const Kishu2Ride& ride) {
  const std::string name = WithoutZenSpaces(ride.RaceRyaku3);
  std::string cls = ride.ClassLabel;
  if (cls == "未勝") cls = "未勝利";
  if (cls == "未出") cls = "未出走";
  if (cls.find("00") != std::string::npos) {
    if (!cls.empty() && cls[0] == ' ') cls.erase(0, 1);
    if (ride.Hiduke >= "20190601") {
      if (cls == "500") cls = "１勝ｸﾗｽ";
      else if (cls == "1000") cls = "２勝ｸﾗｽ";
      else if (cls == "1600") cls = "３勝ｸﾗｽ";
    } else {
      cls += "万";
    }
  }
  const std::string part = name.empty() ? cls : cls.empty() ? name : name + "（" + cls + "）";
  return Short(ride.RaceNum) + "R " + part;
}

Kishu2RowTexts MakeKishu2RowTexts(const Kishu2Ride& r, std::int32_t i, std::int32_t count, bool senmeMode) {
  Kishu2RowTexts x;
  const std::int32_t n = senmeMode ? count - i + 1 : i;
  x.senme = ZenkakuBelow10(n);
  x.senmeDx = x.senme.size() <= 4 ? 1 : 0;
  x.senme2 = senmeMode ? "戦目" : "鞍前";
  const RaceKey key(r.RaceKey);
  x.keibajou = (key.Size() >= 14 ? key.KaijiOnes() + "回" + r.JyoName + key.NichijiOnes() + "日 " : std::string()) +
               (r.Hiduke.size() == 8 ? r.Hiduke.substr(2, 2) + "/" + r.Hiduke.substr(4, 2) + "/" + r.Hiduke.substr(6, 2)
                                     : std::string());
  if (r.Kyori != 0) x.course = r.ShibaDa + (r.Kyori < 1000 ? " " : "") + std::to_string(r.Kyori) + "m" + r.Baba;
  x.chaku = ChakuText(r, x.chakuDx);
  x.ichi = IchiText(r.Tsuuka);
  x.kyaku = KyakuText(r.Kyakushitsu);
  x.cls = Kishu2ClassText(r);
  x.chou = FixTrainerName(r.ChouName);
  x.bamei = sys::SjisSafeLeft(r.Bamei, 18);
  x.kinryou = r.Futan;
  x.kinryouDx = r.Futan.find('.') == std::string::npos ? 2 : 0;
  if (!r.Chakujun.empty()) x.kakko = "（", x.kakko2 = "）";
  std::string nine, blanks(18, ' ');
  for (int k = 0; k < 9; ++k) nine += kZenSpace;
  const bool noMargin = !IsNumber(r.Chakujun) || r.Tousuu == "00" || r.AiteBamei == nine || r.AiteBamei == blanks;
  x.chakusa = noMargin ? "" : r.Chakusa;
  x.aite = r.AiteBamei;
  if (r.Chakujun != "01" || x.chakusa.empty() || x.chakusa == "  ") {
    x.aiteDx = -19;
    x.chakusaDx = 78;
  }
  if (r.Kyori != 0) x.ninki = Short(r.Tousuu) + "頭";
  const std::string umaban = Short(r.Umaban), ninki = Short(r.Ninki);
  if (umaban != "０" && !umaban.empty()) x.ninki += umaban + "番";
  if (ninki != "０" && !ninki.empty()) x.ninki += ninki + "人";
  x.myPace = r.MyPace.empty() ? "" : r.MyPace + "/";
  x.pace = r.Pace;
  return x;
}

void ResultsRunColors(const Kishu2Ride* run, ui::TColor& body, ui::TColor& head) {
  body = head = kCareerWhite;
  if (!run) return;
  head = kCareerHeadData;
  const std::string& c = run->Chakujun;
  body = c == "01" ? kCareerWin : c == "02" ? kCareerSecond : c.empty() ? kCareerPending : kCareerWhite;
}

void DrawResultsSlot(ui::TCanvas& canvas, int r, ui::TColor head, ui::TColor body) {
  DrawCareerFrame(canvas, 0, kBodyX, (9 - r) * kCareerRowHeight, head, body, kHeadWidth, kBodyWidth);
}

void DrawResultsRowText(ui::TCanvas& canvas, int r, const Kishu2RowTexts& x, ui::TColor head, ui::TColor body,
                        bool trainerCell) {
  const Templates& t = T();
  const int y = (9 - r) * kCareerRowHeight;
  DrawCareerText(canvas, 0, y, t.SenmeLbl, x.senmeDx, x.senme, head);
  DrawCareerText(canvas, 0, y, t.SenmeLbl2, 0, x.senme2, head);
  CareerLabel cls = t.MClassLbl;
  if (!trainerCell) cls.Width = 169;
  DrawCareerLine(canvas, kBodyX, y,
                 {{&t.MKeibajouLbl, 0, x.keibajou}, {&cls, 0, x.cls}, {&t.MChouLbl, 0, trainerCell ? x.chou : ""}},
                 kBodyWidth, body);
  DrawCareerLine(canvas, kBodyX, y,
                 {{&t.MCourseLbl, 0, x.course}, {&t.MNinkiLbl, 0, x.ninki}, {&t.MBameiLbl, 0, x.bamei},
                  {&t.MKinryouLbl, x.kinryouDx, x.kinryou}},
                 kBodyWidth, body);
  // The own pace and the race pace centred together in 56 pixels.
  CareerLabel own = t.MMyPaceLbl, race = t.MPaceLbl;
  canvas.Font = own.Font;
  own.Width = x.myPace.empty() ? 0 : canvas.TextWidth(x.myPace);
  canvas.Font = race.Font;
  race.Width = x.pace.empty() ? 0 : canvas.TextWidth(x.pace);
  const int o = (56 - own.Width - race.Width) / 2;
  own.Left += o;
  race.Left = own.Left + own.Width + (x.pace == "Ｈ" ? 1 : 0);
  DrawCareerLine(canvas, kBodyX, y,
                 {{&t.MChakuLbl, x.chakuDx, x.chaku},
                  {&t.MKakkoLbl, 0, x.kakko, LineFit::kMark},
                  {&t.MChakusaLbl, x.chakusaDx, x.chakusa},
                  {&t.M2ChakuLbl, x.aiteDx, x.aite},
                  {&t.MKakko2Lbl, 0, x.kakko2, LineFit::kMark},
                  {&t.MIchiLbl, 0, x.ichi},
                  {&t.MKyakuLbl, 0, x.kyaku},
                  {&own, 0, x.myPace},
                  {&race, 0, x.pace, LineFit::kJoined}},
                 kBodyWidth, body);
}

}  // namespace tavrin
