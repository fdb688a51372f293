// The race header, laps, corners and payouts of a result.
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/dates.h"
#include "core/race_labels.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "prediction/standard_times.h"
#include "store/finders.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "views/seiseki_loader_parts.h"
#include "views/seiseki_state.h"

namespace tavrin {
namespace {

std::string Text(std::string_view rec, Field f) { return std::string(FieldText(rec, f)); }

// Joins venue, race number and race name, then cuts a grade off the end, since JoukenText carries
// the grade. A name that starts with two full-width blanks counts as missing, so the label ends
// after "Ｒ".
std::string RaceLabel(std::string_view ra) {
  std::string label = SeiKeibajouName + ToZenkaku(SeiRaceNum) + "Ｒ";
  const std::string name = Text(ra, RA::Hondai);
  if (name.rfind("　　", 0) != 0) label += " " + TrimBlanks(SjisRemoveAll(name, "　"));
  // A "Jpn" grade goes first, then a "G" grade.
  for (std::string_view g : {"Ｊｐｎ１", "Ｊｐｎ２", "Ｊｐｎ３", "Ｇ１", "Ｇ２", "Ｇ３"})
    if (SjisEndsWith(label, g)) label.resize(label.size() - g.size());
  return label;
}

std::string GradeLabel(const std::string& code) {
  const std::string grade = GetGradeLabelLong(code);
  return grade.empty() ? "" : "（" + grade + "）";
}

// Unlisted track codes fall through to "（外）", so this suits just the turf courses ReadLabels asks
// about.
std::string Mawari(const std::string& track) {
  const int t = ValInt(track);
  if (t == 10) return "（直）";
  if (t == 11 || t == 14 || t == 15 || t == 17 || t == 20 || t == 21) return "（内）";
  return "（外）";
}

// Needs SeiHiduke, SeiJyoCD, SeiKeibajouName and SeiRaceNum set from the race key beforehand. It
// leaves the distance, track, surface, going and field size in the shared state for the later
// steps.
void ReadLabels(SeiLoad& load, SeiHeader& h, StoreFaults& faults) {
  const std::string_view ra = load.Records.Ra;
  h.RaceText = RaceLabel(ra);
  const std::string jouken = GetJoukenText(Text(ra, RA::SyubetuCD), Text(ra, RA::KigoCD), Text(ra, RA::JyuryoCD),
                                           Text(ra, RA::JyokenCD.At(5)), SeiHiduke, SeiJyoCD);
  std::string grade = GradeLabel(Text(ra, RA::GradeCD));
  // Each full-width character takes two bytes, so bytes 2 and 3 are the letter after the bracket.
  // "（Ｇ１）" keeps its tail from byte 4 and becomes "（Jpn１）".
  if (grade.size() >= 4 && grade.substr(2, 2) == "Ｇ" &&
      IsJpnGrade(SeiHiduke, Text(ra, RA::Ryakusyo3), jouken, FieldInt(ra, RA::Nkai)))
    grade = "（Jpn" + grade.substr(4);
  h.JoukenText = grade + "（" + jouken + "）";
  SeiKyori = FieldInt(ra, RA::Kyori);
  SeiTrackCD = Text(ra, RA::TrackCD);
  const std::int32_t track = ValInt(SeiTrackCD);
  SeiShibaDa = SurfaceText(track);
  std::string course = SeiShibaDa + std::to_string(SeiKyori) + "m";
  if (SeiShibaDa == "芝" && (SeiKeibajouName == "京都" || SeiKeibajouName == "新潟" || SeiKeibajouName == "阪神"))
    course += Mawari(SeiTrackCD);
  const std::string post = Text(ra, RA::HassoTime);
  h.PostTime = post == "0000" ? "" : post.substr(0, 2) + ":" + post.substr(2, 2);
  SeiTousuu = FieldInt(ra, RA::TorokuTosu);
  SeiShussouTousuu = Text(ra, RA::SyussoTosu);
  // A record without an entry count falls back on the starter count; the grid's loop over its rows
  // takes its length from SeiTousuu.
  if (SeiTousuu == 0) SeiTousuu = ValInt(SeiShussouTousuu);
  // The tables hold kSeiMaxUma runners.
  SeiTousuu = std::clamp(SeiTousuu, 0, kSeiMaxUma);
  SeiBaba = BabaText(FieldInt(ra, DirtGoingTrack(track) ? RA::DirtBabaCD : RA::SibaBabaCD));
  if (SeiBaba.empty()) SeiBaba = load.CardBaba;
  const std::string weather = WeatherText(FieldText(ra, RA::TenkoCD));
  h.CourseText = course + (weather.empty() ? "" : " " + weather) + (SeiBaba.empty() ? "" : " " + SeiBaba);
  std::string title, newest, time;
  GetCourseRecord(SeiHiduke, SeiJyoCD, SeiTrackCD, SeiKyori, Text(ra, RA::SyubetuCD), 2, title, newest, time,
                  faults);
  // A heading without a record gets "未定", and RecordTime then stays empty, which keeps MarginText
  // from showing a record mark.
  if (newest.empty() && !title.empty()) title = TrimBlanks(title) + "未定";
  load.RecordTime = newest.empty() ? "" : time;
  h.RecordTitle = title;
  h.RecordText = newest;
  h.FurlongHeading = SeiShibaDa == "障" ? " １Ｆ" : " ３Ｆ";
}

}  // namespace

// The order matters: SeiDataKubun and the distance from ReadLabels go into MakeSeiLaps, and the
// standard time needs the surface, track and going that ReadLabels settles.
SeiHeader ReadSeisekiHeader(SeiLoad& load, StoreFaults& faults) {
  const std::string_view ra = load.Records.Ra;
  SeiHeader h;
  SeiDataKubun = Text(ra, Head::DataKubun);
  SeiYoubi = GetYoubiByCode(Text(ra, RA::YoubiCD));
  ReadLabels(load, h, faults);
  load.Laps = MakeSeiLaps(SeiKyori, Text(ra, RA::LapTime.Span()), SeiDataKubun);
  SeiPace = load.Laps.Pace;
  SeiLapSummary = load.Laps.Summary;
  h.HaitouLines = {" " + load.Laps.Summary, " " + load.Laps.LapLine, " "};
  for (int k = 1; k <= RA::CornerInfo.count; ++k) SeiCornerTsuuka[k] = Text(ra, RA::CornerInfo.At(k));
  for (const std::string& line : SeiPayoutLines(load.Records.Hr)) h.HaitouLines.push_back(line);
  // Two bytes are one character, so "稍重" is passed as "稍"; an unknown going is looked up as "良".
  const std::string initial = SeiBaba.empty() ? "良" : SeiBaba.substr(0, 2);
  load.StandardTime = GetStandardTime(load.Key, SeiShibaDa, SeiTrackCD, initial, faults);
  return h;
}

}  // namespace tavrin
