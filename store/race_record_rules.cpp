#include "store/race_record_rules.h"

#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

// Central fields are 18 at most now; the service's races of earlier years
// ran up to 28 (the old export's two members hold them). A race's own
// registered runners bound its numbers closer (record_store, day_file_checks).
constexpr int kMostRunners = 28;

// The two digits of a number field; -1 for anything else.
int TwoDigits(std::string_view text) {
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return -1;
  return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

bool IsDrawnKind(char kind) { return kind >= '2' && kind <= '7'; }

bool IsResultKind(char kind) { return kind >= '3' && kind <= '7'; }

RuleBreak OwnRuleBreak(std::string_view rec) {
  const char kind = DataKind(rec);
  if (RecordType(rec) != "SE" || kind == '0' || !IsCentralJyo(FieldText(rec, SE::JyoCD))) return RuleBreak::kNone;
  if (IsDrawnKind(kind)) {
    const int umaban = TwoDigits(FieldText(rec, SE::Umaban));
    if (umaban < 1 || umaban > kMostRunners) return RuleBreak::kRunnerNumber;
  }
  if (IsResultKind(kind) && FieldText(rec, SE::KettoNum).find_first_not_of("0 ") == std::string_view::npos)
    return RuleBreak::kNoHorseCode;
  return RuleBreak::kNone;
}

std::string_view RuleBreakLabel(RuleBreak rule) {
  switch (rule) {
    case RuleBreak::kNone: return {};
    case RuleBreak::kRunnerNumber: return "馬番が正しくない出走馬";
    case RuleBreak::kAboveRegistered: return "馬番が登録頭数を超える出走馬";
    case RuleBreak::kNoHorseCode: return "血統登録番号のない出走馬（成績）";
    case RuleBreak::kRaceTwice: return "同じレースが2件になるレース";
    case RuleBreak::kPayoutTwice: return "同じレースが2件になる払戻";
    case RuleBreak::kOtherDay: return "ファイルの日と日付が違うレコード";
  }
  return {};
}

}  // namespace tavrin
