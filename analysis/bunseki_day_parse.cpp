#include "analysis/bunseki_day_parse.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/finishing_counts.h"
#include "core/track_surface.h"
#include "racecard/race_pace.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

// The tolerant conversion (ValInt, ValInt64) of a text too short to
// overflow: leading blanks, a sign and the digits up to the first other
// character; 0 without a digit. Where it stopped (ValCode) is not noted.
constexpr std::int64_t Tolerant(std::string_view text) {
  const auto digit = [&text](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(text[i]) - '0'); };
  // Most fields are digits from their first byte on.
  std::int64_t value = 0;
  std::size_t i = 0;
  for (; i < text.size() && digit(i) <= 9; ++i) value = value * 10 + digit(i);
  if (i > 0) return value;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  for (; i < text.size() && digit(i) <= 9; ++i) value = value * 10 + digit(i);
  return negative ? -value : value;
}

// The strict conversion (StrToInt) of such a text: leading blanks, a sign
// and at least one digit, nothing else; kBBadNumber for any other text.
constexpr std::int32_t Strict(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t digits = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == digits || i != text.size()) return kBBadNumber;
  return static_cast<std::int32_t>(Tolerant(text));
}

// A whole record of Length bytes (the parsers below see no other). Each
// field is checked to lie inside it when the program is compiled, so that
// a read needs none of the run-time checks of store/record.h.
template <int Length>
class WholeRecord {
 public:
  explicit WholeRecord(std::string_view rec) : at_(rec.data()) {}

  char Kind() const { return Text<Head::DataKubun>()[0]; }
  template <Field F>
  std::string_view Text() const {
    static_assert(F.pos >= 1 && F.width >= 1 && F.pos - 1 + F.width <= Length);
    return {at_ + (F.pos - 1), static_cast<std::size_t>(F.width)};
  }
  // As FieldInt reads the field.
  template <Field F>
  std::int32_t Int() const {
    static_assert(F.width <= 9, "a wider field may overflow");
    return static_cast<std::int32_t>(Tolerant(Text<F>()));
  }
  // As ValInt64 reads the field.
  template <Field F>
  std::int64_t Int64() const {
    static_assert(F.width <= 18, "a wider field may overflow");
    return Tolerant(Text<F>());
  }
  // As StrToInt reads the field, kBBadNumber for no number.
  template <Field F>
  std::int32_t StrictInt() const {
    static_assert(F.width <= 9, "a wider field may overflow");
    return Strict(Text<F>());
  }

 private:
  const char* at_;
};

using RaRecord = WholeRecord<RA::kLength>;
using SeRecord = WholeRecord<SE::kLength>;
using HrRecord = WholeRecord<HR::kLength>;

// The bytes of text a race record and a runner record keep at most: the
// race key, its meeting (year, racecourse, meeting number), the names, the
// track, the starters and the pace; the horse id, its name, the trainer and
// the jockey.
constexpr std::size_t kRaceTexts =
    RA::RaceKey.width + 8 + RA::Hondai.width + RA::Ryakusyo3.width + RA::TrackCD.width + RA::SyussoTosu.width + 4;
constexpr std::size_t kRunnerTexts = BRunner::kTextsSize;

// The day's texts, copied side by side into its one block, which is made
// large enough for them all at the start and so never moves.
class TextBlock {
 public:
  TextBlock(BDay& day, std::size_t size) : at_(new char[size]) { day.texts.reset(at_); }

  // REQUIRES: the room left is at least text's size.
  std::string_view Keep(std::string_view text) {
    char* const start = at_;
    std::memcpy(start, text.data(), text.size());
    at_ += text.size();
    return {start, text.size()};
  }
  // first and second side by side, as one text.
  std::string_view Keep(std::string_view first, std::string_view second) {
    const std::string_view kept = Keep(first);
    Keep(second);
    return {kept.data(), first.size() + second.size()};
  }

 private:
  char* at_;
};

// The sign and digits of the body-weight change as one field.
constexpr Field kZogen{SE::ZogenFugo.pos, SE::ZogenFugo.width + SE::ZogenSa.width, SE::ZogenFugo.kind};
static_assert(SE::ZogenFugo.pos + SE::ZogenFugo.width == SE::ZogenSa.pos);

std::string_view GoingOf(std::string_view code) {
  if (code == "2") return "稍";
  if (code == "3") return "重";
  if (code == "4") return "不";
  return "良";
}

BRace ParseRace(RaRecord rec, TextBlock& texts) {
  BRace r;
  r.kind = rec.Kind();
  const std::string_view key = rec.Text<RA::RaceKey>();
  r.key = texts.Keep(key);
  // The key's year, racecourse code and meeting number.
  r.meeting = texts.Keep(key.substr(0, 4), key.substr(8, 4));
  r.month = Strict(key.substr(4, 2));
  r.year = static_cast<std::int32_t>(Tolerant(key.substr(0, 4)));
  r.name = texts.Keep(rec.Text<RA::Hondai>());
  r.shortName = texts.Keep(rec.Text<RA::Ryakusyo3>());
  r.grade = rec.Text<RA::GradeCD>()[0];
  r.raceType = rec.Int<RA::SyubetuCD>();
  r.symbol = static_cast<std::int32_t>(Tolerant(rec.Text<RA::KigoCD>().substr(1, 2)));
  r.condition = rec.Int<RA::JyokenCD.At(5)>();
  r.distance = rec.StrictInt<RA::Kyori>();
  r.track = texts.Keep(rec.Text<RA::TrackCD>());
  r.surface = TrackSurfaceOf(rec.Int<RA::TrackCD>());
  r.going = GoingOf(r.surface == TrackSurface::kDirt ? rec.Text<RA::DirtBabaCD>() : rec.Text<RA::SibaBabaCD>());
  r.registered = rec.StrictInt<RA::TorokuTosu>();
  r.startersText = texts.Keep(rec.Text<RA::SyussoTosu>());
  r.starters = rec.Int<RA::SyussoTosu>();
  const std::string pace = GetRacePace(r.distance, rec.Text<RA::LapTime.Span()>());
  // "超Ｓ" counts as "Ｓ", "遅Ｍ" and "速Ｍ" as "Ｍ"; "不明" becomes "明".
  const std::string_view cut = pace.size() == 4 ? std::string_view(pace).substr(2) : std::string_view(pace);
  r.pace = texts.Keep(cut.substr(0, 4));
  return r;
}

BRunner ParseRunner(SeRecord rec, std::int32_t starters, TextBlock& texts) {
  BRunner u;
  u.umaban = rec.Int<SE::Umaban>();
  // The texts side by side in the order BRunner reads them.
  u.texts = texts.Keep(rec.Text<SE::KettoNum>()).data();
  texts.Keep(rec.Text<SE::Bamei>());
  texts.Keep(rec.Text<SE::ChokyosiCode>());
  texts.Keep(rec.Text<SE::KisyuCode>());
  u.birthYear = static_cast<std::int32_t>(Tolerant(u.HorseId().substr(0, 4)));
  u.sex = rec.Int<SE::SexCD>();
  u.futan = rec.Int<SE::Futan>();
  u.bodyWeight = rec.Int<SE::BaTaijyu>();
  if (u.bodyWeight == 999) u.bodyWeight = 0;
  u.weightChange = rec.Text<SE::ZogenSa>() == "999" ? 0 : rec.Int<kZogen>();
  u.abnormal = rec.Int<SE::IJyoCD>();
  u.finish = rec.Int<SE::KakuteiJyuni>();
  const std::int32_t corner1 = rec.Int<SE::Jyuni.At(1)>(), corner2 = rec.Int<SE::Jyuni.At(2)>();
  u.corner3 = rec.Int<SE::Jyuni.At(3)>();
  u.corner4 = rec.Int<SE::Jyuni.At(4)>();
  u.style = KyakushitsuOf(corner1, corner2, u.corner3, u.corner4, starters);
  u.odds = rec.Int<SE::Odds>();
  u.ninki = rec.Int<SE::Ninki>();
  return u;
}

// Calls visit(record) for each whole record of bytes.
template <class Record, class Visit>
void ForEachRecord(std::string_view all, std::size_t length, Visit visit) {
  for (std::size_t at = 0; at + length <= all.size(); at += length) visit(Record(all.substr(at, length)));
}

// The day's race groups by race key. A file holds a race's records side
// by side and its races in key order, so the group found last and the one
// after it are looked at first, and the keys, while added in order, are
// searched by halves.
class GroupFinder {
 public:
  // The group of key; -1 when no live race record has it.
  std::int32_t Find(std::string_view key) {
    const auto count = static_cast<std::int32_t>(keys_.size());
    if (last_ >= 0 && keys_[static_cast<std::size_t>(last_)] == key) return last_;
    if (last_ + 1 < count && keys_[static_cast<std::size_t>(last_ + 1)] == key) return ++last_;
    const auto it = ascending_ ? std::lower_bound(keys_.begin(), keys_.end(), key)
                               : std::find(keys_.begin(), keys_.end(), key);
    if (it == keys_.end() || *it != key) return -1;
    last_ = static_cast<std::int32_t>(it - keys_.begin());
    return last_;
  }
  // The group of a live race record's key, a new one for a key not met before.
  std::int32_t Add(std::string_view key) {
    // While the keys ascend, one past the last is new.
    if (!ascending_ || (!keys_.empty() && !(keys_.back() < key))) {
      const std::int32_t found = Find(key);
      if (found >= 0) return found;
      ascending_ = false;
    }
    keys_.push_back(key);
    last_ = static_cast<std::int32_t>(keys_.size()) - 1;
    return last_;
  }

 private:
  std::vector<std::string_view> keys_;  // by group
  bool ascending_ = true;               // keys_ are in ascending order
  std::int32_t last_ = -1;
};

// The race records of bytes into day, with their groups.
void ParseRaces(std::string_view bytes, BDay& day, GroupFinder& groups, TextBlock& texts) {
  day.races.reserve(bytes.size() / RA::kLength);
  day.groups.reserve(day.races.capacity());
  ForEachRecord<RaRecord>(bytes, RA::kLength, [&](RaRecord rec) {
    BRace& race = day.races.emplace_back(ParseRace(rec, texts));
    if (race.kind == '0') return;
    race.runnerGroup = groups.Add(race.key);
    if (static_cast<std::size_t>(race.runnerGroup) == day.groups.size())
      day.groups.emplace_back().starters = race.starters;
  });
}

// The live runner records of bytes into day, and each group's runners.
void ParseRunners(std::string_view bytes, BDay& day, GroupFinder& groups, TextBlock& texts) {
  day.runners.reserve(bytes.size() / SE::kLength);
  std::vector<std::int32_t> groupOf;  // per runner, -1 for none
  groupOf.reserve(day.runners.capacity());
  ForEachRecord<SeRecord>(bytes, SE::kLength, [&](SeRecord rec) {
    if (rec.Kind() == '0') return;
    const std::int32_t group = groups.Find(rec.Text<SE::RaceKey>());
    // A runner without its race has no field size, and so no style.
    const std::int32_t starters = group < 0 ? 0 : day.groups[static_cast<std::size_t>(group)].starters;
    day.runners.push_back(ParseRunner(rec, starters, texts));
    groupOf.push_back(group);
    if (group >= 0) ++day.groups[static_cast<std::size_t>(group)].runnerCount;
  });
  // Each group's runners side by side, in file order.
  std::uint32_t first = 0;
  for (BRaceGroup& g : day.groups) {
    g.firstRunner = first;
    first += g.runnerCount;
  }
  day.groupRunners.resize(first);
  std::vector<std::uint32_t> filled(day.groups.size());
  for (std::uint32_t at = 0; at < groupOf.size(); ++at) {
    if (groupOf[at] < 0) continue;
    const auto g = static_cast<std::size_t>(groupOf[at]);
    day.groupRunners[day.groups[g].firstRunner + filled[g]++] = at;
  }
}

// The first live payout record of each group, from bytes.
void ParsePayouts(std::string_view bytes, BDay& day, GroupFinder& groups) {
  ForEachRecord<HrRecord>(bytes, HR::kLength, [&](HrRecord rec) {
    if (rec.Kind() == '0') return;
    const std::int32_t group = groups.Find(rec.Text<HR::RaceKey>());
    if (group < 0) return;
    BRaceGroup& g = day.groups[static_cast<std::size_t>(group)];
    if (g.hasPayout) return;
    g.hasPayout = true;
    g.win = {{{rec.Int<HR::PayTansyoUmaban.At(1)>(), rec.Int64<HR::PayTansyoPay.At(1)>()},
              {rec.Int<HR::PayTansyoUmaban.At(2)>(), rec.Int64<HR::PayTansyoPay.At(2)>()},
              {rec.Int<HR::PayTansyoUmaban.At(3)>(), rec.Int64<HR::PayTansyoPay.At(3)>()}}};
    g.place = {{{rec.Int<HR::PayFukusyoUmaban.At(1)>(), rec.Int64<HR::PayFukusyoPay.At(1)>()},
                {rec.Int<HR::PayFukusyoUmaban.At(2)>(), rec.Int64<HR::PayFukusyoPay.At(2)>()},
                {rec.Int<HR::PayFukusyoUmaban.At(3)>(), rec.Int64<HR::PayFukusyoPay.At(3)>()},
                {rec.Int<HR::PayFukusyoUmaban.At(4)>(), rec.Int64<HR::PayFukusyoPay.At(4)>()},
                {rec.Int<HR::PayFukusyoUmaban.At(5)>(), rec.Int64<HR::PayFukusyoPay.At(5)>()}}};
  });
}

}  // namespace

void ParseBunsekiDay(std::string_view races, std::string_view runners, std::string_view payouts, BDay& day) {
  TextBlock texts(day, races.size() / RA::kLength * kRaceTexts + runners.size() / SE::kLength * kRunnerTexts);
  GroupFinder groups;
  ParseRaces(races, day, groups, texts);
  ParseRunners(runners, day, groups, texts);
  ParsePayouts(payouts, day, groups);
}

}  // namespace tavrin
