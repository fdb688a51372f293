/*
 * Works out from a record's raw bytes which store file it belongs to, which bytes identify it
 * there, and whether a stored record holds out against an incoming one. FileKeyOf picks the bytes
 * that decide the file and FileKeyPath turns them into a path through the path builders;
 * RecordKeyParts chooses the identifying fields and KeyOf copies them out. Both routes start at
 * the table of stored kinds, so a kind not listed there gets neither file nor key. A refusal is an
 * empty string or key, which callers have to test for. The functions keep no state of their own,
 * so calls may come in any order.
 */
#include "store/store_layout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "core/keibajou_codes.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr int kBatchBuffer = 648;  // records of the longest kind the batch buffer holds
constexpr int kHCBatch = 4000;

// The length given here is the one FileKeyOf demands of a record, to the byte. FindStoredKind
// derives its codes from this table, so a new row needs no second list there, but IsDayKind,
// FileKeyOf, FileKeyPath and RecordKeyParts have to know the kind too.
constexpr StoredKind kStoredKinds[] = {
    {"RA", RA::kLength, true, kBatchBuffer}, {"SE", SE::kLength, true, kBatchBuffer},
    {"HR", HR::kLength, true, kBatchBuffer}, {"H1", H1::kLength, false, 0},
    {"H6", H6::kLength, false, 0},           {"O1", O1::kLength, true, kBatchBuffer},
    {"O2", O2::kLength, true, kBatchBuffer}, {"O3", O3::kLength, true, kBatchBuffer},
    {"O4", O4::kLength, true, kBatchBuffer}, {"O5", O5::kLength, true, kBatchBuffer},
    {"O6", O6::kLength, true, kBatchBuffer}, {"WF", WF::kLength, false, 0},
    {"DM", DM::kLength, false, 0},           {"TM", TM::kLength, false, 0},
    {"HC", HC::kLength, true, kHCBatch},     {"TK", TK::kLength, false, 0},
    {"UM", UM::kLength, false, 0},           {"KS", KS::kLength, false, 0},
    {"CH", CH::kLength, false, 0},           {"BR", BR::kLength, false, 0},
    {"BN", BN::kLength, false, 0},           {"RC", RC::kLength, false, 0},
    {"HN", HN::kLength, false, 0},           {"SK", SK::kLength, false, 0},
    {"YS", YS::kLength, false, 0},           {"HS", HS::kLength, false, 0},
};

// Positions from .. to, for keys that span several fields.
constexpr Field Range(int from, int to) { return {from, to - from + 1, FieldKind::kText}; }

// The race key at 12-27 and its parts, as every race-day record has them.
constexpr Field kRaceKey = RA::RaceKey;
constexpr Field kRaceDate = {RA::RaceKey.pos, 8, FieldKind::kDigits};
// Also read from UM, SK, YS and HS records, where just the position counts, not the race key.
constexpr Field kRaceYear = {RA::RaceKey.pos, 4, FieldKind::kDigits};
constexpr Field kRaceJyo = RA::JyoCD;
// The first character of a horse name; the last two digits of a breeding number.
constexpr Field kUMNameHead = {UM::Bamei.pos, 2, FieldKind::kZenText};
constexpr Field kHNNumberTail = {HN::HansyokuNum.pos + 8, 2, FieldKind::kDigits};

// Every list holds record types of two characters; compared byte by byte,
// as this runs several times for each record an import files.
bool IsOneOf(std::string_view type, std::initializer_list<std::string_view> types) {
  // Has to come first: the loop reads type[0] and type[1] unchecked, and a record too short to
  // have a type may give fewer characters.
  if (type.size() != 2) return false;
  for (std::string_view t : types) {
    if (t[0] == type[0] && t[1] == type[1]) return true;
  }
  return false;
}

bool IsOdds(std::string_view type) { return IsOneOf(type, {"O1", "O2", "O3", "O4", "O5", "O6"}); }

// The kinds with one file a day. HC is among them although its date comes from another field, so
// FileKeyOf has to ask for HC before it asks this.
bool IsDayKind(std::string_view type) {
  return IsOdds(type) || IsOneOf(type, {"RA", "SE", "HR", "H1", "H6", "WF", "DM", "TM", "HC"});
}

bool InRange(char c, char from, char to) { return c >= from && c <= to; }

// Two characters that are digits or capital letters: a code that can name a file.
bool IsCodeText(std::string_view code) {
  // Refusing everything but digits and capitals also keeps '/' and '.' out, so bytes taken from a
  // record cannot lead a path to another folder.
  if (code.size() != 2) return false;
  for (char c : code) {
    if (!InRange(c, '0', '9') && !InRange(c, 'A', 'Z')) return false;
  }
  return true;
}

std::string Join(const std::string& dir, std::initializer_list<std::string_view> parts) {
  // Adds up the sizes first, so that the path is built with a single allocation.
  size_t size = dir.size();
  for (std::string_view part : parts) size += part.size();
  std::string path;
  path.reserve(size);
  path += dir;
  for (std::string_view part : parts) path += part;
  return path;
}

}  // namespace


// The pointer is into a constant table, so it stays good for the whole run; nullptr means the
// store has no file for the type.
const StoredKind* FindStoredKind(std::string_view type) {
  // Called several times for every record an import files: the two
  // characters compare as one number.
  constexpr auto code = [](std::string_view t) {
    // "RA" becomes 0x5241. Without the casts to unsigned char, a byte from 0x80 up could turn
    // negative and spill over the other character's bits.
    return static_cast<unsigned>(static_cast<unsigned char>(t[0])) << 8 | static_cast<unsigned char>(t[1]);
  };
  // Computed at compile time; entry i belongs to kStoredKinds[i], which the search below relies
  // on.
  static constexpr auto codes = [code] {
    std::array<unsigned, std::size(kStoredKinds)> out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = code(kStoredKinds[i].type);
    return out;
  }();
  if (type.size() != 2) return nullptr;
  const unsigned wanted = code(type);
  for (size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == wanted) return &kStoredKinds[i];
  }
  return nullptr;
}

bool IsSkippedKind(std::string_view type) { return IsOneOf(type, {"JG", "BT", "CK", "HY", "CS"}); }

// Like the skipped kinds, none of these is in kStoredKinds, so FileKeyOf gives an empty key for
// them.
bool IsChangeKind(std::string_view type) {
  return IsOneOf(type, {"WH", "WE", "AV", "JC", "TC", "CC"});
}

bool IsCentralJyo(std::string_view jyoCD) {
  if (jyoCD.size() != 2 || !sys::IsAllDigits(jyoCD)) return false;
  // "01" to "10" pass; "00" and "11" do not.
  const int number = (jyoCD[0] - '0') * 10 + (jyoCD[1] - '0');
  return number >= 1 && number <= 10;
}

bool IsKnownJyo(std::string_view jyoCD) {
  if (jyoCD.size() != 2) return false;
  // The central racecourses first: nearly every record is of one.
  return IsCentralJyo(jyoCD) || !GetKeibajouName(std::string(jyoCD)).empty();
}

std::string DayFilePath(const std::string& jraDataDir, std::string_view type, std::string_view date,
                        std::string_view jyoCD) {
  // Checks the date's form only: "20241399" would pass.
  if (!IsDayKind(type) || date.size() != 8 || !sys::IsAllDigits(date)) return "";
  const std::string_view year = date.substr(0, 4);
  std::string folder(type);
  // An empty jyoCD counts as not central, so RA and SE need a real code here. The suffix goes into
  // both folder and file name: "/2024/RAb/RAb20240106.dat" against "/2024/RA/RA20240106.dat".
  if ((type == "RA" || type == "SE") && !IsCentralJyo(jyoCD)) folder += "b";
  return Join(jraDataDir, {"/", year, "/", folder, "/", folder, date, ".dat"});
}

std::string RaceDayFilePath(const std::string& jraDataDir, std::string_view type, const RaceKey& key) {
  return DayFilePath(jraDataDir, type, key.Hiduke(), key.JyoCD());
}

std::string DayKindFilePath(const std::string& jraDataDir, std::string_view type, std::string_view date) {
  // No racecourse is passed on below, which would send RA and SE to their "b" folders whatever the
  // caller meant; HR is refused as well.
  if (IsOneOf(type, {"RA", "SE", "HR"})) return "";
  return DayFilePath(jraDataDir, type, date, "");
}

std::string TimeSeriesFilePath(const std::string& jraDataDir, std::string_view type, std::string_view date) {
  if ((type != "O1" && type != "O2") || date.size() != 8 || !sys::IsAllDigits(date)) return "";
  // A folder apart from the one DayFilePath gives the same type: "/2024/JO1/JO120240106.dat"
  // beside "/2024/O1/O120240106.dat".
  const std::string_view folder = type == "O1" ? "JO1" : "JO2";
  return Join(jraDataDir, {"/", date.substr(0, 4), "/", folder, "/", folder, date, ".dat"});
}

std::string UMFilePath(const std::string& jraDataDir, std::string_view year,
                       std::string_view kana) {
  if (year.size() != 4 || !sys::IsAllDigits(year) || !IsCodeText(kana)) return "";
  return Join(jraDataDir, {"/", year, "/UM/UM", year, kana, ".dat"});
}

std::string YearFilePath(const std::string& jraDataDir, std::string_view type,
                         std::string_view year) {
  if (!IsOneOf(type, {"KS", "CH", "BR", "BN", "SK", "YS", "HS"})) return "";
  if (year.size() != 4 || !sys::IsAllDigits(year)) return "";
  // These files lie directly in the year's folder, with no folder for the kind:
  // "/2024/KS2024.dat".
  return Join(jraDataDir, {"/", year, "/", type, year, ".dat"});
}

std::string_view HNFileSex(std::string_view rec) {
  const std::string_view sex = FieldText(rec, HN::SexCD);
  // Records with "3" share the files of "1". Other values pass through unchanged, and HNFilePath
  // refuses those that are not "1" or "2".
  return sex == "3" ? "1" : sex;
}

std::string HNFilePath(const std::string& jraDataDir, std::string_view sex, std::string_view nn) {
  if (sex != "1" && sex != "2") return "";
  // Two digits make 100 files for each sex, 200 in all; StoreFiles::kMaxOpen counts on that
  // number.
  if (nn.size() != 2 || !sys::IsAllDigits(nn)) return "";
  return Join(jraDataDir, {"/HN/HN", sex, nn, ".dat"});
}

std::string RCFilePath(const std::string& jraDataDir, std::string_view jyoCD) {
  // Stricter than IsKnownJyo: a central code needs a name here too.
  if (!IsCodeText(jyoCD) || GetKeibajouName(std::string(jyoCD)).empty()) return "";
  return Join(jraDataDir, {"/RC/RC", jyoCD, ".dat"});
}

std::string TKFilePath(const std::string& jraDataDir) { return jraDataDir + "/TK/TK.dat"; }

std::string RaceDayListFilePath(const std::string& jraDataDir, std::string_view year) {
  const std::string y(year);
  return jraDataDir + "/" + y + "/RA/RAList" + y + ".dat";
}

// The type followed by the deciding fields, in the order FileKeyPath cuts them apart again; change
// both together. Equal keys mean the same file, but different keys can too: RA records of two
// central racecourses on one day differ in their keys and share a path.
RecordFileKey FileKeyOf(std::string_view rec) {
  RecordFileKey key;
  const std::string_view type = RecordType(rec);
  const StoredKind* kind = FindStoredKind(type);
  // A record of the wrong length gets an empty key, so the fields below are read only from records
  // of their kind's full length.
  if (kind == nullptr || rec.size() != static_cast<std::size_t>(kind->length)) return key;
  const auto put = [&key](std::string_view bytes) {
    // Clips at the room left, so a field that does not fit is cut short instead of written past
    // the array.
    const size_t n = std::min(bytes.size(), RecordFileKey::kMax - key.size);
    std::memcpy(key.bytes + key.size, bytes.data(), n);
    key.size += n;
  };
  put(type);
  // Before IsDayKind, which is true for HC as well and would take the race date's position.
  if (type == "HC") {
    put(FieldText(rec, HC::ChokyoDate));
  } else if (IsDayKind(type)) {
    put(FieldText(rec, kRaceDate));
    if (type == "RA" || type == "SE") put(FieldText(rec, kRaceJyo));
  } else if (type == "UM") {
    put(FieldText(rec, kRaceYear));
    // The raw bytes of the name; FileKeyPath turns them into the file code, so that work is not
    // done here for each record.
    put(FieldText(rec, kUMNameHead));
  } else if (type == "KS") {
    put(FieldText(rec, KS::SetYear.At(1)));
  } else if (type == "CH") {
    put(FieldText(rec, CH::SetYear.At(1)));
  } else if (type == "BR") {
    put(FieldText(rec, BR::SetYear.At(1)));
  } else if (type == "BN") {
    put(FieldText(rec, BN::SetYear.At(1)));
  } else if (type == "RC") {
    put(FieldText(rec, RC::JyoCD));
  } else if (type == "HN") {
    put(HNFileSex(rec));
    put(FieldText(rec, kHNNumberTail));
  } else if (type != "TK") {
    put(FieldText(rec, kRaceYear));  // SK, YS, HS: 12-15
  }
  return key;
}

std::string FileKeyPath(const std::string& jraDataDir, const RecordFileKey& key) {
  const std::string_view bytes = key.View();
  if (bytes.size() < 2) return "";
  const std::string_view type = bytes.substr(0, 2);
  const std::string_view rest = bytes.substr(2);
  if (type == "HC") return DayFilePath(jraDataDir, type, rest, "");
  if (IsDayKind(type)) {
    const std::string_view date = rest.substr(0, 8);
    // Cuts at the length date really has, not at 8: substr throws when its start lies past the
    // end, and a short key would do that.
    const std::string_view jyoCD = rest.substr(date.size());  // RA and SE only
    // Without this, DayFilePath would file a record with an unknown racecourse code under the "b"
    // folder.
    if ((type == "RA" || type == "SE") && !IsKnownJyo(jyoCD)) return "";
    return DayFilePath(jraDataDir, type, date, jyoCD);
  }
  if (type == "TK") return TKFilePath(jraDataDir);
  if (type == "UM") {
    const std::string_view year = rest.substr(0, 4);
    return UMFilePath(jraDataDir, year, KanaFileCode(std::string(rest.substr(year.size()))));
  }
  if (IsOneOf(type, {"KS", "CH", "BR", "BN"})) return YearFilePath(jraDataDir, type, rest);
  if (type == "RC") return RCFilePath(jraDataDir, rest);
  // The min keeps substr from throwing when the key holds nothing after the type; HNFilePath then
  // refuses the empty sex.
  if (type == "HN") return HNFilePath(jraDataDir, rest.substr(0, 1), rest.substr(std::min<size_t>(1, rest.size())));
  return YearFilePath(jraDataDir, type, rest);  // SK, YS, HS
}

std::string RecordFilePath(const std::string& jraDataDir, std::string_view rec) {
  return FileKeyPath(jraDataDir, FileKeyOf(rec));
}

KeyParts RecordKeyParts(std::string_view rec) {
  const std::string_view type = RecordType(rec);
  if (FindStoredKind(type) == nullptr) return {};
  if (type == "SE") {
    // Records of one race that all have the zero number would share a key, so Umaban tells them
    // apart instead. The two forms are different KeyParts, and a StoreFile keeps separate keys for
    // each.
    if (FieldText(rec, SE::KettoNum) == "0000000000") return {{kRaceKey, SE::Umaban}, 2};
    return {{kRaceKey, SE::KettoNum}, 2};
  }
  if (type == "HS") return {{HS::KettoNum, HS::FromDate}, 2};
  if (type == "WF") return {{WF::KaisaiDate}, 1};
  // 34 - 12 + 1 = 23 bytes, the same range BatchKey takes for HC.
  if (type == "HC") return {{Range(12, 34)}, 1};  // centre, date, time and horse code
  if (type == "UM") return {{UM::KettoNum}, 1};
  if (type == "HN") return {{HN::HansyokuNum}, 1};
  if (type == "SK") return {{SK::KettoNum}, 1};
  if (type == "KS") return {{KS::KisyuCode}, 1};
  if (type == "CH") return {{CH::ChokyosiCode}, 1};
  if (type == "BR") return {{BR::BreederCode}, 1};
  if (type == "BN") return {{BN::BanusiCode}, 1};
  // 17 bytes: one for the record kind, then the 16 of a race key.
  if (type == "RC") return {{Range(12, 28)}, 1};  // record kind and race key
  if (type == "YS") return {{YS::DayKey}, 1};
  return {{kRaceKey}, 1};  // RA, HR, H1, H6, O1..O6, DM, TM, TK
}

KeyText KeyOf(std::string_view rec, const KeyParts& parts) {
  KeyText key;
  for (int i = 0; i < parts.count; ++i) {
    const std::string_view bytes = FieldText(rec, parts.part[i]);
    // All or nothing: a missing field or one too many bytes empties the whole key, as a partial
    // key could match another record's.
    if (bytes.empty() || key.size + bytes.size() > KeyText::kMax) return {};
    std::memcpy(key.bytes + key.size, bytes.data(), bytes.size());
    key.size += bytes.size();
  }
  return key;
}

// The size of the key KeyOf builds when each field is there in full: 16 for a race key alone.
size_t KeyWidth(const KeyParts& parts) {
  size_t width = 0;
  for (int i = 0; i < parts.count; ++i) width += static_cast<size_t>(parts.part[i].width);
  return width;
}

// Empty for a type that is not stored, since its KeyParts have no parts.
std::string RecordKey(std::string_view rec) { return std::string(KeyOf(rec, RecordKeyParts(rec)).View()); }

std::string BatchKey(std::string_view rec) {
  const std::string_view type = RecordType(rec);
  const StoredKind* kind = FindStoredKind(type);
  if (kind == nullptr || !kind->batched) return "";
  // One run of 29 bytes, the race key and the 13 after it, with no special case for a zero
  // KettoNum; it is therefore not the key RecordKey gives.
  if (type == "SE") return std::string(FieldText(rec, Range(12, 40)));
  if (type == "HC") return std::string(FieldText(rec, Range(12, 34)));
  return std::string(FieldText(rec, kRaceKey));
}

// True when the stored record is to stay. The data kinds are compared as characters, and a pair
// outside the ranges below, such as an incoming '0', is not protected.
bool IsProtected(std::string_view type, char storedKind, char incomingKind) {
  if (type == "RA" || type == "SE") {
    // Equal kinds differ at the top: a stored '6' holds out against another '6', while a stored
    // '7' gives way to a new '7'.
    return (storedKind == '6' || storedKind == '7') && InRange(incomingKind, '3', '6');
  }
  if (type == "HR") return storedKind == '2' && incomingKind == '1';
  if (type == "H1" || type == "H6") return storedKind == '5' && InRange(incomingKind, '1', '4');
  if (IsOdds(type)) {
    // A stored '4' also holds out against another '4', but gives way to a '5'; for H1 and H6
    // above, only a stored '5' holds out.
    return (storedKind == '4' || storedKind == '5') && InRange(incomingKind, '1', '4');
  }
  return false;
}

}  // namespace tavrin
