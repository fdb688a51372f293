#include "store/rank_uma_file.h"

#include <cstdint>
#include <optional>

#include "sys/text.h"

#include "core/text_routines.h"
#include "core/versions.h"

namespace tavrin {
namespace {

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
  return rankVersion == RankUmaVersion && shisuVersion == ShisuVersion;
}

std::string RankHeader(std::size_t rows) {
  return Digits(RankUmaVersion, 3) + "\r\n" + Digits(ShisuVersion, 3) + "\r\n" +
         Digits(static_cast<std::int64_t>(rows), kRankCountDigits) + "\r\n";
}

std::size_t RankRowsIn(std::string_view ranking) {
  if (ranking.size() < kRankHeaderBytes) return 0;
  const std::size_t rows = (ranking.size() - kRankHeaderBytes) / kRankRowBytes;
  return rows < kRankMaxRows ? rows : kRankMaxRows;
}

std::optional<std::string> RankFileDamage(std::string_view ranking) {
  const auto lineEnd = [&](std::size_t at) { return at + 2 <= ranking.size() && ranking.substr(at, 2) == "\r\n"; };
  if (ranking.size() < kRankHeaderBytes || !lineEnd(3) || !lineEnd(8) || !lineEnd(kRankHeaderBytes - 2) ||
      !sys::IsAllDigits(ranking.substr(kRankCountAt, kRankCountDigits)))
    return "見出しの行が正しくありません";
  const std::string_view count = ranking.substr(kRankCountAt, kRankCountDigits);
  const std::size_t counted = static_cast<std::size_t>(std::stoi(std::string(count)));
  const std::size_t body = ranking.size() - kRankHeaderBytes;
  const std::size_t whole = body / kRankRowBytes;
  if (whole != counted || body % kRankRowBytes != 0) {
    std::string text = "見出しでは" + std::to_string(counted) + "頭ですが、ファイルには" + std::to_string(whole) + "頭分";
    if (whole < counted) return text + "しかありません" + (body % kRankRowBytes ? "（最後の行が途中で切れています）" : "");
    return text + (body % kRankRowBytes ? "と途中で切れた行があります" : "あります");
  }
  for (std::size_t row = 0; row < whole; ++row)
    if (!lineEnd(kRankHeaderBytes + kRankRowBytes * row + kRankRowText)) return std::to_string(row + 1) + "行目が正しくありません";
  return std::nullopt;
}

}  // namespace tavrin
