/*
 * Credits settled tickets to the breakdown rows in ShuushiRows. CalcKaimeLine gets the subject key
 * of a horse from ShuushiRowIndex::Subject, settles that horse's combinations and hands the result
 * to CreditKaimeLine, which finds or makes the row. The index stores positions in ShuushiRows, so
 * the rows must not be reordered or cleared while the index is still in use. Subject keys live in
 * one store shared by all indexes, and its generation number tells an index when its pointer into
 * that store has gone stale.
 */
#include "prediction/kaime_payout_rows.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "core/dates.h"
#include "core/folders.h"
#include "core/text_routines.h"
#include "racecard/day_file_cache.h"
#include "store/finders.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_files.h"
#include "sys/text.h"

namespace tavrin {

namespace {

std::string StoredRecord(std::int32_t offset, const std::string& path, int length, StoreFaults& faults) {
  std::string rec;
  // Any result but a found record comes back empty, and the callers then fall back to a name made
  // from the key.
  if (ReadStoredRecord(path, offset, length, rec, faults) != ReadResult::kFound) return "";
  return rec;
}

ShuushiRow PersonRow(std::uint8_t kind, const std::string& key, StoreFaults& faults) {
  ShuushiRow row;
  row.key = key;
  std::string rec;
  if (kind == kShuushiKishu) {
    rec = CachedKSRecord(TodayStr, key, faults);
    if (!rec.empty()) {
      row.name = TrimRightZen(std::string(FieldText(rec, KS::KisyuName)));
      row.sortText = FormatPersonShort(std::string(FieldText(rec, KS::KisyuNameKana)));
    }
  } else {
    rec = CachedCHRecord(TodayStr, key, faults);
    if (!rec.empty()) {
      row.name = TrimRightZen(std::string(FieldText(rec, CH::ChokyosiName)));
      row.sortText = FormatPersonShort(std::string(FieldText(rec, CH::ChokyosiNameKana)));
    }
  }
  if (rec.empty()) row.name = "(" + key + ")";
  // Without a reading the row sorts by its name behind a leading ﾝ, the last of the kana, which
  // puts it after the readings in kana order.
  if (row.sortText.empty()) row.sortText = sys::SjisSafeLeft((kind == kShuushiKishu ? "ﾝ" : "ﾝﾝ") + row.name, 30);
  return row;
}

ShuushiRow SireRow(const std::string& key, StoreFaults& faults) {
  ShuushiRow row;
  row.key = key;
  std::string path;
  // The finder fills path while the arguments are being made. StoredRecord takes path by
  // reference, so it sees the filled value whichever argument is made first; by value it might get
  // the empty one.
  const std::string rec = StoredRecord(FindHNRecord(1, key, path, faults), path, HN::kLength, faults);
  if (!rec.empty())
    row.name = sys::SjisSafeLeft(FieldText(rec, HN::Bamei), 30);
  else
    row.name = key == "0000000000" ? "(種牡馬不明)" : "(" + key + ")";
  std::string sort = ToHankaku(row.name);
  // A first byte below 0x80 is ASCII, as in a Latin name; the prefix moves such names behind the
  // kana ones.
  if (!sort.empty() && static_cast<unsigned char>(sort[0]) < 0x80) sort = "ﾝﾝ" + sort;
  row.sortText = sys::SjisSafeLeft(sort, 30);
  return row;
}

// The subject keys of a runner by breakdown kind (1 to 5): its jockey and
// trainer codes and the breeding numbers of its sire, dam's sire and sire's
// sire ("0000000000" without a horse record). A runner file that is damaged
// where it holds the race gives none, and is noted in faults.
RunnerSubjects AllSubjects(const std::string& raceKey, const std::string& horse, StoreFaults& faults) {
  RunnerSubjects s;
  const std::string se = CachedSERecordByUmaban(raceKey, horse, faults);
  s[kShuushiKishu] = std::string(FieldText(se, SE::KisyuCode));
  s[kShuushiChou] = std::string(FieldText(se, SE::ChokyosiCode));
  const std::string um =
      se.empty() ? ""
                  : CachedUMRecord(std::string(FieldText(se, SE::Bamei).substr(0, 2)),
                                   std::string(FieldText(se, SE::KettoNum)), faults);
  // The kinds do not follow the element order of the record: the dam's sire is kind 4 but element
  // 5, the sire's sire kind 5 but element 3.
  for (const auto& [kind, element] : {std::pair{kShuushiSire, 1}, std::pair{kShuushiSireSire, 3}, std::pair{kShuushiDamSire, 5}})
    s[kind] = um.empty() ? "0000000000" : std::string(FieldText(um, UM::KettoHansyokuNum.At(element)));
  return s;
}

// Subjects kept from breakdown to breakdown while the store stays as it is.
KeptSubjects& Kept() {
  static KeptSubjects kept;
  if (kept.storeGeneration != StoreGeneration || kept.dataDir != JraDataDir) {
    kept.races.clear();
    // Clearing races destroys the arrays that the indexes point to; the raised generation makes
    // each index look its race up again before it uses the pointer.
    ++kept.generation;
    kept.storeGeneration = StoreGeneration;
    kept.dataDir = JraDataDir;
  }
  return kept;
}

void Append(std::vector<std::int32_t>& out, std::int32_t n) {
  // Leaves out 0 and repeats, so a horse keeps the place where it first stood.
  if (n > 0 && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
}

}  // namespace

std::int32_t ShuushiRowIndex::Find(const std::string& key) const {
  const auto it = rows_.find(key);
  return it == rows_.end() ? -1 : it->second;
}

const std::string& ShuushiRowIndex::Subject(std::uint8_t kind, const std::string& raceKey, const std::string& horse,
                                            StoreFaults& faults) {
  const bool digits = horse.size() == 2 && std::isdigit(static_cast<unsigned char>(horse[0])) &&
                      std::isdigit(static_cast<unsigned char>(horse[1]));
  const std::int32_t n = digits ? (horse[0] - '0') * 10 + (horse[1] - '0') : -1;
  // A kind or horse number outside the arrays bypasses the store. The answer sits in other_, so
  // the returned reference holds only until a later call overwrites it.
  if (kind < kShuushiKishu || kind > kShuushiSireSire || n < 0 || n >= kSubjectHorses) {
    other_ = ShuushiSubjectKey(kind, raceKey, horse, faults);
    return other_;
  }
  KeptSubjects& kept = Kept();
  if (!race_ || raceKey != subjectRace_ || generation_ != kept.generation) {
    subjectRace_ = raceKey;
    generation_ = kept.generation;
    // The pointer survives the adding of other races, since an unordered_map does not move its
    // elements when it grows; only a clear ends it.
    race_ = &kept.races[raceKey];
  }
  std::optional<RunnerSubjects>& runner = (*race_)[static_cast<size_t>(n)];
  if (runner) return (*runner)[kind];
  // Collected apart from faults, which may already hold something from earlier lookups and would
  // then keep a sound result from being stored.
  StoreFaults met;
  RunnerSubjects subjects = AllSubjects(raceKey, horse, met);
  if (!met.Any()) {
    runner = std::move(subjects);
    return (*runner)[kind];
  }
  // What a damaged file kept from the lookup is not kept: the next lookup
  // meets it again, and notes it for its own caller.
  faults.Add(met);
  other_ = subjects[kind];
  return other_;
}

void ClearShuushiSubjects() {
  KeptSubjects& kept = Kept();
  kept.races.clear();
  // Raised here too, as an index may still point into the cleared map.
  ++kept.generation;
}

std::vector<std::int32_t> KaimeHorses(const KaimeParts& p) {
  std::vector<std::int32_t> out;
  Append(out, p.axis1);
  Append(out, p.axis2);
  for (std::int32_t n : p.numbers) Append(out, n);
  for (const auto& column : p.columns)
    for (std::int32_t n : column) Append(out, n);
  // A formation with columns 3, 5 and 3, 8 gives 3, 5, 8.
  return out;
}

std::string ShuushiSubjectKey(std::uint8_t kind, const std::string& raceKey, const std::string& horse,
                              StoreFaults& faults) {
  if (kind < kShuushiKishu || kind > kShuushiSireSire) return "";
  return AllSubjects(raceKey, horse, faults)[kind];
}

ShuushiRow MakeShuushiRow(std::uint8_t kind, const std::string& key, StoreFaults& faults) {
  return kind <= kShuushiChou ? PersonRow(kind, key, faults) : SireRow(key, faults);
}

void CalcKaimeLine(std::uint8_t kind, const std::string& raceKey, const std::string& horse, const KaimeParts& kaime,
                   std::int64_t stake, const KaimeHRRecord& hr, ShuushiRowIndex& index, StoreFaults& faults) {
  // The bet-type breakdown settles the ticket as a whole and needs no list of combinations.
  const std::vector<KaimeCombo> combos = kind == kShuushiShurui ? std::vector<KaimeCombo>{} : KaimeCombinations(kaime);
  CalcKaimeLine(kind, raceKey, horse, kaime, combos, stake, hr, index, faults);
}

void CalcKaimeLine(std::uint8_t kind, const std::string& raceKey, const std::string& horse, const KaimeParts& kaime,
                   const std::vector<KaimeCombo>& combos, std::int64_t stake, const KaimeHRRecord& hr,
                   ShuushiRowIndex& index, StoreFaults& faults) {
  const std::string key = kind == kShuushiShurui ? KaimeShurui(kaime.bet) : index.Subject(kind, raceKey, horse, faults);
  if (kind == kShuushiShurui && index.Find(key) < 0) return;
  // The shares of horses can overlap: a combination of two horses is credited to both, so the rows
  // need not add up to what the ticket cost.
  const KaimeSettlement s = kind == kShuushiShurui
                                ? SettleKaime(hr, kaime, stake)
                                : SettleCombos(hr, kaime.bet, KaimeCombosOfHorse(kaime, combos, ValInt(horse)), stake);
  CreditKaimeLine(kind, key, s, index, faults);
}

void CreditKaimeLine(std::uint8_t kind, const std::string& key, const KaimeSettlement& s, ShuushiRowIndex& index,
                     StoreFaults& faults) {
  std::int32_t row = index.Find(key);
  const bool made = row < 0;
  if (made) {
    if (kind == kShuushiShurui) return;
    ShuushiRows.push_back(MakeShuushiRow(kind, key, faults));
    row = static_cast<std::int32_t>(ShuushiRows.size()) - 1;
  }
  // Taken only after push_back, which may move the rows and leave an older reference dangling.
  ShuushiRow& r = ShuushiRows[static_cast<size_t>(row)];
  r.payout += s.payout;
  // Both flags gather over the tickets of a race and are not cleared here; races and hits are left
  // untouched.
  r.hit = r.hit || s.hit;
  if (s.units > 0) {
    r.purchase += s.units * 100;
    r.bought = true;
  }
  // Decided before index.Add, so that the index never names a row that was taken away. A row that
  // existed before stays even when this share is refunded.
  if (made && r.purchase == 0) {
    ShuushiRows.pop_back();
    return;
  }
  if (made) index.Add(key, row);
}

}  // namespace tavrin
