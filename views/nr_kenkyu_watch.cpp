/*
 * Builds the rows that FillNRKenkyu takes, which depends on their newest-first order.
 * Registrations are read year by year, paired with their race keys, sorted across all the years
 * and then stripped of the key.
 */
#include "views/nr_kenkyu_watch.h"

#include <algorithm>
#include <utility>

#include "core/text_routines.h"
#include "core/watch_lists.h"
#include "sys/text.h"

namespace tavrin {
namespace {

std::string TrimName(std::string n) {
  n = TrimRightZen(n);
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return n;
}

}  // namespace

NRWatchRow NeraiumaRow(const NeraiumaRecord& rec) {
  NRWatchRow row;
  row.date = rec.RaceDate();
  // A race date that is not eight digits becomes 00000000, which lies before real run dates and so
  // shuts none of them out.
  if (row.date.size() != 8 || !sys::IsAllDigits(row.date)) row.date = "00000000";
  row.stopDate = rec.stopDate;
  row.horseId = rec.horseId;
  row.rank = rec.rank;
  row.name = TrimName(rec.name);
  if (!rec.Watched()) row.name = "(" + row.name + ")";
  return row;
}

std::vector<NRWatchRow> ReadNeraiumaRows(const std::string& yosouDir, std::int32_t year) {
  std::vector<std::pair<std::string, NRWatchRow>> keyed;
  for (std::int32_t y = year; y > year - kNeraiumaYears; --y)
    for (const NeraiumaRecord& rec : ReadNeraiumaYear(yosouDir, y).records)
      keyed.emplace_back(rec.raceKey, NeraiumaRow(rec));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<NRWatchRow> rows;
  for (auto& k : keyed) rows.push_back(std::move(k.second));
  return rows;
}

}  // namespace tavrin
