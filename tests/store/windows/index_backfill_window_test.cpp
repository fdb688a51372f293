/*
 * Checks how stored runner records are filed into the person and bloodline index files, whose
 * entries are 18 bytes starting with the race date. The smaller tests put a few day files and one
 * horse record in the store, switch an index on for the last 28 days, extend it backwards after a
 * yes/no question and read the dates back. The larger one compares a switch-on build with what the
 * import filed for the same generated store. PersonIndexStart and ShubobaIndexStart carry the
 * state between calls: all zeros is off, and for bloodlines all nines is on with no day indexed
 * yet. A completed extension leaves its busy message up, so the caller has to call EndWait.
 */
#include "core/race_key.h"
#include "store/race_day_paths.h"
#include "store/windows/index_backfill.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/settei_tab.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "store/download_request.h"
#include "store/import_state_machine.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_writer.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/store/generated_world.h"
#include "tools/feed/calendar.h"
#include "tools/feed/world.h"

namespace tavrin {
namespace {

// A runner of jockey 01001 on day, in the store's SE day file of that day.
std::string Runner(const std::string& day, const char* horse = "2020100001") {
  // The person codes return in the index file names, such as KSSE01001.dat for the jockey. The
  // default horse has the number of the fixture's UM record, through which the bloodline build
  // gets from a runner to the pedigree and breeder numbers it files under.
  return RecordBuilder("SE")
      .Set(SE::RaceKey, day + "05020811")
      .Set(SE::Umaban, 3)
      .Set(SE::KettoNum, horse)
      .Set(SE::KisyuCode, "01001")
      .Set(SE::ChokyosiCode, "02001")
      .Set(SE::BanusiCode, "300001")
      .SetZen(SE::Bamei, "アイ")
      .Build();
}

// The program on Sunday 10 March 2024, its store holding runners of 1, 11
// and 12 February and 10 March.
class IndexBackfillWindowTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // With 10 March 2024 as today, the last 28 days begin on 12 February: 18 days up to 29
    // February, as 2024 is a leap year, and 10 days in March.
    Clock = [] { return ClockTime{2024, 3, 10, 12, 0, 0, 0}; };
    UpdateNowStamp();
    // 11 and 12 February lie on either side of the 28-day limit, so a build that starts one day
    // off changes the expected lists.
    for (const char* day : {"20240201", "20240211", "20240212", "20240310"}) {
      const std::string path = DayFilePath(JraDataDir, "SE", day, "05");
      // The part before the last slash is the folder, which has to exist before the file can be
      // written.
      ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
      ASSERT_TRUE(sys::WriteWholeFile(path, Runner(day)));
    }
    // Pedigree numbers 1 and 2 and the breeder code lead to the HNSE1, HNSE2 and BRSE files. The
    // second number ends in 7, which puts its file in the HNSE2/7 folder.
    UM_ = RecordBuilder("UM")
              .Set(UM::KettoNum, "2020100001")
              .SetZen(UM::Bamei, "アイ")
              .Set(UM::KettoHansyokuNum.At(1), "1234500001")
              .Set(UM::KettoHansyokuNum.At(2), "2234500007")
              .Set(UM::BreederCode, "00012345")
              .Build();
    // The file is found by the first four digits of the horse's number and the kana code of its
    // name, so both have to agree with the record above.
    const std::string um = UMFilePath(JraDataDir, "2020", KanaFileCode("アイ"));
    ASSERT_TRUE(sys::ForceDirectories(um.substr(0, um.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(um, UM_));
  }
  // The races listed in an index file, by their dates; nullopt without the file.
  std::optional<std::vector<std::string>> Days(const std::string& file) const {
    const std::string path = JraDataDir + "/" + file;
    // A missing file is kept apart from an empty one, so a test can tell that an index was not
    // built at all.
    if (!sys::FileExists(path)) return std::nullopt;
    const std::string bytes = sys::ReadWholeFile(path).value_or("");
    std::vector<std::string> days;
    // Steps from entry to entry and takes the first eight bytes as the date: 36 bytes give the
    // entries at 0 and 18. A tail shorter than an entry is left out.
    for (size_t at = 0; at + 18 <= bytes.size(); at += 18) days.push_back(bytes.substr(at, 8));
    return days;
  }
  std::string IniLine(size_t n) const {
    const auto lines = sys::ReadLines(IniPath());
    // n counts from 1. A file that is missing or too short gives an empty text.
    return lines && lines->size() >= n ? (*lines)[n - 1] : "";
  }
  // Answers the next yes/no question with button, keeping its lines.
  static void Answer(ut::ModalScript& script, const char* button, std::vector<std::string>* lines) {
    // The step runs later, when the question comes up, so the list behind the pointer must live
    // until then. It is replaced and not added to, so one list can serve several questions.
    script.Then("TKakuninForm", [button, lines](ui::TForm& form) {
      *lines = ShownLines();
      ut::Click(*form.Find<ui::TButton>(button));
    });
  }

  std::string UM_;
};

// Follows the person index from off to on, then through a declined and an accepted extension. The
// declined one must leave the start date, the entries and the busy message count as they were.
TEST_F(IndexBackfillWindowTest, PersonIndexesSwitchOnWithTheLast28DaysAndExtendBackOnAYes) {
  ASSERT_EQ(PersonIndexStart, "00000000");
  BuildRecentPersonIndex(1);
  // The start is the first day of the 28-day window. That a runner is stored for this very day has
  // no part in it, as the later start of 20240101 shows.
  EXPECT_EQ(PersonIndexStart, "20240212");
  EXPECT_EQ(IniLine(84), "20240212");
  // Unlike an accepted extension, the switch-on takes its own busy message down.
  EXPECT_EQ(WaitDepth, 0);
  // 1 and 11 February are in the store but before the start, so they must be missing here.
  const std::vector<std::string> recent = {"20240212", "20240310"};
  for (const char* file : {"KSSE/KSSE01001.dat", "CHSE/CHSE02001.dat", "BNSE/BNSE300001.dat"})
    EXPECT_EQ(Days(file), recent) << file;
  // Switched on: a second call indexes nothing.
  ASSERT_TRUE(sys::DeleteFile(JraDataDir + "/KSSE/KSSE01001.dat"));
  // The jockey's file was just deleted, so a build that ran again would bring it back. The start
  // date set by the first call is what stops it, although this call passes another argument.
  BuildRecentPersonIndex(2);
  EXPECT_EQ(Days("KSSE/KSSE01001.dat"), std::nullopt);

  std::vector<std::string> asked;
  {
    // The inner block ends this script before the next one for the same kind of window is set up.
    ut::ModalScript script;
    Answer(script, "IieBtn", &asked);
    EXPECT_FALSE(ExtendPersonIndex("20240101"));
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"騎手・調教師のインデックスデータを作成します。",
                                             "１年ぶんにつき、だいたい5～30分ほど掛かります。",
                                             "次回から同年の検索は、数秒～数十秒で検索できます。"}));
  EXPECT_EQ(PersonIndexStart, "20240212");
  EXPECT_EQ(Days("CHSE/CHSE02001.dat"), recent);
  EXPECT_EQ(WaitDepth, 0);

  ut::ModalScript script;
  Answer(script, "HaiBtn", &asked);
  EXPECT_TRUE(ExtendPersonIndex("20240101"));
  EXPECT_EQ(WaitDepth, 1) << "the busy message stays up for the caller";
  EXPECT_EQ(WaitMsgStack[0], "騎手成績を集計しています");
  EndWait();
  // The start becomes the date asked for, although the oldest runner in the store is of 1
  // February.
  EXPECT_EQ(PersonIndexStart, "20240101");
  EXPECT_EQ(IniLine(84), "20240101");
  // The two older days stand before the two already indexed, and no day appears twice although the
  // file had entries before the extension.
  EXPECT_EQ(Days("CHSE/CHSE02001.dat"), (std::vector<std::string>{"20240201", "20240211", "20240212", "20240310"}));
}

// Takes the bloodline index through its states in order: "00000000" off, "99999999" on but without
// entries, then a real start date after the build, and an earlier one after the extension. The
// checkbox on the settings page has to follow the switch.
TEST_F(IndexBackfillWindowTest, BloodlineIndexesGoFromOffToOnToBuiltToExtended) {
  ASSERT_EQ(ShubobaIndexStart, "00000000");
  TSetteiTab& tab = *MainForm->SetteiTab;
  std::vector<std::string> asked;
  {
    ut::ModalScript script;
    Answer(script, "IieBtn", &asked);
    EXPECT_FALSE(OfferBloodlineSwitchOn());
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"現在、種牡馬・繁殖牝馬ウィンドウを利用しない設定に",
                                             "なっていますが、利用する設定に切り替えます。",
                                             "切替後は、毎週のデータ取り込み時間が若干増えます。",
                                             "設定ページの右下辺りからいつでも切替できます。"}));
  EXPECT_EQ(ShubobaIndexStart, "00000000");
  EXPECT_FALSE(tab.ShubobaKoushinChk.Checked());
  {
    ut::ModalScript script;
    Answer(script, "HaiBtn", &asked);
    EXPECT_TRUE(OfferBloodlineSwitchOn());
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(ShubobaIndexStart, "99999999");
  EXPECT_EQ(IniLine(85), "99999999");
  EXPECT_TRUE(tab.ShubobaKoushinChk.Checked());
  // No script is waiting here, so the call has to return without bringing up a window.
  EXPECT_TRUE(OfferBloodlineSwitchOn()) << "on: no question";

  BuildRecentBloodlineIndex();
  EXPECT_EQ(ShubobaIndexStart, "20240212");
  EXPECT_EQ(IniLine(85), "20240212");
  // The folders for all ten last digits are made, including the nine that get no file from this
  // store.
  for (char digit = '0'; digit <= '9'; ++digit) EXPECT_TRUE(sys::DirectoryExists(JraDataDir + "/HNSE2/" + digit));
  const std::vector<std::string> recent = {"20240212", "20240310"};
  for (const char* file : {"HNSE1/HNSE11234500001.dat", "HNSE2/7/HNSE22234500007.dat", "BRSE/BRSE00012345.dat"})
    EXPECT_EQ(Days(file), recent) << file;

  {
    ut::ModalScript script;
    Answer(script, "IieBtn", &asked);
    EXPECT_FALSE(ExtendBloodlineIndex("20240201"));
  }
  EXPECT_EQ(asked[0], "種牡馬・繁殖牝馬のインデックスデータを作成します。");
  EXPECT_EQ(asked[1], "１年ぶんにつき、だいたい10～60分ほど掛かります。");
  EXPECT_EQ(ShubobaIndexStart, "20240212");
  ut::ModalScript script;
  Answer(script, "HaiBtn", &asked);
  // The first day of an extension is included: the runner of 1 February itself appears in the list
  // below.
  EXPECT_TRUE(ExtendBloodlineIndex("20240201"));
  EXPECT_EQ(WaitMsgStack[0], "産駒成績を集計しています");
  EndWait();
  EXPECT_EQ(ShubobaIndexStart, "20240201");
  EXPECT_EQ(Days("BRSE/BRSE00012345.dat"), (std::vector<std::string>{"20240201", "20240211", "20240212", "20240310"}));
}

// From "99999999" there is no indexed day to stop before, so the extension runs up to today. The
// entry of 10 March shows this, and 1 February stays out because it is before the date asked for.
TEST_F(IndexBackfillWindowTest, ExtendingBloodlinesThatHaveNoDayYetIndexesUpToToday) {
  ShubobaIndexStart = "99999999";
  ut::ModalScript script;
  script.Press("TKakuninForm", "HaiBtn");
  EXPECT_TRUE(ExtendBloodlineIndex("20240211"));
  EndWait();
  EXPECT_EQ(ShubobaIndexStart, "20240211");
  EXPECT_EQ(Days("HNSE1/HNSE11234500001.dat"), (std::vector<std::string>{"20240211", "20240212", "20240310"}));
}

TEST_F(IndexBackfillWindowTest, AnExtensionKeepsTheMachineAwakeUntilItEnds) {
  // Both indexes start out switched on, so the four cases go straight to the extension question.
  // In each pair the declined case comes first, as it leaves the start in place and the second
  // case still has days to add.
  PersonIndexStart = "20240212";
  ShubobaIndexStart = "20240212";
  const struct {
    const char* name;
    // The lambdas give ExtendPersonIndex, which can also be called with a second argument, the
    // one-argument form this pointer needs. ExtendBloodlineIndex fits as it is.
    bool (*extend)(const std::string&);
    const char* button;
    bool result;
  } cases[] = {
      {"persons, declined", [](const std::string& d) { return ExtendPersonIndex(d); }, "IieBtn", false},
      {"persons, built", [](const std::string& d) { return ExtendPersonIndex(d); }, "HaiBtn", true},
      {"bloodlines, declined", ExtendBloodlineIndex, "IieBtn", false},
      {"bloodlines, built", ExtendBloodlineIndex, "HaiBtn", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t before = host.AwakeHolds.size();
    std::size_t heldWhileAsked = 0;
    ut::ModalScript script;
    script.Then("TKakuninForm", [&](ui::TForm& form) {
      // Sampled while the question is open: the hold is taken before the user answers, and so also
      // when the answer is いいえ.
      heldWhileAsked = host.AwakeHeld();
      ut::Click(*form.Find<ui::TButton>(c.button));
    });
    EXPECT_EQ(c.extend("20240201"), c.result);
    // Only an accepted extension leaves its busy message up for the caller to end.
    if (c.result) EndWait();
    EXPECT_EQ(heldWhileAsked, 1u);
    // One new hold per call, and none still held afterwards, whichever way the question was
    // answered.
    EXPECT_EQ(host.AwakeHolds.size(), before + 1);
    EXPECT_EQ(host.AwakeHeld(), 0u);
  }
}

// The switch-on builds of both indexes on the store of a generated world of
// three weeks, made for a Thursday: its weekend's entries are stored. The
// same store's indexes as the import kept them while both were on.
class IndexBackfillWorldTest : public StartedProgramTest {
 protected:
  // Every file of the person and bloodline indexes, by its path below the
  // store; the files are removed when take is set.
  std::map<std::string, std::string> IndexFiles(bool take) const {
    std::map<std::string, std::string> files;
    std::vector<std::string> folders = {"KSSE", "CHSE", "BNSE", "HNSE1", "BRSE"};
    for (char digit = '0'; digit <= '9'; ++digit) folders.push_back(std::string("HNSE2/") + digit);
    for (const std::string& folder : folders) {
      const std::string dir = JraDataDir + "/" + folder;
      for (const std::string& name : sys::ListFiles(dir)) {
        // An unreadable file becomes "?", so it shows as a difference in the comparison and is not
        // taken for an empty one.
        files[folder + "/" + name] = sys::ReadWholeFile(dir + "/" + name).value_or("?");
        if (take) {
          EXPECT_TRUE(sys::DeleteFile(dir + "/" + name));
        }
      }
    }
    return files;
  }
  // The jockey of entry's live runner record in the store; empty when the
  // store holds none.
  static std::string LiveJockey(const std::string& entry) {
    // An entry is the race key followed by the horse number. The key leads to the day file, and
    // both together find the runner in it.
    const std::string key = entry.substr(0, kRaceIndexKeySize), umaban = entry.substr(kRaceIndexKeySize);
    const std::string all =
        sys::ReadWholeFile(RaceDayFilePath(JraDataDir, "SE", RaceKey(key))).value_or("");
    // SE records have a fixed length and follow one another without a gap, so the loop steps by
    // that length and stops before an incomplete last one.
    for (std::size_t at = 0; at + SE::kLength <= all.size(); at += SE::kLength) {
      const std::string_view rec = std::string_view(all).substr(at, SE::kLength);
      // Records of kind '0' are passed over as not live. The first other record with the same race
      // and horse number decides.
      if (DataKind(rec) != '0' && FieldText(rec, SE::RaceKey) == key && FieldText(rec, SE::Umaban) == umaban)
        return std::string(FieldText(rec, SE::KisyuCode));
    }
    return "";
  }
  // The entries of races from first on; files left empty are dropped.
  static std::map<std::string, std::string> From(const std::map<std::string, std::string>& files,
                                                 const std::string& first) {
    std::map<std::string, std::string> kept;
    for (const auto& [file, entries] : files) {
      std::string from;
      for (std::size_t at = 0; at + 18 <= entries.size(); at += 18)
        if (RaceKey(entries.substr(at, 18)).Hiduke() >= first) from += entries.substr(at, 18);
      if (!from.empty()) kept[file] = from;
    }
    return kept;
  }
};

TEST_F(IndexBackfillWorldTest, TheSwitchOnBuildsFileWhatTheImportFilesForTheSameStore) {
  feed::WorldOptions options;
  options.today = *feed::ParseDate("20261210");
  options.weeks = 3;
  options.horsesPerCrop = 120;
  const feed::World world = feed::BuildWorld(options);
  const std::string feedDir = dir_.Path("feed");
  ASSERT_TRUE(test::WriteStoredFeed(world, feedDir));
  Clock = [] { return ClockTime{2026, 12, 10, 12, 0, 0, 0}; };
  UpdateNowStamp();
  // Both indexes are on from 1 November before the import begins, so the import files its entries
  // while it stores the records.
  PersonIndexStart = ShubobaIndexStart = "20261101";
  ASSERT_EQ(test::ImportStoredFeed(feedDir, "DIFNRACE", host, kJVOpenUpdate), ImportOutcome::kDone);
  ResetRecordWriter();
  // The files are removed as they are read, so whatever the switch-on builds leave later is their
  // own work.
  const std::map<std::string, std::string> forward = IndexFiles(true);
  ASSERT_FALSE(forward.empty());
  // The weekend's races are in them.
  bool weekend = false;
  for (const auto& [file, entries] : forward)
    for (std::size_t at = 0; at + 18 <= entries.size(); at += 18)
      weekend = weekend || RaceKey(entries.substr(at, 18)).Hiduke() > TodayStr;
  // Without entries dated after today, the comparison would say nothing about races that are still
  // to be run.
  EXPECT_TRUE(weekend);

  // Puts each index back in the state its switch-on build starts from: persons off, bloodlines on
  // with no day indexed.
  PersonIndexStart = "00000000";
  ShubobaIndexStart = "99999999";
  BuildRecentPersonIndex(1);
  BuildRecentBloodlineIndex();
  // 28 days ending on 10 December: 18 from 13 to 30 November and 10 in December.
  EXPECT_EQ(PersonIndexStart, "20261113");
  EXPECT_EQ(ShubobaIndexStart, "20261113");
  // Compared over the days the build covers (the world's local and
  // overseas races may lie before them).
  const std::map<std::string, std::string> built = From(IndexFiles(false), PersonIndexStart);
  // A jockey change announced after the entries: the import filed the
  // runner under the jockey named first as well, whose rides pass the entry
  // by, as its live record names another. The switch-on files the live
  // jockey only.
  std::map<std::string, std::string> filed;
  int changed = 0;
  for (const auto& [file, entries] : From(forward, PersonIndexStart)) {
    std::string live;
    for (std::size_t at = 0; at + kRaceIndexEntrySize <= entries.size(); at += kRaceIndexEntrySize) {
      const std::string entry = entries.substr(at, kRaceIndexEntrySize);
      // "KSSE/KSSE" is nine characters long, so the five after it are the jockey code, such as
      // 01001 in "KSSE/KSSE01001.dat". Entries whose live record names someone else are counted
      // and dropped from the expected side.
      if (file.starts_with("KSSE/") && LiveJockey(entry) != file.substr(9, 5))
        ++changed;
      else
        live += entry;
    }
    if (!live.empty()) filed[file] = live;
  }
  // Makes sure the generated world held such a jockey change, or the special case above would go
  // untested.
  EXPECT_GT(changed, 0);
  // The equal count rules out extra files, and the loop below compares the contents of each
  // expected file. A file that was not built appears as "-".
  EXPECT_EQ(built.size(), filed.size());
  for (const auto& [file, entries] : filed) EXPECT_EQ(built.count(file) ? built.at(file) : "-", entries) << file;
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

TEST_F(IndexBackfillWindowTest, TheTrainerExplorersExtensionNamesTrainers) {
  // Switches the index on with the argument 2, where the first test used 1, and arrives at the
  // same start date.
  BuildRecentPersonIndex(2);
  ASSERT_EQ(PersonIndexStart, "20240212");
  std::vector<std::string> asked;
  ut::ModalScript script;
  Answer(script, "HaiBtn", &asked);
  // The 2 puts trainers first in the question and changes the busy message to name them. The
  // trainer's file is filled with the same days as in the jockeys' form of the call.
  EXPECT_TRUE(ExtendPersonIndex("20240101", 2));
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0], "調教師・騎手のインデックスデータを作成します。");
  EXPECT_EQ(WaitDepth, 1);
  EXPECT_EQ(WaitMsgStack[0], "調教師成績を集計しています");
  EndWait();
  EXPECT_EQ(PersonIndexStart, "20240101");
  EXPECT_EQ(Days("CHSE/CHSE02001.dat"), (std::vector<std::string>{"20240201", "20240211", "20240212", "20240310"}));
}

}  // namespace
}  // namespace tavrin
