// The race header, laps, corners and payouts of a result.
#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "core/dates.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "prediction/standard_times.h"
#include "racecard/race_card_state.h"
#include "store/finders.h"
#include "sys/whole_file.h"
#include "views/seiseki_form.h"
#include "views/seiseki_loader_parts.h"
#include "views/seiseki_state.h"

namespace tavrin {
namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string TrimBlanks(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string RemoveAll(std::string s, const std::string& what) {
  for (size_t p; (p = s.find(what)) != std::string::npos;) s.erase(p, what.size());
  return s;
}

std::string RaceLabel(const std::string& ra) {
  std::string label = SeiKeibajouName + ToZenkaku(SeiRaceNum) + "Ｒ";
  const std::string name = SeiField(ra, 33, 60);
  if (name.rfind("　　", 0) != 0) label += " " + TrimBlanks(RemoveAll(name, "　"));
  for (const char* g : {"Ｊｐｎ１", "Ｊｐｎ２", "Ｊｐｎ３"})
    if (EndsWith(label, g)) label.resize(label.size() - std::string(g).size());
  for (const char* g : {"Ｇ１", "Ｇ２", "Ｇ３"})
    if (EndsWith(label, g)) label.resize(label.size() - std::string(g).size());
  return label;
}

std::string GradeLabel(const std::string& code) {
  switch (code.empty() ? ' ' : code[0]) {
    case 'A': return "（ＧⅠ）";
    case 'B': return "（ＧⅡ）";
    case 'C': return "（ＧⅢ）";
    case 'D': return "（重賞）";
    case 'F': return "（J・GⅠ）";
    case 'G': return "（J・GⅡ）";
    case 'H': return "（J・GⅢ）";
    case 'L': return "（Ｌ）";
    default: return "";
  }
}

std::string Weather(const std::string& code) {
  static const char* const kWeather[] = {"", " 晴", " 曇", " 雨", " 小雨", " 雪", " 小雪"};
  const int c = code.size() == 1 && code[0] >= '1' && code[0] <= '6' ? code[0] - '0' : 0;
  return kWeather[c];
}

std::string Going(const std::string& code) {
  static const char* const kGoing[] = {"", "良", "稍重", "重", "不良"};
  const int c = code.size() == 1 && code[0] >= '1' && code[0] <= '4' ? code[0] - '0' : 0;
  return kGoing[c];
}

std::string ShibaDa(const std::string& track) {
  const int t = ValInt(track);
  return t == 23 || t == 24 ? "ダ" : t > 50 ? "障" : "芝";
}

std::string Mawari(const std::string& track) {
  const int t = ValInt(track);
  if (t == 10) return "（直）";
  if (t == 11 || t == 14 || t == 15 || t == 17 || t == 20 || t == 21) return "（内）";
  return "（外）";
}

void FillLabels(TSeisekiForm& f, SeiLoad& load) {
  const std::string& ra = load.Ra;
  f.RaceLbl.SetCaption(RaceLabel(ra));
  f.JoukenLbl.Left = f.RaceLbl.Left + f.RaceLbl.Width + 3;
  const std::string jouken = GetJoukenText(SeiField(ra, 617, 2), SeiField(ra, 619, 3), SeiField(ra, 622, 1),
                                           SeiField(ra, 635, 3), SeiHiduke, SeiJyoCD);
  std::string grade = GradeLabel(SeiField(ra, 615, 1));
  if (grade.size() >= 4 && grade.substr(2, 2) == "Ｇ" &&
      IsJpnGrade(SeiHiduke, SeiField(ra, 605, 6), jouken, ValInt(SeiField(ra, 612, 3))))
    grade = "（Jpn" + grade.substr(4);
  f.JoukenLbl.SetCaption(grade + "（" + jouken + "）");
  SeiKyori = ValInt(SeiField(ra, 698, 4));
  SeiTrackCD = SeiField(ra, 706, 2);
  SeiShibaDa = ShibaDa(SeiTrackCD);
  std::string course = SeiShibaDa + std::to_string(SeiKyori) + "m";
  if (SeiShibaDa == "芝" && (SeiKeibajouName == "京都" || SeiKeibajouName == "新潟" || SeiKeibajouName == "阪神"))
    course += Mawari(SeiTrackCD);
  const std::string post = SeiField(ra, 874, 4);
  f.HidukeLbl.SetCaption(f.HidukeLbl.Caption + " " +
                         (post == "0000" || post.size() < 4 ? "" : post.substr(0, 2) + ":" + post.substr(2, 2)));
  SeiTousuu = ValInt(SeiField(ra, 882, 2));
  SeiShussouTousuu = SeiField(ra, 884, 2);
  if (SeiTousuu == 0) SeiTousuu = ValInt(SeiShussouTousuu);
  // The tables hold kSeiMaxUma runners.
  SeiTousuu = std::clamp(SeiTousuu, 0, kSeiMaxUma);
  const int track = ValInt(SeiTrackCD);
  SeiBaba = Going(SeiField(ra, track == 23 || track == 24 || track == 52 ? 890 : 889, 1));
  if (SeiBaba.empty() && load.Key == OpenRaceKey) SeiBaba = RaceBaba;
  f.CourseLbl.SetCaption(course + Weather(SeiField(ra, 888, 1)) + (SeiBaba.empty() ? "" : " " + SeiBaba));
  f.CourseLbl.Left = SeiShibaDa == "ダ" ? 8 : 7;
  std::string title, newest, time;
  GetCourseRecord(SeiHiduke, SeiJyoCD, SeiTrackCD, SeiKyori, SeiField(ra, 617, 2), 2, title, newest, time);
  if (newest.empty() && !title.empty()) title = TrimBlanks(title) + "未定";
  load.RecordTime = newest.empty() ? "" : time;
  f.RecordMidashiLbl.SetCaption(title);
  f.RecordMidashiLbl.Left = f.CourseLbl.Left + f.CourseLbl.Width + 8;
  f.RecordLbl.SetCaption(newest);
  f.RecordLbl.Left = f.RecordMidashiLbl.Left + f.RecordMidashiLbl.Width + 1;
  f.SeiGrid.SetCells(6, 0, SeiShibaDa == "障" ? " １Ｆ" : " ３Ｆ");
}

}  // namespace

std::string SeiField(const std::string& rec, size_t pos, size_t len) {
  return pos >= 1 && pos - 1 < rec.size() ? rec.substr(pos - 1, len) : std::string();
}

void FillSeisekiHeader(TSeisekiForm& f, SeiLoad& load) {
  std::string path;
  const std::int32_t offset = FindRARecord(load.Key, path);
  load.Ra.clear();
  if (offset < 0) return;
  const auto file = sys::ReadWholeFile(path);
  if (!file || static_cast<size_t>(offset) + 1272 > file->size())
    throw std::runtime_error("ファイルの読み込みに失敗しました。 " + path);
  load.Ra = file->substr(offset, 1272);
  const std::string& ra = load.Ra;
  SeiDataKubun = SeiField(ra, 3, 1);
  SeiYoubi = GetYoubiByCode(SeiField(ra, 28, 1));
  FillLabels(f, load);
  load.Laps = MakeSeiLaps(SeiKyori, SeiField(ra, 891, 75), SeiDataKubun);
  SeiPace = load.Laps.Pace;
  SeiLapSummary = load.Laps.Summary;
  f.HaitouMemo.Lines.Clear();
  f.HaitouMemo.Lines.Add(" " + load.Laps.Summary);
  f.HaitouMemo.Lines.Add(" " + load.Laps.LapLine);
  f.HaitouMemo.Lines.Add(" ");
  for (int k = 0; k < 4; ++k) SeiCornerTsuuka[k + 1] = SeiField(ra, 982 + 72 * k, 72);
  std::string hrPath, hr;
  const std::int32_t hrOffset = FindHRRecord(load.Key, hrPath);
  if (hrOffset >= 0) {
    const auto hrFile = sys::ReadWholeFile(hrPath);
    if (hrFile && static_cast<size_t>(hrOffset) + 719 <= hrFile->size()) hr = hrFile->substr(hrOffset, 719);
  }
  for (const std::string& line : SeiPayoutLines(hr)) f.HaitouMemo.Lines.Add(line);
  const std::string initial = SeiBaba.empty() ? "良" : SeiBaba.substr(0, 2);
  load.StandardTime = GetStandardTime(load.Key, SeiShibaDa, SeiTrackCD, initial);
}

}  // namespace tavrin
