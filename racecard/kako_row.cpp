// One year's row of the past-ten-years trend, read from the stored records.
#include <algorithm>
#include <cstdio>

#include "core/code_tables.h"
#include "core/finishing_counts.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "racecard/corrected_time.h"
#include "racecard/kako_trend.h"
#include "racecard/race_pace.h"
#include "store/day_files.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {

namespace {

std::string Text(std::string_view rec, Field f) { return std::string(FieldText(rec, f)); }

// "05" → "５", "12" → "12".
std::string TwoDigits(const std::string& text) {
  if (text.size() == 2 && text[0] == '0') return ToZenkaku(text.substr(1));
  return text;
}

// Labels holding "00" are prize classes, and the race date decides their wording. Once one leading
// blank is cut, "500" shows as "500万" up to 20190531 and as "１勝ｸﾗｽ" from 20190601 on; a later
// label outside the three listed amounts stays as it is. The dates are compared as strings, which
// works because yyyymmdd sorts by date.
std::string ClassText(std::string_view ra, const std::string& key) {
  const RaceKey race(key);
  std::string label = GetClassLabel(Text(ra, RA::JyokenCD.At(5)), Text(ra, RA::GradeCD), race.JyoCD());
  if (label.find("00") != std::string::npos) {
    if (!label.empty() && label[0] == ' ') label.erase(0, 1);
    if (race.Hiduke() < "20190601") return label + "万";
    if (label == "500") return "１勝ｸﾗｽ";
    if (label == "1000") return "２勝ｸﾗｽ";
    if (label == "1600") return "３勝ｸﾗｽ";
    return label;
  }
  if (label == "ＯＰ") return "オープン";
  if (label == " Ｌ ") return "Ｌ";
  return label;
}

std::string AgeText(const std::string& code) {
  if (code == "11" || code == "21") return "２歳";
  if (code == "12" || code == "22") return "３歳";
  if (code == "13" || code == "23") return "３歳上";
  if (code == "14" || code == "24") return "４歳上";
  if (code == "18") return "障３歳上";
  if (code == "19") return "障４歳上";
  return "";
}

// Callers pass ' ' for an empty field, so it falls to default and shows nothing; Weather and Going
// are called the same way.
std::string WeightRule(char code) {
  switch (code) {
    case '1': return "ハンデ";
    case '2': return "別定";
    case '3': return "馬齢";
    case '4': return "定量";
    default: return "";
  }
}

std::string Weather(char code) {
  switch (code) {
    case '1': return "晴";
    case '2': return "曇";
    case '3': case '4': return "雨";
    case '5': case '6': return "雪";
    default: return "";
  }
}

std::string Going(char code) {
  switch (code) {
    case '1': return "良";
    case '2': return "稍";
    case '3': return "重";
    case '4': return "不";
    default: return "";
  }
}

// The first byte is the sign or whole number, the other two are the fraction. " 34" gives "  3/4",
// "112" gives " １1/2", and "2  " gives "   ２", padded because no fraction follows. A code of any
// other length shows nothing.
std::string Margin(const std::string& code) {
  if (code.size() != 3) return "";
  const bool fraction = code.substr(1, 2) != "  ";
  std::string text;
  switch (code[0]) {
    case 'A': text = " 頭"; break;
    case 'D': text = "同着"; break;
    case 'H': text = " 鼻"; break;
    case 'K': text = " 首"; break;
    case 'T': text = "大差"; break;
    case 'Z': text = " 10"; break;
    case ' ': text = " "; break;
    default:
      if (code[0] >= '1' && code[0] <= '9') text = (fraction ? "" : " ") + ToZenkaku(code.substr(0, 1));
  }
  text = fraction ? text + code.substr(1, 1) + "/" + code.substr(2, 1) : " " + text;
  return " " + text;
}

// Each leading "0" of a 2-digit position blanked.
std::string BlankedPairs(std::string text) {
  for (std::size_t at = 0; at + 1 < text.size(); at += 2) {
    if (text[at] != '0') continue;
    text[at] = ' ';
    // "00" becomes two blanks, while the zero of "10" stays because its pair does not begin with
    // one: "0010" gives "  10".
    if (text[at + 1] == '0') text[at + 1] = ' ';
  }
  return text;
}

// line 0 shows the time, lines 1 and 2 the margin.
KakoFinisher Finisher(std::string_view se, int position, int line, int year) {
  KakoFinisher f;
  f.winner = position == 1;
  f.place = ToZenkaku(std::to_string(position)) + "着";
  f.name = Text(se, SE::Bamei);
  const char sex = FieldText(se, SE::SexCD).empty() ? ' ' : FieldText(se, SE::SexCD)[0];
  f.seirei = sex == '1' ? "牡" : sex == '2' ? "牝" : sex == '3' ? "ｾﾝ" : "？";
  // The age is the row's year less the first four digits of KettoNum, so a number beginning 2019
  // gives 4 in a 2023 row.
  f.seirei += ZenkakuBelow10(year - ValInt(Text(se, SE::KettoNum).substr(0, 4)));
  const std::string time = Text(se, SE::Time);
  // "1345" shows as "1分34秒5". line counts filled lines, not positions, so in a dead heat for first
  // the second winner shows its margin instead of the time.
  f.time = line == 0 && time.size() == 4
                  ? time.substr(0, 1) + "分" + time.substr(1, 2) + "秒" + time.substr(3, 1)
                  : Margin(Text(se, SE::ChakusaCD));
  const std::string agari = Text(se, SE::HaronTimeL3);
  if (agari.size() == 3 && agari != "000") f.agari = agari.substr(0, 2) + "秒" + agari.substr(2, 1);
  const std::string futan = Text(se, SE::Futan);
  if (futan.size() == 3) {
    // The weight is in tenths: "555" gives "55.5" in half-width, "550" gives a full-width "５５",
    // and "000" puts nothing before the jockey's name.
    if (futan[2] == '5')
      f.kishu = futan.substr(0, 2) + ".5";
    else if (futan.substr(0, 2) != "00")
      f.kishu = ToZenkaku(futan.substr(0, 2));
  }
  f.kishu += JockeyShortByCode(Text(se, SE::KisyuRyakusyo), Text(se, SE::KisyuCode));
  for (int c = 1; c <= 3; ++c) {
    std::string pos = Text(se, SE::Jyuni.At(c));
    // Two steps, because "00" first turns into " 0" and must then go blank as a whole: "00", "05",
    // "12" give "  - 5-12", with the columns kept.
    if (pos.size() == 2 && pos[0] == '0') pos[0] = ' ';
    if (pos == " 0") pos = "  ";
    f.ichi += (c > 1 ? "-" : "") + pos;
  }
  f.ninki = TwoDigits(Text(se, SE::Umaban)) + "番" + TwoDigits(Text(se, SE::Ninki)) + "人";
  f.taiju = Text(se, SE::BaTaijyu) + "㌔";
  return f;
}

}  // namespace

KakoRow ReadKakoRace(std::string_view ra, int year) {
  KakoRow row;
  row.year = std::to_string(year);
  row.raceKey = Text(ra, RA::RaceKey);
  row.dataKind = std::string(1, DataKind(ra));
  // Leaves raceLine empty, which is what HasData tests. The two readers below check the key length
  // again, so they can be called on such a row.
  if (row.raceKey.size() != 16) return row;
  const RaceKey key(row.raceKey);
  row.date = key.Month() + "/" + key.Day();
  row.jyoCD = key.JyoCD();
  row.raceNum = key.RaceNum();
  row.raceLine = GetKeibajouName(row.jyoCD) + " " + Text(ra, RA::Ryakusyo3) + "（" + ClassText(ra, row.raceKey) + "）";
  const std::string rule = Text(ra, RA::JyuryoCD);
  row.joukenLine = "［" + AgeText(Text(ra, RA::SyubetuCD)) + "，" + WeightRule(rule.empty() ? ' ' : rule[0]) + "］";
  row.trackCD = Text(ra, RA::TrackCD);
  const int track = ValInt(row.trackCD);
  row.surface = track == 23 || track == 24 ? "ダ" : track > 50 ? "障" : "芝";
  row.distance = FieldInt(ra, RA::Kyori);
  // Track 52 counts as a jump race for the surface but takes its going from the dirt field, so
  // this test is not the same as surface being "ダ".
  const bool dirtGoing = track == 23 || track == 24 || track == 52;
  const std::string going = Text(ra, dirtGoing ? RA::DirtBabaCD : RA::SibaBabaCD);
  row.going = Going(going.empty() ? ' ' : going[0]);
  const std::string weather = Text(ra, RA::TenkoCD);
  row.toroku = FieldInt(ra, RA::TorokuTosu);
  row.syusso = FieldInt(ra, RA::SyussoTosu);
  row.courseLine = row.surface + Text(ra, RA::Kyori) + "m" + Weather(weather.empty() ? ' ' : weather[0]) +
                   row.going + " " + TwoDigits(Text(ra, RA::SyussoTosu)) + "頭";
  std::string laps;
  for (int k = 1; k <= 25; ++k) laps += Text(ra, RA::LapTime.At(k));
  row.pace = GetRacePace(row.distance, laps);
  // A pace of one full-width character is padded in front to the width of two.
  if (row.pace.size() == 2) row.pace = "　" + row.pace;
  return row;
}

// Needs a row fresh from ReadKakoRace: it uses that row's key, data kind and year, and winCorners
// is appended to rather than replaced.
void ReadKakoFinishers(KakoRow& row, StoreFaults& faults) {
  row.finisherCount = 0;
  if (row.dataKind != "7" || row.raceKey.size() != 16) return;
  const RaceDayFiles day = ReadRaceDayFilesOf(row.raceKey, kRunnerFile);
  if (!day.RaceWhole(row.raceKey)) {
    faults.Note(day);
    return;
  }
  const std::string_view runners = day.Records(kRunnerFile);
  const int year = ValInt(row.year);
  // Each position scans all the day's runners, so horses sharing a position come out in file order
  // and a position nobody holds is passed over. Placings 1, 1, 3 fill the three lines; with 1, 2,
  // 3, 3 the cap of three drops the last one, which also keeps the index inside finishers.
  for (int position = 1; position <= 3 && row.finisherCount < 3; ++position) {
    for (std::size_t at = 0; at + SE::kLength <= runners.size() && row.finisherCount < 3; at += SE::kLength) {
      const std::string_view se = runners.substr(at, SE::kLength);
      if (FieldText(se, SE::RaceKey) != row.raceKey || FieldInt(se, SE::KakuteiJyuni) != position) continue;
      // The figures for the SP index come from the first line filled. In a dead heat for first,
      // that is the winner standing earlier in the file.
      if (row.finisherCount == 0) {
        row.winTime = Text(se, SE::Time);
        row.winLast3f = FieldInt(se, SE::HaronTimeL3);
        for (int c = 1; c <= 4; ++c) row.winCorners += Text(se, SE::Jyuni.At(c));
      }
      row.finishers[row.finisherCount] = Finisher(se, position, row.finisherCount, year);
      ++row.finisherCount;
    }
  }
}

// The sums run on across calls, so one KakoPayoutSums can gather several years. A row that leaves
// early, through a bad key, damage or no record, adds nothing to them.
void ReadKakoPayouts(KakoRow& row, KakoPayoutSums& sums, StoreFaults& faults) {
  if (row.raceKey.size() != 16) return;
  const RaceDayFiles day = ReadRaceDayFilesOf(row.raceKey, kPayoutFile);
  if (!day.RaceWhole(row.raceKey)) {
    faults.Note(day);
    return;
  }
  const std::string_view hr = RaceRecordIn(day.Records(kPayoutFile), HR::kLength, row.raceKey);
  if (hr.empty()) return;
  // A bet can have up to three payouts here, and each positive one counts by itself: 300 and 500
  // add 800 to the sum and 2 to the count. The cells below show the first payout alone.
  for (int k = 1; k <= 3; ++k) {
    const std::int32_t pay = FieldInt(hr, HR::PayTansyoPay.At(k));
    if (pay <= 0) continue;
    sums.tanSum += pay;
    ++sums.tanCount;
  }
  row.tanPay = RightAligned(FieldInt(hr, HR::PayTansyoPay.At(1)), 6);
  row.tanNinki = Text(hr, HR::PayTansyoNinki.At(1));
  row.umarenPay = RightAligned(FieldInt(hr, HR::PayUmarenPay.At(1)), 9);
  row.umarenNinki = Text(hr, HR::PayUmarenNinki.At(1));
  row.wakurenPay = RightAligned(FieldInt(hr, HR::PayWakurenPay.At(1)), 9);
  row.wakurenNinki = Text(hr, HR::PayWakurenNinki.At(1));
  // A race counts towards renSum with its quinella or, when the first quinella payout is not
  // positive, with its bracket quinella, but not with both.
  const bool umaren = FieldInt(hr, HR::PayUmarenPay.At(1)) > 0;
  for (int k = 1; k <= 3; ++k) {
    const std::int32_t pay = FieldInt(hr, umaren ? HR::PayUmarenPay.At(k) : HR::PayWakurenPay.At(k));
    if (pay <= 0) continue;
    sums.renSum += pay;
    ++sums.renCount;
  }
}

std::int32_t KakoSpIndex(const KakoRow& row, std::int32_t standard) {
  if (row.winLast3f <= 0 || standard <= 0 || row.winTime.size() != 4) return 0;
  // The time in tenths of a second: "1345" is 1 * 600 + 345 = 945.
  const std::int32_t time = ValInt(row.winTime.substr(0, 1)) * 600 + ValInt(row.winTime.substr(1, 3));
  // The distance run before the closing stretch. The formula takes winLast3f as covering 200 m in
  // a jump race and 600 m elsewhere; a race no longer than that has no index.
  const std::int32_t run = row.distance - (row.surface == "障" ? 200 : 600);
  if (run <= 0) return 0;
  const std::int64_t early = static_cast<std::int64_t>(time - row.winLast3f) * 10000 / run;
  // Twice early is the time per 200 m in thousandths of a second. With 945 and 350 over 1600 m,
  // 595 tenths for 1000 m give early 5950 and split "11900", of which the first four digits, 11.90
  // s, are passed on. A fifth digit above 4 rounds up: "11906" becomes "11916" and passes "1191".
  std::string split = std::to_string(2 * early);
  if (split.size() >= 5 && split[4] > '4') split = std::to_string(2 * early + 10);
  const std::string style = GetKyakushitsu(BlankedPairs(row.winCorners), RightAligned(row.syusso, 2));
  const std::int32_t corrected =
      GetCorrectedTime(row.winTime, row.winLast3f, row.surface, row.distance, split.substr(0, 4), style);
  if (corrected <= 0) return 0;
  // A corrected time equal to the standard gives 500, and a lower one gives more: 950 against 930
  // is 520. The lower limit of 10 keeps a computed index apart from 0, which means none.
  return std::clamp(standard - corrected + 500, 10, 990);
}

std::string KakoSpText(std::int32_t sp) {
  if (sp <= 0) return "";
  // Rounds to the nearest ten, so 520 shows "５２" and 10 shows "０１". Indexes within 10..990 always
  // fit two digits.
  const std::int32_t shown = (sp + 5) / 10;
  return "SP指数…" + ToZenkaku((shown < 10 ? "0" : "") + std::to_string(shown));
}

std::string KakoAverageText(const std::string& label, std::int64_t sum, int count) {
  // Guards the division as well as leaving the amount out. The mean is rounded half up in whole
  // numbers: 1001 over 2 is (2002 + 2) / 4 = 501.
  if (count <= 0) return label;
  return label + RightAligned((sum * 2 + count) / (2 * count), 6) + "円";
}

}  // namespace tavrin
