#include "racecard/card_header.h"

namespace tavrin {

void ShowCardHeader() {}

void GetKishuStats(const std::string&, std::int32_t& winRate, std::int32_t& topThreeRate,
                   std::string& affiliation) {
  winRate = -1;
  topThreeRate = -1;
  affiliation.clear();
}

void ResetCardImages() {}
void ClearRaceCard() {}
void FillKeibajouBox() {}
void FillRaceBox() {}

void RaceBoxItemText(std::int32_t, std::int32_t, std::int32_t, std::string& text) { text.clear(); }

}  // namespace tavrin
