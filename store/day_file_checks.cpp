#include "store/day_file_checks.h"

#include <algorithm>
#include <array>

#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/race_record_rules.h"
#include "store/record_checks.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

// Every record type keeps its race key at the same place: date and
// racecourse, then meeting and day, then the race number.
constexpr Field kDateJyo{RA::RaceKey.pos, 10, FieldKind::kDigits};
static_assert(RA::RaceKey.pos == SE::RaceKey.pos && RA::RaceKey.pos == HR::RaceKey.pos);

const char* TypeText(DayFileType type) {
  return type == DayFileType::kRace ? "RA" : type == DayFileType::kRunner ? "SE" : "HR";
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number field as the service writes it: digits, with blanks before or
// after them, or blanks alone (no value). Anything else would be read as
// whatever number comes before it.
bool HoldsNumber(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return true;
  const std::size_t last = text.find_last_not_of(' ');
  return AllDigits(text.substr(first, last - first + 1));
}

// Date, racecourse code (two characters, letters abroad) and race number,
// packed so that numbers order as their file keys do.
RaceNumber NumberOf(std::string_view rec) {
  const std::string_view key = FieldText(rec, RA::RaceKey);
  RaceNumber date = 0;
  for (const char c : key.substr(0, 8)) date = date * 10 + static_cast<RaceNumber>(c - '0');
  const auto byte = [](char c) { return static_cast<RaceNumber>(static_cast<unsigned char>(c)); };
  const RaceNumber raceNum = static_cast<RaceNumber>((key[14] - '0') * 10 + (key[15] - '0'));
  return date << 24 | byte(key[8]) << 16 | byte(key[9]) << 8 | raceNum;
}

// "阪神11R" of a race.
std::string RaceName(RaceNumber race) {
  const std::string key = FileKeyOf(race);
  return GetKeibajouName(key.substr(8, 2)) + std::to_string(race & 0xFF) + "R";
}

// The number fields of a record of type that the program computes from:
// counts, horse numbers, finishing orders, times, popularity, pays.
template <class Visit>
void ForEachNumberField(DayFileType type, Visit visit) {
  const auto each = [&](const RepeatedField& f) {
    for (int i = 1; i <= f.count; ++i) visit(f.At(i));
  };
  switch (type) {
    case DayFileType::kRace:
      for (const Field f : {RA::TorokuTosu, RA::SyussoTosu, RA::NyusenTosu}) visit(f);
      each(RA::LapTime);
      return;
    case DayFileType::kRunner:
      for (const Field f : {SE::Wakuban, SE::Umaban, SE::NyusenJyuni, SE::KakuteiJyuni, SE::DochakuTosu, SE::Time,
                            SE::Ninki, SE::HaronTimeL4, SE::HaronTimeL3})
        visit(f);
      each(SE::Jyuni);
      return;
    case DayFileType::kPayout:
      for (const Field f : {HR::TorokuTosu, HR::SyussoTosu}) visit(f);
      for (const RepeatedField& f :
           {HR::PayTansyoUmaban, HR::PayTansyoPay, HR::PayTansyoNinki, HR::PayFukusyoUmaban, HR::PayFukusyoPay,
            HR::PayFukusyoNinki, HR::PayWakurenUmaban, HR::PayWakurenPay, HR::PayWakurenNinki, HR::PayUmarenKumi,
            HR::PayUmarenPay, HR::PayUmarenNinki, HR::PayWideKumi, HR::PayWidePay, HR::PayWideNinki,
            HR::PayUmatanKumi, HR::PayUmatanPay, HR::PayUmatanNinki, HR::PaySanrenpukuKumi, HR::PaySanrenpukuPay,
            HR::PaySanrenpukuNinki, HR::PaySanrentanKumi, HR::PaySanrentanPay, HR::PaySanrentanNinki})
        each(f);
      return;
  }
}

// The number fields of type, gathered once.
const std::vector<Field>& NumberFields(DayFileType type) {
  static const std::array<std::vector<Field>, 3> fields = [] {
    std::array<std::vector<Field>, 3> all;
    for (const DayFileType t : {DayFileType::kRace, DayFileType::kRunner, DayFileType::kPayout})
      ForEachNumberField(t, [&](Field f) { all[static_cast<std::size_t>(t)].push_back(f); });
    return all;
  }();
  return fields[static_cast<std::size_t>(type)];
}

// What a record of type is called in the box: "レースの", "出走馬の", "払戻の".
const char* RecordWord(DayFileType type) {
  return type == DayFileType::kRace ? "レースの" : type == DayFileType::kRunner ? "出走馬の" : "払戻の";
}

// Each race of damages once, with the first reason met of it, in the order
// they were met.
void OncePerRace(std::vector<RaceDamage>& damages) {
  std::vector<RaceDamage> once;
  for (RaceDamage& d : damages)
    if (std::none_of(once.begin(), once.end(), [&](const RaceDamage& o) { return o.race == d.race; }))
      once.push_back(std::move(d));
  damages = std::move(once);
}

// What rec, a live record of race whose number fields hold numbers, breaks
// of the rules of its own (race_record_rules.h), in the box's words; empty
// when none. A runner with results without its horse code is refused by
// the writer, but a store from before may hold one: the checks pass it.
std::string OwnRuleWords(std::string_view rec, RaceNumber race) {
  switch (OwnRuleBreak(rec)) {
    case RuleBreak::kRunnerNumber:
      return RaceName(race) + "の出走馬のレコードの馬番（" + std::string(FieldText(rec, SE::Umaban)) + "）が正しくありません";
    default: return {};
  }
}

// The day of a day file by its name (<T><yyyymmdd>.dat, <T>b<yyyymmdd>.dat);
// empty when the name is not one.
std::string_view DayOfPath(std::string_view path) {
  constexpr std::string_view kExt = ".dat";
  if (!path.ends_with(kExt) || path.size() < kExt.size() + 8) return {};
  const std::string_view date = path.substr(path.size() - kExt.size() - 8, 8);
  return AllDigits(date) ? date : std::string_view();
}

// The file whole, record by record; the first record that is not a whole
// one of its type, with a race key as the store files them, of the file's
// day, damages it as a whole: a record of another day (a restore that mixed
// the files of two days) makes none of the file's races the day's.
FileFault CheckWholeRecords(const std::string& path, std::string_view bytes, DayFileType type) {
  // The store makes a file with its first record: an empty one is damaged.
  if (bytes.empty()) return DamagedFault(path, "レコードが1件もありません");
  const std::size_t size = static_cast<std::size_t>(DayFileRecordLength(type));
  const std::string_view day = DayOfPath(path);
  std::size_t at = 0;
  for (; at + size <= bytes.size(); at += size) {
    const std::string_view rec = bytes.substr(at, size);
    if (RecordType(rec) != TypeText(type) || !rec.ends_with("\r\n") || !IsRaceKey(FieldText(rec, RA::RaceKey)))
      return DamagedFault(path, std::to_string(at / size + 1) + "件目のレコードが正しくありません");
    const std::string_view date = FieldText(rec, RA::RaceKey).substr(0, 8);
    if (!day.empty() && date != day)
      return DamagedFault(path, std::to_string(at / size + 1) + "件目のレコードがほかの日（" + std::string(date) +
                                    "）のものです");
  }
  if (at != bytes.size())
    return DamagedFault(path, std::to_string(at / size + 1) + "件目のレコードが途中で切れています");
  return FileFault{};
}

}  // namespace

int DayFileRecordLength(DayFileType type) {
  return type == DayFileType::kRace ? RA::kLength : type == DayFileType::kRunner ? SE::kLength : HR::kLength;
}

std::string FileKeyOf(RaceNumber race) {
  std::string key = std::to_string(race >> 24);
  key.insert(0, 8 - std::min<std::size_t>(key.size(), 8), '0');
  key += static_cast<char>(race >> 16 & 0xFF);
  key += static_cast<char>(race >> 8 & 0xFF);
  const RaceNumber raceNum = race & 0xFF;
  key += static_cast<char>('0' + raceNum / 10);
  key += static_cast<char>('0' + raceNum % 10);
  return key;
}

std::array<char, 2> JyoOf(RaceNumber race) {
  return {static_cast<char>(race >> 16 & 0xFF), static_cast<char>(race >> 8 & 0xFF)};
}

DayFileFindings CheckDayFile(const std::string& path, std::string_view bytes, DayFileType type) {
  DayFileFindings found;
  found.whole = CheckWholeRecords(path, bytes, type);
  if (found.whole.Failed()) return found;
  const std::size_t size = static_cast<std::size_t>(DayFileRecordLength(type));
  const std::vector<Field>& numberFields = NumberFields(type);
  // What is wrong, by the record it was met at; the live races (a race
  // twice) or the horse numbers of the races (a number twice), by record.
  std::vector<std::pair<std::size_t, RaceDamage>> damages;
  std::vector<std::pair<std::uint64_t, std::size_t>> places;
  for (std::size_t at = 0, n = 0; at + size <= bytes.size(); at += size, ++n) {
    const std::string_view rec = bytes.substr(at, size);
    const RaceNumber race = NumberOf(rec);
    if (found.held.empty() || found.held.back() != race) found.held.push_back(race);
    if (DataKind(rec) == '0') continue;
    const bool numbersHeld = std::all_of(numberFields.begin(), numberFields.end(),
                                         [&](const Field& f) { return HoldsNumber(FieldText(rec, f)); });
    if (!numbersHeld)
      damages.push_back({n, {race, RaceName(race) + "の" + RecordWord(type) + "レコードの数字の欄に数字でないものがあります"}});
    else if (const std::string broken = OwnRuleWords(rec, race); !broken.empty())
      damages.push_back({n, {race, broken}});
    if (type == DayFileType::kRace) {
      const std::string_view kaiji = FieldText(rec, RA::Kaiji);
      found.live.push_back({race, {kaiji[0], kaiji[1]}, DataKind(rec), FieldInt(rec, RA::TorokuTosu),
                            IsCentralJyo(FieldText(rec, RA::JyoCD)), numbersHeld});
      places.emplace_back(race, n);
    } else if (type == DayFileType::kPayout) {
      places.emplace_back(race, n);
    } else if (type == DayFileType::kRunner) {
      // Before the draw a runner has no number yet; a record without a horse
      // holds no runner's place.
      const bool horse = FieldText(rec, SE::KettoNum).find_first_not_of("0 ") != std::string_view::npos;
      if (found.runners.empty() || found.runners.back().race != race) found.runners.push_back({race, 0, 0});
      const int umaban = FieldInt(rec, SE::Umaban);
      DayFileFindings::RaceRunners& runners = found.runners.back();
      ++runners.live;
      runners.horses += horse ? 1 : 0;
      if (umaban > 0 && horse) places.emplace_back(race << 8 | static_cast<std::uint64_t>(umaban & 0xFF), n);
    }
  }
  // A race (or a race's horse number) met a second time.
  std::sort(places.begin(), places.end());
  for (std::size_t i = 1; i < places.size(); ++i) {
    if (places[i].first != places[i - 1].first || (i >= 2 && places[i - 1].first == places[i - 2].first)) continue;
    if (type != DayFileType::kRunner) {
      const RaceNumber race = places[i].first;
      damages.push_back({places[i].second, {race, RaceName(race) + "の" + RecordWord(type) + "レコードが2件あります"}});
    } else {
      const RaceNumber race = places[i].first >> 8;
      const std::uint64_t umaban = places[i].first & 0xFF;
      const std::string number = (umaban < 10 ? "0" : "") + std::to_string(umaban);
      damages.push_back({places[i].second, {race, RaceName(race) + "の馬番" + number + "の出走馬のレコードが2件あります"}});
    }
  }
  std::stable_sort(damages.begin(), damages.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [n, damage] : damages) found.races.push_back(std::move(damage));
  std::sort(found.held.begin(), found.held.end());
  found.held.erase(std::unique(found.held.begin(), found.held.end()), found.held.end());
  // A race whose runners stand apart in the file counts once.
  using RaceRunners = DayFileFindings::RaceRunners;
  std::stable_sort(found.runners.begin(), found.runners.end(),
                   [](const RaceRunners& a, const RaceRunners& b) { return a.race < b.race; });
  std::vector<RaceRunners> merged;
  for (const RaceRunners& r : found.runners) {
    if (!merged.empty() && merged.back().race == r.race) {
      merged.back().live += r.live;
      merged.back().horses += r.horses;
    } else {
      merged.push_back(r);
    }
  }
  found.runners = std::move(merged);
  OncePerRace(found.races);
  return found;
}

std::vector<RaceDamage> RacesLackingInRaceFile(const DayFileFindings& races, const DayFileFindings& runners) {
  std::vector<RaceDamage> lacking;
  for (const DayFileFindings::RaceRunners& r : runners.runners) {
    const RaceNumber race = r.race;
    const std::array<char, 2> jyo = JyoOf(race);
    if (!IsCentralJyo(std::string_view(jyo.data(), jyo.size()))) continue;
    if (std::binary_search(races.held.begin(), races.held.end(), race)) continue;
    lacking.push_back({race, RaceName(race) + "のレースのレコードがありません（出走馬のレコードはあります）"});
  }
  return lacking;
}

std::vector<RaceDamage> RacesWithOtherRunners(const DayFileFindings& races, const DayFileFindings& runners) {
  std::vector<RaceDamage> other;
  for (const DayFileFindings::LiveRace& race : races.live) {
    if (!race.central || !race.numbers) continue;
    const auto it = std::lower_bound(runners.runners.begin(), runners.runners.end(), race.race,
                                     [](const DayFileFindings::RaceRunners& r, RaceNumber n) { return r.race < n; });
    const bool listed = it != runners.runners.end() && it->race == race.race;
    // Fewer live records than registered runners, or more horses.
    const int live = listed ? it->live : 0, horses = listed ? it->horses : 0;
    const int held = live < race.registered ? live : horses;
    // Before the draw the runners may not be published yet; a race record
    // that registers none gives no count to hold them against.
    if (held == race.registered || (held < race.registered && live >= race.registered) ||
        (held == 0 && race.kind == '1') || race.registered == 0)
      continue;
    const std::string counts = std::to_string(race.registered) + "頭";
    other.push_back({race.race, RaceName(race.race) + "の出走馬のレコードが" + counts +
                                    (held < race.registered ? "のうち" : "に対して") + std::to_string(held) + "頭分" +
                                    (held < race.registered ? "しかありません" : "あります")});
  }
  OncePerRace(other);
  return other;
}

std::vector<RaceDamage> RacesLackingPayouts(const DayFileFindings& races, const DayFileFindings* payouts) {
  std::vector<RaceDamage> unpaid;
  for (const DayFileFindings::LiveRace& race : races.live) {
    if (race.kind != '7' || !race.central) continue;
    if (payouts && std::binary_search(payouts->held.begin(), payouts->held.end(), race.race)) continue;
    unpaid.push_back({race.race, RaceName(race.race) + "の払戻のレコードがありません（成績は確定しています）"});
  }
  std::sort(unpaid.begin(), unpaid.end(), [](const RaceDamage& a, const RaceDamage& b) { return a.race < b.race; });
  return unpaid;
}

std::string_view RaceRecordIn(std::string_view records, int length, const std::string& raceKey) {
  if (raceKey.size() < 16 || length <= 0) return {};
  const RaceKey key(raceKey);
  const std::string dateJyo = key.DateJyo(), raceNum = key.RaceNum();
  const std::size_t size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= records.size(); at += size) {
    const std::string_view rec = records.substr(at, size);
    if (FieldText(rec, kDateJyo) == dateJyo && FieldText(rec, RA::RaceNum) == raceNum && DataKind(rec) != '0')
      return rec;
  }
  return {};
}

}  // namespace tavrin
