// Trainer records (CH) for tests: a licensed 美浦 trainer with every count
// 0, and the year file of the store that holds them.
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

namespace tavrin::test_trainers {

// Blocks of thisYear, the year before and the career, made on made; born
// 15 March 1951, first licensed in 1993.
inline RecordBuilder Trainer(const std::string& code, const std::string& name, int thisYear = 2026,
                             const std::string& made = "20261210") {
  RecordBuilder b("CH");
  b.Set(Head::MakeDate, made).Set(CH::ChokyosiCode, code).SetZen(CH::ChokyosiName, name);
  b.Set(CH::ChokyosiNameKana, "ｳﾒｻﾞﾜ ｶｽﾞｵ").Set(CH::BirthDate, "19510315").Set(CH::IssueDate, "19930301");
  b.Set(CH::TozaiCD, "1").Set(CH::DelKubun, "0").Set(CH::DelDate, "00000000");
  for (int i = 1; i <= 3; ++i) b.Set(CH::SaikinJyusyoId.At(i), std::string(16, '0'));
  const std::string none(36, '0');
  const int years[3] = {thisYear, thisYear - 1, 0};
  for (int block = 1; block <= 3; ++block) {
    b.Set(CH::SetYear.At(block), years[block - 1]);
    b.Set(CH::ChakuKaisuHeichi.At(block), none).Set(CH::ChakuKaisuSyogai.At(block), none);
    for (int v = 1; v <= 20; ++v) b.Set(CH::ChakuKaisuJyo.At(block, v), none);
  }
  return b;
}

// The records as the trainer year file of year in the store.
inline void FileTrainers(const std::string& year, const std::vector<std::string>& records) {
  const std::string path = YearFilePath(JraDataDir, "CH", year);
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  std::string all;
  for (const std::string& r : records) all += r;
  ASSERT_TRUE(sys::WriteWholeFile(path, all));
}

}  // namespace tavrin::test_trainers
