#include "racecard_view/course_page.h"

#include <string>
#include <utility>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "racecard/course_races.h"
#include "racecard/course_stats.h"
#include "racecard/race_card_state.h"
#include "racecard_view/course_list_view.h"
#include "sys/fs.h"
#include "ui/strings.h"

namespace tavrin {

TCoursePage::TCoursePage(ui::TTabSheet* sheet) : sheet_(sheet) {
  CourseImg.SetBounds(0, 0, 780, 489);
  descriptionPnl_.SetBounds(4, 4, 396, 84);
  descriptionPnl_.Color = ui::clWhite;
  int top = 4;
  for (ui::TLabel* line : {&CSCourseMidashiLbl, &CSMawariLbl, &CSChokusenLbl, &CSSakaLbl}) {
    line->Left = 8;
    line->Top = top;
    top += 19;
  }
  CSCourseMidashiLbl.Font.Style = ui::fsBold;
  CSKikanBox.SetBounds(4, 92, 120, 20);
  CSKikanBox.Style = ui::csDropDownList;
  CSKikanBox.DropDownCount = 16;
  CSBabaBox.SetBounds(130, 92, 80, 20);
  CSBabaBox.Style = ui::csDropDownList;
  for (const char* item : {"全て", "良稍", "重不", "良", "稍重", "重", "不良"}) CSBabaBox.Items.Add(item);
  CSKikanBox.OnSelect = [] { CSKikanBoxSelect(); };
  CSBabaBox.OnSelect = [] { CSBabaBoxSelect(); };
  CSSensekiLbl.Left = 406;
  CSSensekiLbl.Top = 4;
  CSSensekiLbl.Font.Color = ui::clWhite;
  CSSensekiLbl.Font.Style = ui::fsBold;
  const std::pair<ui::TLabel*, int> period[] = {{&CSKikanLbl, 406}, {&CSKikanLbl2, 620}};
  for (const auto& [label, left] : period) {
    label->Left = left;
    label->Top = 26;
    label->Hint = "中央競走の成績です。（地方競馬の成績は含まれていません）";
    label->ShowHint = true;
    label->Font.Color = ui::clWhite;
  }
  const std::pair<ui::TSpeedButton*, const char*> buttons[] = {
      {&CSTopBtn, "TP"}, {&CSPageUpBtn, "PU"}, {&CSUpBtn, "▲"}, {&CSDownBtn, "▼"}, {&CSPageDownBtn, "PD"}, {&CSEndBtn, "ED"}};
  int buttonTop = 49;
  for (const auto& [button, caption] : buttons) {
    button->SetBounds(760, buttonTop, 20, 24);
    button->Caption = caption;
    buttonTop += buttonTop == 109 ? 248 : 30;
  }
  CSTopBtn.Hint = "一番上のページを表示します。";
  CSPageUpBtn.Hint = "一つ上のページを表示します。";
  CSPageDownBtn.Hint = "一つ下のページを表示します。";
  CSEndBtn.Hint = "一番下のページを表示します。";
  for (ui::TSpeedButton* b : {&CSTopBtn, &CSPageUpBtn, &CSPageDownBtn, &CSEndBtn}) b->ShowHint = true;
  auto press = [](void (*handler)()) {
    return [handler](ui::TMouseButton, ui::TShiftState, int, int) { handler(); };
  };
  CSUpBtn.OnMouseDown = press(CSUpBtnMouseDown);
  CSDownBtn.OnMouseDown = press(CSDownBtnMouseDown);
  CSPageUpBtn.OnMouseDown = press(CSPageUpBtnMouseDown);
  CSPageDownBtn.OnMouseDown = press(CSPageDownBtnMouseDown);
  for (ui::TSpeedButton* b : {&CSUpBtn, &CSDownBtn, &CSPageUpBtn, &CSPageDownBtn})
    b->OnMouseUp = [](ui::TMouseButton, ui::TShiftState, int, int) { ReleaseCourseScrollButton(); };
  CSTopBtn.OnClick = [] { CSTopBtnClick(); };
  CSEndBtn.OnClick = [] { CSEndBtnClick(); };
  CourseImg.OnMouseMove = [](ui::TShiftState, int x, int y) { CourseImgMouseMove(x, y); };
  CourseImg.OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { CourseImgMouseDown(); };

  ChakudoPnl.SetBounds(4, 118, 396, 428);
  ChakudoPnl.Color = ui::clWhite;
  const auto place = [](ui::TLabel& label, int left, int labelTop) {
    label.Left = left;
    label.Top = labelTop;
    label.Font.Name = "ＭＳ ゴシック";
  };
  place(ChakudoLblZ, 4, 4);
  ChakudoLblZ.Font.Style = ui::fsBold;
  for (int k = 1; k <= 18; ++k) {
    auto label = std::make_unique<ui::TLabel>(&ChakudoPnl, "ChakudoLbl" + std::to_string(k));
    place(*label, 8, 20 + 14 * (k - 1));
    chakudoLbls_[static_cast<size_t>(k - 1)] = std::move(label);
  }
  place(HaitouLbl, 4, 276);
  HaitouLbl.Font.Style = ui::fsBold;
  place(HeikinTanHaitouLbl, 8, 292);
  place(HeikinRenHaitouLbl, 136, 292);
  place(HeikinFukuHaitouLbl, 264, 292);
  place(ZenSenpouLbl, 4, 316);
  ZenSenpouLbl.Font.Style = ui::fsBold;
  const std::pair<ui::TLabel*, int> columns[] = {
      {&SPaceSenpouLbl, 2}, {&MPaceSenpouLbl, 3}, {&HPaceSenpouLbl, 4}, {&OmoSenpouLbl, 5}};
  for (const auto& [label, c] : columns) place(*label, 104 + 72 * (c - 2), 332);
  static const char* const kStyles[] = {"Nige", "Senkou", "Koui", "Sashi", "Oikomi"};
  for (int s = 0; s < 5; ++s)
    for (int c = 1; c <= 5; ++c) {
      auto label = std::make_unique<ui::TLabel>(&ChakudoPnl, std::string(kStyles[s]) + "SenpouLbl" + std::to_string(c));
      place(*label, c == 1 ? 4 : 104 + 72 * (c - 2), 348 + 14 * s);
      senpouLbls_[static_cast<size_t>(s)][static_cast<size_t>(c - 1)] = std::move(label);
    }
}

void TCoursePage::ClearStatsLabels() {
  for (ui::TLabel* label : {&ChakudoLblZ, &HaitouLbl, &HeikinTanHaitouLbl, &HeikinRenHaitouLbl, &HeikinFukuHaitouLbl,
                            &ZenSenpouLbl, &SPaceSenpouLbl, &MPaceSenpouLbl, &HPaceSenpouLbl, &OmoSenpouLbl})
    label->SetCaption("");
  for (auto& label : chakudoLbls_) label->SetCaption("");
  for (auto& style : senpouLbls_)
    for (auto& label : style) label->SetCaption("");
}

void TCoursePage::ClearLabels() {
  for (ui::TLabel* label : {&CSCourseMidashiLbl, &CSMawariLbl, &CSChokusenLbl, &CSSakaLbl, &CSKikanLbl,
                            &CSKikanLbl2, &CSSensekiLbl})
    label->SetCaption("");
  ClearStatsLabels();
}

namespace {

TCoursePage* Page() { return MainForm ? MainForm->CoursePage : nullptr; }

int RaceYearNumber() { return RaceHiduke.size() >= 4 ? std::stoi("0" + RaceHiduke.substr(0, 4)) : 0; }

bool IsTurf() { return RaceShibaDa == "芝"; }

// Straight length in tenths of a metre; 0 for none.
int ChokusenTenths() {
  const int y = RaceYearNumber();
  const bool turf = IsTurf();
  const std::string& jou = RaceKeibajouName;
  const bool outer = RaceMawari == "右・外";
  if (jou == "東京") return turf ? (y >= 2003 ? 5259 : 5000) : (y >= 2003 ? 5016 : 4670);
  if (jou == "中山") return turf ? 3100 : 3080;
  if (jou == "京都") return turf ? (outer ? 4040 : 3280) : 3290;
  if (jou == "阪神") return turf ? (outer ? 4740 : 3520) : 3500;
  if (jou == "中京") return turf ? (y >= 2012 ? 4125 : 3140) : (y >= 2012 ? 4107 : 3120);
  if (jou == "札幌") return turf ? 2660 : 2640;
  if (jou == "函館") return turf ? 2620 : 2600;
  if (jou == "小倉") return turf ? 2930 : 2910;
  if (jou == "福島") return turf ? 2920 : 2670;
  if (jou == "新潟") {
    if (!turf) return y >= 2001 ? 3540 : 3260;
    if (y >= 2001) return RaceMawari == "直線" ? 0 : RaceMawari == "左・内" ? 3590 : 6590;
    return outer ? 4270 : 3270;
  }
  return 0;
}

}  // namespace

std::string CourseHeading() {
  std::string optional;
  if (IsTurf() && (RaceKeibajouName == "京都" || RaceKeibajouName == "阪神" ||
                   (RaceKeibajouName == "新潟" && RaceMawari != "直線")) &&
      RaceMawari.size() >= 6)
    optional = "（" + RaceMawari.substr(4, 2) + "）";
  return RaceKeibajouName + " " + RaceShibaDa + ToZenkaku(std::to_string(RaceKyori)) + "ｍ" + optional + "コース";
}

std::string CourseChokusenText() {
  if (RaceShibaDa == "障") return "";
  const int tenths = ChokusenTenths();
  if (tenths <= 0) return "";
  const std::string digits = std::to_string(tenths);
  return "直線" + digits.substr(0, 3) + (digits[3] != '0' ? "." + digits.substr(3, 1) : "") + "m";
}

std::string CourseSakaText() {
  static const char* const kNone = "特筆すべき坂はありません";
  if (RaceShibaDa == "障") return "";
  const bool turf = IsTurf();
  const std::string& jou = RaceKeibajouName;
  const int y = RaceYearNumber();
  if (jou == "東京") return turf ? "「３コーナー手前」「直線中ほど」に上り坂あり" : "直線に上り坂あり";
  if (jou == "中山") return "「ゴール前」に上り坂あり";
  if (jou == "京都") return turf && RaceMawari == "右・外" ? "「３コーナー」に上り＆下り坂あり" : kNone;
  if (jou == "阪神") return turf ? "「ゴール前」に上り坂あり" : "「ゴール前」に緩やかな上り坂あり";
  if (jou == "中京")
    return y < 2012 ? kNone : turf ? "「直線始め」に上り坂あり" : "「直線始め」に緩やかな上り坂あり";
  if (jou == "函館") return "「２コーナー手前から３～４コーナーにかけて」に緩やかな上り坂あり";
  if (jou == "小倉") return "「１～２コーナーにかけて」に緩やかな上り坂あり";
  if (jou == "福島") return turf ? "「２コーナー過ぎ」に緩やかな上り坂あり" : kNone;
  if (jou == "新潟" && turf && RaceMawari == "直線")
    return "内から外へ緩やかな上り傾斜で「内枠から外へ進路を取る馬」には不利大";
  return jou == "札幌" || jou == "新潟" ? kNone : "";
}

void SetCourseBabaFromRace() {
  CourseBabaIdx = RaceBaba == "良" || RaceBaba == "稍重" ? 1 : 2;
  if (TCoursePage* p = Page()) p->CSBabaBox.SetItemIndex(CourseBabaIdx);
}

void ShowCourseStats() {
  TCoursePage* p = Page();
  if (!p) return;
  const CourseStats st = ComputeCourseStats(CourseRaces, CourseBabaIdx);
  p->ChakudoLblZ.SetCaption("各枠順の着度数");
  for (int k = 1; k <= 18; ++k)
    p->ChakudoLbl(k).SetCaption((k < 10 ? ToZenkaku(std::to_string(k)) : std::to_string(k)) + "番" +
                                FormatGateLine(st.gates[static_cast<size_t>(k)]));
  p->HaitouLbl.SetCaption("平均配当");
  p->HeikinTanHaitouLbl.SetCaption("平均単配当" + RightAligned(st.payAverage[0], 6) + "円");
  p->HeikinRenHaitouLbl.SetCaption("平均連配当" + RightAligned(st.payAverage[1], 6) + "円");
  p->HeikinFukuHaitouLbl.SetCaption("平均複配当" + RightAligned(st.payAverage[2], 6) + "円");
  p->ZenSenpouLbl.SetCaption("連対馬脚質");
  p->SPaceSenpouLbl.SetCaption("Ｓペース時");
  p->MPaceSenpouLbl.SetCaption("Ｍペース時");
  p->HPaceSenpouLbl.SetCaption("Ｈペース時");
  p->OmoSenpouLbl.SetCaption(std::string(st.heavyColumn ? "重・不良" : "良・稍重") + "時");
  static const char* const kWords[] = {"逃げ", "先行", "好位", "差し", "追込"};
  for (size_t s = 0; s < 5; ++s) {
    p->SenpouLbl(static_cast<int>(s), 1).SetCaption(kWords[s] + FormatCountRate(st.styles[0][s], st.styleTotal));
    for (size_t c = 1; c < 5; ++c)
      p->SenpouLbl(static_cast<int>(s), static_cast<int>(c) + 1).SetCaption(kWords[s] + RightAligned(st.styles[c][s], 4));
  }
  if (MainForm) MainForm->Update();
}

namespace {

std::string DateText(const std::string& d) {
  return d.substr(0, 4) + "年" + d.substr(4, 2) + "月" + d.substr(6, 2) + "日";
}

void AddPeriodItems(TCoursePage& p) {
  for (const char* item : {"最近20週", "最近１年", "最近２年", "最近３年", "今年度", "昨年度"}) p.CSKikanBox.Items.Add(item);
  const std::string path = JraDataDir + "/SeirekiS.dat";
  if (!MainForm || !sys::FileExists(path)) return;
  ui::TStrings& lines = MainForm->BufferLst.Items;
  lines.Clear();
  if (!lines.LoadFromFile(path) || lines.Count() == 0) return;
  const std::string last = lines[lines.Count() - 1];
  if (last.size() < 5) return;
  int oldest = 0;
  for (char c : last.substr(1, 4)) {
    if (c < '0' || c > '9') return;
    oldest = oldest * 10 + (c - '0');
  }
  for (int y = TodayYear - 2; y >= oldest; --y) p.CSKikanBox.Items.Add(std::to_string(y) + "年度");
}

}  // namespace

void BuildCourseRaceList() {
  TCoursePage* p = Page();
  if (!p) return;
  p->CSSensekiLbl.SetCaption(p->CSKikanBox.Text() + "の当該コースレース一覧");
  CourseRaces.clear();
  PaintCourseListFrame();
  if (MainForm) MainForm->Update();
  WaitScope wait("コース成績を集計しています");
  CourseTop = 0;
  CourseHoverRow = -1;
  PaintCourseRaceList();
  const CourseScan scan = CollectCourseRaces(CourseKikanIdx);
  if (!scan.oldest.empty()) {
    p->CSKikanLbl.SetCaption(DateText(scan.oldest) + "～" + DateText(scan.newest));
    p->CSKikanLbl2.SetCaption(scan.cutShort ? "上記条件（途中で検索を打ち切りました）" : "上記条件");
  } else {
    p->CSKikanLbl.SetCaption("上記期間中の成績データが見つかりませんでした");
    p->CSKikanLbl2.SetCaption(scan.cutShort ? "（途中で検索を打ち切りました）" : "");
  }
  WaitPump();
  PaintCourseRaceList();
  WaitPump();
  ShowCourseStats();
}

void ShowCoursePage() {
  TCoursePage* p = Page();
  if (CoursePageBuilt || !p) return;
  p->CSCourseMidashiLbl.SetCaption(CourseHeading());
  p->CSMawariLbl.SetCaption(RaceMawari == "直線" ? "直線" : RaceMawari.substr(0, 2) + "回り");
  p->CSChokusenLbl.SetCaption(CourseChokusenText());
  p->CSSakaLbl.SetCaption(CourseSakaText());
  p->CSSensekiLbl.SetCaption("");
  SetCourseBabaFromRace();
  p->CSKikanLbl.SetCaption("");
  p->CSKikanLbl2.SetCaption("");
  p->ClearStatsLabels();
  p->CSKikanBox.Items.Clear();
  CourseRaces.clear();
  PaintCourseListFrame();
  if (MainForm) MainForm->Update();
  AddPeriodItems(*p);
  p->CSKikanBox.SetItemIndex(0);
  CourseKikanIdx = 0;
  CourseBabaIdx = p->CSBabaBox.ItemIndex();
  BuildCourseRaceList();
  CoursePageBuilt = true;
}

void CSKikanBoxSelect() {
  TCoursePage* p = Page();
  if (!UIReady || !p) return;
  UIReadyGuard busy;
  CourseKikanIdx = std::max(0, p->CSKikanBox.ItemIndex());
  BuildCourseRaceList();
}

void CSBabaBoxSelect() {
  TCoursePage* p = Page();
  if (!UIReady || !p) return;
  CourseBabaIdx = std::max(0, p->CSBabaBox.ItemIndex());
  ShowCourseStats();
}

}  // namespace tavrin
