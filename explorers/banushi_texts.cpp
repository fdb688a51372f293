#include "explorers/banushi_texts.h"

namespace tavrin {

std::string BanushiPrizeText(std::int64_t stored) {
  constexpr std::int64_t kOku = 100000000, kMan = 10000;
  std::int64_t yen = stored * 100;
  std::string text;
  if (yen >= kOku) {
    text += std::to_string(yen / kOku) + "億";
    yen %= kOku;
  }
  if (yen >= kMan) {
    text += std::to_string(yen / kMan) + "万";
    yen %= kMan;
  }
  return text + (yen == 0 && stored != 0 ? "" : std::to_string(yen)) + "円";
}

}  // namespace tavrin
