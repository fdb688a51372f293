/*
 * Builds the paths and header of the yearly ranking files and judges ranking bytes already in
 * memory; nothing here touches the disk. A ranking is three CRLF-ended header lines (two versions
 * and a row count) followed by fixed-size rows. RankHeader writes the header that IsCurrentRanking
 * and RankFileDamage later read by offset, so the three must agree on the layout. Version and
 * damage are separate questions: a ranking of an older version can still pass RankFileDamage.
 */
#include "store/rank_uma_file.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "store/record.h"
#include "store/record_checks.h"
#include "sys/text.h"

#include "core/text_routines.h"
#include "core/versions.h"

namespace tavrin {
namespace {

// Pads with zeros on the left and keeps only the last width digits: with width 3, 7 gives "007"
// and 1234 gives "234". The fixed width keeps the header offsets constant.
std::string Digits(std::int64_t value, std::size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text.substr(text.size() - width);
}

}  // namespace

std::string RankUmaFilePath(const std::string& jraDataDir, std::string_view year) {
  return jraDataDir + "/" + std::string(year) + "/RankUma" + std::string(year) + ".dat";
}

std::string RankUHidukeFilePath(const std::string& jraDataDir, std::string_view year) {
  return jraDataDir + "/" + std::string(year) + "/RankUHiduke" + std::string(year) + ".dat";
}

std::string RankUpdateStampPath(const std::string& jraDataDir) { return jraDataDir + "/RankUHiduke.dat"; }

bool IsCurrentRanking(std::string_view ranking) {
  if (ranking.size() < kRankHeaderBytes) return false;
  const std::optional<std::int32_t> rankVersion = StrToInt(std::string(ranking.substr(kRankVersionAt, 3)));
  const std::optional<std::int32_t> shisuVersion = StrToInt(std::string(ranking.substr(kRankShisuVersionAt, 3)));
  // A version that does not parse is an empty optional, which equals no number, so such a ranking
  // counts as not current.
  return rankVersion == RankUmaVersion && shisuVersion == ShisuVersion;
}

std::string RankHeader(std::size_t rows) {
  return Digits(RankUmaVersion, 3) + "\r\n" + Digits(ShisuVersion, 3) + "\r\n" +
         Digits(static_cast<std::int64_t>(rows), kRankCountDigits) + "\r\n";
}

// Counts from the size alone, not the header's count: a cut last row is left out, and the result
// is capped at kRankMaxRows.
std::size_t RankRowsIn(std::string_view ranking) {
  if (ranking.size() < kRankHeaderBytes) return 0;
  const std::size_t rows = (ranking.size() - kRankHeaderBytes) / kRankRowBytes;
  return rows < kRankMaxRows ? rows : kRankMaxRows;
}

bool IsWholeRankRow(std::string_view row) {
  // Matched against the whole field byte for byte, so these literals must be compiled in the
  // file's encoding.
  static const std::string_view kSexes[] = {"牡", "牝", "ｾﾝ", "？"};
  static const std::string_view kSurfaces[] = {"芝", "ダ", "障", "　"};
  const auto oneOf = [](std::string_view text, const auto& set) {
    return std::find(std::begin(set), std::end(set), text) != std::end(set);
  };
  if (row.size() != kRankRowText) return false;
  const std::string_view retired = FieldText(row, RankRow::Retired);
  if (!IsSjisText(FieldText(row, RankRow::Bamei)) || !sys::IsAllDigits(FieldText(row, RankRow::KettoNum)) ||
      !IsSjisText(FieldText(row, RankRow::TozaiCD)) || !oneOf(FieldText(row, RankRow::Sex), kSexes) ||
      !sys::IsAllDigits(FieldText(row, RankRow::TotalPrize)) || !sys::IsAllDigits(FieldText(row, RankRow::EarnedPrize)) ||
      !IsSjisText(FieldText(row, RankRow::ChokyosiCode)) || (retired != "0" && retired != "1"))
    return false;
  // Runs and counts are numbered from 1 in At.
  for (int q = 1; q <= kRankRuns; ++q) {
    if (!sys::IsAllDigits(FieldText(row, RankRow::RunDate.At(q))) || !oneOf(FieldText(row, RankRow::RunSurface.At(q)), kSurfaces) ||
        !sys::IsAllDigits(FieldText(row, RankRow::RunDistance.At(q))) || !sys::IsAllDigits(FieldText(row, RankRow::RunFigure.At(q))))
      return false;
  }
  for (int k = 1; k <= 6; ++k)
    if (!sys::IsAllDigits(FieldText(row, RankRow::Counts.At(k)))) return false;
  return true;
}

std::optional<std::string> RankFileDamage(std::string_view ranking) {
  const auto lineEnd = [&](std::size_t at) { return at + 2 <= ranking.size() && ranking.substr(at, 2) == "\r\n"; };
  if (ranking.size() < kRankHeaderBytes || !lineEnd(3) || !lineEnd(8) || !lineEnd(kRankHeaderBytes - 2) ||
      !sys::IsAllDigits(ranking.substr(kRankCountAt, kRankCountDigits)))
    return "見出しの行が正しくありません";
  const std::string_view count = ranking.substr(kRankCountAt, kRankCountDigits);
  // The digits were checked above, so stoi meets no other text.
  const std::size_t counted = static_cast<std::size_t>(std::stoi(std::string(count)));
  const std::size_t body = ranking.size() - kRankHeaderBytes;
  const std::size_t whole = body / kRankRowBytes;
  // The remainder is tested too: with 3 counted, three and a half rows give whole == 3 and would
  // otherwise pass.
  if (whole != counted || body % kRankRowBytes != 0) {
    std::string text = "見出しでは" + std::to_string(counted) + "頭ですが、ファイルには" + std::to_string(whole) + "頭分";
    if (whole < counted) return text + "しかありません" + (body % kRankRowBytes ? "（最後の行が途中で切れています）" : "");
    return text + (body % kRankRowBytes ? "と途中で切れた行があります" : "あります");
  }
  for (std::size_t row = 0; row < whole; ++row) {
    // Since whole came from the body's size, each row lies fully inside ranking. The number
    // reported counts data rows from 1, without the header lines.
    const std::size_t at = kRankHeaderBytes + kRankRowBytes * row;
    if (!lineEnd(at + kRankRowText) || !IsWholeRankRow(ranking.substr(at, kRankRowText)))
      return std::to_string(row + 1) + "行目が正しくありません";
  }
  return std::nullopt;
}

}  // namespace tavrin
