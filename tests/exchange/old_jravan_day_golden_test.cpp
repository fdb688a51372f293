// Every member of a whole day's old-format archives held against a known
// good output: the card with its horse records (histories rolled back over
// a later run, a run with early results, local and overseas runs), the
// local results they call for, the results, the jockeys and trainers, and
// the special-registration card. The golden file lists each member's
// archive, name, size and FNV-1a hash; TAVRIN_WRITE_GOLDEN writes it anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/archiver.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/program_tables.h"
#include "core/settings.h"
#include "exchange/old_jravan_day.h"
#include "exchange/old_jravan_run_files.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/lha.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/exchange/old_jravan_day_world.h"
#include "tests/exchange/old_jravan_world.h"
#include "tests/store/stored_record.h"

namespace tavrin {
namespace {

using namespace test;

std::string Golden() {
  return (std::filesystem::path(__FILE__).parent_path() / "golden" / "old_jravan_day_members.txt").string();
}

std::string Fnv1a(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// One line per member of every archive of folder, archives by name and
// members in archive order: "archive member size hash".
std::vector<std::string> MemberLines(const std::string& folder, const std::string& work) {
  std::vector<std::string> lines;
  for (const std::string& name : sys::ListFiles(folder)) {
    sys::TArchiveFile archive;
    archive.FileName = folder + "/" + name;
    std::vector<std::string> members;
    sys::ArcEntryInfo info;
    EXPECT_TRUE(archive.CheckArchive() && archive.OpenArchive()) << name;
    for (int found = archive.FindFirst(info); found == 0; found = archive.FindNext(info)) {
      members.push_back(info.FileName);
    }
    archive.CloseArchive();
    const std::string out = work + "/" + name;
    EXPECT_TRUE(sys::ForceDirectories(out) && archive.ExtractMembers(out, members)) << name;
    for (const std::string& member : members) {
      const std::string bytes = sys::ReadWholeFile(out + "/" + member).value_or("");
      lines.push_back(name + " " + member + " " + std::to_string(bytes.size()) + " " + Fnv1a(bytes));
    }
  }
  return lines;
}

class OldJravanDayGoldenTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    FillSeasonStartTbl();
    OJHozonDir = dir_.Path("out");
    ASSERT_TRUE(sys::ForceDirectories(OJHozonDir));
    ArcFile = std::make_unique<sys::TArchiveFile>();
    LhaDllExists = true;
    OJDataDw = OJDataS3 = OJDataS6 = OJDataKK = OJDataCC = OJDataTT = 1;
    OJDataM1 = 0;
    TodayYear = 2024;
    TodayMonth = 6;
  }
  void TearDown() override {
    ArcFile.reset();
    LhaDllExists = false;
    CoreTest::TearDown();
  }
};

// A race before the day whose runner has early results ("6").
constexpr char kEarly[] = "2024060205010105";

// The day of old_jravan_day_world.h with horse A of old_jravan_world.h
// running as number 7 of the race of 18, the card's first horse with an
// index of its own, people with a graded win, and a special registration.
void StoreWorld() {
  StoreDay('7', DayRunners::kAllButSeventh);
  StoreHorseA();
  Store(Runner(kRace18, 1, 7).Set(SE::KettoNum, kHorseA).SetZen(SE::Bamei, "テストホース").Build());
  // Four older runs of 2023 (the last two of them past the five detailed
  // runs, listed by their keys).
  std::string older;
  for (int month = 3; month <= 6; ++month) {
    const std::string key = "20230" + std::to_string(month) + "0505010101";
    Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1000 + 200 * month).Set(RA::TrackCD, 24).Build());
    Store(Runner(key.c_str(), 1, month).Set(SE::KettoNum, kHorseA).Set(SE::KakuteiJyuni, month - 2).Build());
    older += key + "0" + std::to_string(month);
  }
  WriteIndex(kHorseA, older + kCardOnly + "07" + kOverseas + "00" + kLocal + "01" + kCentral + "05" + kRace18 + "07" +
                          kAfter + "04");

  Store(RecordBuilder("RA", '6')
            .Set(RA::RaceKey, kEarly)
            .SetZen(RA::Ryakusyo3, "アサイ")
            .Set(RA::SyubetuCD, 12)
            .Set(RA::Kyori, 1400)
            .Set(RA::TrackCD, 17)
            .Set(RA::SibaBabaCD, 3)
            .Set(RA::TorokuTosu, 10)
            .Build());
  Store(Runner(kEarly, 1, 1, '6')
            .Set(SE::KettoNum, kCardHorse)
            .Set(SE::KakuteiJyuni, 2)
            .Set(SE::Honsyokin, 40000)
            .Build());
  for (int n = 2; n <= 10; ++n) Store(Runner(kEarly, 3, n, '6').Build());
  Store(RecordBuilder("UM", '1')
            .Set(UM::KettoNum, kCardHorse)
            .Set(UM::BirthDate, "20210401")
            .SetZen(UM::Bamei, "アイウエオカキクケコ")
            .Set(UM::ChakuChuo, "000001000000000000")
            .Set(UM::RuikeiHonsyoHeiti, 80000)
            .Set(UM::RuikeiSyutokuHeichi, 40000)
            .Build());
  WriteIndex(kCardHorse, std::string(kEarly) + "01" + kRace18 + "01");

  Store(RecordBuilder("KS", '1')
            .Set(KS::KisyuCode, "01111")
            .SetZen(KS::KisyuName, "騎手　一郎")
            .Set(KS::SaikinJyusyoId.At(1), kCentral)
            .Set(KS::SetYear.At(1), 2024)
            .Build());
  Store(RecordBuilder("CH", '1').Set(CH::ChokyosiCode, "01234").Set(CH::SetYear.At(1), 2024).Build());

  RecordBuilder tk("TK", '1');
  tk.Set({4, 8, FieldKind::kDigits}, "20240619")
      .Set(TK::RaceKey, "2024063005030811")
      .Set(TK::JyoCD, "05")
      .Set(TK::SyubetuCD, 13)
      .Set(TK::Kyori, 1600)
      .Set(TK::TrackCD, 11)
      .Set(TK::TorokuTosu, 3);
  tk.Set(TK::UmaNum.At(1), 1).Set(TK::UmaKettoNum.At(1), kHorseA).SetZen(TK::UmaBamei.At(1), "テストホース");
  tk.Set(TK::UmaNum.At(2), 2).Set(TK::UmaKettoNum.At(2), kCardHorse).SetZen(TK::UmaBamei.At(2), "アイウエオ");
  tk.Set(TK::UmaNum.At(3), 3).Set(TK::UmaKettoNum.At(3), kHorseB);
  Store(tk.Build());
}

TEST_F(OldJravanDayGoldenTest, TheMembersOfADayAreTheKnownGoodOnes) {
  StoreWorld();
  OldJravanRunFiles files;
  const OldJravanDayOutcome day = GenerateOldJravanDay(files, {kDay, 1, '0', true, true});
  EXPECT_EQ(day.lines, (std::vector<std::string>{
                           "du240616.lzh(出馬表＋競走馬)…データ220戦不足",
                           "s6240616.lzh(地方成績　　　)…OK!",
                           "s1240616.lzh(成績　　　　　)…OK!",
                           "kk240617.lzh(騎手[最新]　　)…OK!",
                           "cc240617.lzh(調教師[最新]　)…OK!",
                       }));
  const OldJravanDayOutcome special = GenerateOldJravanDay(files, {"00000000", 0, '0', false, false});
  EXPECT_EQ(special.lines.size(), 2u);

  const std::vector<std::string> lines = MemberLines(OJHozonDir, dir_.Path("members"));
  if (std::getenv("TAVRIN_WRITE_GOLDEN")) {
    ASSERT_TRUE(sys::WriteLines(Golden(), lines));
  }
  const auto golden = sys::ReadLines(Golden());
  ASSERT_TRUE(golden.has_value());
  EXPECT_EQ(lines, *golden);
}

}  // namespace
}  // namespace tavrin
