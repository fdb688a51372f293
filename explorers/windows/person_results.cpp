/*
 * Runs the results explorer for one jockey or trainer inside a TResultsForm. PersonHead and
 * PersonFoot lay out the controls from the form's look row, WirePersonResults ties them to
 * handlers, and ShowPersonResults fills the head, resets period and person filter and starts the
 * search. The handlers share the form's state (course, breakdown, distance, period, chosen
 * person), and whoever changes a value also has to move its box or button. On closing, control
 * goes back to the detail window kept in PersonHead's From.
 */
#include "explorers/windows/person_results.h"

#include <algorithm>

#include "core/dates.h"
#include "core/links.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "explorers/results_list.h"
#include "explorers/results_periods.h"
#include "explorers/results_stats.h"
#include "explorers/windows/kishu_ranking_form.h"
#include "explorers/windows/results_layout.h"
#include "store/windows/entry.h"

namespace tavrin {
namespace {

constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

// Needs a form whose Kind carries a person row; the pointer is not tested here.
const PersonExplorerLook& Look(const TResultsForm& f) { return *f.Kind.person; }

ui::TRadioButton& CourseButton(PersonHead& h, std::uint8_t course) {
  return course == 1 ? h.AllBtn : course == 2 ? h.HirachiBtn : h.ShougaiBtn;
}

// The distance breakdown 距, which the jump course mode turns off.
ui::TRadioButton* DistanceButton(const TResultsForm& f) { return f.BreakdownButton(3); }

// The box's index is also the tally index, as FillPersonFilter puts everyone at 0 and tally entry
// k at item k. With no item selected the index is negative and counts as everyone.
void FilterBoxSelect(TResultsForm& f) {
  if (!UIReady) return;
  f.List.chosen = std::max(f.PersonFilter->FilterBox.ItemIndex(), 0);
  SearchResults(f);
}

// The focus moves to TojiruBtn before the test, so it leaves the ranking button even when the
// press is ignored.
void RankingBtnClick(TResultsForm& f) {
  f.TojiruBtn.SetFocus();
  if (!UIReady) return;
  ShowNoruKyuusha(RankingSourceOf(f), f.KikanBox, f.Person->NameLbl.Caption, &f, *Look(f).ranking);
}

}  // namespace

// Some labels go onto the form's own StatsPnl, so the form must have built that panel before it
// makes its PersonHead.
PersonHead::PersonHead(TResultsForm& form, const PersonExplorerLook& look)
    : KishuPnl(&form, "KishuPnl"),
      NameLbl(&KishuPnl, look.name),
      NenreiLbl(&KishuPnl, look.nenrei),
      Panel1(&form, "Panel1"),
      UmareLbl(&Panel1, look.umare),
      ShozokuLbl(&Panel1, look.shozoku),
      IntaiLbl(&Panel1, "IntaiLbl"),
      HatsuLbl(&Panel1, look.hatsu),
      ZenLbl(&form.StatsPnl, look.zen),
      CoursePnl(&form.StatsPnl, "CoursePnl"),
      AllBtn(&CoursePnl, "AllBtn"),
      HirachiBtn(&CoursePnl, "HirachiBtn"),
      ShougaiBtn(&CoursePnl, "ShougaiBtn") {
  KishuPnl.SetBounds(7, 3, 280, 25);
  KishuPnl.Color = kResultsLightYellow;
  KishuPnl.BevelOuter = ui::bvNone;
  ResultsText(NameLbl, 4, 5, kPGothic, ui::fsBold);
  NameLbl.Font.Height = 14;
  ResultsText(NenreiLbl, 120, 7, kPGothic);
  Panel1.SetBounds(7, 28, 403, 44);
  Panel1.Color = ui::clWhite;
  Panel1.BevelOuter = ui::bvNone;
  ResultsText(UmareLbl, 4, 2, kPGothic);
  ResultsText(ShozokuLbl, 200, 2, kPGothic);
  ResultsText(IntaiLbl, 300, 2, kPGothic);
  ResultsText(HatsuLbl, 4, 16, kPGothic);
  // An empty name in the look row means the window has no such line. HatsuWinLbl then stays null,
  // which is why ShowPersonResults tests it.
  if (*look.hatsuWin) {
    HatsuWinLbl = std::make_unique<ui::TLabel>(&Panel1, look.hatsuWin);
    ResultsText(*HatsuWinLbl, 4, 30, kPGothic);
  }

  ResultsText(ZenLbl, 0, 2, kPGothic, ui::fsBold);
  ZenLbl.Hint = "中央競走の成績です。（地方・海外の成績は含まれていません）";
  const char* captions[] = {"単勝率", "連対率", "複勝率"};
  for (int k = 0; k < 3; ++k) {
    auto caption = std::make_unique<ui::TLabel>(&form.StatsPnl, look.rateCaptions[k]);
    ResultsText(*caption, 4, 16 + 13 * k, kPGothic, ui::fsBold, kResultsBrown);
    caption->SetCaption(captions[k]);
    RateCaptions[k] = form.Adopt(std::move(caption));
  }
  // The form owns the labels; Rates only points at them, so that ShowPersonResults and the course
  // buttons can rewrite the texts. The lines stand at 16, 29 and 42, beside their captions.
  for (int k = 0; k < 3; ++k) {
    auto rate = std::make_unique<ui::TLabel>(&form.StatsPnl, look.rates[k]);
    ResultsText(*rate, 43, 16 + 13 * k, kPGothic, ui::fsBold, kResultsBrown);
    Rates[k] = form.Adopt(std::move(rate));
  }
  CoursePnl.SetBounds(362, 0, 41, 50);
  CoursePnl.BevelOuter = ui::bvNone;
  const std::pair<ui::TRadioButton*, const char*> radios[] = {{&AllBtn, "総"}, {&HirachiBtn, "平"}, {&ShougaiBtn, "障"}};
  for (int k = 0; k < 3; ++k) {
    radios[k].first->SetBounds(2, 1 + 16 * k, 38, 16);
    radios[k].first->Caption = radios[k].second;
  }
}

PersonFoot::PersonFoot(TResultsForm& form, const PersonExplorerLook& look)
    : FilterBox(&form, look.filterBox), RankingBtn(&form, look.rankingButton) {
  ResultsBox(FilterBox, 489, 496, 73, look.filterLines);
  FilterBox.Hint = look.filterHint;
  RankingBtn.SetBounds(564, 496, 78, 21);
  RankingBtn.Caption = look.rankingCaption;
  RankingBtn.Hint = look.rankingHint;
}

// The handlers refer to the form and look up its look row and person when they run, so one wiring
// serves every person shown later.
void WirePersonResults(TResultsForm& form) {
  TResultsForm& f = form;
  f.PersonFilter->FilterBox.OnSelect = [&f] { FilterBoxSelect(f); };
  f.PersonFilter->FilterBox.OnCloseUp = [&f] { f.TojiruBtn.SetFocus(); };
  f.PersonFilter->RankingBtn.OnClick = [&f] { RankingBtnClick(f); };
  for (std::uint8_t course = 1; course <= 3; ++course) {
    CourseButton(*f.Person, course).OnMouseDown = [&f, course](ui::TMouseButton, ui::TShiftState, int, int) {
      PersonCourseMouseDown(f, course);
    };
  }
  // The open flag is 2 while the explorer is shown and 1 after it has closed.
  f.OnShow = [&f] {
    *Look(f).openFlag = 2;
    f.TojiruBtn.SetFocus();
  };
  f.OnClose = [&f](ui::TCloseAction&) {
    *Look(f).openFlag = 1;
    const PersonSource& from = f.Person->From;
    // The detail window comes back at the explorer's place and window state but keeps its own
    // size. It is shown before back runs, so back finds it visible.
    if (from.detail) {
      from.detail->SetBounds(f.Left, f.Top, from.detail->Width, from.detail->Height);
      from.detail->SetWindowState(f.WindowState());
      from.detail->Show();
    }
    // Hands over the course mode last used here, so that the detail window can go on with it.
    if (from.back) from.back(f.Course);
  };
}

// Takes over the detail window's course mode; a value outside 1 to 3, such as 0, becomes 1. Sets
// state and buttons only, without captions or a search.
void StartPersonCourse(TResultsForm& form) {
  const std::uint8_t course = *Look(form).detailCourse;
  form.Course = course >= 1 && course <= 3 ? course : 1;
  CourseButton(*form.Person, form.Course).SetChecked(true);
  DistanceButton(form)->Enabled = form.KyoriBox.Enabled = form.Course != 3;
}

// Expects a course of 1 to 3, which also indexes the headings and the career texts. It ends by
// showing the statistics anew and does not call SearchResults.
void PersonCourseMouseDown(TResultsForm& form, std::uint8_t course) {
  if (!UIReady) return;
  TResultsForm& f = form;
  PersonHead& h = *f.Person;
  {
    // Guards the refilling of the boxes, so that handlers testing UIReady do not act on
    // half-changed filters. The block ends before the captions and statistics are written.
    UIReadyGuard refilling;
    CourseButton(h, course).SetChecked(true);
    f.Course = course;
    DistanceButton(f)->Enabled = course != 3;
    f.CourseBox.Items.Clear();
    for (const char* item : ResultsCourseItems(course)) f.CourseBox.Items.Add(item);
    f.CourseBox.SetItemIndex(0);
    f.CourseIndex = 0;
    // Outside the jump course the distance box still stays locked while the distance breakdown is
    // on. For jumps the distance goes back to 0 as well, so no earlier choice goes on filtering
    // behind a locked box.
    if (course != 3) {
      f.KyoriBox.Enabled = f.Breakdown != 3;
    } else {
      f.Kyori = 0;
      f.KyoriBox.SetItemIndex(0);
      f.KyoriBox.Enabled = false;
    }
  }
  static const char* const kHeads[] = {"", "［総合］全", "［平地］全", "［障害］全"};
  h.ZenLbl.SetCaption(kHeads[course] + h.From.careerLine[course]);
  // The career rates come as bare numbers and get their "%" here, unlike source.rates, which
  // ShowPersonResults shows unchanged.
  for (int k = 0; k < 3; ++k) h.Rates[k]->SetCaption(h.From.careerRates[course][k] + "%");
  ShowResultsStats(f);
}

// Changes the breakdown and clears the racecourse and distance choices, since either box may now
// be locked. It neither searches nor redraws.
void PersonChakudoMouseDown(TResultsForm& form, std::uint8_t breakdown) {
  TResultsForm& f = form;
  UIReadyGuard refilling;
  f.BreakdownButton(breakdown)->SetChecked(true);
  f.Breakdown = breakdown;
  // Distance breakdown and jump course exclude each other: breakdown 3 locks the jump button here,
  // and course 3 locks the distance button in PersonCourseMouseDown.
  f.Person->ShougaiBtn.Enabled = breakdown != 3;
  f.Jyo = 0;
  f.KeibajouBox.SetItemIndex(0);
  f.KeibajouBox.Enabled = breakdown != 2;
  f.Kyori = 0;
  f.KyoriBox.SetItemIndex(0);
  f.KyoriBox.Enabled = breakdown != 3 && f.Course != 3;
}

// A remembered code that is empty or not in the tally leaves the box on everyone, index 0. Should
// two entries bear the code, the later one is chosen.
void FillPersonFilter(TResultsForm& form, const std::string& remembered) {
  ui::TComboBox& box = form.PersonFilter->FilterBox;
  ResultsList& list = form.List;
  box.Items.Clear();
  box.Items.Add(Look(form).everyone);
  list.chosen = 0;
  for (std::int32_t k = 1; k <= list.tallyCount; ++k) {
    box.Items.Add(list.tally[k].name);
    if (!remembered.empty() && list.tally[k].code == remembered) list.chosen = k;
  }
  box.SetItemIndex(list.chosen);
}

// The callbacks hold a plain pointer, so the form must outlive the source. They read the form when
// called, so Tally and Rides after Collect give the new state.
NoruKyuushaSource RankingSourceOf(TResultsForm& form) {
  TResultsForm* f = &form;
  NoruKyuushaSource source;
  source.Tally = [f] {
    std::vector<NoruKyuushaTrainer> tally;
    for (std::int32_t k = 1; k <= f->List.tallyCount; ++k) {
      const ResultsTallyEntry& e = f->List.tally[k];
      tally.push_back({e.code, e.name, e.count});
    }
    return tally;
  };
  source.Rides = [f] {
    std::vector<NoruKyuushaRide> rides;
    for (std::int32_t i = 1; i <= f->List.count; ++i) {
      const ResultsRun& r = f->List.runs[i];
      // Runs without a racecourse name are left out. The form's Records say which field holds the
      // other person's code, so the same loop serves jockeys and trainers.
      if (!r.JyoName.empty()) rides.push_back({r.*f->Records->personCode, r.Chakujun, r.Ninki, r.TanHaitou, r.FukuHaitou});
    }
    return rides;
  };
  source.KikanText = [f] { return f->KikanLbl.Caption; };
  // SetKikan and SetChou only store the choice, with a negative index taken as 0; the list changes
  // when Collect is called.
  source.SetKikan = [f](int index) {
    f->KikanBox.SetItemIndex(index);
    f->Kikan = static_cast<std::uint8_t>(std::max(index, 0));
  };
  source.SetChou = [f](int index) {
    f->PersonFilter->FilterBox.SetItemIndex(index);
    f->List.chosen = std::max(index, 0);
  };
  source.Collect = [f] { SearchResults(*f); };
  source.Repaint = [f] { PaintResultsList(*f); };
  return source;
}

void ShowPersonResults(TResultsForm& form, const PersonSource& source) {
  if (source.code.empty()) return;
  TResultsForm& f = form;
  const PersonExplorerLook& look = Look(f);
  PersonHead& h = *f.Person;
  // A copy is kept, because the course buttons and OnClose need it long after this call.
  h.From = source;
  if (ui::TForm* d = source.detail) {
    // Centres the explorer on the detail window: with Left 100, width 800 and an explorer 600
    // wide, the new Left is 100 + 400 - 300 = 200.
    f.SetBounds(d->Left + d->Width / 2 - f.Width / 2, d->Top + d->Height / 2 - f.Height / 2, f.Width, f.Height);
  }
  CallLink(StoreWindowsEntry.BuildRecentPersonIndex, look.indexKind);
  h.NameLbl.SetCaption(source.name);
  h.NenreiLbl.SetCaption(source.nenrei);
  h.NenreiLbl.Left = h.NameLbl.Left + h.NameLbl.Width + 5;
  h.UmareLbl.SetCaption(source.umare);
  h.ShozokuLbl.SetCaption(source.shozokuText);
  h.HatsuLbl.SetCaption(source.hatsu);
  if (h.HatsuWinLbl) h.HatsuWinLbl->SetCaption(source.hatsuWin);
  h.IntaiLbl.SetCaption(source.intai);
  // The label's place follows the detail panel, moved by 18: 316 becomes 334 and 357 becomes 375.
  // With 0 it stays where it is.
  if (source.intaiLeft > 0) h.IntaiLbl.Left = source.intaiLeft + 18;
  h.ZenLbl.SetCaption(source.zen);
  for (int k = 0; k < 3; ++k) h.Rates[k]->SetCaption(source.rates[k]);
  // The old texts and list go before Show, so the former person's runs do not appear under the new
  // name.
  ClearResultsTexts(f);
  f.KikanBox.Items.Clear();
  ClearResultsList(f.List);
  f.Hover = -1;
  f.Show();
  // Hidden only after the explorer is shown, so that one of the two windows stays on screen.
  if (source.detail) source.detail->Hide();
  f.Invalidate();
  const bool retired = RetiredHomePerson(source.intaiYear, source.shozoku);
  for (const std::string& item :
       PersonKikanItems(retired, ValInt(source.intaiYear), source.firstYear, ValInt(TodayStr.substr(0, 4)))) {
    f.KikanBox.Items.Add(item);
  }
  f.KikanBox.SetItemIndex(0);
  f.Kikan = 0;
  // Person filter and tally start empty, as the former person's codes mean nothing here. This has
  // to come before SearchResults, which works from these choices.
  f.List.chosen = 0;
  ui::TComboBox& box = f.PersonFilter->FilterBox;
  box.Items.Clear();
  box.Items.Add(look.everyone);
  box.SetItemIndex(0);
  f.List.tallyCount = 0;
  f.List.tally[0] = ResultsTallyEntry{};
  SearchResults(f);
}

}  // namespace tavrin
