/*
 * Builds the items of a distance combo from a racecourse code and a course index, then picks the
 * item a rebuilt list shows again. The closing "全ての" of the first step is what the second falls
 * back on.
 */
#include "analysis/bunseki_kyori.h"

#include <string_view>

#include "analysis/bunseki_items.h"
#include "core/program_tables.h"

namespace tavrin {

std::vector<std::string> BKyoriItems(int jouCode, int course) {
  std::vector<std::string> items;
  // Course 3 adds no distance on either branch, so "全ての" then stands alone.
  if (jouCode == 0 && course != kBCourseShougai) {
    for (const char* d : {"1000", "1150", "1200", "1300", "1400", "1500", "1600", "1700", "1800", "2000", "2100",
                          "2200", "2300", "2400", "2500", "2600", "2800", "3000", "3200", "3400", "3600"})
      items.push_back(std::string(d) + "m");
  } else if (jouCode >= 1 && jouCode <= 10) {
    const auto c = static_cast<size_t>(jouCode);
    if (course == 0 || course == 2 || course == 4)
      for (int i = 1; i <= ShibaKyoriCount[c]; ++i) items.push_back(ShibaKyoriTbl[c][static_cast<size_t>(i)] + "m");
    if (course == 1 || course == 2 || course == 4)
      for (int i = 1; i <= DaKyoriCount[c]; ++i) items.push_back(DaKyoriTbl[c][static_cast<size_t>(i)] + "m");
  }
  items.emplace_back("全ての");
  return items;
}

int BKyoriReselect(const std::vector<std::string>& items, const std::optional<std::string>& before) {
  const int last = static_cast<int>(items.size()) - 1;
  if (!before) return last;
  const std::string_view key = std::string_view(*before).substr(0, 4);
  // With items 1600m, 1800m, 1700m and key "1700", 1800m wins because it stands first.
  for (int i = 0; i <= last; ++i)
    if (std::string_view(items[static_cast<size_t>(i)]).substr(0, 4) >= key) return i;
  return last;
}

}  // namespace tavrin
