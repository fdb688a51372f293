/*
 * Builds the labels of the three statistics panels and fills them with computed texts. A panel's
 * constructor places its labels on the window's StatsPnl; Show makes a filter from the window's
 * list and selection, hands it with the runs to a Compute function, and copies the returned texts
 * into captions without calculating anything itself. Clear blanks the captions the panel made. The
 * total line, ChakudoLblZ, belongs to the window: Show writes it, but Clear leaves it to
 * ClearResultsTexts. The panels hold plain pointers to labels the window keeps, so a panel must
 * not be used after its window is gone.
 */
#include "explorers/windows/results_stats_panels.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "explorers/chou2_stats.h"
#include "explorers/results_stats.h"
#include "explorers/shuboba_stats.h"
#include "explorers/windows/results_form.h"
#include "explorers/windows/results_layout.h"

namespace tavrin {
namespace {

// A label of the statistics panel, kept by the window.
ui::TLabel* Made(TResultsForm& f, const std::string& name, int x, int y, const char* font = "ＭＳ ゴシック",
                 ui::TColor color = ui::clBlack) {
  // Adopt takes over the unique_ptr and gives back the plain pointer, which is what the panels
  // store; they never delete a label.
  auto label = std::make_unique<ui::TLabel>(&f.StatsPnl, name);
  ResultsText(*label, x, y, font, 0, color);
  return f.Adopt(std::move(label));
}

// Takes labels written out in braces. The array template below cannot deduce its size from a
// braced list, so both overloads are needed.
void Empty(std::initializer_list<ui::TLabel*> labels) {
  for (ui::TLabel* label : labels) label->SetCaption("");
}

// The size is deduced, so one body serves the arrays of 4, 5, 6, 10 and 22 labels.
template <std::size_t n>
void Empty(const std::array<ui::TLabel*, n>& labels) {
  for (ui::TLabel* label : labels) label->SetCaption("");
}

// What the jockey's and the trainer's panels share: the ten lines under the
// total, the mean popularity with its three lines, the mean finish and the
// mean payouts.
struct PersonLines {
  // fukuLeft is the x of the last payout line, the one place where the two person panels differ
  // here: 143 for the jockey, 144 for the trainer.
  PersonLines(TResultsForm& f, int fukuLeft) {
    // Names count from 1 while the index counts from 0: k = 9 is KChakudoLbl10 at y 251, which
    // leaves a gap before the averages at 271.
    for (int k = 0; k < 10; ++k) KChakudoLbl[k] = Made(f, "KChakudoLbl" + std::to_string(k + 1), 7, 125 + 14 * k);
    for (int k = 0; k < 4; ++k) {
      // The heading, k = 0, has no number in its name and is brown. The three lines below it fall
      // at y 286, 300 and 314, level with the payout labels in the right column.
      HeikinNinkiLbl[k] = Made(f, k == 0 ? "HeikinNinkiLbl" : "HeikinNinkiLbl" + std::to_string(k), 7,
                               271 + (k == 0 ? 0 : 15 + 14 * (k - 1)), "ＭＳ ゴシック",
                               k == 0 ? kResultsBrown : ui::clBlack);
    }
    HeikinChakuLbl = Made(f, "HeikinChakuLbl", 143, 271, "ＭＳ ゴシック", kResultsBrown);
    HeikinTanHaitouLbl = Made(f, "HeikinTanHaitouLbl", 143, 286);
    HeikinRenHaitouLbl = Made(f, "HeikinRenHaitouLbl", 143, 300);
    HeikinFukuHaitouLbl = Made(f, "HeikinFukuHaitouLbl", fukuLeft, 314);
  }
  // Lines 1..10 stay as they are unless set.
  void Show(const std::string& zen, bool setLines, const std::array<std::string, 10>& lines,
            const std::array<std::string, 4>& ninki, const std::string& chaku, const std::string& tan,
            const std::string& ren, const std::string& fuku, TResultsForm& f) {
    // The total is a label of the window and not of this struct, which is why the form is passed
    // in.
    f.ChakudoLblZ.SetCaption(zen);
    if (setLines) {
      for (int k = 0; k < 10; ++k) KChakudoLbl[k]->SetCaption(lines[k]);
    }
    for (int k = 0; k < 4; ++k) HeikinNinkiLbl[k]->SetCaption(ninki[k]);
    HeikinChakuLbl->SetCaption(chaku);
    HeikinTanHaitouLbl->SetCaption(tan);
    HeikinRenHaitouLbl->SetCaption(ren);
    HeikinFukuHaitouLbl->SetCaption(fuku);
  }
  void Clear() {
    // The ten lines are blanked here whatever the last setLines was, so a later Show that does not
    // set them leaves them empty and not with old figures.
    Empty(KChakudoLbl);
    Empty(HeikinNinkiLbl);
    Empty({HeikinChakuLbl, HeikinTanHaitouLbl, HeikinRenHaitouLbl, HeikinFukuHaitouLbl});
  }
  std::array<ui::TLabel*, 10> KChakudoLbl{};
  std::array<ui::TLabel*, 4> HeikinNinkiLbl{};  // HeikinNinkiLbl, 1..3
  ui::TLabel *HeikinChakuLbl, *HeikinTanHaitouLbl, *HeikinRenHaitouLbl, *HeikinFukuHaitouLbl;
};

// The jockey's: the pace misjudgements of his lost races, and the running
// styles of his rides in a grid of columns (the mix, slow, middle and fast
// pace, heavy going) and rows (逃げ 先行 好位 差し 追込).
class JockeyStats : public ResultsStatsPanel {
 public:
  // lines_ is built before this body runs, so the shared labels exist before the jockey's own are
  // added.
  explicit JockeyStats(TResultsForm& f) : lines_(f, 143) {
    OverPaceMLbl = Made(f, "OverPaceMLbl", 270, 273);
    OverPaceLbl = Made(f, "OverPaceLbl", 278, 286);
    SlowKouhouMLbl = Made(f, "SlowKouhouMLbl", 270, 301);
    SlowKouhouLbl = Made(f, "SlowKouhouLbl", 277, 314);
    // The hints sit on the figures, not on their titles, and tell which lost races the percentage
    // is taken from.
    OverPaceLbl->Hint =
        "芝（良稍）の1600m以上レースでの敗戦（人気よりも着順が悪かった）レースのうち「速いペースで飛ばしすぎたことが敗因」と思われる割合を表示します。";
    SlowKouhouLbl->Hint =
        "芝（良稍）の1600m以上レースでの敗戦（人気よりも着順が悪かった）レースのうち「スローで後方に溜めすぎたことが敗因」と思われる割合を表示します。";
    const char* titles[] = {"ZenSenpouLbl", "SPaceSenpouLbl", "MPaceSenpouLbl", "HPaceSenpouLbl", "OmoSenpouLbl"};
    const char* styles[] = {"NigeSenpouLbl", "SenkouSenpouLbl", "KouiSenpouLbl", "SashiSenpouLbl", "OikomiSenpouLbl"};
    const int titleX[] = {8, 110, 182, 251, 327};
    const int styleX[] = {13, 117, 187, 257, 333};
    for (int col = 0; col < 5; ++col) {
      // Row 0 is the column's title at y 334, and rows 1 to 5 are the styles. For example col 2,
      // row 3 gives "KouiSenpouLbl3" at x 187, y 374.
      for (int row = 0; row < 6; ++row) {
        const std::string name = row == 0 ? titles[col] : styles[row - 1] + std::to_string(col + 1);
        SenpouLbl[col][row] =
            Made(f, name, row == 0 ? titleX[col] : styleX[col], row == 0 ? 334 : 348 + 13 * (row - 1));
      }
    }
  }

  void Show(TResultsForm& f) override {
    // The filter is made anew on each call, so Show must be called again after the selection or
    // the list changes; nothing is cached in the panel.
    const ResultsFilter filter = ResultsFilterOf(f.List, *f.Records, f.Jyo, f.Course, f.CourseIndex, f.Kyori);
    const ResultsStatsTexts t = ComputeResultsStats(f.List.runs, f.List.count, filter, f.Breakdown);
    lines_.Show(t.zen, t.linesSet, t.lines, t.heikinNinki, t.heikinChaku, t.heikinTan, t.heikinRen, t.heikinFuku, f);
    OverPaceMLbl->SetCaption(t.overPaceTitle);
    OverPaceLbl->SetCaption(t.overPace);
    SlowKouhouMLbl->SetCaption(t.slowTitle);
    SlowKouhouLbl->SetCaption(t.slow);
    for (int col = 0; col < 5; ++col) {
      SenpouLbl[col][0]->SetCaption(t.styleTitles[col]);
      // The computed styles have no title row, hence the + 1: styles[1][0] goes to
      // SenpouLbl[1][1], the label named NigeSenpouLbl2.
      for (int row = 0; row < 5; ++row) SenpouLbl[col][row + 1]->SetCaption(t.styles[col][row]);
    }
  }

  void Clear() override {
    lines_.Clear();
    // The titles are blanked too, since Show sets them from computed texts and would put them
    // back.
    Empty({OverPaceMLbl, OverPaceLbl, SlowKouhouMLbl, SlowKouhouLbl});
    for (auto& col : SenpouLbl) Empty(col);
  }

 private:
  PersonLines lines_;
  ui::TLabel *OverPaceMLbl, *OverPaceLbl, *SlowKouhouMLbl, *SlowKouhouLbl;
  // [col][0] the column's title, [col][1..5] 逃げ 先行 好位 差し 追込.
  std::array<std::array<ui::TLabel*, 6>, 5> SenpouLbl{};
};

// The trainer's: the mean body-weight change, and the running styles of his
// horses.
class TrainerStats : public ResultsStatsPanel {
 public:
  explicit TrainerStats(TResultsForm& f) : lines_(f, 144) {
    HeikinZougenLbl = Made(f, "HeikinZougenLbl", 144, 329);
    ZenSenpouLbl = Made(f, "ZenSenpouLbl", 8, 337);
    const char* styles[] = {"NigeSenpouLbl1", "SenkouSenpouLbl1", "KouiSenpouLbl1", "SashiSenpouLbl1",
                            "OikomiSenpouLbl1"};
    for (int k = 0; k < 5; ++k) SenpouLbl[k] = Made(f, styles[k], 13, 351 + 13 * k);
  }

  void Show(TResultsForm& f) override {
    const ResultsFilter filter = ResultsFilterOf(f.List, *f.Records, f.Jyo, f.Course, f.CourseIndex, f.Kyori);
    const Chou2StatsTexts t = ComputeChou2Stats(f.List.runs, f.List.count, filter, f.Breakdown);
    // The trainer's ten lines are rewritten on every Show, whereas the jockey's depend on
    // linesSet.
    lines_.Show(t.zen, true, t.lines, t.heikinNinki, t.heikinChaku, t.heikinTan, t.heikinRen, t.heikinFuku, f);
    HeikinZougenLbl->SetCaption(t.heikinZougen);
    ZenSenpouLbl->SetCaption(t.zenSenpou);
    for (int s = 0; s < 5; ++s) SenpouLbl[s]->SetCaption(t.senpou[s]);
  }

  void Clear() override {
    lines_.Clear();
    Empty({HeikinZougenLbl, ZenSenpouLbl});
    Empty(SenpouLbl);
  }

 private:
  PersonLines lines_;
  ui::TLabel *HeikinZougenLbl, *ZenSenpouLbl;
  std::array<ui::TLabel*, 5> SenpouLbl{};  // NigeSenpouLbl1 .. OikomiSenpouLbl1
};

// The progeny's: twelve lines by distance band or by surface, sex, style
// and pace, ten by racecourse, the averages and the offspring's styles.
class ProgenyStats : public ResultsStatsPanel {
 public:
  explicit ProgenyStats(TResultsForm& f) {
    SenpouLbl = Made(f, "SenpouLbl", 8, 378);
    HeikinNinkiLbl = Made(f, "HeikinNinkiLbl", 125, 387, "ＭＳ ゴシック", kResultsBrown);
    HeikinChakuLbl = Made(f, "HeikinChakuLbl", 125, 401, "ＭＳ ゴシック", kResultsBrown);
    HeikinTanHaitouLbl = Made(f, "HeikinTanHaitouLbl", 125, 416);
    HeikinRenHaitouLbl = Made(f, "HeikinRenHaitouLbl", 125, 430);
    HeikinFukuHaitouLbl = Made(f, "HeikinFukuHaitouLbl", 125, 444);
    // One run of 22 lines, 14 pixels apart: the first twelve reach from y 64 to 218, the
    // racecourses from 232 to 358, just above SenpouLbl at 378. A change of the pitch moves both
    // groups.
    for (int k = 0; k < 22; ++k) ChakudoLbl[k] = Made(f, "ChakudoLbl" + std::to_string(k + 1), 7, 64 + 14 * k);
    const char* styles[] = {"NigeLbl", "SenkouLbl", "KouiLbl", "SashiLbl", "OikomiLbl"};
    for (int k = 0; k < 5; ++k) StyleLbl[k] = Made(f, styles[k], 13, 392 + 13 * k);
  }

  void Show(TResultsForm& f) override {
    const ResultsFilter filter = ResultsFilterOf(f.List, *f.Records, f.Jyo, f.Course, f.CourseIndex, f.Kyori);
    const ShubobaStatsTexts t = ComputeShubobaStats(f.List.runs, f.List.count, filter, f.Breakdown);
    f.ChakudoLblZ.SetCaption(t.zen);
    // Without linesSet the first twelve lines keep their previous captions, while the racecourse
    // lines below are written each time.
    if (t.linesSet) {
      for (int k = 0; k < 12; ++k) ChakudoLbl[k]->SetCaption(t.lines[k]);
    }
    // The racecourses follow the twelve lines in the same array: v = 0 is ChakudoLbl13 and v = 9
    // is ChakudoLbl22.
    for (int v = 0; v < 10; ++v) ChakudoLbl[12 + v]->SetCaption(t.venues[v]);
    HeikinNinkiLbl->SetCaption(t.heikinNinki);
    HeikinChakuLbl->SetCaption(t.heikinChaku);
    HeikinTanHaitouLbl->SetCaption(t.heikinTan);
    HeikinRenHaitouLbl->SetCaption(t.heikinRen);
    HeikinFukuHaitouLbl->SetCaption(t.heikinFuku);
    SenpouLbl->SetCaption(t.senpou);
    for (int s = 0; s < 5; ++s) StyleLbl[s]->SetCaption(t.styles[s]);
  }

  void Clear() override {
    Empty({SenpouLbl, HeikinNinkiLbl, HeikinChakuLbl, HeikinTanHaitouLbl, HeikinRenHaitouLbl, HeikinFukuHaitouLbl});
    Empty(ChakudoLbl);
    Empty(StyleLbl);
  }

 private:
  ui::TLabel *SenpouLbl, *HeikinNinkiLbl, *HeikinChakuLbl, *HeikinTanHaitouLbl, *HeikinRenHaitouLbl,
      *HeikinFukuHaitouLbl;
  std::array<ui::TLabel*, 22> ChakudoLbl{};  // ChakudoLbl1..22
  std::array<ui::TLabel*, 5> StyleLbl{};     // NigeLbl SenkouLbl KouiLbl SashiLbl OikomiLbl
};

}  // namespace

// Each call adds a full set of labels to the window, and destroying the returned panel does not
// take them away again, so a window should get its panel once.
std::unique_ptr<ResultsStatsPanel> MakeJockeyStats(TResultsForm& form) { return std::make_unique<JockeyStats>(form); }
std::unique_ptr<ResultsStatsPanel> MakeTrainerStats(TResultsForm& form) {
  return std::make_unique<TrainerStats>(form);
}
std::unique_ptr<ResultsStatsPanel> MakeProgenyStats(TResultsForm& form) {
  return std::make_unique<ProgenyStats>(form);
}

}  // namespace tavrin
