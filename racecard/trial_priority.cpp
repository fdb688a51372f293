/*
 * Turns a finish in a trial race into a ranking number by way of a fixed table. GetTrialPriority
 * first requires both races to be in the same year, then finds the row of the target race and
 * compares the trial with its three slots. It keeps no state, and a result of 0 means no priority.
 */
#include "racecard/trial_priority.h"

#include <string_view>

#include "core/text_routines.h"

namespace tavrin {
namespace {

struct Trial {
  std::string_view shortName;  // 3-character short name, empty when none
  std::int32_t lastFinish;     // finishes 1..lastFinish earn the priority
};

struct TrialRule {
  std::string_view target;
  // Needed where three characters are not enough: the spring and autumn 天皇賞 differ only after
  // them.
  bool bySix;  // the target is matched by its 6-character short name
  Trial trials[3];
};

// The order of the trials within a row counts, as an earlier slot yields a higher priority.
constexpr TrialRule kTrialRules[] = {
    {"フェブ", false, {{"プロキ", 1}, {"根岸Ｓ", 1}, {}}},
    {"高松宮", false, {{"阪急杯", 1}, {"オーシ", 1}, {}}},
    {"大阪杯", true, {{"中山記", 1}, {"金鯱賞", 1}, {}}},
    {"天皇賞（春）", true, {{"阪大賞", 1}, {"日経賞", 1}, {}}},
    {"ヴィク", false, {{"阪牝Ｓ", 1}, {"福島牝", 1}, {}}},
    {"安田記", false, {{"京王Ｓ", 1}, {"読売マ", 1}, {}}},
    {"スプリ", false, {{"トウル", 1}, {"キーン", 1}, {}}},
    {"天皇賞（秋）", true, {{"毎日王", 1}, {"京大賞", 1}, {"産経オ", 1}}},
    {"エリ女", false, {{"府中牝", 1}, {}, {}}},
    {"マイル", false, {{"スワン", 1}, {"富士Ｓ", 1}, {}}},
    {"チャン", false, {{"武蔵野", 1}, {"みやこ", 1}, {}}},
    {"桜花賞", false, {{"チュー", 3}, {"Ｆレビ", 3}, {"アネモ", 2}}},
    {"皐月賞", false, {{"弥生賞", 3}, {"スプＳ", 3}, {"若葉Ｓ", 2}}},
    {"ＮＨＫ", false, {{"ＮＺＴ", 3}, {"チャー", 3}, {}}},
    {"優駿牝", false, {{"桜花賞", 5}, {"フロラ", 2}, {"スイー", 1}}},
    {"東京優", false, {{"皐月賞", 5}, {"青葉賞", 2}, {"プリン", 1}}},
    {"秋華賞", false, {{"ローズ", 3}, {"紫苑Ｓ", 3}, {}}},
    {"菊花賞", false, {{"神戸新", 3}, {"セント", 3}, {}}},
};

constexpr std::int64_t kFirstTrial = 900000000;
// Keeps the slots apart: fifth in the first trial gives 899999995, still above the 899999989 of a
// winner of the second. A lastFinish above 10 would let them overlap.
constexpr std::int64_t kTrialStep = 10;

}  // namespace

std::int64_t GetTrialPriority(const std::string& short3, const std::string& short6,
                              const std::string& raceDate, const std::string& trialShort3,
                              const std::string& trialDate, std::int32_t finish) {
  // The length test also stops two empty dates from passing as the same year.
  if (raceDate.size() < 4 || trialDate.size() < 4 || raceDate.substr(0, 4) != trialDate.substr(0, 4)) return 0;
  const std::string six = TrimRightZen(short6);
  std::int64_t priority = 0;
  for (const TrialRule& rule : kTrialRules) {
    if (rule.target != (rule.bySix ? six : std::string_view(short3))) continue;
    for (std::int64_t k = 0; k < 3; ++k) {
      const Trial& trial = rule.trials[k];
      // For 桜花賞, second place in アネモ, the third slot, gives 900000000 - 20 - 2 = 899999978; third
      // place there earns nothing, as its lastFinish is 2.
      if (!trial.shortName.empty() && trial.shortName == trialShort3 && finish >= 1 && finish <= trial.lastFinish)
        priority = kFirstTrial - k * kTrialStep - finish;
    }
  }
  return priority;
}

}  // namespace tavrin
