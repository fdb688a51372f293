// Horses for the horse windows' tests: a horse record and a career of a
// few races in the store of the started program.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/folders.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/store/stored_record.h"
#include "views/windows/entry.h"

namespace tavrin::test {

// Horse n (id 201910000n) with races on `races` Sundays of 2023-2024, each
// with its final result and payout record.
inline UmaPaneData Horse(int n, int races) {
  const std::string id = "201910000" + std::to_string(n);
  const std::string name = "ウマ" + std::to_string(n);
  Store(RecordBuilder("UM", '1').Set(UM::KettoNum, id).SetZen(UM::Bamei, name).Set(UM::BirthDate, "20190401").Build());
  std::string index;
  for (int k = 0; k < races; ++k) {
    char key[40];
    std::snprintf(key, sizeof key, "2023%02d%02d0501010%d", 1 + k / 4, 1 + (k % 4) * 7, n);
    Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Set(RA::TrackCD, 11)
              .Set(RA::SibaBabaCD, 1).Set(RA::SyussoTosu, 10).Build());
    Store(RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 5).Set(SE::KettoNum, id)
              .Set(SE::NyusenJyuni, 1 + k % 5).Set(SE::KakuteiJyuni, 1 + k % 5).Set(SE::Time, "1345").Build());
    Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
    index += std::string(key) + "05";
  }
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id);
  EXPECT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  EXPECT_TRUE(sys::WriteWholeFile(path, index));
  UmaPaneData pane;
  pane.Kettou = id;
  pane.Name = name;
  return pane;
}

}  // namespace tavrin::test
