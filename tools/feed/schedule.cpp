/*
 * Turns the world's meeting days into YS records, keeping the order of w.schedule. Days before 1
 * January of the current year are dropped, and each day kept gives one record, even with no graded
 * race.
 */
#include "tools/feed/schedule.h"

#include "store/record_builder.h"
#include "tools/feed/calendar.h"

namespace tavrin::feed {

std::vector<std::string> MakeYSRecords(const World& w, int made) {
  const int newYear = DayNumber(YearOf(w.options.today), 1, 1);
  std::vector<std::string> out;
  for (const MeetingDay& md : w.schedule) {
    if (md.day < newYear) continue;
    // weekendSat + 1 is the Sunday, so both days of this weekend get '3' and the Monday after it
    // would be the first to get '1'.
    RecordBuilder b("YS", md.day <= w.weekendSat + 1 ? '3' : '1');
    b.Set(Head::MakeDate, DateText(made));
    b.Set(YS::DayKey, md.DayKey());
    b.Set(YS::YoubiCD, Weekday(md.day) == 6 ? 1 : 2);
    // Slots count from 1, so graded[0] fills slot 1; a fourth graded race would be left out.
    for (std::size_t i = 0; i < md.graded.size() && i < 3; ++i) {
      const Race& g = md.graded[i];
      const int n = static_cast<int>(i) + 1;
      b.SetZen(YS::Hondai.At(n), g.name);
      b.SetZen(YS::Ryakusyo10.At(n), g.name);
      b.SetZen(YS::Ryakusyo6.At(n), g.shortName6);
      b.SetZen(YS::Ryakusyo3.At(n), g.shortName3);
      b.Set(YS::Nkai.At(n), g.nkai);
      b.Set(YS::GradeCD.At(n), std::string(1, g.grade));
      b.Set(YS::SyubetuCD.At(n), g.syubetu);
      b.Set(YS::KigoCD.At(n), g.KigoCode());
      b.Set(YS::JyuryoCD.At(n), g.jyuryo);
      b.Set(YS::Kyori.At(n), g.kyori);
      b.Set(YS::TrackCD.At(n), g.track);
    }
    out.push_back(b.Build());
  }
  return out;
}

}  // namespace tavrin::feed
