// The careers of the horse window's two panes (pane 1 the right half, pane
// 2 the left half): the header of each horse, its finishing counts corrected
// from its race list, the distance-aptitude table with the best times and
// up to 500 past races, newest first. The horse explorer reads them too.
// Loaded as of the request's date (UmaMode 0) or as of the latest data (1).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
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

// Fills pane (1 or 2) from its request and the store; an empty name only
// clears the rows. UIReady is clear meanwhile; pump, when set, is called
// once per race (the window that asked keeps its messages going).
void LoadUmaPane(int pane, const std::function<void()>& pump = {});

// Loads race raceKey of the pane's horse into row; shuutoku is the horse's
// class-earning money before the race. False when the race or the runner is
// not usable (missing, deleted, no horse number in a past home race).
bool LoadSenrekiRow(int pane, int row, const std::string& raceKey, std::int64_t shuutoku);

// The result fields of a row as for a race without a result.
void BlankSenrekiResult(SenrekiRow& row);

// Rank of a class label for choosing the best result (ＧⅠ 1008 .. 未勝 1).
std::int32_t ClassRank(const std::string& label);

// The sale price text of an HS record: price in 10,000 yen and "万"; empty
// for no price.
std::string ShikaText(const std::string& hsRecord);

// The early-pace figure and the own pace of a loaded row from its race
// record; empty when the distance, the laps or the times do not allow them.
std::string SenrekiZenhanOf(const std::string& time, std::int32_t agari, std::int32_t kyori, bool jump);
std::string SenrekiJibunPaceOf(const std::string& ra, const SenrekiRow& row, std::int32_t agari);

// Every pane empty and the request fields back to their start values.
void ResetUmaPanes();

}  // namespace tavrin
