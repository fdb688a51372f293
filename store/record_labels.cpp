/*
 * Turns one record into the five strings of the download window's labels. The record's two-letter
 * type picks a branch. Race-day types go through Dated, which spreads the date over labels two to
 * four, while most others leave those three empty and put a name or code in the fifth. Text that
 * opens with 「 in the first label is closed by 」 in the last, so the helpers that build the ending
 * append the bracket themselves. Nothing is kept between calls.
 */
#include "store/record_labels.h"

#include "core/dates.h"
#include "core/keibajou_codes.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// The date, course and race number lie inside the race key at 12-27, so one set of places serves
// the race-related types.
constexpr Field kRaceDate{12, 8, FieldKind::kDigits};
constexpr Field kJyoCD{20, 2, FieldKind::kDigits};
constexpr Field kRaceNum{26, 2, FieldKind::kDigits};
// Overlaps the race date's bytes; only the SK and HS branches read it.
constexpr Field kCode12{12, 10, FieldKind::kDigits};

// The field without trailing blanks and without any full-width blank.
std::string Name(std::string_view rec, Field f) {
  // Walks whole characters, because a plain byte search could match the trail byte of one
  // character together with the byte after it: a trail byte 0x81 followed by "@" (0x40) looks like
  // a full-width blank.
  std::string trimmed = FieldTrim(rec, f), out;
  for (size_t i = 0; i < trimmed.size();) {
    if (trimmed.compare(i, 2, "　") == 0) {
      i += 2;
      continue;
    }
    // A lead byte that ends the text has no partner and is copied as a single byte.
    const size_t n = sys::IsSjisLeadByte(static_cast<unsigned char>(trimmed[i])) && i + 1 < trimmed.size() ? 2 : 1;
    out.append(trimmed, i, n);
    i += n;
  }
  return out;
}

// "20240512" becomes "2024/", "05/" and "12 " between head and rest. A date of another length
// leaves the three middle labels empty but keeps head and rest.
std::array<std::string, 5> Dated(std::string head, std::string_view date, std::string rest) {
  if (date.size() != 8) return {head, "", "", "", rest};
  return {std::move(head), std::string(date.substr(0, 4)) + "/", std::string(date.substr(4, 2)) + "/",
          std::string(date.substr(6, 2)) + " ", std::move(rest)};
}

std::string CourseRace(std::string_view rec) {
  return GetKeibajouNameEx(std::string(FieldText(rec, kJyoCD))) + std::string(FieldText(rec, kRaceNum)) + "Ｒ」";
}

// The announcement of time-series odds: the day relative to the race
// ("当日", "前日", "前々" or "過去"), then hh:mm.
std::string Announcement(std::string_view rec) {
  const std::string date(FieldText(rec, kRaceDate));
  const std::string_view when = FieldText(rec, O1::HappyoTime);  // where O2 has it too
  if (date.size() != 8 || when.size() != 8) return "」";
  const std::string_view monthDay = when.substr(0, 4);
  // The announcement time carries month and day but no year, so whole dates are stepped back from
  // the race date and only their last four digits compared. For a race on 20240101, an
  // announcement of 1231 matches at n = 1, across the year's end.
  const auto daysBefore = [&](int n) {
    const std::string day = DateMinusDays(date, n);
    return day.size() == 8 && std::string_view(day).substr(4) == monthDay;
  };
  // Whatever matches none of the three days falls to "過去".
  const char* day = daysBefore(0) ? "当日" : daysBefore(1) ? "前日" : daysBefore(2) ? "前々" : "過去";
  return day + std::string(when.substr(4, 2)) + ":" + std::string(when.substr(6, 2)) + "」";
}

// Splits ten characters 2-2-3-3: "1120190123" gives "11 20 190 123」". Another length is shown
// unsplit.
std::string CodeGroups(std::string_view code) {
  if (code.size() != 10) return std::string(code) + "」";
  return std::string(code.substr(0, 2)) + " " + std::string(code.substr(2, 2)) + " " +
         std::string(code.substr(4, 3)) + " " + std::string(code.substr(7, 3)) + "」";
}

}  // namespace

std::array<std::string, 5> RecordNameLabels(std::string_view rec, const std::string& spec) {
  const std::string_view type = RecordType(rec);
  // Read before the type is looked at; in types without a race key these bytes mean something
  // else, and their branches leave date unused.
  const std::string_view date = FieldText(rec, kRaceDate);
  // Must come before the general odds branch below, which would otherwise take these two types as
  // well; with any other spec they do go there.
  if ((type == "O1" && spec == "0B41") || (type == "O2" && spec == "0B42")) {
    const std::string race = GetKeibajouNameEx(std::string(FieldText(rec, kJyoCD))) +
                             std::string(FieldText(rec, kRaceNum)) + "Ｒ ";
    return {type == "O1" ? "取り込み中データ…「時系単オッズ" : "取り込み中データ…「時系連オッズ", "", "", "",
            race + Announcement(rec)};
  }
  if (type == "WH") return Dated("取り込み中データ…「馬体重 ", date, CourseRace(rec));
  // A meeting day's change: no race number.
  if (type == "WE")
    return Dated("取り込み中データ…「天候・馬場状態 ", date,
                 GetKeibajouNameEx(std::string(FieldText(rec, kJyoCD))) + "」");
  if (type == "AV") return Dated("取り込み中データ…「出走取消 ", date, CourseRace(rec));
  if (type == "JC") return Dated("取り込み中データ…「騎手変更 ", date, CourseRace(rec));
  if (type == "TC") return Dated("取り込み中データ…「発走時刻変更 ", date, CourseRace(rec));
  if (type == "CC") return Dated("取り込み中データ…「コース変更 ", date, CourseRace(rec));
  if (type == "TK") return Dated("取り込み中データ…「特別登録 ", date, CourseRace(rec));
  if (type == "RA" || type == "HR") return Dated("取り込み中データ…「競走 ", date, CourseRace(rec));
  if (type == "SE") return Dated("取り込み中データ…「競走 ", date, Name(rec, SE::Bamei) + "」");
  if (type == "H1" || type == "H6") return Dated("取り込み中データ…「票数 ", date, CourseRace(rec));
  if (type.size() == 2 && type[0] == 'O' && type[1] >= '1' && type[1] <= '6')
    return Dated("取り込み中データ…「オッズ ", date, CourseRace(rec));
  if (type == "WF") return Dated("取り込み中データ…「WIN5情報 ", date, "");
  if (type == "DM" || type == "TM") return Dated("取り込み中データ…「マイニング予想 ", date, CourseRace(rec));
  if (type == "UM") {
    // Both conditions must hold for the " 引退" mark; otherwise the name stands alone.
    const bool retired = FieldText(rec, UM::DelKubun) == "1" &&
                         (FieldText(rec, UM::TozaiCD) == "1" || FieldText(rec, UM::TozaiCD) == "2");
    return {"取り込み中データ…「競走馬 ", "", "", "", Name(rec, UM::Bamei) + (retired ? " 引退」" : "」")};
  }
  if (type == "KS") return {"取り込み中データ…「騎手 ", "", "", "", Name(rec, KS::KisyuName) + "」"};
  if (type == "CH") return {"取り込み中データ…「調教師 ", "", "", "", Name(rec, CH::ChokyosiName) + "」"};
  if (type == "BR") return {"取り込み中データ…「生産者 ", "", "", "", Name(rec, BR::BreederName) + "」"};
  if (type == "BN") return {"取り込み中データ…「馬主 ", "", "", "", Name(rec, BN::BanusiName) + "」"};
  if (type == "RC")
    return {"取り込み中データ…「レコード ", "", "", "", GetKeibajouNameEx(std::string(FieldText(rec, RC::JyoCD))) + "」"};
  if (type == "HN") {
    // Named after the files it goes to.
    return {HNFileSex(rec) == "1" ? "取り込み中データ…「種牡馬 " : "取り込み中データ…「繁殖牝馬 ", "", "", "",
            Name(rec, HN::Bamei) + "」"};
  }
  if (type == "SK") return {"取り込み中データ…「産駒 コード", "", "", "", CodeGroups(FieldText(rec, kCode12))};
  if (type == "HS")
    return {"取り込み中データ…「競走馬市場取引価格 コード", "", "", "", CodeGroups(FieldText(rec, kCode12))};
  if (type == "HC") {
    // Date and time in one piece: "202405120630" gives the date 20240512 and "06:30」".
    const std::string_view when = FieldText(rec, Field{13, 12, FieldKind::kDigits});
    std::string place = FieldText(rec, HC::TresenKubun) == "0" ? "美浦 " : "栗東 ";
    if (when.size() != 12) return {"取り込み中データ…「坂路調教 ", "", "", "", place};
    return Dated("取り込み中データ…「坂路調教 " + place, when.substr(0, 8),
                 std::string(when.substr(8, 2)) + ":" + std::string(when.substr(10, 2)) + "」");
  }
  if (type == "YS")
    return {"取り込み中データ…「開催スケジュール ", "", "", "", std::string(FieldText(rec, YS::Year)) + "年」"};
  return {};
}

}  // namespace tavrin
