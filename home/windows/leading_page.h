// The jockey and trainer tabs "騎手" and "調教師", twins: a name search over
// the newest master records with a list that opens the detail window, and
// the leading table (store/leading_table.h) of a year or the career under
// region and JRA-only filters. Each tab's state lives for the whole run;
// the leading is computed at the first visit, on a year choice and after a
// data update that brought new data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/leading_table.h"

namespace tavrin {

// The state of one tab.
struct LeadingPageState {
  LeadingTable table;                   // KishuLeadingTable / ChouLeadingTable, with its as-of date
  std::int32_t rows = 0;                // ...LeadingRows: rows shown in the grid
  std::vector<std::string> rowCodes;    // ...LeadingRowCodes, [0] unused
  std::int32_t sel = 0;                 // ...LeadingSel, 0 = none
  std::int32_t region = 1;              // ...LeadingRegion: 1 全国, 2 関西, 3 関東
  bool jraOnly = false;                 // ...LeadingJraOnly
  bool done = false;                    // ...LeadingDone
  std::int32_t searchRange = 1;         // ...SearchRange: 0 active only, 1 all
  std::int32_t searchSel = -1;          // ...SearchSel
  std::vector<std::string> searchHits;  // ...SearchHits
};

void KishuLeadingForYear();
void ComputeKishuLeading();
void ShowKishuRanking();
void SearchKishuName();
void OpenKishuFromList();
void OpenKishuFromRanking();
void ChouLeadingForYear();
void ComputeChouLeading();
void ShowChouRanking();
void SearchChouName();
void OpenChouFromList();
void OpenChouFromRanking();
void KishuShtMouseDown();
void ChouShtMouseDown();

void ResetLeadingPages();

}  // namespace tavrin
