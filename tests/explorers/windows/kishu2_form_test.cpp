#include "explorers/windows/kishu2_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "explorers/windows/kishu2_paging.h"
#include "explorers/windows/kishu2_paint.h"
#include "explorers/windows/kishu2_rides.h"
#include "racecard/day_file_cache.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "ui/message_box.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/person_windows.h"
#include "tests/app/program_fixture.h"
#include "tests/core/open_faults.h"
#include "tests/explorers/jockey_records.h"
#include "tests/store/stored_record.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

// count rides present; trainer "00001" on the rides in trainerRides, "00002"
// on the others.
void SetRides(std::int32_t count, const std::vector<std::int32_t>& trainerRides = {}) {
  ClearKishu2Rides();
  for (std::int32_t i = 1; i <= count; ++i) {
    Kishu2Rides[i] = Kishu2Ride{};
    Kishu2Rides[i].JyoName = "東京";
    Kishu2Rides[i].ChouCode = "00002";
  }
  for (std::int32_t i : trainerRides) Kishu2Rides[i].ChouCode = "00001";
  Kishu2RideCount = count;
  Kishu2Tally[1] = Kishu2TallyEntry{"00001", "ア", 0};
  Kishu2TallyCount = 1;
  Kishu2ChouIndex = trainerRides.empty() ? 0 : 1;
}

TEST(Kishu2Paging, StepsStopAtTheEdgesOfTheList) {
  using S = Kishu2Step;
  struct Case {
    const char* name;
    S step;
    std::int32_t count, pos, after;
  };
  const Case cases[] = {
      {"10 rides: up", S::kUp, 10, 1, 1},
      {"10 rides: PU", S::kPageUp, 10, 1, 1},
      {"10 rides: TP", S::kTop, 10, 1, 1},
      {"10 rides: PD", S::kPageDown, 10, 1, 1},
      {"11 rides: up", S::kUp, 11, 1, 2},
      {"11 rides: a second up", S::kUp, 11, 2, 2},
      {"11 rides: PU", S::kPageUp, 11, 1, 2},
      {"11 rides: TP", S::kTop, 11, 1, 2},
      {"11 rides: down", S::kDown, 11, 2, 1},
      {"newest page: down", S::kDown, 30, 1, 1},
      {"30 rides: PU", S::kPageUp, 30, 1, 11},
      {"30 rides: PU stops at the oldest page", S::kPageUp, 30, 15, 21},
      {"30 rides: PD stops at 1", S::kPageDown, 30, 5, 1},
      {"30 rides: TP", S::kTop, 30, 4, 21},
      {"30 rides: ED", S::kEnd, 30, 17, 1},
      {"3000 rides: up at the last page", S::kUp, 3000, 2991, 2991},
      {"5 rides: TP", S::kTop, 5, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRides(c.count);
    Kishu2Pos = c.pos;
    EXPECT_EQ(StepKishu2(c.step), c.after != c.pos);
    EXPECT_EQ(Kishu2Pos, c.after);
  }
  ClearKishu2Rides();
}

TEST(Kishu2Paging, ATrainerPagesOverItsOwnRides) {
  // The trainer's rides are every other ride from 2 on.
  const auto every = [](int n) {
    std::vector<std::int32_t> v;
    for (int k = 0; k < n; ++k) v.push_back(2 + 2 * k);
    return v;
  };
  SetRides(30, every(10));
  Kishu2Pos = 1;
  EXPECT_FALSE(StepKishu2(Kishu2Step::kUp));
  SetRides(30, every(11));
  Kishu2Pos = 1;
  EXPECT_TRUE(StepKishu2(Kishu2Step::kUp));
  EXPECT_EQ(Kishu2RowRide(0), 4);   // the second of its rides
  EXPECT_EQ(Kishu2RowRide(9), 22);  // the eleventh
  EXPECT_FALSE(StepKishu2(Kishu2Step::kUp));
  // TP: its ten oldest rides, the oldest at the top.
  SetRides(30, every(13));
  Kishu2Pos = 1;
  EXPECT_TRUE(StepKishu2(Kishu2Step::kTop));
  EXPECT_EQ(Kishu2RowRide(0), 8);
  EXPECT_EQ(Kishu2RowRide(9), 26);
  EXPECT_TRUE(StepKishu2(Kishu2Step::kDown));
  EXPECT_EQ(Kishu2RowRide(0), 6);
  // Three rides of the trainer: rows 0 to 2, the rest empty.
  SetRides(30, {5, 9, 20});
  Kishu2Pos = 1;
  EXPECT_EQ(Kishu2RowRide(0), 5);
  EXPECT_EQ(Kishu2RowRide(2), 20);
  EXPECT_EQ(Kishu2RowRide(3), 0);
  ClearKishu2Rides();
  Kishu2ChouIndex = 0;
}

TEST(Kishu2Periods, RelativePeriodsStartOnDaysThatExist) {
  struct Case {
    const char* today;
    int kikan;
    bool retired;
    const char* after;
    const char* last;
    const char* scan;
  };
  const Case cases[] = {
      {"20280229", 0, false, "20280201", "99999999", "20280202"},
      {"20280229", 1, false, "20270228", "99999999", "20270301"},
      {"20280229", 2, false, "20260228", "99999999", "20260301"},
      {"20280229", 3, false, "20250228", "99999999", "20250301"},
      {"20320229", 3, false, "20290228", "99999999", "20290301"},
      {"20241115", 1, false, "20231115", "99999999", "20231116"},
      {"20241115", 4, false, "20240000", "20241115", "20240101"},
      {"20241115", 5, false, "20230000", "20231231", "20230101"},
      {"20241115", 7, false, "20210000", "20211231", "20210101"},
      {"20241115", 0, true, "20241107", "99999999", "20241108"},
      {"20241115", 1, true, "20200000", "20201231", "20200101"},
      {"20241115", 2, true, "20190000", "20191231", "20190101"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.today) + " " + std::to_string(c.kikan));
    const KishuPeriod p = KishuPeriodOf(c.kikan, c.retired ? "2020" : "", c.today);
    EXPECT_EQ(p.After, c.after);
    EXPECT_EQ(p.Last, c.last);
    EXPECT_EQ(p.ScanStart, c.scan);
  }
}

TEST(Kishu2Periods, TheBoxListsTheYearsBackToTheFirstRide) {
  const std::vector<std::string> active = Kishu2KikanItems(false, 0, "初騎乗　2020年03月01日", 2024);
  const std::vector<std::string> want = {"最近４週", "最近１年", "最近２年", "最近３年", "今年度",
                                         "昨年度",   "2022年度", "2021年度", "2020年度"};
  EXPECT_EQ(active, want);
  const std::vector<std::string> retired = Kishu2KikanItems(true, 2019, "初騎乗　2018年03月01日", 2024);
  EXPECT_EQ(retired, (std::vector<std::string>{"最近４週", "2019年度", "2018年度"}));
  EXPECT_EQ(Kishu2KikanItems(false, 0, "", 2024).size(), 6u);
}

TEST(Kishu2RowTexts, ClassNumbersAndResults) {
  Kishu2Ride r;
  r.RaceKey = "2019060105030511";
  r.Hiduke = "20190601";
  r.JyoName = "東京";
  r.RaceNum = "05";
  r.ClassLabel = "1000";
  r.Kyori = 1600;
  r.ShibaDa = "芝";
  r.Baba = "良";
  r.Tousuu = "16";
  r.Umaban = "03";
  r.Ninki = "12";
  r.Chakujun = "03";
  r.Nyusen = "01";
  r.Chakusa = "  ";
  r.Tsuuka = "  010203";
  Kishu2RowTexts x = MakeKishu2RowTexts(r, 3, 40, false);
  EXPECT_EQ(x.cls, "５R ２勝ｸﾗｽ");
  EXPECT_EQ(x.keibajou, "3回東京5日 19/06/01");
  EXPECT_EQ(x.course, "芝1600m良");
  EXPECT_EQ(x.chaku, "３降");
  EXPECT_EQ(x.ichi, "01-02-03");
  EXPECT_EQ(x.ninki, "16頭３番12人");
  EXPECT_EQ(x.senme + x.senme2, "３鞍前");
  EXPECT_EQ(MakeKishu2RowTexts(r, 3, 40, true).senme, "38");
  r.Hiduke = "20190531";
  r.RaceNum = "11";
  r.RaceRyaku3 = "ダ　ビ";
  EXPECT_EQ(Kishu2ClassText(r), "11R ダビ（1000万）");
  // A race not yet run: no finish, no brackets, no margin.
  r.Chakujun = r.Nyusen = "";
  r.Baba = "　";
  x = MakeKishu2RowTexts(r, 1, 1, false);
  EXPECT_EQ(x.chaku, "");
  EXPECT_EQ(x.kakko, "");
  EXPECT_EQ(x.chakusa, "");
}

// The started program with a jockey whose rides are in the store.
class Kishu2FormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    ClearDayFileCache();
    TodayStr = "20241205";
    PersonIndexStart = "20000101";
    UIReady = true;
  }
  void TearDown() override {
    ClearDayFileCache();
    StartedProgramTest::TearDown();
  }

  static void Store(const std::string& rec) { test::Store(rec); }

  // count rides of jockey 01234, one a day back from 4 December 2024, the
  // newest first; every third by trainer 00001, the others by 00002; ride k
  // finishes 1 + k % 5.
  static void Rides(int count) {
    std::vector<std::string> keys;
    for (int k = 0; k < count; ++k) {
      const std::string key = DateMinusDays("20241204", k) + "05010101";
      keys.insert(keys.begin(), key);
      const bool first = k % 3 == 0;
      Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Set(RA::TrackCD, 11)
                .Set(RA::SibaBabaCD, 1).Set(RA::SyussoTosu, 10).Build());
      Store(RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 5).Set(SE::KettoNum, "2019100001")
                .SetZen(SE::Bamei, "ウマ").Set(SE::KisyuCode, "01234")
                .Set(SE::ChokyosiCode, first ? "00001" : "00002").SetZen(SE::ChokyosiRyakusyo, first ? "イチ" : "ニ")
                .Set(SE::NyusenJyuni, 1 + k % 5).Set(SE::KakuteiJyuni, 1 + k % 5).Set(SE::Ninki, 2).Build());
    }
    std::string index;
    for (const std::string& key : keys) index += key + "05";
    const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01234");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, index));
  }

  static Kishu2Source Source() {
    Kishu2Source s;
    s.code = "01234";
    s.shozoku = "美浦";
    s.KishumeiLbl = "騎手　太郎";
    s.KHatsuLbl = "初騎乗　2020年03月01日";
    s.careerLine = {"", " 10. 5. 3. 40", "  9. 5. 3. 30", "  1. 0. 0. 10"};
    return s;
  }
};

TEST_F(Kishu2FormTest, OpeningCollectsTheRidesOfTheLastFourWeeks) {
  Rides(11);
  ShowKishu2(Source());
  TKishu2Form& f = *Kishu2Form;
  EXPECT_TRUE(f.Visible);
  ASSERT_EQ(Kishu2RideCount, 11);
  EXPECT_EQ(Kishu2Rides[1].Hiduke, "20241204");
  EXPECT_EQ(Kishu2Rides[11].Hiduke, "20241124");
  EXPECT_EQ(f.SensekiLbl.Caption, "最近４週の戦績一覧");
  EXPECT_EQ(f.KikanLbl.Caption, "2024年11月24日～2024年12月04日");
  EXPECT_EQ(f.KikanLbl2.Caption, "上記条件");
  // Trainer 00002 rode 7 of them, 00001 4.
  ASSERT_EQ(f.ChouBox.Items.Count(), 3);
  EXPECT_EQ(f.ChouBox.Items[1], "ニ");
  EXPECT_EQ(f.ChouBox.Items[2], "イチ");
  EXPECT_EQ(f.KChakudoLblZ.Caption, "全　  3.  2.  2.   4　単 27% 連 45% 複 64% 単期    0円 複期    0円");
  // One step up, a second is refused.
  ut::MouseDown(f.UpBtn, 5, 5);
  EXPECT_EQ(Kishu2Pos, 2);
  ut::MouseDown(f.UpBtn, 5, 5);
  EXPECT_EQ(Kishu2Pos, 2);
  ut::Click(f.EndBtn);
  EXPECT_EQ(Kishu2Pos, 1);
  // The trainer filter narrows the statistics, not the rides.
  ut::Select(f.ChouBox, 2);
  EXPECT_EQ(Kishu2RideCount, 11);
  EXPECT_EQ(Kishu2SelectedChou(), "00001");
  EXPECT_EQ(f.KChakudoLblZ.Caption, "全　  1.  1.  0.   2　単 25% 連 50% 複 50% 単期    0円 複期    0円");
  ut::Click(f.TojiruBtn);
  EXPECT_FALSE(f.Visible);
}

TEST_F(Kishu2FormTest, TheRowUnderThePointerIsTheOneThatOpens) {
  Rides(11);
  ShowKishu2(Source());
  TKishu2Form& f = *Kishu2Form;
  std::vector<std::string> opened;
  ViewsEntry.ShowListRaceResult = [&](const std::string& key, const std::string&) { opened.push_back(key); };
  struct Case {
    const char* name;
    int y;  // on the list image
    int slot;
  };
  const Case cases[] = {
      {"the top slot", 0, 9},
      {"the top slot's last pixel row", 43, 9},
      {"the second slot's first pixel row", 44, 8},
      {"the bottom slot", 400, 0},
      {"the bottom slot's last pixel row", 439, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearKishu2Hover();
    opened.clear();
    ut::MouseMove(f.KSeisekiImg, 100, c.y);
    EXPECT_EQ(Kishu2Hover, c.slot);
    ut::Click(f.KSeisekiImg);
    const std::int32_t ride = Kishu2RowRide(c.slot);
    ASSERT_GT(ride, 0);
    EXPECT_EQ(opened, std::vector<std::string>{Kishu2Rides[ride].RaceKey});
  }
}

TEST_F(Kishu2FormTest, TheJockeyWindowsStarOpensItInItsPlace) {
  Rides(11);
  test_jockeys::FileJockeys("2024", {test_jockeys::Jockey("01234", "騎手　太郎", 2024, "20241205").Build()});
  ShowKishu("01234", "", "20241205");
  ASSERT_TRUE(KishuForm->Visible);
  ut::Click(KishuForm->Panel1.TansakuBtn);
  TKishu2Form& f = *Kishu2Form;
  EXPECT_TRUE(f.Visible);
  EXPECT_FALSE(KishuForm->Visible);
  EXPECT_EQ(KishuOpen, 2);
  EXPECT_EQ(f.KishumeiLbl.Caption, "騎手　太郎");
  EXPECT_EQ(f.KZenLbl.Caption, KishuForm->Panel1.KZenLbl.Caption);
  EXPECT_EQ(f.KShouritsuLbl.Caption, KishuForm->Panel1.KShouritsuLbl.Caption);
  EXPECT_EQ(Kishu2RideCount, 11);
  EXPECT_TRUE(UIReady);
  f.SetBounds(30, 40, f.Width, f.Height);
  ut::Click(f.TojiruBtn);
  EXPECT_FALSE(f.Visible);
  EXPECT_TRUE(KishuForm->Visible);
  EXPECT_EQ(KishuForm->Left, 30);
  EXPECT_EQ(KishuOpen, 1);
}

TEST_F(Kishu2FormTest, AJockeyWithoutAnIndexHasNoRides) {
  ShowKishu2(Source());
  EXPECT_EQ(Kishu2RideCount, 0);
  EXPECT_EQ(Kishu2Form->KikanLbl.Caption, "上記期間中の成績データが見つかりませんでした");
  EXPECT_EQ(Kishu2Form->ChouBox.Items.Count(), 1);
}

// An index that holds something that is no entry is no record of rides: it
// once showed half the rides (an entry of zeros stopped the reading) or none
// (a stray line threw every entry after it out of step).
TEST_F(Kishu2FormTest, ADamagedIndexIsNamedInsteadOfShownAsFewerRides) {
  Rides(11);
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01234");
  const std::string sound = *sys::ReadWholeFile(path);
  const std::string entry5 = sound.substr(5 * kRaceIndexEntrySize, kRaceIndexEntrySize);
  struct Case {
    const char* name;
    std::string bytes;
    const char* where;
  };
  const Case cases[] = {
      {"an entry of zeros", sound.substr(0, 90) + std::string(18, '0') + sound.substr(90), "（6件目: "},
      {"a stray line", sound.substr(0, 90) + "\r\n" + sound.substr(90), "（6件目: "},
      {"two entries out of order", sound.substr(0, 72) + entry5 + sound.substr(72, 18) + sound.substr(108), "（6件目: "},
      {"an entry twice", sound.substr(0, 108) + entry5 + sound.substr(108), "（7件目: "},
      {"a line break at the end", sound + "\r\n", "（12件目: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sys::WriteWholeFile(path, c.bytes));
    std::vector<std::string> asked;
    ut::ModalScript script;
    script.Then("TKakuninForm", [&](ui::TForm& form) {
      asked = ShownLines();
      ut::Click(*form.Find<ui::TButton>("IieBtn"));
    });
    ShowKishu2(Source());
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_GE(asked.size(), 4u);
    EXPECT_EQ(asked[1], "JraData/KSSE/KSSE01234.dat");
    EXPECT_EQ(asked[2].rfind(c.where, 0), 0u) << asked[2];
    EXPECT_EQ(Kishu2RideCount, 0);
    EXPECT_EQ(Kishu2Form->KikanLbl.Caption, kIndexUnreadLabel);
    EXPECT_EQ(*sys::ReadWholeFile(path), c.bytes);
    EXPECT_TRUE(UIReady);
  }
}

TEST_F(Kishu2FormTest, ADamagedIndexIsBuiltAgainFromTheDayFilesOnRequest) {
  Rides(11);
  PersonIndexStart = "20241101";
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01234");
  const std::string sound = *sys::ReadWholeFile(path);
  const std::string damaged = sound.substr(0, 90) + std::string(18, '0') + sound.substr(90);
  ASSERT_TRUE(sys::WriteWholeFile(path, damaged));
  ut::ModalScript script;
  script.Press("TKakuninForm", "HaiBtn");
  ShowKishu2(Source());
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(Kishu2RideCount, 11);
  EXPECT_EQ(Kishu2Form->KikanLbl.Caption, "2024年11月24日～2024年12月04日");
  EXPECT_EQ(sys::ReadWholeFile(path), sound);
  EXPECT_EQ(sys::ReadWholeFile(path + ".damaged"), damaged);
  EXPECT_TRUE(UIReady);
}

// An index cut inside an entry once showed the rides before the cut as the
// jockey's whole record, and a folder in the file's place showed no rides:
// both are damage, named in the question, and built again on request.
TEST_F(Kishu2FormTest, AnIndexCutInsideAnEntryOrAFolderInItsPlaceIsBuiltAgain) {
  Rides(11);
  PersonIndexStart = "20241101";
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01234");
  const std::string sound = *sys::ReadWholeFile(path);
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* told;
  };
  const Case cases[] = {
      {"cut inside its sixth entry", [&] { ASSERT_TRUE(sys::WriteWholeFile(path, sound.substr(0, 5 * 18 + 9))); },
       "（6件目: 途中で切れています）"},
      {"cut inside its last entry", [&] { ASSERT_TRUE(sys::WriteWholeFile(path, sound.substr(0, sound.size() - 1))); },
       "（11件目: 途中で切れています）"},
      {"a folder in its place",
       [&] {
         ASSERT_TRUE(sys::DeleteFile(path));
         ASSERT_TRUE(sys::CreateDir(path));
       },
       "（ファイルの代わりにフォルダがあります）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The busy window of a rebuild sets the day from the clock.
    TodayStr = "20241205";
    std::filesystem::remove_all(sys::ToNativePath(path + ".damaged"));
    c.damage();
    std::vector<std::string> asked;
    std::int32_t ridesWhenAsked = -1;
    ut::ModalScript script;
    script.Then("TKakuninForm", [&](ui::TForm& form) {
      asked = ShownLines();
      ridesWhenAsked = Kishu2RideCount;
      ut::Click(*form.Find<ui::TButton>("HaiBtn"));
    });
    ShowKishu2(Source());
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[1], "JraData/KSSE/KSSE01234.dat");
    EXPECT_EQ(asked[2], c.told);
    EXPECT_EQ(ridesWhenAsked, 0) << "no part of the record is shown as the jockey's";
    EXPECT_EQ(Kishu2RideCount, 11);
    EXPECT_EQ(sys::ReadWholeFile(path), sound);
    EXPECT_TRUE(sys::FileExists(path + ".damaged") || sys::DirectoryExists(path + ".damaged"));
    EXPECT_TRUE(UIReady);
  }
}

TEST_F(Kishu2FormTest, AnIndexThatCannotBeReadRaisesTheErrorBox) {
  Rides(11);
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01234");
  test::OpenFault fault(test::ReadingFrom(path), EIO);
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) shown.push_back(line->Caption);
    form.ModalResult = ui::mrOk;
  });
  ShowKishu2(Source());
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown[0].find(path), std::string::npos) << shown[0];
  EXPECT_EQ(Kishu2RideCount, 0);
  EXPECT_EQ(Kishu2Form->KikanLbl.Caption, kIndexUnreadLabel);
  EXPECT_TRUE(UIReady);
}

TEST_F(Kishu2FormTest, TheCollectionKeepsOtherCommandsOut) {
  Rides(3);
  ShowKishu2(Source());
  ASSERT_EQ(Kishu2RideCount, 3);
  // A choice of another period made while the collection runs.
  ui::Application->Post([] { ut::Select(Kishu2Form->KikanBox, 1); });
  SearchKishuSeiseki();
  EXPECT_EQ(Kishu2Kikan, 0);
  EXPECT_EQ(Kishu2Form->SensekiLbl.Caption, "最近４週の戦績一覧");
  EXPECT_TRUE(UIReady);
}

TEST_F(Kishu2FormTest, AHeldPageButtonKeepsOtherCommandsOut) {
  Rides(25);
  ShowKishu2(Source());
  ASSERT_EQ(Kishu2RideCount, 25);
  ut::PostClick(Kishu2Form->TojiruBtn);
  ui::Application->Post([] { ut::AdvanceTime(400); });
  ut::MouseDown(Kishu2Form->UpBtn, 5, 5);
  EXPECT_EQ(Kishu2Pos, 3);  // the first step and one repeat
  EXPECT_TRUE(Kishu2Form->Visible);
  EXPECT_TRUE(UIReady);
}

}  // namespace
}  // namespace tavrin
