#include "explorers/results_row_texts.h"

#include <cctype>

#include "core/code_tables.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "explorers/chou2_stats.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr char kZenSpace[] = "　";

bool IsNumber(const std::string& text) { return text.size() == 2 && ValInt(text) > 0 && isdigit(text[1]); }

// "03" as "３", any other unchanged.
std::string Short(const std::string& text) {
  if (text.size() == 2 && text[0] == '0') return ToZenkaku(text.substr(1));
  return text;
}

std::string ChakuText(const ResultsRun& r, int& dx) {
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

std::string ResultsClassText(const ResultsRun& run) {
  const std::string name = WithoutZenSpaces(run.RaceRyaku3);
  std::string cls = run.ClassLabel;
  if (cls == "未勝") cls = "未勝利";
  if (cls == "未出") cls = "未出走";
  if (cls.find("00") != std::string::npos) {
    if (!cls.empty() && cls[0] == ' ') cls.erase(0, 1);
    if (run.Hiduke >= "20190601") {
      if (cls == "500") cls = "１勝ｸﾗｽ";
      else if (cls == "1000") cls = "２勝ｸﾗｽ";
      else if (cls == "1600") cls = "３勝ｸﾗｽ";
    } else {
      cls += "万";
    }
  }
  const std::string part = name.empty() ? cls : cls.empty() ? name : name + "（" + cls + "）";
  return Short(run.RaceNum) + "R " + part;
}

ResultsRowTexts MakeResultsRowTexts(const ResultsRun& r, std::int32_t i, std::int32_t count, bool senmeMode,
                                    const ResultsColumns& columns) {
  ResultsRowTexts x;
  const std::int32_t n = senmeMode ? count - i + 1 : i;
  x.senme = ZenkakuBelow10(n);
  x.senmeDx = x.senme.size() <= 4 ? 1 : 0;
  x.senme2 = *columns.countWord ? columns.countWord : senmeMode ? "戦目" : "鞍前";
  const RaceKey key(r.RaceKey);
  x.keibajou = (key.Size() >= 14 ? key.KaijiOnes() + "回" + r.JyoName + key.NichijiOnes() + "日 " : std::string()) +
               (r.Hiduke.size() == 8 ? r.Hiduke.substr(2, 2) + "/" + r.Hiduke.substr(4, 2) + "/" + r.Hiduke.substr(6, 2)
                                     : std::string());
  if (r.Kyori != 0) x.course = r.ShibaDa + (r.Kyori < 1000 ? " " : "") + std::to_string(r.Kyori) + "m" + r.Baba;
  x.chaku = ChakuText(r, x.chakuDx);
  x.ichi = IchiText(r.Tsuuka);
  x.kyaku = columns.rotationInStyleCell ? Chou2RotationText(r.Rotation) : KyakuText(r.Kyakushitsu);
  x.cls = ResultsClassText(r);
  if (columns.personCell == ResultsColumns::kTrainer) x.chou = FixTrainerName(r.ChouName);
  if (columns.personCell == ResultsColumns::kJockey) x.chou = JockeyShortName(r.KishuName);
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

}  // namespace tavrin
