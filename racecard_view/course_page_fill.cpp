/*
 * Fills the course page from the globals of the open race. ShowCoursePage writes the description,
 * sets both boxes and runs BuildCourseRaceList, which collects the races of the chosen period,
 * paints them and shows their statistics. A new period repeats the collection, while a new going
 * only recomputes the statistics from CourseRaces. CourseKikanIdx and CourseBabaIdx carry the
 * choices, so they must be set before those routines run.
 */
#include "racecard_view/course_page_fill.h"

#include <string>
#include <utility>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/folders.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "racecard/course_races.h"
#include "racecard/course_stats.h"
#include "racecard/race_card_state.h"
#include "racecard/windows/card_making.h"
#include "racecard_view/course_list_view.h"
#include "racecard_view/course_page.h"
#include "store/windows/entry.h"
#include "sys/fs.h"
#include "ui/strings.h"

namespace tavrin {
namespace {

TCoursePage* Page() { return MainForm ? MainForm->CoursePage : nullptr; }

// The leading "0" gives stoi a digit even when the four characters hold none, so such a date
// yields 0 instead of an exception. Year 0 then selects the oldest figures below.
int RaceYearNumber() { return RaceHiduke.size() >= 4 ? std::stoi("0" + RaceHiduke.substr(0, 4)) : 0; }

bool IsTurf() { return RaceShibaDa == "芝"; }

// Straight length in tenths of a metre; 0 for none.
int ChokusenTenths() {
  const int y = RaceYearNumber();
  const bool turf = IsTurf();
  const std::string& jou = RaceKeibajouName;
  // Covers only the right-handed outer course; 新潟 consults it for years before 2001 and goes by
  // 左・内 from 2001 on.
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
    // The 0 for 直線 makes CourseChokusenText return an empty text.
    if (y >= 2001) return RaceMawari == "直線" ? 0 : RaceMawari == "左・内" ? 3590 : 6590;
    return outer ? 4270 : 3270;
  }
  return 0;
}

}  // namespace

std::string CourseHeading() {
  // The offsets count two bytes to a full-width character, so 右・外 yields 外; the size test keeps
  // substr from throwing on a shorter value. 京都, 芝, 1600 and 右・外 give "京都 芝１６００ｍ（外）コース".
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
  // The split relies on four digits, which every non-zero figure of ChokusenTenths has: 5259
  // becomes 直線525.9m, and 3100 drops its zero to become 直線310m. A new figure must keep to tenths
  // of a metre.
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
  // A venue not listed here gets an empty text, not the statement that there is no slope.
  return jou == "札幌" || jou == "新潟" ? kNone : "";
}

void SetCourseBabaFromRace() {
  // Any value but these two, an empty one included, gives 2; the item 全て at 0 is never chosen
  // here.
  CourseBabaIdx = RaceBaba == "良" || RaceBaba == "稍重" ? 1 : 2;
  if (TCoursePage* p = Page()) p->CSBabaBox.SetItemIndex(CourseBabaIdx);
}

void ShowCourseStats() {
  TCoursePage* p = Page();
  if (!p) return;
  const CourseStats st = ComputeCourseStats(CourseRaces, CourseBabaIdx);
  p->ChakudoLblZ.SetCaption("各枠順の着度数");
  // One full-width digit is as wide as two half-width ones in the labels' font, so １番 and 10番 line
  // up. The gates array is indexed by k itself, not k - 1.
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
    // styles[0] is the overall column shown with its rate; styles[c] goes to label column c + 1,
    // so styles[1] lands under the S pace heading.
    for (size_t c = 1; c < 5; ++c)
      p->SenpouLbl(static_cast<int>(s), static_cast<int>(c) + 1).SetCaption(kWords[s] + RightAligned(st.styles[c][s], 4));
  }
  if (MainForm) MainForm->Update();
}

namespace {

// Takes yyyymmdd: 20030426 becomes 2003年04月26日. An empty string would make substr throw, so the
// caller tests for a found race first.
std::string DateText(const std::string& d) {
  return d.substr(0, 4) + "年" + d.substr(4, 2) + "月" + d.substr(6, 2) + "日";
}

void AddPeriodItems(TCoursePage& p) {
  for (const char* item : {"最近20週", "最近１年", "最近２年", "最近３年", "今年度", "昨年度"}) p.CSKikanBox.Items.Add(item);
  // From here any failed check just returns, leaving the six fixed items. Loading replaces
  // whatever BufferLst held.
  const std::string path = JraDataDir + "/SeirekiS.dat";
  if (!MainForm || !sys::FileExists(path)) return;
  ui::TStrings& lines = MainForm->BufferLst.Items;
  lines.Clear();
  if (!lines.LoadFromFile(path) || lines.Count() == 0) return;
  const std::string last = lines[lines.Count() - 1];
  if (last.size() < 5) return;
  // The oldest year is read from characters 1 to 4 of the last line, skipping its first character.
  int oldest = 0;
  for (char c : last.substr(1, 4)) {
    if (c < '0' || c > '9') return;
    oldest = oldest * 10 + (c - '0');
  }
  // 今年度 and 昨年度 already cover the two latest years. With TodayYear 2010 and oldest 2007 this adds
  // 2008年度 and 2007年度 at positions 6 and 7.
  for (int y = TodayYear - 2; y >= oldest; --y) p.CSKikanBox.Items.Add(std::to_string(y) + "年度");
}

// The list of BuildCourseRaceList under its busy window; what the collection
// met of damaged day files comes back.
StoreFaults CollectCourseRaceList(TCoursePage* p) {
  p->CSSensekiLbl.SetCaption(p->CSKikanBox.Text() + "の当該コースレース一覧");
  // Emptying the list first lets a second run by BuildCourseRaceList start afresh.
  CourseRaces.clear();
  PaintCourseListFrame();
  if (MainForm) MainForm->Update();
  StoreFaults faults;
  {
    // The block ends the busy window before the faults are returned, so they are told after it is
    // gone.
    WaitScope wait("コース成績を集計しています");
    // The scroll position and hover row belong to the previous list and are reset before the new
    // one is painted.
    CourseTop = 0;
    CourseHoverRow = -1;
    PaintCourseRaceList();
    const CourseScan scan = CollectCourseRaces(CourseKikanIdx);
    faults = scan.faults;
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
  return faults;
}

}  // namespace

void BuildCourseRaceList() {
  TCoursePage* p = Page();
  if (!p) return;
  // The list and its figures leave out the races of damaged day files: told
  // once, and the list made once more when they were mended.
  DoAndTellStoreFaultsLinked([p] { return CollectCourseRaceList(p); });
}

void ShowCoursePage() {
  TCoursePage* p = Page();
  if (CoursePageBuilt || !p) return;
  p->CSCourseMidashiLbl.SetCaption(CourseHeading());
  p->CSMawariLbl.SetCaption(RaceMawari == "直線" ? "直線" : RaceMawari.substr(0, 2) + "回り");
  p->CSChokusenLbl.SetCaption(CourseChokusenText());
  p->CSSakaLbl.SetCaption(CourseSakaText());
  p->CSSensekiLbl.SetCaption("");
  // Must come before CourseBabaIdx is read back from the box further down.
  SetCourseBabaFromRace();
  p->CSKikanLbl.SetCaption("");
  p->CSKikanLbl2.SetCaption("");
  p->ClearStatsLabels();
  // AddPeriodItems only appends, so the items of the previous race would otherwise remain.
  p->CSKikanBox.Items.Clear();
  CourseRaces.clear();
  PaintCourseListFrame();
  if (MainForm) MainForm->Update();
  AddPeriodItems(*p);
  p->CSKikanBox.SetItemIndex(0);
  // The collection reads this variable while the list title reads the box's text, so both must
  // name the same period.
  CourseKikanIdx = 0;
  CourseBabaIdx = p->CSBabaBox.ItemIndex();
  BuildCourseRaceList();
  // Set last: if an exception leaves the filling early, the next call fills the page again.
  CoursePageBuilt = true;
}

void CSKikanBoxSelect() {
  TCoursePage* p = Page();
  if (!UIReady || !p) return;
  // Lives until the handler returns and so spans the whole rebuild, including its WaitPump calls.
  UIReadyGuard busy;
  // A negative index, meaning no selection, falls back to the first period.
  CourseKikanIdx = std::max(0, p->CSKikanBox.ItemIndex());
  BuildCourseRaceList();
}

void CSBabaBoxSelect() {
  TCoursePage* p = Page();
  if (!UIReady || !p) return;
  CourseBabaIdx = std::max(0, p->CSBabaBox.ItemIndex());
  // The going filters only the statistics, so the list is neither collected nor painted again.
  ShowCourseStats();
}

}  // namespace tavrin
