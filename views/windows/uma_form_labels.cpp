/*
 * Turns the loaded data in UmaPanes into the captions of both panes. FillUmaLabels sets the mode,
 * course and distance boxes from the shared UmaMode, UmaCourseKind and UmaKyoriKind, then fills or
 * clears the headers and ends with ShowKyoriTable, which can also be called alone. The helpers cut
 * their text by byte offsets and count a full-width character as two bytes, so the field layouts
 * described below are in bytes.
 */
#include "views/windows/uma_form_labels.h"

#include <cstdlib>

#include "core/keibajou_codes.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "views/uma_career.h"
#include "views/windows/uma_form.h"

namespace tavrin {
namespace {

std::string Repeat(const char* unit, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += unit;
  return s;
}

std::string RemoveZenSpaces(std::string text) {
  // The search resumes at the same offset because the erase pulls the following text into that
  // place. The 2 is the byte length of one full-width space.
  for (std::size_t at = text.find("　"); at != std::string::npos; at = text.find("　", at)) text.erase(at, 2);
  return text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // Searching on from behind the inserted text keeps a replacement from being replaced again. An
  // empty search text would be found at each position and the loop would not end, so it must not
  // be passed.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// "賞金 A万（B.d万）": the class-earning money and the total in 10,000 yen.
std::string ShoukinText(const UmaPane& p) {
  // Both amounts are held in units of 100 yen. Dropping the last two digits of "90000" gives 900万,
  // and a total of 123456 becomes 12346 tenths, shown as 1234.6万. A text of two digits or fewer
  // counts as 0.
  const std::string& s = p.UmaPaneShuutoku;
  const std::string a = s.size() > 2 ? s.substr(0, s.size() - 2) : "0";
  const std::int64_t total = std::strtoll(p.UmaPaneShoukinKei.c_str(), nullptr, 10);
  const std::int64_t tenths = (total + 5) / 10;  // units of 1,000 yen, rounded half up
  return "賞金 " + std::to_string(std::strtoll(a.c_str(), nullptr, 10)) + "万（" + std::to_string(tenths / 10) + "." +
         std::to_string(tenths % 10) + "万）　" + p.UmaPaneKeiro;
}

std::string SensekiText(const std::string& zen) {
  if (zen.size() < 10) return {};
  const std::int32_t w = ValInt(zen.substr(0, 2));
  const std::int32_t n = w + ValInt(zen.substr(3, 2)) + ValInt(zen.substr(6, 2)) + ValInt(zen.substr(9));
  const auto shortNum = [](std::int32_t v) { return v < 10 ? ToZenkaku(std::to_string(v)) : std::to_string(v); };
  return shortNum(n) + "戦" + shortNum(w) + "勝";
}

void ClearPaneLabels(UmaPaneControls& c) {
  c.UBameiLbl.SetCaption(Repeat("　", 9));
  c.USeireiLbl.SetCaption(Repeat("　", 5));
  for (ui::TLabel* l : {&c.MShoukinLbl, &c.MChichiLbl, &c.MIntaiLbl, &c.MHahaLbl, &c.MToresenLbl, &c.MSenseiLbl,
                        &c.MBanushiLbl, &c.MShikaLbl, &c.MZenLbl, &c.MRentaiLbl, &c.MSensekiLbl, &c.MJissekiLbl,
                        &c.MShibaRyouLbl, &c.MShibaOmoLbl, &c.MDartRyouLbl, &c.MDartOmoLbl, &c.MMigiLbl,
                        &c.MHidariLbl, &c.MShougaiLbl}) {
    l->SetCaption("");
  }
}

// Several labels are placed right behind the one before them, so a caption has to be set before
// its Width is read for the neighbour's Left. Moving a SetCaption below such a line would place
// the neighbour by the old text.
void FillPane(UmaPaneControls& c, const UmaPane& p) {
  c.UBameiLbl.SetCaption(RemoveZenSpaces(p.UmaPaneName));
  c.USeireiLbl.SetCaption(p.UmaPaneSeirei);
  c.USeireiLbl.Left = c.UBameiLbl.Left + c.UBameiLbl.Width + 4;
  c.MShoukinLbl.SetCaption(ShoukinText(p));
  c.MChichiLbl.SetCaption("父" + ToHankaku(NormalizeName(p.UmaPaneChichiName)));
  c.MChichiLbl.Left = c.MShoukinLbl.Left + c.MShoukinLbl.Width + 8;
  c.MHahaLbl.SetCaption("母" + ChouonToHankaku(ToHankaku(NormalizeName(p.UmaPaneHahaName))) + "（母父" +
                        ToHankaku(NormalizeName(p.UmaPaneHahaChichiName)) + "）  生産 " +
                        ChouonToHankaku(p.UmaPaneSeisanName));
  // Retirement is shown in the latest mode alone, since as of a race day the horse was still
  // running. An age text containing ［ suppresses it as well.
  c.MIntaiLbl.SetCaption(UmaMode == 1 && p.UmaPaneMasshou == "1" && p.UmaPaneSeirei.find("［") == std::string::npos
                             ? "引退"
                             : "");
  c.MToresenLbl.SetCaption(p.UmaPaneShozoku);
  // As of the race day the trainer comes from UmaPaneChouName, with UmaPaneUMChouName standing in
  // when that is empty; the latest mode takes the second one directly.
  c.MSenseiLbl.SetCaption(UmaMode == 0 && !p.UmaPaneChouName.empty() ? p.UmaPaneChouName : p.UmaPaneUMChouName);
  c.MSenseiLbl.Left = c.MToresenLbl.Left + c.MToresenLbl.Width + 4;
  c.MBanushiLbl.SetCaption("馬主 " + ReplaceAll(p.UmaPaneBanushiName, "ー", "ｰ"));
  if (p.UmaPaneShika.empty()) {
    c.MShikaLbl.SetCaption("");
  } else {
    c.MShikaLbl.SetCaption("市価 " + p.UmaPaneShika);
    // Aligned to the right: the label ends at 383, two pixels inside the 385 px panel, whatever
    // the length of the price.
    c.MShikaLbl.Left = 383 - c.MShikaLbl.Width;
  }
  c.MShibaRyouLbl.SetCaption("芝良" + p.UmaPaneShibaRyou);
  c.MShibaOmoLbl.SetCaption("芝重" + p.UmaPaneShibaOmo);
  c.MDartRyouLbl.SetCaption("ダ良" + p.UmaPaneDartRyou);
  c.MDartOmoLbl.SetCaption("ダ重" + p.UmaPaneDartOmo);
  c.MMigiLbl.SetCaption("右回" + p.UmaPaneMigi);
  c.MHidariLbl.SetCaption("左回" + p.UmaPaneHidari);
  c.MZenLbl.SetCaption("全" + p.UmaPaneZen);
  c.MShougaiLbl.SetCaption("障害" + p.UmaPaneShougai);
  c.MRentaiLbl.SetCaption("連対率 " + p.UmaPaneRentai + "%");
  c.MSensekiLbl.SetCaption(SensekiText(p.UmaPaneZen));
  c.MJissekiLbl.SetCaption(p.UmaPaneJisseki);
  c.MJissekiLbl.Left = c.MSensekiLbl.Left + c.MSensekiLbl.Width + 8;
}

// The entry holds a four-byte course name padded with blanks, one digit of minutes, two of
// seconds, one of tenths and then a free tail. 東京1345 gives the short course name followed by
// 1.34.5. The padding is trimmed so that KeibajouShort gets the bare name.
std::string BestTimeText(const std::string& e) {
  if (e.size() < 8) return {};
  std::string name = e.substr(0, 4);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return KeibajouShort(name) + e.substr(4, 1) + "." + e.substr(5, 2) + "." + e.substr(7, 1) + e.substr(8);
}

}  // namespace

void ShowKyoriTable() {
  if (!UmaForm) return;
  const int s = UmaCourseKind;
  // The table shows six neighbouring distance slots, and the start depends on surface and range.
  // Turf shows slots 1-6, 4-9 or 6-11 for kinds 1, 2 and 3; dirt shows 1-6, 2-7 or 4-9. A kind
  // outside 1 to 3 is read as 2, so column 0 of this table is not reached.
  static const int kStart[2][4] = {{0, 0, 3, 5}, {0, 0, 1, 3}};
  const int start = kStart[s][UmaKyoriKind >= 1 && UmaKyoriKind <= 3 ? UmaKyoriKind : 2];
  for (int pane = 1; pane <= 2; ++pane) {
    UmaPaneControls& c = UmaForm->PaneControls(pane);
    const UmaPane& p = UmaPanes[pane];
    const bool empty = p.UmaPaneName.empty();
    for (int col = 0; col < 6; ++col) {
      const int slot = col + 1 + start;
      const auto& counts = p.UmaPaneKyoriChaku[s][slot];
      const auto column = [](int v) { return v < 10 ? " " + std::to_string(v) : std::to_string(v); };
      c.KyoriHead[col]->SetCaption(empty ? "" : std::string(s == 0 ? "芝" : "ダ") + std::to_string(kKyoriSlots[s][slot]) + "m");
      c.KyoriCount[col]->SetCaption(empty ? "" : column(counts[1]) + "." + column(counts[2]) + "." + column(counts[3]) + "." +
                                                     column(counts[4]));
      for (int t = 0; t < 4; ++t) c.KyoriTime[col][t]->SetCaption(empty ? "" : BestTimeText(p.UmaPaneKyoriBest[s][slot][t + 1]));
    }
  }
}

void FillUmaLabels() {
  if (!UmaForm) return;
  {
    // Setting the boxes must not set off the window's own handlers, which return early while
    // UIReady is off. The guard is confined to this block, so it has ended before UIReady is set
    // below.
    UIReadyGuard setting;
    for (int pane = 1; pane <= 2; ++pane) {
      UmaPaneControls& c = UmaForm->PaneControls(pane);
      (UmaMode == 1 ? c.SaishinBtn : c.ToujitsuBtn).SetChecked(true);
      (UmaMode == 1 ? c.ToujitsuBtn : c.SaishinBtn).SetChecked(false);
      const bool asOf = UmaHiduke != "00000000";
      c.ToujitsuBtn.Enabled = asOf;
      c.ToujitsuLbl.Enabled = asOf;
      (UmaCourseKind == 0 ? c.ShibaBtn : c.DartBtn).SetChecked(true);
      (UmaCourseKind == 0 ? c.DartBtn : c.ShibaBtn).SetChecked(false);
      c.TankyoriBtn.SetChecked(UmaKyoriKind == 1);
      c.ChoukyoriBtn.SetChecked(UmaKyoriKind == 3);
    }
  }
  UIReady = true;
  FillPane(UmaForm->Pane1, UmaPanes[1]);
  // An empty name marks pane 2 as unused, as after the one-horse button, and its labels are
  // blanked so that nothing of the previous horse stays.
  if (UmaPanes[2].UmaPaneName.empty()) {
    ClearPaneLabels(UmaForm->Pane2);
  } else {
    FillPane(UmaForm->Pane2, UmaPanes[2]);
  }
  ShowKyoriTable();
}

}  // namespace tavrin
