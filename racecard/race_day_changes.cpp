/*
 * Patches freshly read store records into two places: the fixed-length record texts of the loaded
 * day and the globals of the open card. The Take functions work on a race record the caller has
 * already read, compare it with the globals and overwrite what differs, so a second call with the
 * same record finds no change. TakeDataKind belongs before RefreshOpenRunners and TakeCourse
 * before TakeGoing, because the later step reads the global the earlier one sets.
 * RefreshOpenRunners and RefreshOtherRaces read the day's files themselves and leave a race alone
 * when RaceWhole rejects it.
 */
#include "racecard/race_day_changes.h"

#include <algorithm>
#include <array>

#include "core/message_windows.h"
#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "racecard/card_building.h"
#include "racecard/past_runs.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/day_files.h"
#include "store/day_files.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// The race fields and runner fields the store's changes reach.
constexpr std::array<Field, 7> kRaceFields{Head::DataKubun, RA::Kyori,      RA::TrackCD,   RA::HassoTime,
                                           RA::TenkoCD,     RA::SibaBabaCD, RA::DirtBabaCD};
// The horse number is not among these fields, so a patched slot still holds the number
// DayRunnerSlot checks.
constexpr std::array<Field, 11> kRunnerFields{SE::BaTaijyu,       SE::ZogenFugo,     SE::ZogenSa,
                                              SE::Futan,          SE::FutanBefore,   SE::KisyuCode,
                                              SE::KisyuCodeBefore, SE::KisyuRyakusyo, SE::KisyuRyakusyoBefore,
                                              SE::IJyoCD,         SE::KakuteiJyuni};
constexpr int kListedChanges = 9;       // a message lists at most this many
constexpr std::size_t kChangeText = 12;  // bytes of a jockey change's side

// Copies fields of stored into the record of length at offset of text;
// nothing when that record is not wholly inside text.
template <std::size_t N>
void CopyFields(std::string& text, std::int32_t offset, int length, std::string_view stored,
                const std::array<Field, N>& fields) {
  // A slot of -1 from DayRunnerSlot must end here, before offset is cast to an unsigned type
  // below.
  if (DayRecord(text, offset, length).empty()) return;
  for (const Field& f : fields) {
    const std::string_view value = FieldText(stored, f);
    // Field positions count from 1: a field at 5 of width 2 fills bytes 5 and 6 and needs a length
    // of at least 6. A value cut short by the end of stored is skipped too.
    if (value.size() != static_cast<std::size_t>(f.width) || f.pos + f.width - 1 > length) continue;
    // Replacing by the same number of bytes keeps the text's length, so the offsets of all later
    // records stay valid.
    text.replace(static_cast<std::size_t>(offset) + f.pos - 1, value.size(), value);
  }
}

// The offset in DaySEText of horse number h of race r of venue v; -1 unless
// its known slot holds that number (a slot of -1 or one ordered by name is
// never patched).
std::int32_t DayRunnerSlot(int v, int r, std::int32_t h) {
  // The indexes are not checked here; callers bound v and r with InDayTables or their loop limits,
  // and cap h.
  const std::int32_t slot = SEOffsetTbl[v][r][h];
  const std::string_view rec = DayRecord(DaySEText, slot, SE::kLength);
  return !rec.empty() && FieldInt(rec, SE::Umaban) == h ? slot : -1;
}

// The loaded day's race and runner files, read checked.
RaceDayFiles LoadedDayFiles() { return ReadRaceDayFiles(CardHiduke, "01", kRaceFile | kRunnerFile); }

// The runner record of horse number h in the race of raceKey among
// records (the day's runner file): the first live one, as
// FindSERecordByUmaban finds it; empty when there is none.
std::string_view RunnerRecordIn(std::string_view records, const std::string& raceKey, std::int32_t h) {
  // The bound leaves out a cut-off last record. The result is a view into records and lives no
  // longer than the buffer behind it.
  for (std::size_t at = 0; at + SE::kLength <= records.size(); at += SE::kLength) {
    const std::string_view rec = records.substr(at, SE::kLength);
    // Records of kind '0' are passed over, so a live record of the same horse further on is still
    // found.
    if (DataKind(rec) != '0' && RaceKey::CompareFileKeys(FieldText(rec, SE::RaceKey), raceKey) == 0 &&
        FieldInt(rec, SE::Umaban) == h)
      return rec;
  }
  return {};
}

// The post time of race r of venue v from hhmm, for the countdown and the
// snapshot windows.
void SetPostTime(int v, int r, std::string_view hhmm) {
  // "1545" gives hour 15 and minute 45; the digits must be half-width, one byte each.
  HassouHourTbl[v][r] = FieldInt(hhmm, Field{1, 2, FieldKind::kDigits});
  HassouMinTbl[v][r] = FieldInt(hhmm, Field{3, 2, FieldKind::kDigits});
}

// A jockey's name in a change message: the 8-byte name without full-width
// spaces, up to and including its first "．".
std::string ChangeJockeyName(std::string_view field) {
  std::string name;
  for (std::size_t at = 0; at < field.size();) {
    // At least one byte is taken per turn, otherwise a length of 0 would loop forever.
    const std::size_t length = static_cast<std::size_t>(std::max(1, sys::SjisCharLength(field, at)));
    const std::string_view ch = field.substr(at, length);
    at += length;
    if (ch != "　") name += ch;
  }
  const std::size_t dot = SjisFind(name, "．");
  // The full-width dot is two bytes and stays in the name: "Ａ．ＢＣ" becomes "Ａ．". A name without a
  // dot stays whole.
  if (dot != std::string::npos) name.resize(dot + 2);
  return name;
}

}  // namespace

ReadResult ReadOpenRaceRecord(std::string& ra, StoreFaults& faults) {
  const RaceDayFiles day = ReadRaceDayFilesOf(OpenRaceKey, kRaceFile | kRunnerFile);
  if (!day.RaceWhole(OpenRaceKey)) {
    faults.Note(day);
    return ReadResult::kFailed;
  }
  // A race absent from intact files empties ra and gives kMissing; on kFailed ra keeps what the
  // caller had in it.
  ra = RaceRecordIn(day.Records(kRaceFile), RA::kLength, OpenRaceKey);
  return ra.empty() ? ReadResult::kMissing : ReadResult::kFound;
}

void TakeOpenRaceRecord(std::string_view ra) {
  if (InDayTables(CardKeibajou, CardRace)) CopyFields(DayRAText, RAOffsetTbl[CardKeibajou][CardRace], RA::kLength, ra, kRaceFields);
}

bool TakeDataKind(std::string_view ra) {
  const std::string kind(1, DataKind(ra));
  if (kind == RaceDataKubun) return false;
  RaceDataKubun = kind;
  return true;
}

std::optional<CourseChange> TakeCourse(std::string_view ra) {
  // Both values are saved before either is overwritten, so a change from 1600 to 1800 on turf
  // returns "芝" and 1600.
  const CourseChange before{RaceShibaDa, RaceKyori};
  bool changed = false;
  if (const std::int32_t kyori = FieldInt(ra, RA::Kyori); kyori != RaceKyori) {
    RaceKyori = kyori;
    changed = true;
  }
  if (const std::string track(FieldText(ra, RA::TrackCD)); track != RaceTrackCD) {
    RaceTrackCD = track;
    // Two track codes can share a surface, so a reported change may carry the same surface as
    // before.
    RaceShibaDa = SurfaceText(ValInt(track));
    changed = true;
  }
  if (!changed) return std::nullopt;
  SetKyoriWindows();
  return before;
}

std::optional<std::string> ChangedPostTime(std::string_view ra) {
  // RaceHassou is kept in full-width digits, so the stored time is converted before comparing.
  // Nothing is stored until TakePostTime.
  std::string post = ToZenkaku(std::string(FieldText(ra, RA::HassoTime)));
  if (post == RaceHassou) return std::nullopt;
  return post;
}

void TakePostTime(const std::string& post, std::string_view ra) {
  RaceHassou = post;
  // The tables are filled from ra rather than post, whose full-width digits take two bytes each.
  if (InDayTables(CardKeibajou, CardRace)) SetPostTime(CardKeibajou, CardRace, FieldText(ra, RA::HassoTime));
}

bool TakeWeather(std::string_view ra) {
  std::string weather = WeatherText(FieldText(ra, RA::TenkoCD));
  if (weather == RaceTenkou) return false;
  RaceTenkou = std::move(weather);
  return true;
}

std::int32_t TakeGoing(std::string_view ra, int mode) {
  // RaceTrackCD selects which of the two going fields counts, so a new track code must already be
  // in place.
  const std::int32_t goingCode = FieldInt(ra, DirtGoingTrack(ValInt(RaceTrackCD)) ? RA::DirtBabaCD : RA::SibaBabaCD);
  // A code of 0 or 5 becomes 1, which leaves a return value of 0 free to mean unchanged.
  const std::int32_t going = goingCode >= 2 && goingCode <= 4 ? goingCode : 1;
  std::string baba = BabaText(going);
  if (baba == RaceBaba) return 0;
  RaceBaba = std::move(baba);
  if (!CardForDisplay(mode) && mode <= kMaxVenues) KaisaiBaba[mode] = static_cast<std::uint8_t>(going);
  return going;
}

bool RefreshOpenRunners(RunnerChanges& changes, StoreFaults& faults) {
  const RaceDayFiles day = ReadRaceDayFilesOf(OpenRaceKey, kRaceFile | kRunnerFile);
  if (!day.RaceWhole(OpenRaceKey)) {
    faults.Note(day);
    return false;
  }
  const bool inTables = InDayTables(CardKeibajou, CardRace);
  const std::int32_t rows = std::clamp(RunnerCount, 0, kMaxCardRows);
  for (std::int32_t i = 1; i <= rows; ++i) {
    // The row number serves as the horse number here; a row without a stored record keeps what it
    // shows.
    const std::string_view se = RunnerRecordIn(day.Records(kRunnerFile), OpenRaceKey, i);
    if (se.empty()) continue;
    if (inTables) CopyFields(DaySEText, DayRunnerSlot(CardKeibajou, CardRace, i), SE::kLength, se, kRunnerFields);

    BataijuuArr[i] = BodyWeightText(FieldText(se, SE::BaTaijyu), FieldText(se, SE::ZogenFugo), FieldText(se, SE::ZogenSa));
    // The flag is only raised in this function, and one weighed runner is enough.
    if (BataijuuArr[i] != "--------") BataijuuAri = 1;

    // The row's jockey code is compared but not updated here; the change is only collected for the
    // message.
    if (const std::string code(FieldText(se, SE::KisyuCode)); code != KishuCodeArr[i]) {
      const std::string weight = FutanText(FieldText(se, SE::Futan));
      std::string weightBefore = FutanText(FieldText(se, SE::FutanBefore));
      // Without an earlier weight the current one stands on both sides of the message.
      if (weightBefore.empty()) weightBefore = weight;
      std::string name = ChangeJockeyName(FieldText(se, SE::KisyuRyakusyo));
      if (name.empty()) name = "(未定)";
      // Four bytes of weight and eight of name just fill the 12 bytes.
      changes.jockeys.emplace_back(sys::SjisSafeLeft(weightBefore + ChangeJockeyName(FieldText(se, SE::KisyuRyakusyoBefore)), kChangeText),
                                   sys::SjisSafeLeft(weight + name, kChangeText));
    }

    const std::string_view ijou = FieldText(se, SE::IJyoCD);
    // IjouArr is not set here, so a horse is listed on each refresh until its row carries the
    // code.
    if (IjouArr[i] == 0 && (ijou == "1" || ijou == "2" || ijou == "3")) changes.scratched.push_back(i);

    if (const std::int32_t position = FieldInt(se, SE::KakuteiJyuni); position != 0) {
      ChakujunArr[i] = ZenkakuBelow10(position);
      ResultAri = 1;
    } else {
      // Without a position, kinds "1" to "4" leave the cell blank and others show "--".
      ChakujunArr[i] = RaceDataKubun < "1" || RaceDataKubun > "4" ? "--" : "";
    }
  }
  // This waits for the whole loop: once any runner has a weight, those without one keep their
  // dashes.
  if (!BataijuuAri)
    for (std::int32_t i = 1; i <= rows; ++i) BataijuuArr[i].clear();
  return true;
}

void ShowRunnerChanges(const RunnerChanges& changes) {
  if (!changes.scratched.empty()) {
    std::vector<std::string> lines{"速報開催情報から、「出走取消」の馬が見つかりました。"};
    for (std::size_t k = 0; k < changes.scratched.size() && k < kListedChanges; ++k) {
      // The listed horse number is also the row index of the name.
      const std::int32_t i = changes.scratched[k];
      lines.push_back(ZenkakuBelow10(i) + NormalizeName(UmaNameArr[i]) + " 出走取消");
    }
    ShowMessage(lines);
  }
  if (!changes.jockeys.empty()) {
    std::vector<std::string> lines{"速報開催情報から、「騎手変更」の馬が見つかりました。"};
    for (std::size_t k = 0; k < changes.jockeys.size() && k < kListedChanges; ++k)
      lines.push_back("・" + changes.jockeys[k].first + "→" + changes.jockeys[k].second);
    ShowMessage(lines);
  }
}

void RefreshOtherRaces(StoreFaults& faults) {
  const RaceDayFiles day = LoadedDayFiles();
  for (int v = 1; v <= std::min<int>(KaisaiCount, kMaxVenues); ++v) {
    for (int r = 1; r <= std::min<int>(KaisaiRaceCount[v], kMaxVenueRaces); ++r) {
      const std::int32_t raOffset = RAOffsetTbl[v][r];
      const std::string_view dayRa = DayRecord(DayRAText, raOffset, RA::kLength);
      if (dayRa.empty()) continue;
      const std::string raceNum(FieldText(dayRa, RA::RaceNum));
      // The open race is left to TakeOpenRaceRecord and RefreshOpenRunners.
      if (KaisaiJyoCD[v] == RaceJyoCD && raceNum == RaceNumStr) continue;
      // The count is capped because it bounds the index into SEOffsetTbl.
      const std::int32_t registered = std::min(FieldInt(dayRa, RA::TorokuTosu), kMaxRunners);
      // Eight bytes of date, two of racecourse, "0000" and two of race number make the 16-byte
      // key.
      const std::string key = CardHiduke + KaisaiJyoCD[v] + "0000" + raceNum;
      // A race a damaged file touches keeps what the day showed of it.
      if (!day.RaceWhole(key)) {
        faults.Note(day);
        continue;
      }
      const std::string_view ra = RaceRecordIn(day.Records(kRaceFile), RA::kLength, key);
      // A missing race record does not stop the runners below from being patched.
      if (!ra.empty()) {
        CopyFields(DayRAText, raOffset, RA::kLength, ra, kRaceFields);
        SetPostTime(v, r, FieldText(ra, RA::HassoTime));
      }
      for (std::int32_t h = 1; h <= registered; ++h) {
        const std::int32_t slot = DayRunnerSlot(v, r, h);
        if (slot < 0) continue;
        const std::string_view se = RunnerRecordIn(day.Records(kRunnerFile), key, h);
        if (!se.empty()) CopyFields(DaySEText, slot, SE::kLength, se, kRunnerFields);
      }
    }
  }
}

}  // namespace tavrin
