#include "store/record_labels.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

using Labels = std::array<std::string, 5>;

TEST(RecordLabels, BreedingHorseIsNamedAfterTheFilesItGoesTo) {
  struct Case {
    const char* name;
    int sex;
    const char* head;
    const char* path;
  } cases[] = {
      {"stallion", 1, "取り込み中データ…「種牡馬 ", "/JraData/HN/HN133.dat"},
      {"mare", 2, "取り込み中データ…「繁殖牝馬 ", "/JraData/HN/HN233.dat"},
      {"gelding, filed with the stallions", 3, "取り込み中データ…「種牡馬 ", "/JraData/HN/HN133.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rec = RecordBuilder("HN")
                                .Set(HN::HansyokuNum, "1220071733")
                                .Set(HN::SexCD, c.sex)
                                .SetZen(HN::Bamei, "ディープ　インパクト")
                                .Build();
    EXPECT_EQ(RecordFilePath("/JraData", rec), c.path);
    EXPECT_EQ(RecordNameLabels(rec), (Labels{c.head, "", "", "", "ディープインパクト」"}));
  }
}

}  // namespace
}  // namespace tavrin
