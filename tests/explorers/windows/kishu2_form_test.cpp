// The jockey's results explorer "騎手をより探索" in the started program: its
// collection, filter, paging and rows, the jockey window's "★", and an
// index that cannot be read or is damaged.
#include "core/line_faults.h"
#include "explorers/windows/results_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/wait.h"
#include "explorers/results_list.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/person_results.h"
#include "explorers/windows/person_windows.h"
#include "explorers/windows/results_list_paint.h"
#include "racecard/day_file_cache.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/open_faults.h"
#include "tests/explorers/jockey_records.h"
#include "tests/explorers/windows/results_fixture.h"
#include "tests/store/catalogue_fixtures.h"
#include "tests/store/stored_record.h"
#include "ui/message_box.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

// The started program with a jockey whose rides are in the store.
class Kishu2FormTest : public test::ResultsExplorerTest {
 protected:
  // count rides of jockey 01234, one a day back from 4 December 2024, the
  // newest first; every third by trainer 00001, the others by 00002; ride k
  // finishes 1 + k % 5. Each race has its final result and payout record.
  static void Rides(int count) {
    std::vector<std::string> keys;
    for (int k = 0; k < count; ++k) {
      const std::string key = DateMinusDays("20241204", k) + "05010101";
      keys.insert(keys.begin(), key);
      const bool first = k % 3 == 0;
      Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Set(RA::TrackCD, 11)
                .Set(RA::SibaBabaCD, 1).Set(RA::SyussoTosu, 10).Build());
      Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
      Store(RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 5).Set(SE::KettoNum, "2019100001")
                .SetZen(SE::Bamei, "ウマ").Set(SE::KisyuCode, "01234")
                .Set(SE::ChokyosiCode, first ? "00001" : "00002").SetZen(SE::ChokyosiRyakusyo, first ? "イチ" : "ニ")
                .Set(SE::NyusenJyuni, 1 + k % 5).Set(SE::KakuteiJyuni, 1 + k % 5).Set(SE::Ninki, 2).Build());
    }
    std::string index;
    for (const std::string& key : keys) index += key + "05";
    Index(RaceIndexKind::kJockey, "01234", index);
  }

  // A second ride of the jockey on the newest day of Rides (race 2), in the
  // store and at the end of his index.
  static void SecondRideOnTheNewestDay() {
    const std::string key = "2024120405010102";
    Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600).Set(RA::TrackCD, 11)
              .Set(RA::SibaBabaCD, 1).Set(RA::SyussoTosu, 10).Build());
    Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
    Store(RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 3).Set(SE::KettoNum, "2019100002")
              .SetZen(SE::Bamei, "ウマ").Set(SE::KisyuCode, "01234").Set(SE::ChokyosiCode, "00002")
              .Set(SE::NyusenJyuni, 2).Set(SE::KakuteiJyuni, 2).Set(SE::Ninki, 2).Build());
    const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01234");
    Index(RaceIndexKind::kJockey, "01234", *sys::ReadWholeFile(path) + key + "03");
  }

  static PersonSource Source() {
    PersonSource s;
    s.code = "01234";
    s.shozoku = "美浦";
    s.name = "騎手　太郎";
    s.hatsu = "初騎乗　2020年03月01日";
    s.firstYear = 2020;
    s.careerLine = {"", " 10. 5. 3. 40", "  9. 5. 3. 30", "  1. 0. 0. 10"};
    return s;
  }
  static void ShowKishu2(const PersonSource& source) { ShowPersonResults(*Kishu2Form, source); }
  static ui::TComboBox& ChouBox() { return Kishu2Form->PersonFilter->FilterBox; }
};

TEST_F(Kishu2FormTest, OpeningCollectsTheRidesOfTheLastFourWeeks) {
  Rides(11);
  ShowKishu2(Source());
  TResultsForm& f = *Kishu2Form;
  EXPECT_TRUE(f.Visible);
  ASSERT_EQ(f.List.count, 11);
  EXPECT_EQ(f.List.runs[1].Hiduke, "20241204");
  EXPECT_EQ(f.List.runs[11].Hiduke, "20241124");
  EXPECT_EQ(f.SensekiLbl.Caption, "最近４週の戦績一覧");
  EXPECT_EQ(f.KikanLbl.Caption, "2024年11月24日～2024年12月04日");
  EXPECT_EQ(f.KikanLbl2.Caption, "上記条件");
  // Trainer 00002 rode 7 of them, 00001 4.
  ASSERT_EQ(ChouBox().Items.Count(), 3);
  EXPECT_EQ(ChouBox().Items[1], "ニ");
  EXPECT_EQ(ChouBox().Items[2], "イチ");
  EXPECT_EQ(f.ChakudoLblZ.Caption, "全　  3.  2.  2.   4　単 27% 連 45% 複 64% 単期    0円 複期    0円");
  // One step up, a second is refused.
  ut::MouseDown(f.UpBtn, 5, 5);
  EXPECT_EQ(f.List.top, 2);
  ut::MouseDown(f.UpBtn, 5, 5);
  EXPECT_EQ(f.List.top, 2);
  ut::Click(f.EndBtn);
  EXPECT_EQ(f.List.top, 1);
  // The trainer filter narrows the statistics, not the rides.
  ut::Select(ChouBox(), 2);
  EXPECT_EQ(f.List.count, 11);
  EXPECT_EQ(ChosenPerson(f.List), "00001");
  EXPECT_EQ(f.ChakudoLblZ.Caption, "全　  1.  1.  0.   2　単 25% 連 50% 複 50% 単期    0円 複期    0円");
  ut::Click(f.TojiruBtn);
  EXPECT_FALSE(f.Visible);
}

TEST_F(Kishu2FormTest, TheRowUnderThePointerIsTheOneThatOpens) {
  Rides(11);
  ShowKishu2(Source());
  TResultsForm& f = *Kishu2Form;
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
    ClearResultsHover(f);
    opened.clear();
    ut::MouseMove(f.SeisekiImg, 100, c.y);
    EXPECT_EQ(f.Hover, c.slot);
    ut::Click(f.SeisekiImg);
    const std::int32_t ride = RunOfRow(f.List, kJockeyRuns, c.slot);
    ASSERT_GT(ride, 0);
    EXPECT_EQ(opened, std::vector<std::string>{f.List.runs[ride].RaceKey});
  }
}

TEST_F(Kishu2FormTest, TheJockeyWindowsStarOpensItInItsPlace) {
  Rides(11);
  test_jockeys::FileJockeys("2024", {test_jockeys::Jockey("01234", "騎手　太郎", 2024, "20241205").Build()});
  ShowKishu("01234", "", "20241205");
  ASSERT_TRUE(KishuForm->Visible);
  ut::Click(KishuForm->Panel1.StarBtn);
  TResultsForm& f = *Kishu2Form;
  EXPECT_TRUE(f.Visible);
  EXPECT_FALSE(KishuForm->Visible);
  EXPECT_EQ(KishuOpen, 2);
  EXPECT_EQ(f.Person->NameLbl.Caption, "騎手　太郎");
  EXPECT_EQ(f.Person->ZenLbl.Caption, KishuForm->Panel1.ZenLbl.Caption);
  EXPECT_EQ(f.Person->Rates[0]->Caption, KishuForm->Panel1.ShouritsuLbl.Caption);
  EXPECT_EQ(f.List.count, 11);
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
  EXPECT_EQ(Kishu2Form->List.count, 0);
  EXPECT_EQ(Kishu2Form->KikanLbl.Caption, "上記期間中の成績データが見つかりませんでした");
  EXPECT_EQ(ChouBox().Items.Count(), 1);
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
    EXPECT_EQ(Kishu2Form->List.count, 0);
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
  EXPECT_EQ(Kishu2Form->List.count, 11);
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
    // The index as the rebuild before left it, settled in the store's
    // catalogue; otherwise a store from before the catalogue.
    bool catalogued = false;
  };
  const Case cases[] = {
      {"cut inside its sixth entry", [&] { ASSERT_TRUE(sys::WriteWholeFile(path, sound.substr(0, 5 * 18 + 9))); },
       "（6件目: 途中で切れています）"},
      {"cut inside its last entry", [&] { ASSERT_TRUE(sys::WriteWholeFile(path, sound.substr(0, sound.size() - 1))); },
       "（11件目: 途中で切れています）"},
      {"cut inside its last entry after the store wrote it",
       [&] { ASSERT_TRUE(sys::WriteWholeFile(path, sound.substr(0, sound.size() - 1))); },
       "（取り込んだときより短くなっています）", true},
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
    if (!c.catalogued) test::ForgetTheCatalogue();
    c.damage();
    std::vector<std::string> asked;
    std::int32_t ridesWhenAsked = -1;
    ut::ModalScript script;
    script.Then("TKakuninForm", [&](ui::TForm& form) {
      asked = ShownLines();
      ridesWhenAsked = Kishu2Form->List.count;
      ut::Click(*form.Find<ui::TButton>("HaiBtn"));
    });
    ShowKishu2(Source());
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[1], "JraData/KSSE/KSSE01234.dat");
    EXPECT_EQ(asked[2], c.told);
    EXPECT_EQ(ridesWhenAsked, 0) << "no part of the record is shown as the jockey's";
    EXPECT_EQ(Kishu2Form->List.count, 11);
    EXPECT_EQ(sys::ReadWholeFile(path), sound);
    EXPECT_TRUE(sys::FileExists(path + ".damaged") || sys::DirectoryExists(path + ".damaged"));
    EXPECT_TRUE(UIReady);
  }
}

// An index emptied, or cut after a whole entry, once read as sound: the
// four weeks showed no rides, or the older ones only, as the jockey's
// record. The rides the day files hold from its last entry's day on tell
// it short, also a cut between two rides of its newest day (a look at the
// days after the last entry's alone passes it by); it is named, shown as
// nothing, kept, and built again on request.
TEST_F(Kishu2FormTest, AnIndexEmptiedOrCutAfterAWholeEntryIsNamedAndBuiltAgain) {
  Rides(11);
  SecondRideOnTheNewestDay();
  PersonIndexStart = "20241101";
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, "01234");
  const std::string sound = *sys::ReadWholeFile(path);
  struct Case {
    const char* name;
    std::string bytes;
    const char* told;
    // The index as the rebuild before left it, settled in the store's
    // catalogue; otherwise a store from before the catalogue.
    bool catalogued = false;
  };
  const Case cases[] = {
      {"emptied", "", "（1件目: 途中で切れています）"},
      {"cut between the two rides of its newest day", sound.substr(0, 11 * kRaceIndexEntrySize),
       "（12件目: 出走データにあるレースが抜けています）"},
      {"both rides of its newest day lost", sound.substr(0, 10 * kRaceIndexEntrySize),
       "（11件目: 出走データにあるレースが抜けています）"},
      {"its seven newest rides lost", sound.substr(0, 5 * kRaceIndexEntrySize),
       "（6件目: 出走データにあるレースが抜けています）"},
      {"cut between the two rides of its newest day after the store wrote it",
       sound.substr(0, 11 * kRaceIndexEntrySize), "（取り込んだときより短くなっています）", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TodayStr = "20241205";
    std::filesystem::remove_all(sys::ToNativePath(path + ".damaged"));
    if (!c.catalogued) test::ForgetTheCatalogue();
    ASSERT_TRUE(sys::WriteWholeFile(path, c.bytes));
    for (const char* answer : {"IieBtn", "HaiBtn"}) {
      SCOPED_TRACE(answer);
      std::vector<std::string> asked;
      ut::ModalScript script;
      script.Then("TKakuninForm", [&](ui::TForm& form) {
        asked = ShownLines();
        ut::Click(*form.Find<ui::TButton>(answer));
      });
      ShowKishu2(Source());
      EXPECT_EQ(script.Pending(), 0u);
      ASSERT_GE(asked.size(), 3u);
      EXPECT_EQ(asked[0], "成績のインデックスファイルが壊れています。");
      EXPECT_EQ(asked[1], "JraData/KSSE/KSSE01234.dat");
      EXPECT_EQ(asked[2], c.told);
      if (std::string(answer) == "IieBtn") {
        EXPECT_EQ(Kishu2Form->List.count, 0) << "no part of the record is shown as the jockey's";
        EXPECT_EQ(Kishu2Form->KikanLbl.Caption, kIndexUnreadLabel);
        EXPECT_EQ(sys::ReadWholeFile(path), c.bytes) << "the damaged file is kept as it is";
      } else {
        EXPECT_EQ(Kishu2Form->List.count, 12);
        EXPECT_EQ(Kishu2Form->KikanLbl.Caption, "2024年11月24日～2024年12月04日");
        EXPECT_EQ(sys::ReadWholeFile(path), sound);
        EXPECT_EQ(sys::ReadWholeFile(path + ".damaged"), c.bytes);
      }
      EXPECT_TRUE(UIReady);
    }
  }
}

// A jockey whose index is whole, and a ride's day file damaged: a runner
// file cut after a whole record (the ride's record lost), emptied or a
// folder in its place, a payout or race file emptied. The four weeks once
// counted the rides the files still held (10 of 11), or the ride without
// its payouts, as his record. The file is named once, without the busy
// window, and the list holds the rides of the races it leaves whole.
TEST_F(Kishu2FormTest, ARideOfADamagedDayIsToldOnceAndLeftOut) {
  Rides(11);
  // 1 December: another horse's record before his ride's, two registered.
  const std::string day = "20241201", key = day + "05010101";
  const std::string ride = *sys::ReadWholeFile(DayFilePath(JraDataDir, "SE", day, "05"));
  const std::string other = RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, 1)
                                .Set(SE::KettoNum, "2019100009").Set(SE::KisyuCode, "09999").Build();
  const auto path = [&](const char* type) { return DayFilePath(JraDataDir, type, day, "05"); };
  const std::string broken = "ファイルが壊れています：";
  struct Case {
    const char* name;
    std::function<void()> damage;
    std::vector<std::string> box;  // none when empty
    std::int32_t rides;
  };
  const Case cases[] = {
      {"whole", [] {}, {}, 11},
      {"runner file cut after its first record", [&] { ASSERT_TRUE(sys::WriteWholeFile(path("SE"), other)); },
       {broken, ShownPath(path("SE")), "東京1Rの出走馬のレコードが2頭のうち1頭分しかありません"}, 10},
      {"runner file emptied", [&] { ASSERT_TRUE(sys::WriteWholeFile(path("SE"), "")); },
       {broken, ShownPath(path("SE")), "レコードが1件もありません"}, 10},
      {"a folder in place of the runner file",
       [&] {
         ASSERT_TRUE(sys::DeleteFile(path("SE")));
         ASSERT_TRUE(sys::CreateDir(path("SE")));
       },
       {"ファイルが壊れています：", ShownPath(path("SE")), "ファイルの代わりにフォルダがあります"}, 10},
      {"payout file emptied", [&] { ASSERT_TRUE(sys::WriteWholeFile(path("HR"), "")); },
       {broken, ShownPath(path("HR")), "レコードが1件もありません"}, 10},
      {"race file emptied", [&] { ASSERT_TRUE(sys::WriteWholeFile(path("RA"), "")); },
       {broken, ShownPath(path("RA")), "レコードが1件もありません"}, 10},
  };
  const std::string hr = *sys::ReadWholeFile(path("HR"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The busy window sets the day from the clock.
    TodayStr = "20241205";
    if (sys::DirectoryExists(path("SE"))) {
      ASSERT_TRUE(sys::RemoveDir(path("SE")));
    }
    ClearDayFileCache();
    ASSERT_TRUE(sys::WriteWholeFile(path("RA"), RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::Kyori, 1600)
                                                      .Set(RA::TrackCD, 11).Set(RA::TorokuTosu, 2).Build()));
    ASSERT_TRUE(sys::WriteWholeFile(path("SE"), other + ride));
    ASSERT_TRUE(sys::WriteWholeFile(path("HR"), hr));
    c.damage();
    // Two actions: the window opening on 最近４週, then 最近１年 chosen,
    // collected under the busy window. Each tells the damage once.
    std::vector<std::vector<std::string>> boxes;
    bool busyWhenTold = false;
    ut::ModalScript script;
    for (int action = 0; action < 2 && !c.box.empty(); ++action) {
      script.Then("TMessageForm", [&](ui::TForm& form) {
        boxes.emplace_back();
        for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) boxes.back().push_back(line->Caption);
        busyWhenTold = busyWhenTold || WaitDepth > 0;
        form.ModalResult = ui::mrOk;
      });
    }
    TResultsForm& f = *Kishu2Form;
    ShowKishu2(Source());
    EXPECT_EQ(f.List.count, c.rides);
    ut::Select(f.KikanBox, 1);
    EXPECT_EQ(script.Pending(), 0u);
    using Boxes = std::vector<std::vector<std::string>>;
    EXPECT_EQ(boxes, c.box.empty() ? Boxes() : Boxes({c.box, c.box}));
    EXPECT_FALSE(busyWhenTold);
    EXPECT_EQ(f.List.count, c.rides);
    bool listed = false;
    for (std::int32_t i = 1; i <= f.List.count; ++i) listed = listed || f.List.runs[i].RaceKey == key;
    EXPECT_EQ(listed, c.rides == 11) << "no ride of a race a damage touches";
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
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[1], ShownPath(path));
  EXPECT_EQ(Kishu2Form->List.count, 0);
  EXPECT_EQ(Kishu2Form->KikanLbl.Caption, kIndexUnreadLabel);
  EXPECT_TRUE(UIReady);
}

TEST_F(Kishu2FormTest, TheCollectionKeepsOtherCommandsOut) {
  Rides(3);
  ShowKishu2(Source());
  ASSERT_EQ(Kishu2Form->List.count, 3);
  // A choice of another period made while the collection runs.
  ui::Application->Post([] { ut::Select(Kishu2Form->KikanBox, 1); });
  SearchResults(*Kishu2Form);
  EXPECT_EQ(Kishu2Form->Kikan, 0);
  EXPECT_EQ(Kishu2Form->SensekiLbl.Caption, "最近４週の戦績一覧");
  EXPECT_TRUE(UIReady);
}

TEST_F(Kishu2FormTest, AHeldPageButtonKeepsOtherCommandsOut) {
  Rides(25);
  ShowKishu2(Source());
  ASSERT_EQ(Kishu2Form->List.count, 25);
  ut::PostClick(Kishu2Form->TojiruBtn);
  ui::Application->Post([] { ut::AdvanceTime(400); });
  ut::MouseDown(Kishu2Form->UpBtn, 5, 5);
  EXPECT_EQ(Kishu2Form->List.top, 3);  // the first step and one repeat
  EXPECT_TRUE(Kishu2Form->Visible);
  EXPECT_TRUE(UIReady);
}

}  // namespace
}  // namespace tavrin
