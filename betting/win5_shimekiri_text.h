// The WIN5 window's deadline label: the count to the WIN5 deadline, ten
// minutes before the first leg's post time.
#pragma once

#include <string>
#include <string_view>

#include "core/dates.h"

namespace tavrin {

// The label text for the WIN5 day at moment now, with legRA the race record
// of the first leg (its post time hhmm) and dataKubun the data kind of that
// record: "締切まで[hh:][mm:]ss" up to hh:mm:59 eleven minutes before post,
// "まもなく発走" from two minutes before post to the end of the post minute,
// "明日発走" or "発走まであと" + days + "日" for a day in this month or the
// next, "開催中止" for a cancelled meeting ("9"); empty otherwise.
std::string Win5ShimekiriText(const std::string& win5Day, std::string_view legRA, const std::string& dataKubun,
                              const ClockTime& now);

// The clock globals as one reading, after UpdateNowStamp.
ClockTime NowFromStamp();

}  // namespace tavrin
