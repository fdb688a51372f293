/*
 * Works out which card row each row of the prediction page shows. SortYosouRows starts from card
 * order, then either copies a rank order already computed or gives each card row a key and sorts
 * keys and rows together, lowest first. ShisuZumi, ShisuZumiPart and YosouZumi decide whether the
 * index and program-mark columns have anything to sort by.
 */
#include "prediction/yosou_row_order.h"

#include <string>

#include "core/text_routines.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"

namespace tavrin {
namespace {

constexpr std::int32_t kNoKey = 99;

int Rows() { return RunnerCount < 0 ? 0 : (RunnerCount > kMaxCardRows ? kMaxCardRows : RunnerCount); }

std::int32_t KyakuKey(const std::string& style) {
  static const char* const kStyles[] = {"逃", "先", "好", "差", "追"};
  for (std::int32_t k = 0; k < 5; ++k) {
    if (style == kStyles[k]) return k + 1;
  }
  return kNoKey;
}

// Marks rank from 1 for ◎ to 7 for ？. An empty or unknown mark gets 99, 無 gets 100, and a row with
// IjouArr above 0 gets 101 whatever its mark, so it comes last.
std::int32_t UserMarkKey(int row) {
  if (IjouArr[row] > 0) return 101;
  const std::int32_t entry = CardOrder[row];
  if (entry < 1 || entry > kMaxNominees) return kNoKey;
  const std::string& mark = UserShirushiArr[entry];
  static const char* const kMarks[] = {"◎", "○", "▲", "△", "×", "注", "？"};
  for (std::int32_t k = 0; k < 7; ++k) {
    if (mark == kMarks[k]) return k + 1;
  }
  return mark == "無" ? 100 : kNoKey;
}

// A popularity or finishing position as a sort key; none (0) last.
std::int32_t PlaceKey(const std::string& text) {
  const std::int32_t value = ValInt(ToHankaku(text));
  return value == 0 ? kNoKey : value;
}

// Rows in ascending key order; neighbours swap only on a strictly greater
// left key, so equal keys keep card order.
void SortByKeys(RowArray<std::int32_t>& keys) {
  const int n = Rows();
  for (int pass = 1; pass < n; ++pass) {
    for (int i = 1; i <= n - pass; ++i) {
      if (keys[i] > keys[i + 1]) {
        std::swap(keys[i], keys[i + 1]);
        std::swap(YosouRowOrder[i], YosouRowOrder[i + 1]);
      }
    }
  }
}

void CopyRankOrder(const RowArray<std::uint8_t>& order) {
  for (int row = 1; row <= Rows(); ++row) YosouRowOrder[row] = order[row];
}

}  // namespace

void ResetYosouRowOrder() {
  for (int row = 0; row <= kMaxCardRows; ++row) YosouRowOrder[row] = row;
}

void SortYosouRows() {
  // The keys below are filled by card row, which matches YosouRowOrder just after this reset;
  // SortByKeys then swaps both arrays in step.
  ResetYosouRowOrder();
  RowArray<std::int32_t> keys{};
  const int n = Rows();
  switch (YosouSorted) {
    case kSortKyaku:
      for (int row = 1; row <= n; ++row) keys[row] = KyakuKey(KyakushitsuArr[row]);
      break;
    case kSortPower:
      if (ShisuZumi) CopyRankOrder(SokodikaraJunbanArr);
      // The order is complete, so the case returns past SortByKeys, as no keys were filled.
      return;
    case kSortShisu:
      if (ShisuZumi) CopyRankOrder(SueJunbanArr);
      return;
    case kSortSpeed:
      if (ShisuZumiPart) CopyRankOrder(SPJunbanArr);
      return;
    case kSortBestSP:
      if (ShisuZumiPart) CopyRankOrder(BestSPJunbanArr);
      return;
    case kSortNalve:
      if (!YosouZumi) return;
      // Start values for rows without a place in ShirushiOrder: ？ comes just before the unmarked
      // ones.
      for (int row = 1; row <= n; ++row) keys[row] = ShirushiArr[row] == "？" ? 98 : kNoKey;
      for (int k = 1; k <= ShirushiCount && k <= kMaxCardRows; ++k) {
        const int row = ShirushiOrder[k];
        // The place k replaces the start value, so listed rows lead in their listed order.
        if (row >= 1 && row <= n) keys[row] = k;
      }
      break;
    case kSortUser:
      for (int row = 1; row <= n; ++row) keys[row] = UserMarkKey(row);
      break;
    case kSortTOdds:
      for (int row = 1; row <= n; ++row) keys[row] = PlaceKey(NinkiArr[row]);
      break;
    case kSortNinki:
      // With ResultAri set, the finishing position takes the place of popularity; a text that
      // reads as 0 goes last.
      for (int row = 1; row <= n; ++row)
        keys[row] = PlaceKey(ResultAri ? ChakujunArr[row] : NinkiArr[row]);
      break;
    default:
      return;
  }
  SortByKeys(keys);
}

}  // namespace tavrin
