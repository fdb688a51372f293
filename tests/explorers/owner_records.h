// Owner records (BN) for tests: this year's block and the career block
// with their counts and prizes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/record_builder.h"
#include "store/record_layouts.h"

namespace tavrin::test_owners {

// Six counts of six digits.
inline std::string Counts(const std::vector<int>& n) {
  std::string s;
  for (std::size_t k = 0; k < 6; ++k) {
    const std::string t = std::to_string(k < n.size() ? n[k] : 0);
    s += std::string(6 - t.size(), '0') + t;
  }
  return s;
}

// An owner record: this year's block (year kon) and the career block.
inline std::string Owner(const std::string& code, const std::string& name, const std::vector<int>& career,
                         std::int64_t careerPrize, const std::vector<int>& thisYear, std::int64_t konPrize,
                         const std::string& made = "20241205", int kon = 2024) {
  RecordBuilder b("BN");
  b.Set(Head::MakeDate, made).Set(BN::BanusiCode, code).SetZen(BN::BanusiName, name)
      .Set(BN::BanusiNameKana, "ｶﾌﾞｼｷｶﾞｲｼﾔ ﾃｽﾄ").SetZen(BN::Fukusyoku, "白，赤袖");
  const auto prize = [](std::int64_t v) {
    const std::string t = std::to_string(v);
    return std::string(10 - t.size(), '0') + t;
  };
  b.Set(BN::SetYear.At(1), kon).Set(BN::HonSyokinTotal.At(1), prize(konPrize)).Set(BN::FukaSyokin.At(1), prize(0));
  b.Set(BN::ChakuKaisu.At(1), Counts(thisYear));
  // The career prize split into the main and the added money.
  const std::int64_t added = careerPrize >= 100 ? 100 : 0;
  b.Set(BN::SetYear.At(2), 0).Set(BN::HonSyokinTotal.At(2), prize(careerPrize - added))
      .Set(BN::FukaSyokin.At(2), prize(added));
  b.Set(BN::ChakuKaisu.At(2), Counts(career));
  return b.Build();
}

}  // namespace tavrin::test_owners
