// The horse window's two panes (pane 1 the right half, pane 2 the left
// half): the request of each, the header of its horse, its finishing counts
// corrected from its race list, the distance-aptitude table with the best
// times and up to 500 past races, newest first; and the race the window is
// asked for. The career loader fills them (views/uma_career.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrin {

inline constexpr int kSenrekiMax = 500;

// One past race of a pane (row 1 the newest).
struct SenrekiRow {
  std::string SenrekiKeibajou;  // [4] racecourse short name; empty = no row
  std::string SenrekiHiduke, SenrekiYoubi, SenrekiRaceKey, SenrekiJyoCD, SenrekiRaceNum;
  std::string SenrekiRyaku3, SenrekiClass, SenrekiShubetsuCD, SenrekiGradeCD, SenrekiTrackCD;
  std::string SenrekiShibaDa, SenrekiBaba;
  std::int32_t SenrekiKyori = 0;
  std::string SenrekiTourokuTousuu, SenrekiTousuu, SenrekiPace, SenrekiCornerJuni;
  std::string SenrekiUmaban, SenrekiFutanKishu, SenrekiBlinker, SenrekiBataijuu;
  std::string SenrekiNyuusen, SenrekiChakujun, SenrekiTime, SenrekiCorner, SenrekiKyakushitsu;
  std::string SenrekiNinki;
  std::int64_t SenrekiShoukin = 0;  // units of 100 yen
  std::string SenrekiAgari, SenrekiAiteName, SenrekiTimeSa;
  std::int64_t SenrekiTanshoHarai = 0, SenrekiFukushoHarai = 0;
  std::string SenrekiZenhan, SenrekiJibunPace;
  std::int32_t SenrekiKankaku = 0;  // weeks; 900 two months or more, 901 no earlier start
};

using KyoriChaku = std::array<std::array<std::array<std::uint8_t, 5>, 12>, 2>;
using KyoriBest = std::array<std::array<std::array<std::string, 5>, 12>, 2>;

// One pane: the request (name empty = empty pane), the header and the career.
struct UmaPane {
  std::string UmaPaneName, UmaPaneKettou, UmaPaneChouCode, UmaPaneChouName, UmaPaneBanushiCode,
      UmaPaneKigou;
  std::string UmaPaneMasshou, UmaPaneBirthDate, UmaPaneSeirei, UmaPaneShozoku;
  std::int32_t UmaPaneBirthYear = 0;
  std::string UmaPaneUMChouCode, UmaPaneUMChouName, UmaPaneUMKigou, UmaPaneKeiro;
  std::string UmaPaneChichiCode, UmaPaneChichiName, UmaPaneHahaCode, UmaPaneHahaName,
      UmaPaneHahaChichiName;
  std::string UmaPaneSeisanCode, UmaPaneSeisanName, UmaPaneUMBanushiCode, UmaPaneBanushiName;
  std::string UmaPaneShoukinKei, UmaPaneShuutoku, UmaPaneShika;
  std::string UmaPaneShibaRyou, UmaPaneShibaOmo, UmaPaneDartRyou, UmaPaneDartOmo, UmaPaneMigi,
      UmaPaneHidari, UmaPaneZen, UmaPaneShougai, UmaPaneYasumiake, UmaPaneRentai, UmaPaneJisseki;
  std::int32_t UmaPaneSenrekiCount = 0;
  std::int32_t UmaPaneSenmeBase = 0;
  std::int32_t UmaPaneFusoku = 0;
  std::uint8_t UmaPaneMikakutei = 0;
  KyoriChaku UmaPaneKyoriChaku{};  // [surface 0 turf 1 dirt][slot 1..11][place 1..4]
  KyoriBest UmaPaneKyoriBest{};    // best times: course name (4) + time (4) + going (2)
  std::array<SenrekiRow, kSenrekiMax + 1> Senreki{};  // rows 1..500
};

inline std::array<UmaPane, 3> UmaPanes;  // panes 1..2
inline std::int32_t UmaKyori = 0;
inline std::string UmaShibaDa;          // 芝, ダ or 障
inline std::string UmaHiduke = "00000000";
inline std::string UmaYoubi;
inline std::uint8_t UmaMode = 0;        // 0 as of UmaHiduke, 1 latest
inline std::uint8_t UmaCourseKind = 0;  // 0 turf, 1 dirt
inline std::uint8_t UmaKyoriKind = 2;   // 1 short, 2 middle, 3 long

// Distance slots 1..11 per surface (0 turf, 1 dirt); 0 for none.
inline constexpr std::int32_t kKyoriSlots[2][12] = {
    {0, 1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2500, 3000, 3200},
    {0, 1000, 1200, 1400, 1600, 1700, 1800, 2000, 2100, 2300, 0, 0}};

// Every pane empty and the request fields back to their start values.
void ResetUmaPanes();

}  // namespace tavrin
