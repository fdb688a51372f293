#include "store/rank_uma_file.h"

#include <cstdint>
#include <optional>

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

}  // namespace tavrin
