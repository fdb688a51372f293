/*
 * Holds the three constant rows that turn the one window class into the jockey, trainer and
 * progeny explorers. TResultsForm keeps a reference to its row and reads it long after
 * construction, so a row must outlive its window. The values are positional: a field added to the
 * middle of a struct shifts those behind it in every row. Mode numbers count only within a row, as
 * 1 is 普 for the persons but 距 for the progeny.
 */
#include "explorers/windows/results_kinds.h"

#include "explorers/windows/chou_form.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/kishu_ranking_form.h"
#include "explorers/windows/person_windows.h"
#include "explorers/windows/results_stats_panels.h"

namespace tavrin {
namespace {

// The statistics panel under the person's career line.
const ResultsFrameLook kPersonFrame{"KChakudoPnl", 72, 420, 66, 92, 92, false, false, "KChakudoLblZ", 110, 6, 282,
                                    644, false};
// The statistics panel from the top, beside the breeding horse's name.
const ResultsFrameLook kProgenyFrame{"SBChakudoPnl", 28, 464, 5, 31, 30, true, true, "ChakudoLblZ", 49, 5, 283,
                                     645, true};

// A jockey is filtered and ranked by trainers, the other side of each ride. The pointers at the
// end tie the row to the detail window's course mode and open flag.
const PersonExplorerLook kJockeyPerson{
    "KishumeiLbl", "KNenreiLbl", "KUmareLbl", "KShozokuLbl", "KHatsuLbl", "KHatsuWinLbl", "KZenLbl",
    {"KShouritsuLbl0", "KRenritsuLbl0", "KFukuritsuLbl0"}, {"KShouritsuLbl", "KRenritsuLbl", "KFukuritsuLbl"},
    "ChouBox", "（全厩舎）", 25, "厩舎名を選択すると、その厩舎による戦績だけに絞り込めます。",
    "ChouBtn", "よく乗る厩舎", "よく依頼される厩舎の戦績を、鞍数の順に表示します。", &kTrainersOfJockey,
    &KishuKubun, &KishuOpen, 1};

// The mirror of the jockey's row: filter and ranking list jockeys. The empty string stands for the
// first-win label, which a trainer does not have.
const PersonExplorerLook kTrainerPerson{
    "ChoumeiLbl", "CNenreiLbl", "CUmareLbl", "CShozokuLbl", "CHatsuLbl", "", "CZenLbl",
    {"CShouritsuLbl0", "CRenritsuLbl0", "CFukuritsuLbl0"}, {"CShouritsuLbl", "CRenritsuLbl", "CFukuritsuLbl"},
    "KishuBox", "（全騎手）", 40, "騎手名を選択すると、その騎手による戦績だけに絞り込めます。",
    "KishuBtn", "よく頼む騎手", "よく依頼する騎手の戦績を、鞍数の順に表示します。", &kJockeysOfTrainer,
    &ChouKubun, &ChouOpen, 2};

}  // namespace

// Only three of the four button places are filled; the loops stop at the count of 3, so the empty
// fourth is never read.
const ResultsExplorerKind kJockeyExplorer{
    "TKishu2Form", "騎手をより探索", "KSeisekiImg", "騎手成績を集計しています", "の戦績一覧", "上記条件",
    &kJockeyRuns, ResultsColumns{"", ResultsColumns::kTrainer, false}, &kPersonFrame,
    ResultsBreakdowns{362, 50, 41, 50,
                      {{{"NormalBtn", "普", 1, 2, 1}, {"KeibajouBtn", "場", 2, 2, 17}, {"KyoriBtn", "距", 3, 2, 33}}},
                      3, 1},
    MakeJockeyStats, &kJockeyPerson};

// The trainer's breakdowns: 普 above 間 on the left, 場 above 距 on the right.
const ResultsExplorerKind kTrainerExplorer{
    "TChou2Form", "調教師をより探索", "CSeisekiImg", "調教師成績を集計しています", "の戦績一覧",
    "上記条件（新しい3000戦）", &kTrainerRuns, ResultsColumns{"", ResultsColumns::kJockey, true}, &kPersonFrame,
    ResultsBreakdowns{323, 50, 80, 34,
                      {{{"NormalBtn", "普", 1, 2, 1}, {"KeibajouBtn", "場", 2, 41, 1}, {"KyoriBtn", "距", 3, 41, 17},
                        {"RotationBtn", "間", 4, 2, 17}}},
                      4, 4},
    MakeTrainerStats, &kTrainerPerson};

// The null records make the constructor start on kSireRuns, and the null person makes it build the
// breeding horse's parts instead of a person's.
const ResultsExplorerKind kProgenyExplorer{
    "TShubobaForm", "種牡馬詳細", "SeisekiImg", "産駒成績を集計しています", "の産駒成績一覧", "上記条件", nullptr,
    ResultsColumns{"頭目", ResultsColumns::kNone, false}, &kProgenyFrame,
    ResultsBreakdowns{362, 0, 41, 35, {{{"KyoriBtn", "距", 1, 2, 1}, {"SonotaBtn", "他", 2, 2, 17}}}, 2, 1},
    MakeProgenyStats, nullptr};

}  // namespace tavrin
