// The texts of the jockey window's two panels, made from one jockey record
// (KS) of the store: profile, career counts and rates, and the counts of
// this year and last year in total, per racecourse and per distance band.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/store_faults.h"

namespace tavrin {

// Variants of the counts: 0 all races, 1 flat, 2 jump.
struct KishuPaneTexts {
  std::string Name, Reading, Age, Birth;
  std::string KishuShozoku, KishuIntaiNen;
  std::string Hatsu, HatsuWin;
  std::array<std::string, 3> JushouHiduke, JushouText;
  std::array<std::string, 3> KishuZenText;
  std::array<std::array<std::string, 3>, 3> KishuZenRate;  // [variant][win, top two, top three]
  std::string KonPeriod, SakuText;
  std::array<std::string, 3> KonTotal, SakuTotal;
  std::array<std::array<std::string, 10>, 3> KonVenue, SakuVenue;  // display order
  std::array<std::string, 6> KonKyori, SakuKyori;
};

// The texts of a 4173-byte jockey record. False (texts untouched) when a
// count or year field is not a whole number.
bool MakeKishuPaneTexts(std::string_view rec, KishuPaneTexts& out);

// Loads texts from the jockey record of code as of asOf (yyyymmdd). True
// for an empty code (nothing read). Without a record shows
// "この騎手のデータは、登録されていません。", empties code and returns false.
// A damaged jockey file or one that cannot be read is noted in faults
// instead of the message, and does the same. A record whose counts are not
// numbers shows the file error and returns false too; texts are then left
// as they were. UIReady is clear while it reads.
bool ReadKishu(std::string& code, const std::string& asOf, KishuPaneTexts& texts, StoreFaults& faults);

}  // namespace tavrin
