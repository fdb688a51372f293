// The 競馬道OnLine day files the race card reads, imported on demand from the
// archives in the user's KOL folders. Each returns the path of the day file
// (yyyy/<kind>/<name><date>.dat under KolDataDir); the caller tests whether it
// exists. The current generation is tried first: its path is returned when
// the file exists or its archive was found (imported, or refused with a
// message); otherwise the older generation's path, after importing it when
// missing. Without the archiver nothing is imported and nothing is shown.
// A date that is not 8 characters long gives "".
#pragma once

#include <string>

namespace tavrin {

// Predicted odds: J31 (and J32 beside it), older J. date is yyyymmdd.
std::string GetKOLOddsFile(const std::string& date);

// The predicted-odds file of a race on date: that of the day itself, else
// that of the day before, whichever exists first; "" when neither does.
std::string FindKOLOddsFile(const std::string& date);

// Race cards with workouts: B32, older B2. Unless narrow, the second archive
// name of each generation is tried too.
std::string GetKOLShutsubaFile(const std::string& date, bool narrow);

// Results with workouts: A32, older A2.
std::string GetKOLSeisekiFile(const std::string& date);

// Comments of the day's runners after their previous race: MB3, older MB.
// The older archive may also carry the older card file, filed as B2.
std::string GetKOLCommentFile(const std::string& date);

// The generation of a KOL day file, from its name (<name><yyyymmdd>.dat):
// 3 when the name before the date holds a "3" (J31, J32, B32, A32, MB3,
// LB3), else 2 (J, B2, A2, MB, LB).
int KolDayFileVersion(const std::string& path);

}  // namespace tavrin
