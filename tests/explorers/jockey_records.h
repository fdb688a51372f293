// Jockey records (KS) for tests: a plain record with every count 0, and the
// year file of the store that holds them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "store/layouts_master.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin::test_jockeys {

// A licensed 美浦 jockey without rides: blocks of thisYear, the year before
// and the career, made on made.
inline RecordBuilder Jockey(const std::string& code, const std::string& name, int thisYear = 2026,
                            const std::string& made = "20261210") {
  RecordBuilder b("KS");
  b.Set(Head::MakeDate, made).Set(KS::KisyuCode, code).SetZen(KS::KisyuName, name);
  b.Set(KS::KisyuNameKana, "ｶﾂ ﾜﾀﾙ").Set(KS::BirthDate, "19690315");
  b.Set(KS::TozaiCD, "1").SetZen(KS::ChokyosiRyakusyo, "");
  b.Set(KS::DelKubun, "0").Set(KS::DelDate, "00000000");
  for (int i = 1; i <= 2; ++i) {
    b.Set(KS::HatuKiJyoId.At(i), std::string(16, '0')).Set(KS::HatuKiJyoKakuteiJyuni.At(i), "00");
    b.Set(KS::HatuSyoriId.At(i), std::string(16, '0'));
  }
  for (int i = 1; i <= 3; ++i) b.Set(KS::SaikinJyusyoId.At(i), std::string(16, '0'));
  const std::string none(36, '0');
  const int years[3] = {thisYear, thisYear - 1, 0};
  for (int block = 1; block <= 3; ++block) {
    b.Set(KS::SetYear.At(block), years[block - 1]);
    b.Set(KS::ChakuKaisuHeichi.At(block), none).Set(KS::ChakuKaisuSyogai.At(block), none);
    for (int v = 1; v <= 20; ++v) b.Set(KS::ChakuKaisuJyo.At(block, v), none);
    for (int d = 1; d <= 6; ++d) b.Set(KS::ChakuKaisuKyori.At(block, d), none);
  }
  return b;
}

// Six counts as a count set: "000003000001...".
inline std::string CountSet(const std::vector<int>& n) {
  std::string s;
  for (int i = 0; i < 6; ++i) {
    const std::string v = std::to_string(i < static_cast<int>(n.size()) ? n[i] : 0);
    s += std::string(6 - v.size(), '0') + v;
  }
  return s;
}

// The records as the jockey year file of year in the store.
inline void FileJockeys(const std::string& year, const std::vector<std::string>& records) {
  const std::string path = YearFilePath(JraDataDir, "KS", year);
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  std::string all;
  for (const std::string& r : records) all += r;
  ASSERT_TRUE(sys::WriteWholeFile(path, all));
}

}  // namespace tavrin::test_jockeys
