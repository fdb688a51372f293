/*
 * Turns the stored strings of a past race into the short texts shown in a cell. MakeGosouCellTexts
 * fills the common texts first and then only those of the requested mode, leaving the other mode's
 * fields empty. The helpers cut at fixed byte positions, where a full-width character counts as
 * two bytes, and check or pad the length before cutting.
 */
#include "racecard_view/gosou_texts.h"

#include "core/keibajou_codes.h"
#include "core/text_routines.h"
#include "racecard/race_card_state.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// Two characters of a date part, a leading zero as a blank.
std::string DatePart(const std::string& part) {
  if (part.size() == 2 && part[0] == '0') return " " + part.substr(1);
  return part;
}

}  // namespace

std::string GosouClassText(const std::string& label, const std::string& date) {
  // Plain string comparison orders yyyymmdd dates correctly. An empty date sorts before the limit,
  // so its label stays unchanged.
  if (date < "20190601" || label.find("00") == std::string::npos) return label;
  if (label == " 500") return "１勝";
  if (label == "1000") return "２勝";
  if (label == "1600") return "３勝";
  return label;
}

std::string RotationCellText(const std::string& rotation) {
  if (rotation.size() != 10) return rotation;
  return ToHankaku(rotation.substr(0, 4)) + rotation.substr(4);
}

std::string CornerText(const std::string& corner, const char* sep) {
  std::string c = corner;
  // Padding to 8 bytes keeps the cuts below in range for short input. The first corner's two bytes
  // are ignored: with "." as separator, "  030405" gives "03.04.05" and "    0405" gives "
  // 04.05".
  c.resize(8, ' ');
  const std::string c2 = c.substr(2, 2), c3 = c.substr(4, 2), c4 = c.substr(6, 2);
  if (c.substr(2) == "      ") return "";
  return (c2 == "  " ? "   " : c2 + sep) + c3 + sep + c4;
}

std::string RaceTimeText(const std::string& time, const char* minSep, const char* secSep) {
  if (time.size() != 4) return "";
  return time.substr(0, 1) + minSep + time.substr(1, 2) + secSep + time.substr(3, 1);
}

std::string AgariText(const std::string& agari, const char* sep) {
  if (ValInt(agari) == 0 || agari.size() != 3) return "";
  return agari.substr(0, 2) + sep + agari.substr(2);
}

GosouCellTexts MakeGosouCellTexts(int row, int race, int mode) {
  GosouCellTexts texts;
  // The bounds are tested before any array is read; a bad row or race gets the default, empty
  // texts.
  if (row < 1 || row > kMaxCardRows || race < 1 || race > kGosouRuns) return texts;
  if (GosouKeibajou[row][race].empty()) return texts;
  texts.keibajou = KeibajouShort(GosouKeibajou[row][race]);

  const std::string& hiduke = GosouHiduke[row][race];
  // "20190503" becomes " 5. 3".
  if (hiduke.size() >= 8) texts.hiduke = DatePart(hiduke.substr(4, 2)) + "." + DatePart(hiduke.substr(6, 2));

  const int kyori = GosouKyori[row][race];
  // Only the first two characters are used below, so a distance under 1000 needs the leading zero:
  // 800 becomes "0800" and shows "08", while 1600 shows "16".
  const std::string distance = kyori <= 0 ? "  " : (kyori < 1000 ? "0" : "") + std::to_string(kyori);
  texts.course = GosouShibaDa[row][race] + distance.substr(0, 2) + GosouBaba[row][race];

  // The official position; a horse that crossed the line ahead of it was
  // demoted ("降").
  const std::string& ijou = GosouIjou[row][race];
  const int official = ValInt(ijou);
  const int crossed = ValInt(GosouChakujun[row][race]);
  const bool demoted = crossed > 0 && crossed < official;
  // A demoted horse counts as having no position from here on: crossing 1st but placed 3rd gives v
  // = 0 and the text "降".
  const int v = demoted ? 0 : official;
  if (demoted) {
    texts.chaku = "降";
  } else if (v >= 10) {
    texts.chaku = std::to_string(v);
    texts.chakuDx = -5;
  } else if (v >= 1) {
    texts.chaku = ZenkakuBelow10(v);
  } else {
    texts.chaku = ijou;
  }
  if (v == 0 && (demoted || ijou == "消" || ijou == "除" || ijou == "止" || ijou == "失")) {
    texts.chakuBold = false;
    texts.chakuDx = -2;
  }
  // "00" gives v = 0 and is copied into chaku as it stands; this keeps it from being drawn.
  texts.chakuShown = texts.chaku != "00";

  if (mode == 1) {
    if (v != 0) texts.chakusa = GosouTimeSa[row][race];
    texts.kishu = sys::SjisSafeLeft(GosouKishu[row][race], 8);
    texts.taiju = GosouBataijuu[row][race];
    texts.jouken = GosouClassText(GosouClass[row][race], hiduke);
    return texts;
  }
  texts.ichi = CornerText(GosouCorner[row][race], ".");
  // Tests official rather than v, so a demoted horse still shows its time although its margin is
  // left out in mode 1.
  if (official != 0) texts.time = RaceTimeText(GosouTime[row][race], ".", ".");
  texts.agari = AgariText(GosouAgari[row][race], ".");
  return texts;
}

}  // namespace tavrin
