// The slope workouts (坂路) of the data service's HC day files under
// JraDataDir: the training day files of a date window and a horse's best
// workout in it, as the training memo shows it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

// The HC day files taken during one load, by path (the bytes of the store's
// memory, not copied; null for a file that is damaged or cannot be read), so
// that a card's runners take each training day once.
using HanroDayCache = std::map<std::string, std::shared_ptr<const std::string>>;

struct HanroFile {
  std::string path;
  std::string date;  // yyyymmdd
};

// The nearest training day before date, at most seven days back and not
// before lowDate, that has an HC day file. Nothing when date is not a date
// above 0 or no such day has a file.
std::optional<HanroFile> FindHanroFile(const std::string& date, const std::string& lowDate);

// The horse's slope line for the training days before endDate down to
// startDate: the workout with the most times, then the fastest, e.g.
// "10/12 06:15 美浦坂路  52.3  38.1  25.0  12.4　３本" with the number of
// workouts in the window. Empty when the horse has none there. Deleted
// records are passed over; days is filled with the files read. A damaged
// day file gives no workouts and is noted in faults (once, when it is
// taken into days).
std::string MakeHanroText(const std::string& endDate, const std::string& startDate, const std::string& horseId,
                          HanroDayCache& days, StoreFaults& faults);

}  // namespace tavrin
