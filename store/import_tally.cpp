/*
 * Sorts the race keys of filed records into three ordered sets, counts everything else, and turns
 * the totals into the lines shown to the user. Records come in one by one through Note and
 * refusals through Refuse, while Add merges a second tally into this one. The line functions only
 * read the result.
 */
#include "store/import_tally.h"

#include "store/layouts_odds.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {
namespace {

bool IsOdds(std::string_view type) { return type.size() == 2 && type[0] == 'O' && type[1] >= '1' && type[1] <= '6'; }

}  // namespace

void ImportTally::Note(std::string_view rec) {
  const std::string_view type = RecordType(rec);
  const char kind = DataKind(rec);
  // Every race record kind holds its race key in the same place.
  static_assert(RA::RaceKey.pos == SE::RaceKey.pos && RA::RaceKey.pos == HR::RaceKey.pos &&
                RA::RaceKey.pos == O1::RaceKey.pos);
  // Read before the type is known to have a race key. For other types the text means nothing, but
  // list then stays -1 and it is never used.
  const std::string_view key = FieldText(rec, RA::RaceKey);
  int list = -1;
  if (type == "RA" || type == "SE") {
    // A kind outside 1 to 7 leaves list at -1, so such a race or runner record counts under
    // others.
    if (kind == '1' || kind == '2') list = 0;
    if (kind >= '3' && kind <= '7') list = 1;
  } else if (type == "HR") {
    if (kind != '0') list = 1;
  } else if (IsOdds(type)) {
    if (kind != '0') list = 2;
  }
  if (list < 0 || key.empty()) {
    ++others;
    return;
  }
  // The list is compared as well as the key: an RA of kind 7 followed by an HR of the same race
  // stops here, but an O1 of that race goes on into odds.
  if (list == lastList && key == lastKey) return;
  RaceKeys& races = list == 0 ? cards : list == 1 ? results : odds;
  // One search serves both the test and the insertion, and a string is built only for a key that
  // is new.
  const auto at = races.lower_bound(key);
  if (at == races.end() || *at != key) races.emplace_hint(at, key);
  lastList = list;
  lastKey = key;
}

void ImportTally::Refuse(RuleBreak rule) { ++refused[static_cast<std::size_t>(rule)]; }

// The sets merge, so a race in both tallies still counts once, while others and refused are plain
// sums. lastList and lastKey can stay as they are, because the sets only grow.
void ImportTally::Add(const ImportTally& other) {
  cards.insert(other.cards.begin(), other.cards.end());
  results.insert(other.results.begin(), other.results.end());
  odds.insert(other.odds.begin(), other.odds.end());
  others += other.others;
  for (std::size_t i = 0; i < refused.size(); ++i) refused[i] += other.refused[i];
}

std::uint64_t ImportTally::Refused() const {
  std::uint64_t all = 0;
  for (const std::uint64_t n : refused) all += n;
  return all;
}

std::vector<std::string> ImportTallyLines(const ImportTally& tally) {
  std::vector<std::string> lines{"JRA-VANデータを取り込みました。"};
  const std::pair<const char*, const ImportTally::RaceKeys*> races[] = {
      {"出馬表…", &tally.cards}, {"成績…", &tally.results}, {"オッズ…", &tally.odds}};
  for (const auto& [label, keys] : races)
    if (!keys->empty()) lines.push_back(label + std::to_string(keys->size()) + "レース");
  if (tally.others > 0) lines.push_back("その他のデータ…" + std::to_string(tally.others) + "件");
  for (std::string& line : RefusedRecordLines(tally)) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> RefusedRecordLines(const ImportTally& tally) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < tally.refused.size(); ++i) {
    if (tally.refused[i] == 0) continue;
    lines.push_back("取り込まなかったレコード：" + std::string(RuleBreakLabel(static_cast<RuleBreak>(i))) + "…" +
                    std::to_string(tally.refused[i]) + "件");
  }
  return lines;
}

std::vector<std::string> NothingNewLines() {
  return {"新しいJRA-VANデータは見つかりませんでした。", "現在で、最新の状態です。"};
}

}  // namespace tavrin
