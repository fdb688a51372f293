// Program-wide tables filled while the main window is created: bracket
// colours, mark symbols, season start dates, the analysis tab's distance
// lists and the balance tab's item names. Arrays keep the 1-based indexes of
// their use (element 0 unused) unless said otherwise.
#pragma once

#include <array>
#include <string>

#include "ui/graphics.h"

namespace tavrin {

inline std::array<ui::TColor, 9> WakuColorTbl{};         // brackets 1..8
inline std::array<std::string, 7> ShirushiKigouTbl;      // marks 1..6 in rank order
// The summer class-change date of each year (KoukyuuHiduke), by year − 2000,
// 1..99; "00000000" for 2001, "" past 2035 (before every date).
inline std::array<std::string, 100> SeasonStartTbl;
inline std::array<std::array<std::string, 13>, 11> ShibaKyoriTbl;  // [course 1..10][1..12]
inline std::array<std::array<std::string, 10>, 11> DaKyoriTbl;     // [course 1..10][1..9]
inline std::array<int, 11> ShibaKyoriCount{};
inline std::array<int, 11> DaKyoriCount{};
inline std::array<std::string, 8> ShuushiKoumokuName;   // 0..7

void FillWakuColorTbl();
void FillShirushiKigouTbl();
void FillSeasonStartTbl();
void FillKyoriTbls();
void FillShuushiKoumokuName();

void ResetProgramTables();

}  // namespace tavrin
