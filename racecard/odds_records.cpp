/*
 * Finds fixed-length odds records and spreads their fields over arrays indexed by horse number or
 * combination. FindFixedRecord reads a file directly and reports failures through ShowFileError,
 * while FindOddsRecord searches bytes obtained from StoreBytesAt and passes faults along. The Read
 * functions then take a found record and write the entries of the current runners; other entries
 * stay as they were, so clearing them is up to the caller.
 */
#include "racecard/odds_records.h"

#include <algorithm>
#include <memory>
#include <cerrno>

#include "core/shared_files.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_texts.h"
#include "store/layouts_odds.h"
#include "store/record.h"
#include "store/store_bytes.h"
#include "sys/byte_file.h"
#include "sys/fs.h"

namespace tavrin {

std::optional<std::string> FindFixedRecord(const std::string& path, int length, std::size_t headerBytes,
                                           const std::function<bool(std::string_view header)>& match) {
  // A missing file ends the search without a message; failures to open, size or read an existing
  // one are shown. A header longer than the record would run into the next one.
  if (path.empty() || length <= 0 || headerBytes > static_cast<std::size_t>(length) || !sys::FileExists(path)) {
    return std::nullopt;
  }
  sys::ByteFile file;
  if (const sys::IoStatus opened = file.Open(path, sys::ByteFile::Mode::kReadOnly); !opened) {
    ShowFileError(path, opened.Error());
    return std::nullopt;
  }
  const sys::IoResult<std::uint64_t> size = file.Size();
  if (!size) {
    ShowFileError(path, size.Error(), FileOperation::kSize);
    return std::nullopt;
  }
  // Whole records only: a torn tail is no record.
  const std::uint64_t records = *size / static_cast<std::uint64_t>(length);
  std::string header(headerBytes, ' ');
  // Only headers are read until one matches, which spares reading the full records that are not
  // wanted.
  for (std::uint64_t r = 0; r < records; ++r) {
    const std::uint64_t at = r * static_cast<std::uint64_t>(length);
    // Seeks within an open file do not fail.
    file.Seek(at);
    if (file.Read(header.data(), header.size()) != header.size()) {
      ShowFileError(path, file.ReadError(), FileOperation::kRead);
      return std::nullopt;
    }
    if (!match(header)) continue;
    std::string rec(static_cast<std::size_t>(length), ' ');
    // Reading the header moved the position, so it goes back to the record's start.
    file.Seek(at);
    if (file.Read(rec.data(), rec.size()) != rec.size()) {
      ShowFileError(path, file.ReadError(), FileOperation::kRead);
      return std::nullopt;
    }
    return rec;
  }
  return std::nullopt;
}

std::optional<std::string> FindOddsRecord(const std::string& path, int length,
                                          const std::function<bool(std::string_view header)>& match,
                                          StoreFaults& faults) {
  if (path.empty() || length <= 0) return std::nullopt;
  const std::shared_ptr<const std::string> bytes = StoreBytesAt(path, faults);
  if (!bytes) return std::nullopt;
  const std::string_view all = *bytes;
  const std::size_t size = static_cast<std::size_t>(length);
  // Whole records only: a torn tail is no record.
  for (std::size_t at = 0; at + size <= all.size(); at += size) {
    const std::string_view rec = all.substr(at, size);
    // Records of kind '0' are passed over even when their header would match, so a later match can
    // still be found. The result is a copy, as the view must not outlive bytes.
    if (DataKind(rec) != '0' && match(rec.substr(0, kOddsHeaderBytes))) return std::string(rec);
  }
  return std::nullopt;
}

std::int32_t OddsRunners() { return std::clamp(RunnerCount, 0, kMaxCardRows); }

std::vector<std::int32_t> RunnerBracketPairs() {
  const std::int32_t runners = OddsRunners();
  std::vector<std::int32_t> pairs;
  for (std::int32_t n = 1; n <= runners; ++n) {
    for (std::int32_t m = n; m <= runners; ++m) {
      // Putting the smaller bracket first meets WakurenIndex's order rule; a bracket outside 1..8
      // gives 0 and is dropped. Runners in brackets 1, 1 and 2 yield 1, 1, 2, 1, 2, 9, which
      // sorting and removing repeats turn into 1, 2, 9.
      const std::int32_t pair = WakurenIndex(std::min(WakubanArr[n], WakubanArr[m]),
                                             std::max(WakubanArr[n], WakubanArr[m]));
      if (pair != 0) pairs.push_back(pair);
    }
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

std::int64_t VoteCount(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  std::int64_t votes = 0;
  for (char c : field.substr(first)) {
    // One character that is not a digit voids the count, even a blank after the digits: "  1204"
    // gives 1204, "12 4" gives 0.
    if (c < '0' || c > '9') return 0;
    votes = votes * 10 + (c - '0');
  }
  return votes;
}

void ReadWinPlaceOdds(std::string_view rec, const WinPlaceArrays& to) {
  to.hyouTan = VoteCount(FieldText(rec, O1::TotalHyosuTansyo));
  to.hyouFuku = VoteCount(FieldText(rec, O1::TotalHyosuFukusyo));
  to.hyouWakuren = VoteCount(FieldText(rec, O1::TotalHyosuWakuren));
  const std::int32_t runners = OddsRunners();
  for (std::int32_t n = 1; n <= runners; ++n) {
    to.tanOdds[n] = FieldText(rec, O1::TansyoOdds.At(n));
    to.tanOddsDisp[n] = FormatTanOdds(to.tanOdds[n]);
    to.fukuLow[n] = FieldText(rec, O1::FukusyoOddsLow.At(n));
    to.fukuHigh[n] = FieldText(rec, O1::FukusyoOddsHigh.At(n));
    to.fukuDisp[n] = FormatFukuOdds(to.fukuLow[n], to.fukuHigh[n]);
  }
  // Goes by the brackets the runners occupy, so pairs with an empty bracket are left unwritten.
  for (const std::int32_t pair : RunnerBracketPairs()) to.wakuren[pair] = FieldText(rec, O1::WakurenOdds.At(pair));
}

void ReadQuinellaOdds(std::string_view rec, ComboArray<kUmarenCount>& umaren, std::int64_t& hyouUmaren) {
  hyouUmaren = VoteCount(FieldText(rec, O2::TotalHyosuUmaren));
  for (const std::int32_t k : UmarenIndexes(OddsRunners())) umaren[k] = FieldText(rec, O2::UmarenOdds.At(k));
}

}  // namespace tavrin
