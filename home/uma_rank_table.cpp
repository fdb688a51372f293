/*
 * Turns ranking entries into fixed-width text rows and back, and reads and writes the three small
 * files around them: the ranking itself, its dates and the update record. RankRowText and
 * RankRowEntry are a pair, so a change to a width or the field order in one must be matched in the
 * other and in the RankRow layout. ReadRankFile tests the whole file before parsing rows and gives
 * either all of them or none, while the readers of the two line files fill short or absent date
 * lines with zeros.
 */
#include "home/uma_rank_table.h"

#include <algorithm>

#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/versions.h"
#include "store/record.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// Keeps the width at any cost: a negative value becomes zeros, and one too wide loses its leading
// digits, so 1234 in three places is 234.
std::string Digits(std::int64_t value, std::size_t width) {
  if (value < 0) value = 0;
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text.substr(text.size() - width);
}

// Text of exactly width bytes: cut, or padded with half-width blanks.
std::string Fixed(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

std::optional<std::int32_t> Strict(std::string_view row, Field f) {
  return StrToInt(std::string(FieldText(row, f)));
}

std::string DateLine(const std::vector<std::string>& lines, std::size_t i) {
  if (i >= lines.size() || lines[i].size() < 8) return "00000000";
  return lines[i].substr(0, 8);
}

}  // namespace

std::string RankAgeText(std::int32_t age) { return ZenkakuBelow10(age); }

// The widths add up to 158 bytes: 55 for the horse, 17 for each of five runs and 18 for the six
// counts. Only the two sex bytes of sexAge are stored, as the age changes with the year and is
// supplied again on reading.
std::string RankRowText(const UmaRankEntry& e) {
  // The name never ends in half a character, so the row reads back whole.
  std::string row = Fixed(sys::SjisSafeLeft(e.name, 18), 18) + Fixed(e.id, 10) + Fixed(e.affiliation, 1) + Fixed(e.sexAge, 2) +
                    Digits(e.totalPrize, 9) + Digits(e.earnedPrize, 9) + Fixed(e.trainer, 5) +
                    Fixed(e.retired, 1);
  for (const UmaRankRun& run : e.runs) {
    row += Fixed(run.date, 8);
    // An empty surface is stored as one full-width blank, which fills the same two bytes;
    // RankRowEntry turns it back into an empty string.
    row += run.surface.empty() ? std::string("　") : Fixed(run.surface, 2);
    row += Digits(run.distance, 4) + Digits(run.figure, 3);
  }
  for (const std::int32_t n : e.starts) row += Digits(n, 3);
  for (const std::int32_t n : e.wins) row += Digits(n, 3);
  return row;
}

std::optional<UmaRankEntry> RankRowEntry(std::string_view row, const std::string& ageText) {
  // The length test comes first because the fields are cut at fixed positions; bytes beyond the
  // row text are ignored.
  if (row.size() < kRankRowText || !IsWholeRankRow(row.substr(0, kRankRowText))) return std::nullopt;
  UmaRankEntry e;
  e.name = std::string(FieldText(row, RankRow::Bamei));
  e.id = std::string(FieldText(row, RankRow::KettoNum));
  e.affiliation = std::string(FieldText(row, RankRow::TozaiCD));
  e.sexAge = std::string(FieldText(row, RankRow::Sex)) + ageText;
  e.trainer = std::string(FieldText(row, RankRow::ChokyosiCode));
  e.retired = std::string(FieldText(row, RankRow::Retired));
  const std::optional<std::int32_t> total = Strict(row, RankRow::TotalPrize);
  const std::optional<std::int32_t> earned = Strict(row, RankRow::EarnedPrize);
  if (!total || !earned) return std::nullopt;
  e.totalPrize = *total;
  e.earnedPrize = *earned;
  for (int q = 1; q <= kRankRuns; ++q) {
    UmaRankRun& run = e.runs[q - 1];
    run.date = std::string(FieldText(row, RankRow::RunDate.At(q)));
    const std::string surface(FieldText(row, RankRow::RunSurface.At(q)));
    run.surface = surface == "　" ? "" : surface;
    const std::optional<std::int32_t> distance = Strict(row, RankRow::RunDistance.At(q));
    const std::optional<std::int32_t> figure = Strict(row, RankRow::RunFigure.At(q));
    if (!distance || !figure) return std::nullopt;
    run.distance = *distance;
    run.figure = *figure;
  }
  // The six counts lie in one run, starts before wins: k = 2 fills starts[1] and k = 5 fills
  // wins[1].
  for (int k = 1; k <= 6; ++k) {
    const std::optional<std::int32_t> n = Strict(row, RankRow::Counts.At(k));
    if (!n) return std::nullopt;
    (k <= 3 ? e.starts[k - 1] : e.wins[k - 4]) = *n;
  }
  return e;
}

RankFileRead ReadRankFile(const std::string& path, const std::string& ageText) {
  RankFileRead read;
  read.status = {FileStatus::kMissing, path, 0, ""};
  std::string bytes;
  if (const int error = sys::ReadWholeFileInto(path, bytes); error != 0) {
    // An absent file is the normal case before a year is first computed, so it keeps the initial
    // kMissing state instead of being reported as a read error.
    if (sys::IsNoFileError(error)) return read;
    read.state = RankFileRead::kUnreadable;
    read.status = FileReadFailed(path, error);
    return read;
  }
  read.status.kind = FileStatus::kOk;
  // The version is tested before the damage, so that a file of another version is reported as out
  // of date and not as broken.
  if (!IsCurrentRanking(bytes)) {
    read.state = RankFileRead::kOutOfDate;
    return read;
  }
  // Rows parsed before the bad one are dropped too, so a caller can't mistake part of a ranking
  // for the whole.
  const auto damaged = [&](const std::string& damage) {
    read.state = RankFileRead::kDamaged;
    read.rows.clear();
    read.status = FileDamaged(path, damage);
    return read;
  };
  if (const std::optional<std::string> damage = RankFileDamage(bytes)) return damaged(*damage);
  const std::size_t count = RankRowsIn(bytes);
  // Judged by the file's size: it is set when the bytes after the header hold more full rows than
  // the table may take.
  read.cut = (bytes.size() - kRankHeaderBytes) / kRankRowBytes > kRankMaxRows;
  read.rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view row = std::string_view(bytes).substr(kRankHeaderBytes + kRankRowBytes * i, kRankRowText);
    std::optional<UmaRankEntry> entry = RankRowEntry(row, ageText);
    if (!entry) return damaged(std::to_string(i + 1) + "行目が正しくありません");
    read.rows.push_back(std::move(*entry));
  }
  read.state = RankFileRead::kRead;
  return read;
}

bool WriteRankFile(const std::string& path, const std::vector<UmaRankEntry>& entries) {
  // The limit is applied before the header is made, so the count in it matches the rows that
  // follow.
  const std::size_t rows = std::min(entries.size(), kRankMaxRows);
  std::string bytes = RankHeader(rows);
  bytes.reserve(kRankHeaderBytes + rows * kRankRowBytes);
  for (std::size_t i = 0; i < rows; ++i) bytes += RankRowText(entries[i]) + "\r\n";
  return sys::WriteWholeFile(path, bytes);
}

// An absent file and an unreadable one both give nullopt; a file that reads but lacks a line gives
// zeros for that date.
std::optional<RankDates> ReadRankDates(const std::string& path) {
  if (!sys::FileExists(path)) return std::nullopt;
  const std::optional<std::vector<std::string>> lines = sys::ReadLines(path);
  if (!lines) return std::nullopt;
  return RankDates{DateLine(*lines, 0), DateLine(*lines, 1)};
}

bool WriteRankDates(const std::string& path, const RankDates& dates) {
  return sys::WriteLines(path, {dates.latest, dates.asOf});
}

std::optional<RankStamp> ReadRankStamp(const std::string& path) {
  if (!sys::FileExists(path)) return std::nullopt;
  const std::optional<std::vector<std::string>> lines = sys::ReadLines(path);
  if (!lines) return std::nullopt;
  RankStamp stamp;
  // An empty file still gives a stamp, but without a version. That differs from every real version
  // number, so SaveRanking replaces such a record.
  if (!lines->empty()) stamp.version = StrToInt((*lines)[0]);
  stamp.processed = DateLine(*lines, 1);
  stamp.asOf = DateLine(*lines, 2);
  return stamp;
}

bool WriteRankStamp(const std::string& path, const std::string& processed, const std::string& asOf) {
  return sys::WriteLines(path, {Digits(RankUmaVersion, 3), processed, asOf});
}

}  // namespace tavrin
