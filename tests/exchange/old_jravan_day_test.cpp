/*
 * Runs the day generator on a small store in a temporary folder and checks what comes out: the
 * status lines, the result number, the archives in the export folder and the members read back
 * from them. A test stores its records first, then calls the generator with a date, a venue
 * number, a mode and the first and newest flags, then inspects the export folder. What is
 * generated also depends on global switches, which the fixture sets before a test. In these cases
 * the result is 2 when the day gets as far as its results, 1 when it has only its regular card,
 * and 0 otherwise.
 */
#include "exchange/old_jravan_day.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/archiver.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/wait.h"
#include "exchange/old_jravan_card_members.h"
#include "exchange/old_jravan_overwrite.h"
#include "exchange/old_jravan_run_files.h"
#include "exchange/old_jravan_uma_record.h"
#include "racecard/day_file_cache.h"
#include "store/race_day_paths.h"
#include "sys/fs.h"
#include "sys/lha.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/core/open_faults.h"
#include "tests/exchange/expected_record.h"
#include "tests/exchange/old_jravan_day_world.h"
#include "tests/exchange/old_jravan_world.h"
#include "tests/store/damaged_files.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

using namespace test;
namespace ut = ui::testing;

using Members = std::vector<std::pair<std::string, std::uint32_t>>;

// The members of an archive as lhasa lists them: name and size.
Members ListArchive(const std::string& path) {
  sys::TArchiveFile archive;
  archive.FileName = path;
  Members members;
  // An archive that cannot be checked or opened gives an empty list, so the comparison with the
  // expected members fails in the caller.
  if (!archive.CheckArchive() || !archive.OpenArchive()) return members;
  sys::ArcEntryInfo info;
  // The search returns 0 for as long as it has an entry to give.
  for (int found = archive.FindFirst(info); found == 0; found = archive.FindNext(info)) {
    members.emplace_back(info.FileName, info.OriginalSize);
  }
  archive.CloseArchive();
  return members;
}

// The generator reads its settings from globals, so the fixture sets them in SetUp and puts back
// in TearDown the ones that would change how a later test behaves.
class OldJravanDayTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    OJHozonDir = dir_.Path("out");
    ASSERT_TRUE(sys::ForceDirectories(OJHozonDir));
    ArcFile = std::make_unique<sys::TArchiveFile>();
    LhaDllExists = true;
    // These switches choose the kinds of archive. OJDataM1 starts off and is turned on only by the
    // test that expects m1240000.lzh; a test that changes a switch relies on the next SetUp to
    // write it again.
    OJDataDw = OJDataS3 = OJDataS6 = OJDataKK = OJDataCC = OJDataTT = 1;
    OJDataM1 = 0;
    // The year agrees with SetYear of the stored jockeys and trainer and with the deletion date of
    // the struck-off horse.
    TodayYear = 2024;
    TodayMonth = 6;
  }
  void TearDown() override {
    ArcFile.reset();
    LhaDllExists = false;
    // The overwrite and skip answers and the cancel flag would otherwise carry over, and a later
    // day would replace, skip or stop without being told to.
    OldJravanOverwriteAll = false;
    OldJravanSkipAll = false;
    WaitCancel = false;
    CoreTest::TearDown();
  }

  // Calls within one test share files_, so a test that rebuilds the store between calls has to
  // clear it or use a fresh object.
  OldJravanDayOutcome Generate(const std::string& date, std::uint8_t venues, char mode, bool first, bool newest) {
    return GenerateOldJravanDay(files_, {date, venues, mode, first, newest});
  }
  std::string Out(const std::string& name) const { return OJHozonDir + "/" + name; }
  // The archives in the export folder.
  std::vector<std::string> Archives() const { return sys::ListFiles(OJHozonDir); }
  // Nothing left behind in the work folder.
  void ExpectWorkFolderEmpty() const { EXPECT_TRUE(sys::ListDirs(TempDir).empty() && sys::ListFiles(TempDir).empty()); }

  OldJravanRunFiles files_;
};

// Three jockeys of which two reach the archive: 01112 is stored with data kind '0' and drops out,
// while 01113, marked only by DelKubun, stays.
void StorePeople() {
  Store(RecordBuilder("KS", '1').Set(KS::KisyuCode, "01111").Set(KS::SetYear.At(1), 2024).Build());
  Store(RecordBuilder("KS", '0').Set(KS::KisyuCode, "01112").Set(KS::SetYear.At(1), 2024).Build());
  Store(RecordBuilder("KS", '1').Set(KS::KisyuCode, "01113").Set(KS::DelKubun, 1).Set(KS::SetYear.At(1), 2024).Build());
  Store(RecordBuilder("CH", '1').Set(CH::ChokyosiCode, "01234").Set(CH::SetYear.At(1), 2024).Build());
}

TEST_F(OldJravanDayTest, NewestFinishedDayMakesEveryKindAndTheArchivesReadBack) {
  StoreDay();
  StorePeople();
  // This horse carries a deletion mark and a date in 2024; it is the single 38-byte record
  // expected in JracDelu.dat.
  Store(RecordBuilder("UM", '1')
            .Set(UM::KettoNum, "2020100001")
            .Set(UM::DelKubun, 1)
            .Set(UM::DelDate, "20240301")
            .SetZen(UM::Bamei, "インタイ")
            .Build());
  OJDataM1 = 1;
  const OldJravanDayOutcome day = Generate(kDay, 1, '0', true, true);
  EXPECT_EQ(day.result, 2);
  // 17 runners of the race of 18 and the 28 of the race of 28 have no
  // horse record: 5 runs missing each.
  EXPECT_EQ(day.lines, (std::vector<std::string>{
                           "du240616.lzh(出馬表＋競走馬)…データ225戦不足",
                           "s1240616.lzh(成績　　　　　)…OK!",
                           "kk240617.lzh(騎手[最新]　　)…OK!",
                           "cc240617.lzh(調教師[最新]　)…OK!",
                           "m1240000.lzh(抹消競走馬　　)…OK!",
                       }));
  EXPECT_TRUE(day.shortage);
  // Two races give two JracDen1 records, and 18 + 28 runners give 46 horse records.
  EXPECT_EQ(ListArchive(Out("du240616.lzh")),
            (Members{{"JracDen1.dat", 2 * 1463}, {"JracDen2.dat", 648}, {"JracUmaj.dat", 46 * 2881}}));
  EXPECT_EQ(ListArchive(Out("s1240616.lzh")),
            (Members{{"JracSei1.dat", 2 * 3048}, {"JracSei2.dat", 1308}, {"JracSeih.dat", 159}}));
  // The deleted jockey is left out, the retired one kept.
  EXPECT_EQ(ListArchive(Out("kk240617.lzh")), (Members{{"JracKisi.dat", 2 * 1161}}));
  EXPECT_EQ(ListArchive(Out("cc240617.lzh")), (Members{{"JracChok.dat", 906}}));
  EXPECT_EQ(ListArchive(Out("m1240000.lzh")), (Members{{"JracDelu.dat", 38}}));
  ExpectWorkFolderEmpty();

  // The members hold what the member builders give, in race order; the
  // second runner, without a horse record, has its own blank record.
  const std::string unpacked = dir_.Path("unpacked");
  ASSERT_TRUE(sys::ForceDirectories(unpacked));
  sys::TArchiveFile archive;
  archive.FileName = Out("du240616.lzh");
  ASSERT_TRUE(archive.ExtractMembers(unpacked, {"JracDen1.dat", "JracUmaj.dat"}));
  // The expected bytes are built from a fresh object, not from files_, which the generator has
  // already used.
  OldJravanRunFiles files;
  EXPECT_EQ(sys::ReadWholeFile(unpacked + "/JracDen1.dat").value_or(""),
            BuildOldJravanCard(files, Race18()).den1 + BuildOldJravanCard(files, Race28()).den1);
  const std::string umaj = sys::ReadWholeFile(unpacked + "/JracUmaj.dat").value_or("");
  ASSERT_EQ(umaj.size(), 46u * 2881);
  // The first record belongs to number 1 of the race of 18, the one runner with a horse record;
  // its ten-digit id is followed by a "1".
  EXPECT_EQ(umaj.substr(0, 11), std::string(kCardHorse) + "1");
  // Records have a fixed length of 2881 bytes, so the second starts at offset 2881. It carries
  // 20240615, the day before the races.
  EXPECT_EQ(umaj.substr(2881, 2881),
            BlankOldJravanUmaRecord({kDay, "13", "20240615", "01234調教師　", RunnerId(1, 2), "ウ"}).bytes);
}

// The venue number shapes the names: the card is du for 1, d? for 2 and dw for 0 or 4, the results
// s1, s2 and s3 for 1, 2 and 4. The people archives are dated the day after the newest finished
// day (kk240617), but the day before a first day with only its horse numbers fixed (kk240615). A
// finished first day that is not the newest has none.
TEST_F(OldJravanDayTest, WhatADayMakesByTheStateOfItsRaces) {
  struct Case {
    const char* name;
    char kind;
    std::uint8_t venues;
    bool first;
    bool newest;
    std::uint8_t result;
    std::vector<std::string> lines;
  } cases[] = {
      {"Thursday entries only", '1', 1, true, true, 0,
       {"du240616.lzh(出馬表＋競走馬)…木曜出馬表のため生成せず"}},
      {"every race cancelled: no card, results of no race", '9', 2, true, true, 2,
       {"d?240616.lzh(出馬表＋競走馬)…中止出馬表のため生成せず", "s2240616.lzh(成績　　　　　)…OK!",
        "kk240617.lzh(騎手[最新]　　)…OK!", "cc240617.lzh(調教師[最新]　)…OK!"}},
      {"horse numbers fixed, the first day of the run: people as of the day before", '2', 0, true, false, 1,
       {"dw240616.lzh(出馬表＋競走馬)…データ225戦不足", "kk240615.lzh(騎手[最新]　　)…OK!",
        "cc240615.lzh(調教師[最新]　)…OK!"}},
      {"finished, the first day but not the newest: no people", '7', 4, true, false, 2,
       {"dw240616.lzh(出馬表＋競走馬)…データ225戦不足", "s3240616.lzh(成績　　　　　)…OK!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(JraDataDir);
    std::filesystem::remove_all(OJHozonDir);
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir) && sys::ForceDirectories(OJHozonDir));
    // The store has just been deleted and is written again with another data kind; without this,
    // files_ could answer from the case before.
    files_.Clear();
    StoreDay(c.kind);
    StorePeople();
    const OldJravanDayOutcome day = Generate(kDay, c.venues, '0', c.first, c.newest);
    EXPECT_EQ(day.result, c.result);
    EXPECT_EQ(day.lines, c.lines);
    // A card that is refused still has its line but no archive: the cancelled day has four lines
    // and three archives, the Thursday day one line and none.
    EXPECT_EQ(Archives().size(), c.lines.size() - (c.kind == '1' || c.kind == '9' ? 1 : 0));
  }
}

// A damaged store file makes no archive as if it were whole: the day's own
// race or runner file refuses the day, its payout file the results, a
// horse's damaged index or a past race it ran the card; each archive not
// made has its line, the day's result is 0 and the damage comes back.
TEST_F(OldJravanDayTest, WhatADamagedStoreFileTouchesIsNotMade) {
  constexpr char kPast[] = "2024060905020101";  // the card horse's run before the day
  // This and the index lambda read JraDataDir when they are called, not when they are defined.
  // That matters because the loop below points it at a new folder for each case.
  const auto dayFile = [](const char* type, const std::string& date) { return DayFilePath(JraDataDir, type, date, "05"); };
  const auto index = [] { return RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kCardHorse); };
  const std::string card = "du240616.lzh(出馬表＋競走馬)…データ破損のため生成せず";
  const std::string results = "s1240616.lzh(成績　　　　　)…データ破損のため生成せず";
  struct Case {
    const char* name;
    std::function<void()> damage;
    std::vector<std::string> lines;
    // Gives the path that the fault text has to mention; null marks the undamaged case, which must
    // report no fault.
    std::function<std::string()> told;
  };
  // Several cuts fall exactly between records, so what remains is well formed and only too short.
  // The day's runner file has 18 + 28 = 46 records and keeps 45, losing the last runner of the
  // race of 28; the horse's index keeps one of its two entries.
  const Case cases[] = {
      {"whole files", [] {}, {"du240616.lzh(出馬表＋競走馬)…データ225戦不足", "s1240616.lzh(成績　　　　　)…OK!"}, nullptr},
      // The race of 28's runners are the file's last.
      {"the day's runner file cut at a record's end", [&] { CutFile(dayFile("SE", kDay), 45 * SE::kLength); },
       {card, results}, [&] { return dayFile("SE", kDay); }},
      {"the day's runner file emptied", [&] { DamageFile(Damage::kEmptied, dayFile("SE", kDay), 0, kRace18); },
       {card, results}, [&] { return dayFile("SE", kDay); }},
      // No race it can read: no results said to be due.
      {"a folder in the day's race file's place", [&] { DamageFile(Damage::kFolder, dayFile("RA", kDay), 0, kRace18); },
       {card}, [&] { return dayFile("RA", kDay); }},
      {"the day's payout file cut: the card is made, the results not",
       [&] { DamageFile(Damage::kCutAtRecord, dayFile("HR", kDay), HR::kLength, kRace28); },
       {"du240616.lzh(出馬表＋競走馬)…データ225戦不足", results}, [&] { return dayFile("HR", kDay); }},
      {"the card horse's index cut at an entry's end", [&] { CutFile(index(), kRaceIndexEntrySize); }, {card}, index},
      {"the runner file of a race the card horse ran emptied",
       [&] { DamageFile(Damage::kEmptied, dayFile("SE", "20240609"), 0, kPast); }, {card},
       [&] { return dayFile("SE", "20240609"); }},
  };
  // With people and local results off, only the card and the results can add a line, so the
  // expected lists stay at two at most.
  OJDataKK = OJDataCC = OJDataS6 = 0;
  const std::string home = JraDataDir;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder of its own for each case keeps a cut file, or a folder put in a file's place, away
    // from the next case. All of them lie under the original store folder, saved in home.
    JraDataDir = home + "/damage" + std::to_string(++n);
    std::filesystem::remove_all(OJHozonDir);
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir) && sys::ForceDirectories(OJHozonDir));
    StoreDay();
    Store(RecordBuilder("RA", '7').Set(RA::RaceKey, kPast).Set(RA::TorokuTosu, 1).Build());
    Store(Runner(kPast, 1, 1).Set(SE::KettoNum, kCardHorse).Build());
    // The index names the past run and the day's run, both as number 01, which leads the card to
    // read the files of 9 June as well.
    WriteIndex(kCardHorse, std::string(kPast) + "01" + kRace18 + "01");
    // The damage comes after the last write to the store, since the files it cuts or empties must
    // already be there.
    c.damage();
    OldJravanRunFiles files;
    const OldJravanDayOutcome day = GenerateOldJravanDay(files, {kDay, 1, '0', false, false});
    EXPECT_EQ(day.lines, c.lines);
    if (!c.told) {
      EXPECT_EQ(day.result, 2);
      EXPECT_FALSE(day.faults.Any()) << day.faults.Text();
    } else {
      EXPECT_EQ(day.result, 0);
      EXPECT_NE(day.faults.Text().find(c.told()), std::string::npos) << day.faults.Text();
      // The first line is about the card in these cases. With a cut payout file the card is still
      // made, so du240616.lzh stands alone in the folder although the day's result is 0.
      const bool cardMade = c.lines.front() != card;
      EXPECT_EQ(Archives(), cardMade ? std::vector<std::string>{"du240616.lzh"} : std::vector<std::string>{});
    }
  }
}

TEST_F(OldJravanDayTest, PartialCardOfFixedRacesAsOfTwoDaysBefore) {
  // Two venues with two fixed races and a Thursday entry each; one fixed
  // race of grade B.
  const struct {
    const char* key;
    char kind;
    const char* grade;
  } races[] = {{"2024061605030801", '2', " "}, {"2024061605030802", '2', "B"}, {"2024061605030803", '1', " "},
               {"2024061608030801", '2', " "}, {"2024061608030802", '2', " "}, {"2024061608030803", '1', " "}};
  for (const auto& r : races) {
    Store(RecordBuilder("RA", r.kind).Set(RA::RaceKey, r.key).Set(RA::GradeCD, r.grade).Set(RA::TorokuTosu, 1).Build());
    Store(Runner(r.key, 1, 1, r.kind).Build());
  }
  // People are stored and the day is the first of the run, yet a partial card brings neither a
  // jockey nor a trainer archive, and the result is 0.
  StorePeople();
  const OldJravanDayOutcome day = Generate(kDay, 2, '0', true, false);
  EXPECT_EQ(day.result, 0);
  // Only the four fixed races count, with one runner each and no horse records: 4 × 5 = 20 runs
  // missing. The Thursday entries add nothing.
  EXPECT_EQ(day.lines, std::vector<std::string>{"dx240616.lzh(出馬表＋競走馬)…データ20戦不足"});
  EXPECT_EQ(ListArchive(Out("dx240616.lzh")), (Members{{"JracDen1.dat", 4 * 1463}, {"JracUmaj.dat", 4 * 2881}}));
  sys::TArchiveFile archive;
  archive.FileName = Out("dx240616.lzh");
  ASSERT_TRUE(archive.Extract(dir_.Path(), "JracUmaj.dat"));
  // The date follows the ten-digit id and one more character, hence offset 11. It is two days
  // before the races, where the regular card has the day before.
  EXPECT_EQ(sys::ReadWholeFile(dir_.Path("JracUmaj.dat")).value_or("").substr(11, 8), "20240614");
}

TEST_F(OldJravanDayTest, AnExistingCardIsKeptUnaskedOrAskedAboutAndAClosedQuestionStopsTheDay) {
  StoreDay('2');
  // The content need not be an archive; it is a marker that shows whether the file was touched.
  ASSERT_TRUE(sys::WriteWholeFile(Out("du240616.lzh"), "old"));
  // "?": the card that exists stays, nothing is asked (a question would
  // fail the test), the day still has its regular card.
  OldJravanDayOutcome day = Generate(kDay, 1, '?', false, false);
  EXPECT_EQ(day.result, 1);
  EXPECT_TRUE(day.lines.empty());
  EXPECT_EQ(sys::ReadWholeFile(Out("du240616.lzh")).value_or(""), "old");

  ut::ModalScript script;
  // Answering no keeps the old card and lets the day go on, so the result is 1, the same as with
  // mode "?".
  script.Press("TSelectForm", "S1Btn");  // いいえ
  day = Generate(kDay, 1, '0', false, false);
  EXPECT_EQ(day.result, 1);
  EXPECT_TRUE(day.lines.empty());
  EXPECT_EQ(sys::ReadWholeFile(Out("du240616.lzh")).value_or(""), "old");

  script.Close("TSelectForm");
  // The first flag is set here so that people archives would be due if the day went on. Closing
  // the question, unlike answering no, ends the day with 0.
  day = Generate(kDay, 1, '0', true, false);
  EXPECT_EQ(day.result, 0);
  EXPECT_TRUE(day.lines.empty());  // no jockeys nor trainers after the stop
  // Both scripted answers were used up, which proves that the question came up in each of the last
  // two runs.
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(sys::ReadWholeFile(Out("du240616.lzh")).value_or(""), "old");
}

TEST_F(OldJravanDayTest, AnArchiveThatExistsIsReplacedWholeAndAFailedPackLeavesIt) {
  // A race of one runner.
  std::string race = Race18();
  // Field positions count from 1 and string offsets from 0, hence the minus 1. The replacement is
  // as wide as the field, so the record keeps its length, and the registered number now matches
  // the single runner stored.
  race.replace(RA::TorokuTosu.pos - 1, RA::TorokuTosu.width, "01");
  Store(race);
  Store(Runner(kRace18, 1, 1).Build());
  // An earlier archive with a member this day does not make.
  const std::string older = dir_.Path("JracDen2.dat");
  ASSERT_TRUE(sys::WriteWholeFile(older, "older"));
  sys::TArchiveFile packer;
  packer.FileName = Out("du240616.lzh");
  ASSERT_TRUE(packer.Pack({older}));
  const std::string before = sys::ReadWholeFile(Out("du240616.lzh")).value_or("");
  // The existing archive is to be replaced without a question, and with the results off the card
  // is the only line.
  OldJravanOverwriteAll = true;
  OJDataS3 = 0;
  {
    // Creating a file in the export folder fails as on a full disk for as long as this object
    // lives; the closing brace lifts the fault before the second run.
    test::OpenFault full(test::CreatingIn(OJHozonDir), ENOSPC);
    const OldJravanDayOutcome day = Generate(kDay, 1, '0', false, false);
    EXPECT_EQ(day.lines, std::vector<std::string>{"du240616.lzh(出馬表＋競走馬)…書き込めませんでした"});
    // The runner lacks a horse record, but a card that was not written reports no shortage.
    EXPECT_FALSE(day.shortage);
  }
  EXPECT_EQ(sys::ReadWholeFile(Out("du240616.lzh")).value_or(""), before);
  ExpectWorkFolderEmpty();

  const OldJravanDayOutcome day = Generate(kDay, 1, '0', false, false);
  EXPECT_EQ(day.lines, std::vector<std::string>{"du240616.lzh(出馬表＋競走馬)…データ5戦不足"});
  // JracDen2.dat from the earlier archive is gone: the new archive takes the old one's place and
  // is not merged into it.
  EXPECT_EQ(ListArchive(Out("du240616.lzh")), (Members{{"JracDen1.dat", 1463}, {"JracUmaj.dat", 2881}}));
}

TEST_F(OldJravanDayTest, ClosingTheBusyWindowStopsAtTheNextCheckpoint) {
  StoreDay();
  StorePeople();
  BeginWait("データを生成しています");
  // The flag is already up when the day starts, and the card is still completed with its normal
  // shortage line. The results and people that the same store gives in the first test do not
  // follow.
  WaitCancel = true;
  const OldJravanDayOutcome day = Generate(kDay, 1, '0', true, true);
  EndWait();
  // The card stage under way is finished; nothing after it.
  EXPECT_EQ(day.result, 0);
  EXPECT_EQ(day.lines, std::vector<std::string>{"du240616.lzh(出馬表＋競走馬)…データ225戦不足"});
  EXPECT_EQ(Archives(), std::vector<std::string>{"du240616.lzh"});
}

TEST_F(OldJravanDayTest, DatesThatAreNotEightDigitsMakeNoArchive) {
  StoreDay();
  // Seven digits, a letter O in place of a zero, a relative path and an empty string. The date
  // becomes part of the archive names, as 20240616 does in du240616.lzh, so none of these may lead
  // to a file.
  for (const char* date : {"2024061", "2024O616", "../../x", ""}) {
    SCOPED_TRACE(date);
    const OldJravanDayOutcome day = Generate(date, 1, '0', true, true);
    EXPECT_EQ(day.result, 0);
    EXPECT_TRUE(day.lines.empty());
  }
  EXPECT_TRUE(Archives().empty());
}

TEST_F(OldJravanDayTest, SpecialRegistrationCardAndHorsesAtTheRecordsBound) {
  RecordBuilder b("TK", '2');
  // The record claims 350 horses but only 300 are filled in below. The archives follow the 300: as
  // many horse records, and 300 × 5 = 1500 missing runs.
  b.Set({4, 8, FieldKind::kDigits}, "20240619").Set(TK::RaceKey, "2024062305030811").Set(TK::TorokuTosu, 350);
  for (int k = 1; k <= 300; ++k) b.Set(TK::UmaNum.At(k), k).Set(TK::UmaKettoNum.At(k), 2021200000 + k);
  Store(b.Build());
  // A second registration with data kind '0' leaves no trace in the lines or the archives.
  Store(RecordBuilder("TK", '0').Set({4, 8, FieldKind::kDigits}, "20240619").Set(TK::TorokuTosu, 5).Build());

  OJDataTT = 0;
  EXPECT_TRUE(Generate("00000000", 0, '0', false, false).lines.empty());
  EXPECT_TRUE(Archives().empty());

  OJDataTT = 1;
  // The all-zero date asks for the special registration instead of a race day. Its result is 0
  // even though two archives are made.
  const OldJravanDayOutcome day = Generate("00000000", 0, '0', false, false);
  EXPECT_EQ(day.result, 0);
  // Data kind "2": named after the day before the record was made.
  EXPECT_EQ(day.lines, (std::vector<std::string>{"tt240618.lzh(特別登録出馬表)…OK!",
                                                 "u9240618.lzh(特別登録競走馬)…データ1500戦不足"}));
  EXPECT_EQ(ListArchive(Out("tt240618.lzh")), (Members{{"JracTok1.dat", 3 * 5129}}));
  EXPECT_EQ(ListArchive(Out("u9240618.lzh")), (Members{{"JracUmaj.dat", 300 * 2881}}));
  ExpectWorkFolderEmpty();
}

}  // namespace
}  // namespace tavrin
