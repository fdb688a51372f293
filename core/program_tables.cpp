/*
 * Fills the program's global lookup tables with fixed values, or empties them all again. Each fill
 * routine assigns its whole table, so the routines can run in any order and more than once. Until
 * they have run, readers find empty texts and zeros.
 */
#include "core/program_tables.h"

#include <sstream>

namespace tavrin {

void FillWakuColorTbl() {
  WakuColorTbl = {0,
                  ui::RGB(255, 255, 255),
                  ui::RGB(128, 128, 128),
                  ui::RGB(255, 0, 0),
                  ui::RGB(112, 112, 255),
                  ui::RGB(255, 255, 0),
                  ui::RGB(0, 176, 0),
                  ui::RGB(255, 128, 0),
                  ui::RGB(254, 0, 254)};
}

void FillShirushiKigouTbl() { ShirushiKigouTbl = {"", "◎", "○", "▲", "△", "×", "注"}; }

void FillSeasonStartTbl() {
  static const char* const kStarts[] = {
      "20020615", "20030621", "20040619", "20050618", "20060617", "20070616", "20080621",
      "20090620", "20100619", "20110618", "20120602", "20130601", "20140607", "20150606",
      "20160604", "20170603", "20180602", "20190601", "20200606", "20210605", "20220604",
      "20230603", "20240601", "20250607", "20260607", "20270603", "20280602", "20290601",
      "20300606", "20310607", "20320605", "20330604", "20340603", "20350602"};
  SeasonStartTbl = {};
  SeasonStartTbl[1] = "00000000";
  // The list starts with 2002, hence the offset: the first date lands at index 2 and the last at
  // 35. The year is not read from the date, so the list must stay in year order without gaps.
  for (size_t i = 0; i < std::size(kStarts); ++i) SeasonStartTbl[i + 2] = kStarts[i];
}

void FillKyoriTbls() {
  // One blank-separated list per course, course 1 first. The longest lists here and in kDa (course
  // 7, with 12 and 9 distances) fill their rows completely. A longer one needs wider arrays in the
  // header, as nothing checks the bound.
  static const char* const kShiba[] = {
      "1000 1200 1500 1800 2000 2600",
      "1000 1200 1700 1800 2000 2600",
      "1000 1200 1700 1800 2000 2600",
      "1000 1200 1400 1600 1800 2000 2200",
      "1400 1600 1800 2000 2200 2300 2400 2500 3200 3400",
      "1200 1400 1600 1800 2000 2200 2500 2600 3400 3600",
      "1000 1200 1300 1400 1600 1700 1800 2000 2200 2500 2800 3000",
      "1200 1400 1600 1800 2000 2200 2400 3000 3200",
      "1200 1400 1600 1800 2000 2200 2400 2500 2600 3000 3200",
      "1000 1200 1700 1800 2000 2600"};
  static const char* const kDa[] = {
      "1000 1700",
      "1000 1700 2400",
      "1000 1150 1700 2400",
      "1000 1200 1700 1800",
      "1200 1300 1400 1600 1700 2100 2400",
      "1000 1200 1800 2400",
      "1000 1200 1400 1600 1700 1800 1900 2300 2500",
      "1200 1400 1800",
      "1200 1400 1800 2000",
      "1000 1700"};
  // Counting up before storing puts the first distance at index 1: "1000 1700" fills row[1] and
  // row[2] and leaves count at 2.
  auto fill = [](const char* list, auto& row, int& count) {
    row = {};
    count = 0;
    std::istringstream in(list);
    std::string d;
    while (in >> d) row[static_cast<size_t>(++count)] = d;
  };
  for (int c = 1; c <= 10; ++c) {
    fill(kShiba[c - 1], ShibaKyoriTbl[static_cast<size_t>(c)], ShibaKyoriCount[static_cast<size_t>(c)]);
    fill(kDa[c - 1], DaKyoriTbl[static_cast<size_t>(c)], DaKyoriCount[static_cast<size_t>(c)]);
  }
}

void FillShuushiKoumokuName() {
  ShuushiKoumokuName = {"月", "騎手名", "調教師名", "種牡馬名", "母父名", "父父名", "競馬場", "馬券の種類"};
}

void ResetProgramTables() {
  WakuColorTbl = {};
  ShirushiKigouTbl = {};
  SeasonStartTbl = {};
  ShibaKyoriTbl = {};
  DaKyoriTbl = {};
  ShibaKyoriCount = {};
  DaKyoriCount = {};
  ShuushiKoumokuName = {};
}

}  // namespace tavrin
