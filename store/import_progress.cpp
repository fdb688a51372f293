/*
 * Turns the time waited into a caption: 1700 ms gives two extra "。".
 */
#include "store/import_progress.h"

namespace tavrin {

std::string WaitCaption(std::uint32_t elapsedMs) {
  if (elapsedMs < 500) return {};
  std::string caption = "そのままお待ち下さい。";
  for (std::uint32_t k = (elapsedMs - 500) / 500 % 3; k > 0; --k) caption += "。";
  return caption;
}

}  // namespace tavrin
