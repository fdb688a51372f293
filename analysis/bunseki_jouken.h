// The condition record of one analysis run: what one analyse click hands to
// the query engine. Plain data: the engine reads this record and nothing of
// the panel's controls.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// A panel's picks and custom bounds at the click (the panel globals of
// bunseki_state.h, copied).
struct BunsekiPicks {
  std::string KishuCode{};   // 5 characters; empty = no jockey condition
  std::string ChouCode{};    // 5 characters; empty = none
  std::string KettouCode{};  // 10 characters; empty = none
  std::string ZKishuCode{};  // 5 characters; empty = none
  std::string HidukeDate{};  // yyyymmdd; counts while Year is 2
  // Custom bounds in tenths (kilograms, odds); 0 = open side. They count
  // while the pair's combo shows its last item.
  std::int32_t KinryouLow = 0, KinryouHigh = 0;
  std::int32_t TaijuuLow = 0, TaijuuHigh = 0;
  std::int32_t OddsLow = 0, OddsHigh = 0;

  bool operator==(const BunsekiPicks&) const = default;
};

// Every field but Panel, RaceName and the texts is the item index of its
// combo on the panel. The defaults are the panel's start-up state.
struct BunsekiJouken {
  std::int32_t Panel = 1;
  std::int32_t Keibajou = 10;
  std::int32_t Course = 2;
  std::int32_t KyoriA = 21;
  std::int32_t KyoriB = 21;
  std::int32_t Mawari = 2;
  std::int32_t Baba = 6;
  std::int32_t Barei = 8;
  std::int32_t Class = 13;
  std::int32_t Pace = 5;
  std::int32_t TousuuA = 17;
  std::int32_t TousuuB = 17;
  std::int32_t Kisetsu = 16;
  std::string RaceName;
  std::int32_t Shoubudo = 6;
  std::int32_t USeibetsu = 3;
  std::int32_t UBarei = 16;
  std::int32_t KinryouA = 21;
  std::int32_t KinryouB = 21;
  std::int32_t TaijuuA = 21;
  std::int32_t TaijuuB = 21;
  std::int32_t NalYosou = 8;
  std::int32_t NinYosou = 9;
  std::int32_t UmabanA = 18;
  std::int32_t UmabanB = 18;
  std::int32_t NinkiA = 18;
  std::int32_t NinkiB = 18;
  std::int32_t OddsA = 23;
  std::int32_t OddsB = 23;
  std::int32_t Kyaku = 27;
  std::int32_t RotationA = 22;
  std::int32_t RotationB = 22;
  std::int32_t KishuKubun = 0;
  std::int32_t Kettou = 0;
  std::int32_t ZChakuA = 22;
  std::int32_t ZChakuB = 22;
  std::int32_t ZNinkiA = 18;
  std::int32_t ZNinkiB = 18;
  std::int32_t ZKyaku = 27;
  std::int32_t ZCourse = 4;
  std::int32_t ZKyoriA = 20;
  std::int32_t ZKyoriB = 20;
  std::int32_t ZBaba = 6;
  std::int32_t ZBarei = 8;
  std::int32_t ZClass = 13;
  std::int32_t Year = 0;
  std::int32_t Days = 2;
  std::int32_t Sub = 0;
  std::int32_t SubChaku = 1;

  // The item texts at KyoriA and KyoriB (the distance lists follow the
  // racecourse and course, "1600m" or "全ての") and at NalYosou and
  // NinYosou (the marks, "◎" ... "全").
  std::string KyoriAText = "全ての";
  std::string KyoriBText = "全ての";
  std::string NalYosouText = "全";
  std::string NinYosouText = "全";
  // The texts the custom-range combos show at their indexes (a relabelled
  // last item reads the entered bound, "55.5㌔"), and the picker edits'
  // texts: what the report names them by.
  std::string KinryouAText = "全て";
  std::string KinryouBText = "全て";
  std::string TaijuuAText = "全て";
  std::string TaijuuBText = "全て";
  std::string OddsAText = "全て";
  std::string OddsBText = "全て";
  std::string KishuName = "（全騎手）";
  std::string ChouName = "（全調教師）";
  std::string KettouName = "（全種牡馬・繁殖牝馬）";
  std::string ZKishuName = "（全騎手）";

  BunsekiPicks Picks;

  bool operator==(const BunsekiJouken&) const = default;
};

}  // namespace tavrin
