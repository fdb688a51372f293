/*
 * Shows the ranked nominees of the open race with the figures behind their order. Nothing is
 * ranked here: TokuPrizeOrder lists nominee numbers by rank, and each number indexes TokuRanking
 * and TokuNameArr. The ranking fields hold amounts but also reserved key values for invitation,
 * priority and handicap weight, so PrizeRankingRow tests for those before it prints money.
 * FormShow refills caption, grid and summary label from this shared state on each showing, so the
 * ranking must be complete before the window is shown.
 */
#include "racecard/windows/prize_ranking_form.h"

#include <algorithm>

#include "core/grid_layout.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "racecard/nominee_ranking.h"
#include "racecard/race_card_state.h"
#include "sys/text.h"
#include "ui/application.h"

namespace tavrin {
namespace {

constexpr int kGridRows = 30;     // rows of a grid without growing
constexpr int kGrowFrom = 28;     // nominees from which the grid grows
constexpr int kSelectable = 18;   // places of a race
constexpr std::size_t kCaptionCut = 79;
constexpr std::size_t kCaptionWithGradeCut = 85;
// A oneYear from kTrialFloor to kTrialCeiling is a priority key, not an amount.
constexpr std::int64_t kTrialFloor = kPriorityBase;
constexpr std::int64_t kTrialCeiling = 899999999;
// A twoYearG1 above this is a handicap weight key, not an amount.
constexpr std::int64_t kHandicapMark = 940000000;
// Exclusive bound: kHandicapTopKey itself still counts as a weight.
constexpr std::int64_t kHandicapCeiling = kHandicapTopKey + 1;
constexpr std::int32_t kHandicapPlaces = 3;

const char* const kHelpLines[] = {
    "オープン特別と重賞レースは、「収得賞金」+「ここ１年の収得賞金」+「ここ２年の",
    "ＧⅠ収得賞金」の「３つの合計額」が多い順に出走できる馬が決まります。",
    "",
    "※賞金順の前に、条件馬よりもオープン馬が優先されます。また、２歳，３歳馬限",
    "定のレースでは、重賞でも「ここ１年・２年の収得」は加味されず、「収得賞金」順で",
    "決まります。",
    "",
    "※古馬ＧⅠレース（宝塚・有馬を除く）では、賞金順の前に、登録馬の中で「JRA",
    "プレレーティング（能力指標）上位５頭」が最優先で出走できます。下の表で下位に",
    "なっている馬でも、ＧⅠで活躍した馬の場合これに当てはまり、出走できることがあり",
    "ます。",
    "",
    "重賞レースで、「海外」（ここ１年の海外収得）の欄が「有」の馬は、順位が上がる可",
    "能性があります。表の左下に［全馬なし］の表示があるときは、ＧⅡ・ＧⅢレースの場",
    "合、この表の順位順は、JRA公式の順位順と同一になります。※最終的には、必",
    "ず主催者発表のものを参照なさって下さい。",
    "",
    "重賞以外のレースは、「前回同クラスを除外された馬」や「前走着順の良い馬」等が",
    "優先されるので、この表の順位通りには決定されません。",
};

bool IsTrialPriority(const NomineeRank& rank) {
  return rank.oneYear >= kTrialFloor && rank.oneYear <= kTrialCeiling;
}

// " ﾊﾝﾃﾞ上位" when at most three nominees share a top weight as high as this
// one's, " ﾊﾝﾃﾞ抽選" when more do.
std::string HandicapMark(const NomineeRank& rank) {
  std::int32_t asHigh = 0;
  for (std::int32_t n : TokuPrizeOrder) {
    // The nominee counts itself and those of equal weight. With two nominees on the top weight and
    // two on the next, the first pair counts 2 and is marked 上位, the second pair counts 4 and is
    // marked 抽選.
    const std::int64_t v = TokuRanking[n].twoYearG1;
    if (v >= rank.twoYearG1 && v < kHandicapCeiling) ++asHigh;
  }
  return asHigh <= kHandicapPlaces ? " ﾊﾝﾃﾞ上位" : " ﾊﾝﾃﾞ抽選";
}

}  // namespace

std::string PrizeAmountCell(std::int64_t amount) {
  if (amount < 100) return "      0万";
  const std::string text = std::string(8, ' ') + std::to_string(amount);
  // Leaving off the last two digits turns units of 100 yen into 10,000 yen, rounding down: 12345
  // gives "    123万". The eight blanks in front make sure that seven characters can be taken even
  // from a three-digit amount.
  return text.substr(text.size() - 9, 7) + "万";
}

bool PrizeRankingGraded() {
  return !RaceGrade.empty() && RaceGrade != "[ Ｌ ]" && RaceShubetsuCD != "11" && RaceShubetsuCD != "12";
}

std::array<std::string, kPrizeRankingCols> PrizeRankingRow(std::int32_t r, bool graded) {
  std::array<std::string, kPrizeRankingCols> cells;
  const std::int32_t n = TokuPrizeOrder[r - 1];
  const NomineeRank& rank = TokuRanking[n];
  cells[0] = ZenkakuBelow10(r);
  cells[1] = TokuNameArr[n];
  const bool invited = rank.earned == kInvitedKey;
  cells[2] = invited ? "    招待" : PrizeAmountCell(rank.earned);
  // The early returns below rely on these blanks for the columns they do not reach.
  cells[3] = cells[4] = cells[5] = " ";
  if (graded) {
    if (invited) return cells;
    if (IsTrialPriority(rank)) {
      cells[3] = "    優先";
      return cells;
    }
    cells[3] = PrizeAmountCell(rank.oneYear);
    // The weight key has to be caught here, or it would be printed as a huge amount.
    cells[4] = rank.twoYearG1 > kHandicapMark ? HandicapMark(rank) : PrizeAmountCell(rank.twoYearG1);
    if (rank.overseas) cells[5] = "  有";
  } else if (IsTrialPriority(rank)) {
    // Without the graded columns, column 3 carries just the priority or handicap mark; the amounts
    // stay hidden because they do not count for this race.
    cells[3] = "    優先";
  } else if (rank.twoYearG1 > kHandicapMark) {
    cells[3] = HandicapMark(rank);
  }
  return cells;
}

std::string PrizeRankingSummary() {
  if (RaceGrade.empty() || RaceGrade == "[ Ｌ ]") return "［重賞以外のため１年収得・ＧⅠ収得は関係しません］";
  if (RaceShubetsuCD == "11") return "［２歳戦のため１年収得・ＧⅠ収得は関係しません］";
  if (RaceShubetsuCD == "12") return "［３歳戦のため１年収得・ＧⅠ収得は関係しません］";
  // The label is built from two halves: the first opens the bracket, the second closes it. Each
  // names at most one horse, the highest ranked one that applies.
  std::string first = "［全馬１年海外収得なし。";
  for (std::int32_t n : TokuPrizeOrder) {
    if (!TokuRanking[n].overseas) continue;
    first = "［" + NormalizeName(TokuNameArr[n]) + "…海外収得有り。";
    break;
  }
  std::string second = "19位以下の馬にＧⅠ収得なし］";
  // Index 18 is rank 19, the first place outside the selectable 18.
  for (std::size_t r = kSelectable; r < TokuPrizeOrder.size(); ++r) {
    const std::int32_t n = TokuPrizeOrder[r];
    const std::int64_t g1 = TokuRanking[n].twoYearG1;
    // The upper bound keeps handicap weight keys from passing as ＧⅠ earnings.
    if (g1 > 0 && g1 <= kTrialCeiling) {
      second = NormalizeName(TokuNameArr[n]) + "…ＧⅠ活躍有り］";
      break;
    }
  }
  return first + second;
}

TTokuShoukinForm::TTokuShoukinForm() : ui::TForm("TTokuShoukinForm") {
  Caption = "収得賞金の順位表";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  KeyPreview = true;
  SetClientWidth(440);
  SetClientHeight(704);

  HelpMemo.SetBounds(8, 8, 424, 264);
  HelpMemo.ReadOnly = true;
  HelpMemo.WordWrap = false;
  HelpMemo.Font.Height = 11;
  for (const char* line : kHelpLines) HelpMemo.Lines.Add(line);

  LayOutGrid(JuniGrid, {19, 142, 65, 65, 65, 39}, kGridRows);
  JuniGrid.Color = ui::clWhite;
  JuniGrid.SetBounds(8, 278, 424, 380);
  KaigaiLbl.Left = 8;
  KaigaiLbl.Top = 670;
  KaigaiLbl.SetCaption("［全馬ここ１年の海外収得なし］");
  KaigaiLbl.Hint =
      "ここ１年の間に海外収得賞金を得ている馬がいる場合、ここに表示されます。現状のJRA-VANデータ上では「ここ１"
      "年の海外収得賞金」を計算することができないため、収得の有無だけを表示するようにしています。";
  KaigaiLbl.ShowHint = true;
  SentakuBtn.Caption = "上位18頭を選択";
  // Enter presses this button.
  SentakuBtn.Default = true;
  SentakuBtn.SetBounds(312, 664, 120, 28);
  SentakuBtn.OnClick = [this] { ModalResult = 1; };

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FormMouseDown(); };
}

void TTokuShoukinForm::FormCreate() {
  SetGridHeader(JuniGrid, {"順", "馬名", " 収得賞金", " １年収得", " ２年ＧⅠ", " 海外"});
}

void TTokuShoukinForm::FormShow() {
  CenterOnActiveWindow(*this);
  KeepOnScreen(*this);
  // Cutting the race name at 79 bytes first leaves at least 6 of the 85 for the grade, which a
  // long name would otherwise push out.
  std::string caption = sys::SjisSafeLeft("収得賞金の順位表 - " + RaceName, kCaptionCut);
  Caption = sys::SjisSafeLeft(caption + RaceGrade, kCaptionWithGradeCut);

  const std::int32_t count = static_cast<std::int32_t>(TokuPrizeOrder.size());
  // Row 0 is the header and at least one row stays blank at the end: 27 nominees fit the 30 rows,
  // 28 need exactly 30 and 40 get 42.
  JuniGrid.SetRowCount(count >= kGrowFrom ? count + 2 : kGridRows);
  const bool graded = PrizeRankingGraded();
  for (std::int32_t r = 1; r <= count; ++r) {
    const auto cells = PrizeRankingRow(r, graded);
    for (int col = 0; col < kPrizeRankingCols; ++col) JuniGrid.SetCells(col, r, cells[col]);
  }
  // The selection is parked on the blank last row so that no nominee looks chosen. That can scroll
  // the grid down, so the top row is set back afterwards.
  JuniGrid.SetRow(JuniGrid.RowCount() - 1);
  JuniGrid.SetTopRow(1);
  KaigaiLbl.SetCaption(PrizeRankingSummary());
}

void TTokuShoukinForm::FormActivate() { Repaint(); }

void TTokuShoukinForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_ESCAPE) {
    // Zeroing the key marks it as handled.
    key = 0;
    ModalResult = 2;
  }
}

void TTokuShoukinForm::FormMouseDown() { FocusIfVisible(SentakuBtn); }

}  // namespace tavrin
