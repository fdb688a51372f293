#include "store/record_checks.h"

#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/text.h"

namespace tavrin {
namespace {

enum class Rule {
  kDigits,   // all digits
  kCode,     // ASCII letters and digits
  kDate,     // IsRealDate
  kRaceKey,  // date, racecourse, meeting, day, race number (16)
  kDayKey,   // date, racecourse, meeting, day (14)
};

struct KeyField {
  Field field;
  Rule rule;
};

// The data kinds and the key fields of a stored type. The data kinds are
// those of the service's published layouts ("A" and "B": races of local and
// overseas courses); the fields are those that make up the key (store_layout.h)
// or name the file.
struct TypeRules {
  std::string_view type;
  std::string_view dataKinds;
  KeyField keys[4];  // up to the first of width 0
};

constexpr std::string_view kRaceKinds = "012345679AB";
constexpr std::string_view kOddsKinds = "0123459";
constexpr std::string_view kMasterKinds = "012";
constexpr KeyField kRaceKeyField = {RA::RaceKey, Rule::kRaceKey};

constexpr TypeRules kTypeRules[] = {
    {"RA", kRaceKinds, {kRaceKeyField}},
    // The horse number is a key field only without a horse code (below).
    {"SE", kRaceKinds, {kRaceKeyField, {SE::KettoNum, Rule::kDigits}}},
    {"HR", "0129", {kRaceKeyField}},
    {"H1", kOddsKinds, {kRaceKeyField}},
    {"H6", kOddsKinds, {kRaceKeyField}},
    {"O1", kOddsKinds, {kRaceKeyField}},
    {"O2", kOddsKinds, {kRaceKeyField}},
    {"O3", kOddsKinds, {kRaceKeyField}},
    {"O4", kOddsKinds, {kRaceKeyField}},
    {"O5", kOddsKinds, {kRaceKeyField}},
    {"O6", kOddsKinds, {kRaceKeyField}},
    {"WF", "012345679", {{WF::KaisaiDate, Rule::kDate}}},
    {"DM", "012345679", {kRaceKeyField}},
    {"TM", "012345679", {kRaceKeyField}},
    {"HC",
     kMasterKinds,
     {{HC::TresenKubun, Rule::kDigits},
      {HC::ChokyoDate, Rule::kDate},
      {HC::ChokyoTime, Rule::kDigits},
      {HC::KettoNum, Rule::kDigits}}},
    {"TK", kMasterKinds, {kRaceKeyField}},
    {"UM", "012349", {{UM::KettoNum, Rule::kDigits}}},
    {"KS", kMasterKinds, {{KS::KisyuCode, Rule::kCode}, {KS::SetYear.At(1), Rule::kDigits}}},
    {"CH", kMasterKinds, {{CH::ChokyosiCode, Rule::kCode}, {CH::SetYear.At(1), Rule::kDigits}}},
    {"BR", kMasterKinds, {{BR::BreederCode, Rule::kCode}, {BR::SetYear.At(1), Rule::kDigits}}},
    {"BN", kMasterKinds, {{BN::BanusiCode, Rule::kCode}, {BN::SetYear.At(1), Rule::kDigits}}},
    {"RC", kMasterKinds, {{RC::RecInfoKubun, Rule::kDigits}, {RC::RaceKey, Rule::kRaceKey}}},
    {"HN", kMasterKinds, {{HN::HansyokuNum, Rule::kDigits}, {HN::SexCD, Rule::kDigits}}},
    {"SK", kMasterKinds, {{SK::KettoNum, Rule::kDigits}}},
    {"YS", "01239", {{YS::DayKey, Rule::kDayKey}}},
    {"HS", kMasterKinds, {{HS::KettoNum, Rule::kDigits}, {HS::FromDate, Rule::kDate}}},
};

const TypeRules* FindRules(std::string_view type) {
  if (type.size() != 2) return nullptr;
  for (const TypeRules& rules : kTypeRules) {
    if (rules.type[0] == type[0] && rules.type[1] == type[1]) return &rules;
  }
  return nullptr;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return !text.empty();
}

bool IsCode(std::string_view text) {
  for (char c : text) {
    if (!IsDigit(c) && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z')) return false;
  }
  return !text.empty();
}

int Number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

// The date, racecourse and the digits after them of a race key (16) or of
// a day key (14).
bool IsRaceKeyText(std::string_view key) {
  // The parts as RaceKey cuts them (yyyymmdd, racecourse, then meeting, day
  // and race number), looked at where they lie.
  const auto part = [key](std::size_t pos, std::size_t n) {
    return pos < key.size() ? key.substr(pos, n) : std::string_view();
  };
  return IsRealDate(part(0, 8)) && IsKnownJyo(part(8, 2)) && AllDigits(part(10, 6));
}

bool Passes(std::string_view rec, const KeyField& key) {
  const std::string_view text = FieldText(rec, key.field);
  switch (key.rule) {
    case Rule::kDigits: return AllDigits(text);
    case Rule::kCode: return IsCode(text);
    case Rule::kDate: return IsRealDate(text);
    case Rule::kRaceKey: return text.size() == 16 && IsRaceKeyText(text);
    case Rule::kDayKey: return text.size() == 14 && IsRaceKeyText(text);
  }
  return false;
}

}  // namespace

bool IsRealDate(std::string_view date) {
  if (date.size() != 8 || !AllDigits(date)) return false;
  const int year = Number(date.substr(0, 4));
  const int month = Number(date.substr(4, 2));
  const int day = Number(date.substr(6, 2));
  if (year == 0 || month < 1 || month > 12 || day < 1) return false;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool IsRaceKey(std::string_view key) { return key.size() == 16 && IsRaceKeyText(key); }

bool IsSjisText(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F || c == 0x80 || c == 0xA0 || c >= 0xFD) return false;
    if (!sys::IsSjisLeadByte(c)) continue;
    if (++i == text.size()) return false;
    const auto trail = static_cast<unsigned char>(text[i]);
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
  }
  return true;
}

std::string_view AllowedDataKinds(std::string_view type) {
  const TypeRules* rules = FindRules(type);
  return rules ? rules->dataKinds : std::string_view();
}

bool IsFileableRecord(std::string_view rec, const StoredKind& kind) {
  if (rec.size() != static_cast<size_t>(kind.length) || rec[rec.size() - 2] != '\r' || rec[rec.size() - 1] != '\n')
    return false;
  const TypeRules* rules = FindRules(kind.type);
  if (!rules || rules->dataKinds.find(rec[2]) == std::string_view::npos) return false;
  for (const KeyField& key : rules->keys) {
    if (key.field.width == 0) break;
    if (!Passes(rec, key)) return false;
  }
  // A runner without horse code is known by its horse number.
  return kind.type != "SE" || FieldText(rec, SE::KettoNum) != "0000000000" || AllDigits(FieldText(rec, SE::Umaban));
}

}  // namespace tavrin
