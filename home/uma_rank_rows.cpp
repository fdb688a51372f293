/*
 * Builds the text cells of the horse ranking grid. UmaRankGridRows walks the entries once in the
 * order given, drops those without a value in the category or refused by Passes, and hands each
 * kept one to small formatters that pad on the left to fixed byte widths so the columns line up.
 * Nothing is sorted here, so the caller must pass entries already in ranking order, or equal
 * values would not stand next to each other and share a rank.
 */
#include "home/uma_rank_rows.h"

#include "core/text_routines.h"
#include "home/uma_rank_order.h"

namespace tavrin {
namespace {

// The last n bytes of text (all of it when shorter).
std::string Last(const std::string& text, std::size_t n) { return text.size() > n ? text.substr(text.size() - n) : text; }

std::string RankText(std::size_t r) {
  // A full-width digit takes two bytes, so both forms are four bytes wide: two blanks and the
  // digit, or 12 as two blanks and "12".
  if (r < 10) return "  " + ZenkakuBelow10(static_cast<std::int32_t>(r));
  return Last("   " + std::to_string(r), 4);
}

std::string FigureText(std::int32_t value, std::int32_t best) {
  // The average keeps its tenth and the best figure is rounded to whole tens: 523 with a best of
  // 547 gives 52.3(55).
  const std::int32_t bestTens = (best + 5) / 10;
  std::string tenths = Last("  " + std::to_string(value), 3);
  tenths.insert(tenths.size() - 1, ".");
  return " " + tenths + "(" + Last(" " + std::to_string(bestTens), 2) + ")";
}

std::string EarnedText(const UmaRankEntry& e) {
  // Bytes 2 and 3 hold the age either as one full-width digit or as two half-width ones; text too
  // short counts as age 0.
  const std::int32_t age = e.sexAge.size() >= 4 ? ValInt(ToHankaku(e.sexAge.substr(2, 2))) : 0;
  if (age >= 4) return "    - ";
  return Last("     " + std::to_string((e.earnedPrize + 50) / 100), 6);
}

std::string TotalText(std::int64_t total) {
  // Rounds to units of 1,000 yen, whose last digit becomes the decimal: 12345 gives 1235, shown as
  // 123.5. The zero put before a single digit keeps a figure in front of the point.
  std::string t = std::to_string((total + 5) / 10);
  if (t.size() < 2) t.insert(0, "0");
  t.insert(t.size() - 1, ".");
  return Last("       " + t, 8);
}

std::string AffiliationText(const std::string& code) {
  if (code == "1") return " 美浦";
  if (code == "2") return " 栗東";
  if (code == "3") return " 地方";
  if (code == "4") return " 外国";
  return " 　　";
}

bool Passes(const UmaRankEntry& e, const UmaRankFilter& f) {
  const std::string sex = e.sexAge.substr(0, 2);
  if (f.sex == 2 && sex != "牡" && sex != "ｾﾝ") return false;
  if (f.sex == 3 && sex != "牝") return false;
  const bool jra = e.affiliation == "1" || e.affiliation == "2";
  if (f.jraOnly && !jra) return false;
  if (f.activeOnly && e.retired == "1") return false;
  return true;
}

}  // namespace

UmaRankRowsShown UmaRankGridRows(const std::vector<UmaRankEntry>& entries, const UmaRankFilter& filter) {
  UmaRankRowsShown shown;
  // No shown value is negative, so the first row can't match this and never reaches back() on an
  // empty list.
  std::int32_t previousValue = -1;
  for (const UmaRankEntry& e : entries) {
    const std::int32_t value = UmaCategoryFigure(filter.surface, filter.distance, e);
    if (value <= 0 || !Passes(e, filter)) continue;
    // Counts shown rows only, so the filters renumber the ranking; after two rows sharing rank 1
    // the next gets 3.
    const std::size_t r = shown.cells.size() + 1;
    std::array<std::string, 9> row;
    row[0] = value == previousValue ? shown.cells.back()[0] : RankText(r);
    row[1] = " " + e.name + "(" + e.sexAge + ")";
    row[2] = FigureText(value, UmaBestFigure(filter.surface, filter.distance, e));
    row[3] = Last("  " + std::to_string(e.starts[0] + e.starts[1] + e.starts[2]), 3);
    row[4] = Last("  " + std::to_string(e.wins[0] + e.wins[1] + e.wins[2]), 3);
    row[5] = EarnedText(e);
    row[6] = TotalText(e.totalPrize);
    row[7] = AffiliationText(e.affiliation);
    row[8] = e.retired != "0" && (e.affiliation == "1" || e.affiliation == "2") ? " 引退" : " 　　";
    shown.cells.push_back(std::move(row));
    shown.names.push_back(e.name);
    shown.ids.push_back(e.id);
    previousValue = value;
  }
  return shown;
}

}  // namespace tavrin
