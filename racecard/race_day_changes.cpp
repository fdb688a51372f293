#include "racecard/race_day_changes.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "betting/bunpai_form.h"
#include "core/companion_windows.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "prediction/race_prediction.h"
#include "racecard/card_building.h"
#include "racecard/distance_window.h"
#include "racecard/odds_bunseki_form.h"
#include "racecard/past_runs.h"
#include "racecard/race_card_services.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/race_day_tick.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/race_card_header.h"
#include "store/finders.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/byte_file.h"
#include "sys/text.h"
#include "ui/application.h"

namespace tavrin {
namespace {

// The race fields and runner fields the store's changes reach.
constexpr std::array<Field, 7> kRaceFields{Head::DataKubun, RA::Kyori,      RA::TrackCD,   RA::HassoTime,
                                           RA::TenkoCD,     RA::SibaBabaCD, RA::DirtBabaCD};
constexpr std::array<Field, 11> kRunnerFields{SE::BaTaijyu,       SE::ZogenFugo,     SE::ZogenSa,
                                              SE::Futan,          SE::FutanBefore,   SE::KisyuCode,
                                              SE::KisyuCodeBefore, SE::KisyuRyakusyo, SE::KisyuRyakusyoBefore,
                                              SE::IJyoCD,         SE::KakuteiJyuni};
constexpr int kListedChanges = 9;       // a message lists at most this many
constexpr std::size_t kChangeText = 12;  // bytes of a jockey change's side
constexpr int kWidenedBy = 200;          // metres each side of the widened distance window

// Copies fields of stored into the record of length at offset of text;
// nothing when that record is not wholly inside text.
template <std::size_t N>
void CopyFields(std::string& text, std::int32_t offset, int length, std::string_view stored,
                const std::array<Field, N>& fields) {
  if (DayRecord(text, offset, length).empty()) return;
  for (const Field& f : fields) {
    const std::string_view value = FieldText(stored, f);
    if (value.size() != static_cast<std::size_t>(f.width) || f.pos + f.width - 1 > length) continue;
    text.replace(static_cast<std::size_t>(offset) + f.pos - 1, value.size(), value);
  }
}

std::string TwoDigitNumber(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The offset in DaySEText of horse number h of race r of venue v; -1 unless
// its known slot holds that number (a slot of -1 or one ordered by name is
// never patched).
std::int32_t DayRunnerSlot(int v, int r, std::int32_t h) {
  const std::int32_t slot = SEOffsetTbl[v][r][h];
  const std::string_view rec = DayRecord(DaySEText, slot, SE::kLength);
  return !rec.empty() && FieldInt(rec, SE::Umaban) == h ? slot : -1;
}

// The post time of race r of venue v from hhmm, for the countdown and the
// snapshot windows.
void SetPostTime(int v, int r, std::string_view hhmm) {
  HassouHourTbl[v][r] = FieldInt(hhmm, Field{1, 2, FieldKind::kDigits});
  HassouMinTbl[v][r] = FieldInt(hhmm, Field{3, 2, FieldKind::kDigits});
}

// A jockey's name in a change message: the 8-byte name without full-width
// spaces, up to and including its first "．".
std::string ChangeJockeyName(std::string_view field) {
  std::string name;
  for (std::size_t at = 0; at < field.size();) {
    const std::size_t length = static_cast<std::size_t>(std::max(1, sys::SjisCharLength(field, at)));
    const std::string_view ch = field.substr(at, length);
    at += length;
    if (ch != "　") name += ch;
  }
  const std::size_t dot = SjisFind(name, "．");
  if (dot != std::string::npos) name.resize(dot + 2);
  return name;
}

TRaceCardHeader* Header() { return MainForm ? MainForm->CardHeader : nullptr; }

// Brings the open race's header in line with its stored race record.
void RefreshOpenRace(std::string_view ra, int mode) {
  const bool interactive = mode <= 0;
  const bool inTables = InDayTables(CardKeibajou, CardRace);
  if (inTables) CopyFields(DayRAText, RAOffsetTbl[CardKeibajou][CardRace], RA::kLength, ra, kRaceFields);
  TRaceCardHeader* header = Header();

  const std::string kind(1, DataKind(ra));
  if (kind != RaceDataKubun) {
    RaceDataKubun = kind;
    if (kind == "9" && interactive) {
      ShowMessage({"このレースは、降雪・暴風雨等の影響により", "開催中止となりました。"});
      UpdateShimekiriLabel();
      if (JikkyouOpen && JikkyouForm) JikkyouForm->Repaint();
      RepaintMainWindow();
    }
  }

  const std::string oldSurface = RaceShibaDa;
  const std::int32_t oldKyori = RaceKyori;
  bool courseChanged = false;
  if (const std::int32_t kyori = FieldInt(ra, RA::Kyori); kyori != RaceKyori) {
    RaceKyori = kyori;
    courseChanged = true;
  }
  if (const std::string track(FieldText(ra, RA::TrackCD)); track != RaceTrackCD) {
    RaceTrackCD = track;
    RaceShibaDa = SurfaceText(ValInt(track));
    courseChanged = true;
  }
  if (courseChanged) {
    GetDistanceWindow(RaceKyori, KyoriWindowLow, KyoriWindowHigh);
    KyoriWindowLow2 = KyoriWindowLow - kWidenedBy;
    KyoriWindowHigh2 = KyoriWindowHigh + kWidenedBy;
    CallLink(RaceChangeLinks.ClearShisuZumi);
    CallLink(RaceChangeLinks.ClearStoredMarks);
    if (interactive) {
      ShowMessage({"レースコースに変更がありました。", "・" + oldSurface + std::to_string(oldKyori) + "m→" + RaceShibaDa +
                                                       std::to_string(RaceKyori) + "m"});
      if (header) header->RaceCourseLbl.SetCaption(RaceShibaDa + std::to_string(RaceKyori) + "m");
      if (JikkyouOpen) CallLink(RaceChangeLinks.RefreshJikkyouPanel);
      RepaintMainWindow();
    }
  }

  const std::string_view hhmm = FieldText(ra, RA::HassoTime);
  if (const std::string post = ToZenkaku(std::string(hhmm)); post != RaceHassou) {
    // Full-width digits: two bytes each.
    const std::string hh = post.substr(0, 4);
    const std::string mm = post.substr(4, 4);
    if (interactive) {
      const std::string oldHh = RaceHassou.substr(0, 4);
      const std::string oldMm = RaceHassou.size() > 4 ? RaceHassou.substr(4, 4) : std::string();
      ShowMessage({"発走時刻に変更がありました。", "・" + oldHh + "：" + oldMm + "→" + hh + "：" + mm});
    }
    RaceHassou = post;
    if (inTables) SetPostTime(CardKeibajou, CardRace, hhmm);
    if (interactive) {
      if (header) header->RaceTimeLbl.SetCaption(hh + "：" + mm);
      UpdateShimekiriLabel();
      RepaintMainWindow();
    }
  }

  if (const std::string weather = WeatherText(FieldText(ra, RA::TenkoCD)); weather != RaceTenkou) {
    RaceTenkou = weather;
    if (interactive && header) {
      header->RaceTenkiLbl.SetCaption(weather);
      header->RaceTenkiLbl.Left = TRaceCardHeader::kTenkiLeft + (weather.size() == 2 ? 7 : 0);
      header->RaceTenkiLbl.Hint = "天候：" + weather;
      RepaintMainWindow();
    }
  }

  const std::int32_t goingCode = FieldInt(ra, DirtGoingTrack(ValInt(RaceTrackCD)) ? RA::DirtBabaCD : RA::SibaBabaCD);
  const std::int32_t going = goingCode >= 2 && goingCode <= 4 ? goingCode : 1;
  if (const std::string baba = BabaText(going); baba != RaceBaba) {
    RaceBaba = baba;
    if (!interactive && mode <= kMaxVenues) {
      KaisaiBaba[mode] = static_cast<std::uint8_t>(going);
    } else if (interactive) {
      if (header) header->BabaBox.SetItemIndex(going - 1);
      RepaintMainWindow();
      CallLink(RaceChangeLinks.ApplyBabaSelection);
    }
  }
}

// The runner changes of one refresh: scratched horse numbers and jockey
// changes as (old, new).
struct RunnerChanges {
  std::vector<std::int32_t> scratched;
  std::vector<std::pair<std::string, std::string>> jockeys;
};

// Brings the open card's rows in line with the stored runner records.
// False after a file error.
bool RefreshOpenRunners(RunnerChanges& changes) {
  const bool inTables = InDayTables(CardKeibajou, CardRace);
  const std::int32_t rows = std::clamp(RunnerCount, 0, kMaxCardRows);
  for (std::int32_t i = 1; i <= rows; ++i) {
    std::string path;
    const std::int32_t offset = FindSERecordByUmaban(OpenRaceKey, TwoDigitNumber(i), path);
    std::string se;
    const ReadResult read = ReadStoredRecord(path, offset, SE::kLength, se);
    if (read == ReadResult::kFailed) return false;
    if (read == ReadResult::kMissing) continue;
    if (inTables) CopyFields(DaySEText, DayRunnerSlot(CardKeibajou, CardRace, i), SE::kLength, se, kRunnerFields);

    BataijuuArr[i] = BodyWeightText(FieldText(se, SE::BaTaijyu), FieldText(se, SE::ZogenFugo), FieldText(se, SE::ZogenSa));
    if (BataijuuArr[i] != "--------") BataijuuAri = 1;

    if (const std::string code(FieldText(se, SE::KisyuCode)); code != KishuCodeArr[i]) {
      const std::string weight = FutanText(FieldText(se, SE::Futan));
      std::string weightBefore = FutanText(FieldText(se, SE::FutanBefore));
      if (weightBefore.empty()) weightBefore = weight;
      std::string name = ChangeJockeyName(FieldText(se, SE::KisyuRyakusyo));
      if (name.empty()) name = "(未定)";
      changes.jockeys.emplace_back(sys::SjisSafeLeft(weightBefore + ChangeJockeyName(FieldText(se, SE::KisyuRyakusyoBefore)), kChangeText),
                                   sys::SjisSafeLeft(weight + name, kChangeText));
    }

    const std::string_view ijou = FieldText(se, SE::IJyoCD);
    if (IjouArr[i] == 0 && (ijou == "1" || ijou == "2" || ijou == "3")) changes.scratched.push_back(i);

    if (const std::int32_t position = FieldInt(se, SE::KakuteiJyuni); position != 0) {
      ChakujunArr[i] = ZenkakuBelow10(position);
      ResultAri = 1;
    } else {
      ChakujunArr[i] = RaceDataKubun < "1" || RaceDataKubun > "4" ? "--" : "";
    }
  }
  return true;
}

// Tells the user about the scratches and the jockey changes, at most nine
// of each.
void ShowRunnerChanges(const RunnerChanges& changes) {
  if (!changes.scratched.empty()) {
    std::vector<std::string> lines{"速報開催情報から、「出走取消」の馬が見つかりました。"};
    for (std::size_t k = 0; k < changes.scratched.size() && k < kListedChanges; ++k) {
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

// The odds views and the live panel after an interactive refresh.
void RefreshOddsViews() {
  ui::TForm* active = ui::Screen->ActiveForm();
  if (active && active == BunpaiForm) {
    CallLink(RaceChangeLinks.BunpaiKeisan, 1);
    BunpaiForm->Repaint();
  }
  if (active && active == OddsBunsekiForm) {
    CallLink(RaceChangeLinks.FillOddsBunsekiGrid);
    OddsBunsekiForm->Repaint();
  }
  if (MainForm && MainForm->MainPage.ActivePage() == &MainForm->ShutsuSht &&
      MainForm->ShutsuPage.ActivePage() == &MainForm->OddsSht)
    CallLink(RaceChangeLinks.LoadOddsTab);
  else
    RepaintMainWindow();
  if (JikkyouOpen) CallLink(RaceChangeLinks.RefreshJikkyouPanel);
}

// Copies the changes of every other race of the day into the day's texts;
// a file error (shown) ends it.
void RefreshOtherRaces() {
  for (int v = 1; v <= std::min<int>(KaisaiCount, kMaxVenues); ++v) {
    for (int r = 1; r <= std::min<int>(KaisaiRaceCount[v], kMaxVenueRaces); ++r) {
      const std::int32_t raOffset = RAOffsetTbl[v][r];
      const std::string_view dayRa = DayRecord(DayRAText, raOffset, RA::kLength);
      if (dayRa.empty()) continue;
      const std::string raceNum(FieldText(dayRa, RA::RaceNum));
      if (KaisaiJyoCD[v] == RaceJyoCD && raceNum == RaceNumStr) continue;
      const std::int32_t registered = std::min(FieldInt(dayRa, RA::TorokuTosu), kMaxRunners);
      const std::string key = CardHiduke + KaisaiJyoCD[v] + "0000" + raceNum;
      std::string path;
      std::string ra;
      const ReadResult read = ReadStoredRecord(path, FindRARecord(key, path), RA::kLength, ra);
      if (read == ReadResult::kFailed) return;
      if (read == ReadResult::kFound) {
        CopyFields(DayRAText, raOffset, RA::kLength, ra, kRaceFields);
        SetPostTime(v, r, FieldText(ra, RA::HassoTime));
      }
      for (std::int32_t h = 1; h <= registered; ++h) {
        const std::int32_t slot = DayRunnerSlot(v, r, h);
        if (slot < 0) continue;
        std::string se;
        const ReadResult runner =
            ReadStoredRecord(path, FindSERecordByUmaban(key, TwoDigitNumber(h), path), SE::kLength, se);
        if (runner == ReadResult::kFailed) return;
        if (runner == ReadResult::kFound) CopyFields(DaySEText, slot, SE::kLength, se, kRunnerFields);
      }
    }
  }
}

}  // namespace

void RefreshRaceChanges(int mode, bool reloadOdds) {
  if (!CardOpen || MokuyouCard) return;
  const bool interactive = mode <= 0;

  std::string path;
  std::string ra;
  const ReadResult race = ReadStoredRecord(path, FindRARecord(OpenRaceKey, path), RA::kLength, ra);
  if (race == ReadResult::kFailed) return;
  if (race == ReadResult::kFound) RefreshOpenRace(ra, mode);

  RunnerChanges changes;
  if (!RefreshOpenRunners(changes)) return;
  if (interactive && ResultAri) CallLink(RaceChangeLinks.ShowResultHeader);
  if (!BataijuuAri)
    for (std::int32_t i = 1; i <= std::clamp(RunnerCount, 0, kMaxCardRows); ++i) BataijuuArr[i].clear();

  if (!changes.scratched.empty() || !changes.jockeys.empty()) {
    if (CallLink(RaceChangeLinks.TakeYosouZumi)) {
      CallLink(RaceChangeLinks.PredictAndSave, mode);
      CallLink(RaceChangeLinks.ShowPredictionInfo);
    }
    if (interactive) ShowRunnerChanges(changes);
    SaveRacePrediction();
    BuildShutsuba(mode);
  } else if (reloadOdds) {
    LoadRaceOdds(mode);
  }

  if (interactive) RefreshOddsViews();
  RefreshOtherRaces();
}

}  // namespace tavrin
