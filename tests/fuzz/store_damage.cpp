/*
 * Makes a damaged copy of one store file's bytes, with the kind of damage chosen by the caller and
 * the place and size drawn from the caller's generator. DamageStoreFile first measures the file's
 * record length, and the kinds that work on records or races build on that length and on the race
 * keys read out of the records. The input is left as it was, and no state is kept between calls,
 * so equal arguments and an equal generator state give equal damage. An empty result means that
 * the kind cannot be done to this file.
 */
#include "tests/fuzz/store_damage.h"

#include <cctype>
#include <cstdint>
#include <string_view>
#include <vector>

#include "store/layouts_race.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layout.h"
#include "store/store_layout.h"

namespace tavrin::fuzz {
namespace {

// Gives 0 to n - 1. For n == 0 it gives 0 without drawing, which avoids a division by zero but is
// no valid index, so callers make sure a list has items before they index it.
std::size_t Below(FuzzRng& rng, std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); }

// The length of the file's records: its record type's, or an index
// entry's; 0 when the file is no run of whole records.
std::size_t RecordLengthOf(const std::string& bytes) {
  // Without this an empty file would pass as a run of index entries: it holds no character that is
  // not a digit, and 0 is a multiple of the entry size.
  if (bytes.empty()) return 0;
  // A known type alone is not enough. If the size is no multiple of its length, the file falls
  // through to the digit test below.
  if (const StoredKind* kind = FindStoredKind(std::string_view(bytes).substr(0, 2)))
    if (bytes.size() % static_cast<std::size_t>(kind->length) == 0) return static_cast<std::size_t>(kind->length);
  // Index entries carry no type of their own, so they are known by their content alone: digits
  // throughout and a whole number of entries.
  const bool digits = bytes.find_first_not_of("0123456789") == std::string::npos;
  return digits && bytes.size() % kRaceIndexEntrySize == 0 ? kRaceIndexEntrySize : 0;
}

// What makes two files of a kind: the file name without its digits.
std::string KindOf(const std::string& path) {
  std::string kind;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken.
  // RankUma2022.dat and RankUma2023.dat both become RankUma.dat; the folder plays no part.
  for (const char c : path.substr(path.rfind('/') + 1))
    if (!std::isdigit(static_cast<unsigned char>(c))) kind += c;
  return kind;
}

bool IsDayFile(const std::string& bytes) {
  const std::string_view type = std::string_view(bytes).substr(0, 2);
  // The length test turns away both 0 (no whole records) and index entries. A file that passes
  // therefore holds at least one whole record, which the race functions below rely on.
  return RecordLengthOf(bytes) > kRaceIndexEntrySize && (type == "RA" || type == "SE" || type == "HR");
}

// The number fields of a day file's records that the program computes
// from and its structural checks read.
std::vector<Field> NumberFieldsOf(std::string_view type) {
  // Any type but RA and SE gets the HR fields, so this is to be called only for a file that passed
  // IsDayFile.
  if (type == "RA") return {RA::TorokuTosu, RA::SyussoTosu};
  if (type == "SE") return {SE::Umaban, SE::NyusenJyuni, SE::KakuteiJyuni, SE::Time, SE::Ninki};
  return {HR::TorokuTosu, HR::SyussoTosu, HR::PayTansyoPay.At(1), HR::PayTansyoNinki.At(1)};
}

// The file key (date, racecourse, race number) of a day file's record.
std::string RaceOf(std::string_view rec) {
  // The RA layout is used for SE and HR records too, so the key must stand at the same place in
  // all three. The four characters at 10 to 13 are left out: 2026123105010112 gives 202612310512.
  const std::string_view key = FieldText(rec, RA::RaceKey);
  return std::string(key.substr(0, 10)).append(key.substr(14, 2));
}

// The races of a day file's records, each once, in file order.
std::vector<std::string> RacesOf(const std::string& bytes, std::size_t length) {
  std::vector<std::string> races;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
    const std::string race = RaceOf(std::string_view(bytes).substr(at, length));
    // Only the race before is compared, so "each once" holds as long as the records of a race
    // stand together.
    if (races.empty() || races.back() != race) races.push_back(race);
  }
  return races;
}

// Each record of the day file of race: dropped (copies 0) or written twice.
std::string WithRaceRecords(const std::string& bytes, std::size_t length, const std::string& race, int copies) {
  std::string out;
  // length must not be 0, or the loop would never end.
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
    const std::string_view rec = std::string_view(bytes).substr(at, length);
    // Copies stand right behind their original: with copies 2, records a1 a2 b1 and race a become
    // a1 a1 a2 a2 b1.
    for (int i = RaceOf(rec) == race ? copies : 1; i > 0; --i) out += rec;
  }
  return out;
}

// In a day file one field of one race is overwritten in every record of that race; in any other
// file a single digit changes, and letters do not apply.
std::optional<DamageDone> ChangeNumber(const std::string& bytes, FuzzRng& rng, bool letters) {
  std::string out = bytes;
  if (IsDayFile(bytes)) {
    const std::size_t length = RecordLengthOf(bytes);
    const std::vector<Field> fields = NumberFieldsOf(std::string_view(bytes).substr(0, 2));
    const std::vector<std::string> races = RacesOf(bytes, length);
    const std::string race = races[Below(rng, races.size())];
    const Field field = fields[Below(rng, fields.size())];
    std::string number;
    for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
      if (RaceOf(std::string_view(bytes).substr(at, length)) != race) continue;
      // Field positions count from 1, byte offsets from 0.
      const std::size_t from = at + static_cast<std::size_t>(field.pos - 1);
      const std::string old = bytes.substr(from, static_cast<std::size_t>(field.width));
      // The number is drawn at the race's first record and reused for the rest. Only that first
      // record's old value is ruled out, so a later runner may already have held the new one.
      if (number.empty()) {
        // A number of the field's width, other than the one it held.
        do {
          number.clear();
          // Letters run on from A, so a field four wide gets ABCD, and one pass is enough. Digits
          // are drawn again until they differ from the old ones.
          for (int i = 0; i < field.width; ++i)
            number += letters ? static_cast<char>('A' + i) : static_cast<char>('0' + Below(rng, 10));
        } while (!letters && number == old);
      }
      // The new text is as wide as the old, so the offsets of the later records stay right.
      out.replace(from, number.size(), number);
    }
    const std::string what = std::string(letters ? "letters" : "another number") + " in the field at byte " +
                             std::to_string(field.pos) + " of race " + race;
    return DamageDone{out, what};
  }
  if (letters) return std::nullopt;
  std::vector<std::size_t> digits;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(bytes[i]))) digits.push_back(i);
  if (digits.empty()) return std::nullopt;
  const std::size_t at = digits[Below(rng, digits.size())];
  // Adding 1 to 9 modulo 10 can never give the same digit back: a 7 with 4 drawn becomes (7 + 1 +
  // 4) % 10 = 2.
  out[at] = static_cast<char>('0' + (bytes[at] - '0' + 1 + Below(rng, 9)) % 10);
  return DamageDone{out, "the digit at byte " + std::to_string(at) + " changed"};
}

}  // namespace

const char* StoreDamageName(StoreDamage damage) {
  switch (damage) {
    case StoreDamage::kByteChanged: return "a byte changed";
    case StoreDamage::kBlockZeroed: return "a block zeroed";
    case StoreDamage::kCut: return "cut";
    case StoreDamage::kGrown: return "grown";
    case StoreDamage::kSwapped: return "swapped for another file of its kind";
    case StoreDamage::kRecordRepeated: return "a record repeated";
    case StoreDamage::kNumberChanged: return "a number changed";
    case StoreDamage::kRaceCut: return "a race (an index's newest entry) cut out at a record's end";
    case StoreDamage::kEmptied: return "emptied";
    case StoreDamage::kRaceRepeated: return "a race's records repeated";
    case StoreDamage::kLettersInNumber: return "letters in a number field";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so compilers that
  // warn of unhandled enumerators point out a new kind missing here.
  return "";
}

std::optional<DamageDone> DamageStoreFile(StoreDamage damage, const std::string& path, const std::string& bytes,
                                          const std::map<std::string, std::string>& store, FuzzRng& rng) {
  std::string out = bytes;
  // 0 when the file is no run of whole records. Cutting and growing then work by bytes only, and
  // repeating a record does not apply.
  const std::size_t length = RecordLengthOf(bytes);
  switch (damage) {
    case StoreDamage::kByteChanged: {
      if (bytes.empty()) return std::nullopt;
      const std::size_t at = Below(rng, bytes.size());
      // The mask is 1 to 255, never 0, so at least one bit flips and the byte is sure to change.
      out[at] = static_cast<char>(out[at] ^ static_cast<char>(1 + Below(rng, 255)));
      return DamageDone{out, "byte " + std::to_string(at)};
    }
    case StoreDamage::kBlockZeroed: {
      if (bytes.empty()) return std::nullopt;
      const std::size_t at = Below(rng, bytes.size());
      // At most 64 bytes, and no further than the end: from byte 90 of 100, at most 10.
      const std::size_t n = std::min(bytes.size() - at, 1 + Below(rng, 64));
      out.replace(at, n, n, '\0');
      return DamageDone{out, std::to_string(n) + " bytes from byte " + std::to_string(at)};
    }
    case StoreDamage::kCut: {
      if (bytes.empty()) return std::nullopt;
      // Half of the cuts of a record file fall on a record's end, which a check of the size alone
      // cannot tell. Both draws stay below the full size: three records of 100 bytes are cut to 0,
      // 100 or 200.
      const std::size_t keep = length > 0 && rng() % 2 == 0 ? length * Below(rng, bytes.size() / length)
                                                              : Below(rng, bytes.size());
      return DamageDone{bytes.substr(0, keep), "to " + std::to_string(keep) + " bytes"};
    }
    case StoreDamage::kGrown: {
      // Half of the time a record file grows by exactly one record's length, so that its size
      // still divides evenly although the added bytes are noise.
      const std::size_t n = length > 0 && rng() % 2 == 0 ? length : 1 + Below(rng, 64);
      for (std::size_t i = 0; i < n; ++i) out += rng() % 2 == 0 ? ' ' : static_cast<char>(rng());
      return DamageDone{out, "by " + std::to_string(n) + " bytes"};
    }
    case StoreDamage::kSwapped: {
      // Points at the keys of store, which is not changed here. Files with equal bytes are passed
      // over, since taking them would damage nothing.
      std::vector<const std::string*> others;
      for (const auto& [other, otherBytes] : store)
        if (other != path && KindOf(other) == KindOf(path) && otherBytes != bytes) others.push_back(&other);
      if (others.empty()) return std::nullopt;
      const std::string& other = *others[Below(rng, others.size())];
      return DamageDone{store.at(other), "for " + other};
    }
    case StoreDamage::kRecordRepeated: {
      if (length == 0) return std::nullopt;
      const std::size_t at = length * Below(rng, bytes.size() / length);
      // Inserted right behind the original; for the last record that is the end of the file, where
      // insert still works.
      out.insert(at + length, bytes.substr(at, length));
      return DamageDone{out, "the record at byte " + std::to_string(at)};
    }
    case StoreDamage::kNumberChanged:
      return ChangeNumber(bytes, rng, false);
    case StoreDamage::kLettersInNumber:
      return ChangeNumber(bytes, rng, true);
    case StoreDamage::kEmptied:
      if (bytes.empty()) return std::nullopt;
      return DamageDone{"", ""};
    case StoreDamage::kRaceCut: {
      // A length other than 0 means at least one entry, so the subtraction cannot wrap. An index
      // of one entry becomes empty.
      if (length == kRaceIndexEntrySize) return DamageDone{bytes.substr(0, bytes.size() - length), "its last entry"};
      if (!IsDayFile(bytes)) return std::nullopt;
      const std::vector<std::string> races = RacesOf(bytes, length);
      const std::string race = races[Below(rng, races.size())];
      // The other races keep their records and order. If the file held only this race, nothing is
      // left of it.
      return DamageDone{WithRaceRecords(bytes, length, race, 0), "race " + race};
    }
    case StoreDamage::kRaceRepeated: {
      // The checks see a race twice and a horse number twice in a race;
      // a payout record twice is no damage they tell.
      if (!IsDayFile(bytes) || bytes.starts_with("HR")) return std::nullopt;
      const std::vector<std::string> races = RacesOf(bytes, length);
      const std::string race = races[Below(rng, races.size())];
      return DamageDone{WithRaceRecords(bytes, length, race, 2), "race " + race};
    }
  }
  return std::nullopt;
}

}  // namespace tavrin::fuzz
