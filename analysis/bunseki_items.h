// The combo boxes of an analysis condition panel as plain data: each one's
// items, the item it shows at start-up and which item leaves its condition
// off (its neutral item, shown on white).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// Where a combo's neutral item stands.
enum class BNeutral {
  kLast,        // the last item ("全ての", "全て", "全" ...)
  kSecondLast,  // "全て" before the custom-range item
  kHeichi,      // the course combo: "平" (index 2)
  kPicked,      // the jockey and bloodline combos: white while nothing is picked
  kNone,        // the year, span and sub-analysis combos are never coloured
};

struct BunsekiComboSpec {
  const char* name;  // the panel-1 name of the combo
  std::vector<std::string> items;
  int defaultIndex;  // -1: the last item (the distance combos, filled at start-up)
  BNeutral neutral;
};

// Every combo of a panel, in the order of the rows.
const std::vector<BunsekiComboSpec>& BunsekiComboSpecs();
// The spec of the combo of that panel-1 name; null when there is none.
const BunsekiComboSpec* FindBunsekiComboSpec(std::string_view name);
// The text of item index of that combo; empty for an index or combo there is none of.
std::string BunsekiComboItem(std::string_view combo, std::int32_t index);

// The racecourse combo's item index as a racecourse code 1..10 (東京 5,
// 中山 6, ...); 0 for "全ての" and any other index.
int BKeibajouCode(int itemIndex);

// Indexes the handlers test.
inline constexpr int kBCourseShougai = 3;       // "障"
inline constexpr int kBRotationShoshusso = 21;  // "初出走"
inline constexpr int kBRotationAll = 22;        // "全て"
inline constexpr int kBZChakuChuushi = 18;      // "中止"; to 21 "取消"
inline constexpr int kBZChakuTorikeshi = 21;
inline constexpr int kBZChakuAll = 22;          // "全着"
inline constexpr int kBYearSakunenmatsu = 1;    // "昨年末"
inline constexpr int kBYearHiduke = 2;          // "[日付を入力]"
inline constexpr int kBDaysToYearStart = 3;     // "年の始めまで"
inline constexpr int kBSubNone = 0;             // "（なし）"

// The year combo's date item as designed.
inline constexpr const char* kBYearHidukeItem = "[日付を入力]";
// The label a custom-range item gets back when its range is dropped.
inline constexpr const char* kBCustomItem = "［任意］";

}  // namespace tavrin
