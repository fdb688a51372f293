/*
 * Tells a store file's kind from its folder and name, then holds bytes against what that kind may
 * contain. StructuralDamage asks StoreFileKindOf first, since the kind decides the size limit, the
 * record length and which check runs: the index entries, a day file's races, or a walk over
 * fixed-length records. Nothing is kept between calls, and the caller brings the bytes already
 * read.
 */
#include "store/store_file_checks.h"

#include <array>

#include "store/day_file_checks.h"
#include "store/race_index_entries.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// A race day's file holds at most a few hundred races; this is far above.
constexpr std::uint64_t kMaxDayFileBytes = std::uint64_t{64} << 20;
// At 18 bytes an entry this leaves room for about 3.7 million entries.
constexpr std::uint64_t kMaxIndexBytes = std::uint64_t{64} << 20;

// Both are views into the path given to NameOf, so they hold only as long as that string does.
struct Named {
  std::string_view folder;
  std::string_view name;  // without ".dat"
};

// The folder and name (without ".dat") of path; empty name when it is no
// ".dat" file.
Named NameOf(std::string_view path) {
  // For "x/RA/RA20240106.dat" the folder is "RA" and the name "RA20240106"; the 4 taken off is the
  // length of ".dat".
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || !path.ends_with(".dat")) return {};
  const std::string_view name = path.substr(slash + 1, path.size() - slash - 1 - 4);
  const std::string_view before = path.substr(0, slash);
  const std::size_t up = before.rfind('/');
  return {up == std::string_view::npos ? before : before.substr(up + 1), name};
}

bool Digits(std::string_view text, std::size_t count) { return text.size() == count && sys::IsAllDigits(text); }

// A type that is not found gives the default kind, of family kOther; StoreFileKindOf relies on
// this when it tries a folder's name as a record type.
StoreFileKind Records(std::string_view type, StoreFileKind::Family family, std::uint64_t maxBytes) {
  const StoredKind* kind = FindStoredKind(type);
  if (!kind) return {};
  return {family, kind->type, kind->length, maxBytes};
}

}  // namespace

// The indexes are tried first, because an index name with an eight-digit code would also fit the
// day pattern.
StoreFileKind StoreFileKindOf(const std::string& path) {
  const Named named = NameOf(path);
  const std::string_view folder = named.folder;
  const std::string_view name = named.name;
  if (name.empty()) return {StoreFileKind::Family::kOther, {}, 0, kMaxStoreFileBytes};
  // The race indexes: <folder><code>, the folder one of the kinds'.
  for (const std::string_view index : {"UMSE", "KSSE", "CHSE", "BNSE", "HNSE1", "HNSE2", "BRSE"}) {
    // An HNSE2 file may lie one folder deeper: for ".../HNSE2/3/HNSE23001.dat" the folder is "3",
    // so the path itself is searched.
    const bool inFolder = folder == index || (index == "HNSE2" && folder.size() == 1 && sys::IsAllDigits(folder) &&
                                             path.find("/HNSE2/") != std::string::npos);
    if (inFolder && name.starts_with(index) && sys::IsAllDigits(name.substr(index.size())) && name.size() > index.size())
      return {StoreFileKind::Family::kRaceIndex, {}, static_cast<int>(kRaceIndexEntrySize), kMaxIndexBytes};
  }
  // A day's file of the day kinds: <T>/<T><yyyymmdd>.
  if (name.starts_with(folder) && Digits(name.substr(folder.size()), 8)) {
    // RAb and SEb hold the same record types as RA and SE, so the third letter is dropped for the
    // lookup.
    for (const std::string_view day : {"RA", "RAb", "SE", "SEb", "HR"})
      if (folder == day) return Records(folder.substr(0, 2), StoreFileKind::Family::kDayFile, kMaxDayFileBytes);
    if (folder == "JO1" || folder == "JO2")
      return Records(folder.substr(1), StoreFileKind::Family::kRecords, kMaxDayFileBytes);
    // Another folder is taken as a record type itself; when there is no such type, the name still
    // goes through the tests below.
    const StoreFileKind kind = Records(folder, StoreFileKind::Family::kRecords, kMaxDayFileBytes);
    if (kind.family != StoreFileKind::Family::kOther) return kind;
  }
  const std::string_view type = name.substr(0, 2);
  // The min keeps a one-letter name from making substr throw; its rest is then empty.
  const std::string_view rest = name.substr(std::min<std::size_t>(2, name.size()));
  const bool master = (folder == "UM" && type == "UM" && rest.size() == 6 && Digits(rest.substr(0, 4), 4)) ||
                      (folder == "HN" && type == "HN" && Digits(rest, 3)) ||
                      (folder == "RC" && type == "RC" && Digits(rest, 2)) ||
                      (folder == "TK" && name == "TK") ||
                      (Digits(folder, 4) && Digits(rest, 4) &&
                       (type == "KS" || type == "CH" || type == "BR" || type == "BN" || type == "SK" ||
                        type == "YS" || type == "HS"));
  if (master) return Records(type, StoreFileKind::Family::kRecords, kMaxStoreFileBytes);
  return {StoreFileKind::Family::kOther, {}, 0, kMaxStoreFileBytes};
}

std::optional<std::string> StructuralDamage(const std::string& path, std::string_view bytes) {
  const StoreFileKind kind = StoreFileKindOf(path);
  if (bytes.size() > kind.maxBytes) return std::string("ファイルが大きすぎます");
  switch (kind.family) {
    case StoreFileKind::Family::kOther:
      return std::nullopt;
    case StoreFileKind::Family::kRaceIndex:
      if (const std::optional<RaceIndexDamage> damage = FindRaceIndexDamage(bytes)) return damage->reason;
      return std::nullopt;
    case StoreFileKind::Family::kDayFile: {
      const std::string_view folder = NameOf(path).folder;
      // Only the five day folders give kDayFile, so what is neither RA nor SE here is HR.
      const DayFileType type = folder.starts_with("RA")   ? DayFileType::kRace
                               : folder.starts_with("SE") ? DayFileType::kRunner
                                                          : DayFileType::kPayout;
      const DayFileFindings findings = CheckDayFile(path, bytes, type);
      // A fault of the whole file goes before those of single races, and only the first race's
      // reason is told.
      if (findings.whole.Failed()) return findings.whole.damage;
      if (!findings.races.empty()) return findings.races.front().reason;
      return std::nullopt;
    }
    case StoreFileKind::Family::kRecords:
      break;
  }
  const auto length = static_cast<std::size_t>(kind.recordLength);
  // An empty file counts as cut off too; with records of 100 bytes, 250 bytes fail here and 300 go
  // on.
  if (bytes.empty() || bytes.size() % length != 0) return std::string("レコードの途中で切れています");
  for (std::size_t at = 0; at < bytes.size(); at += length) {
    const std::string_view rec = bytes.substr(at, length);
    // Only the type at the start and the line end are looked at. The number told counts from 1:
    // offset 200 with length 100 is record 3.
    if (!rec.starts_with(kind.type) || !rec.ends_with("\r\n")) return std::to_string(at / length + 1) + "件目がレコードではありません";
  }
  return std::nullopt;
}

}  // namespace tavrin
