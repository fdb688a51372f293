// The race-day changes refresh on the started program: a day of three races
// in the store and in the day tables, race 1's card open; the test changes
// the stored records and refreshes.
#include "racecard/windows/race_day_changes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_faults.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/program_clock.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_file_state.h"
#include "racecard/card_building.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "racecard_view/race_card_header.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/racecard/day_tables.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

// 2026-12-12, Nakayama ("06"), meeting 5, day 3.
constexpr char kDate[] = "20261212";
constexpr char kJyo[] = "06";
constexpr int kRaces = 3;
constexpr int kRunners = 11;

// Pads to two digits, as the keys and horse ids need a fixed width.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
// Joins date, course, meeting, day and race number: race 1 is "2026121206050301".
std::string RaceKey(int race) { return std::string(kDate) + kJyo + "0503" + TwoDigits(race); }

// What a race record is built from; the defaults describe an ordinary race before its results. The
// post time is written as hours and minutes in one number, so 1540 is 15:40. The tests use kind
// '7' for final results and '9' for a cancelled meeting.
struct RaceSpec {
  char kind = '2';
  int kyori = 1600;
  const char* track = "11";  // turf, left-handed
  int post = 1540;
  int tenko = 1;
  int siba = 1;
  int dirt = 1;
};

// What a runner record is built from. Weights count tenths of a kilogram, so 565 is 56.5. The
// "before" fields hold the values ahead of a change, zero meaning none, and jockey code "00000"
// with an empty name is an undecided rider.
struct RunnerSpec {
  int futan = 570;
  int futanBefore = 0;
  const char* jockey = "01001";
  const char* jockeyName = "勝航";
  const char* jockeyBefore = "00000";
  const char* jockeyNameBefore = "";
  const char* ijou = "0";
  int position = 0;
  int bodyWeight = 0;
};

// The specs are the source of the stored files. A test edits a spec and calls WriteStore again;
// the day tables and the card keep the old values until the refresh, and that difference is what
// the refresh has to find.
class RaceDayChangesTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // The order matters: the tables are loaded from the files, and the card is built from the
    // tables.
    WriteStore();
    LoadDayTables(kDate, kJyo);
    OpenCard(1);
  }

  std::string RaceRecord(int r) const {
    const RaceSpec& s = races_[r];
    return RecordBuilder("RA", s.kind)
        .Set(RA::RaceKey, RaceKey(r))
        .Set(RA::Kyori, s.kyori)
        .Set(RA::TrackCD, s.track)
        .Set(RA::HassoTime, s.post)
        .Set(RA::TorokuTosu, kRunners)
        .Set(RA::TenkoCD, s.tenko)
        .Set(RA::SibaBabaCD, s.siba)
        .Set(RA::DirtBabaCD, s.dirt)
        .Build();
  }
  std::string RunnerRecord(int r, int h) const {
    const RunnerSpec& s = runners_[r][h];
    RecordBuilder b("SE", races_[r].kind);
    // The id holds the race and horse number, so horses of different races never share one: race
    // 2, horse 3 is "2022020003".
    b.Set(SE::RaceKey, RaceKey(r)).Set(SE::Umaban, h).Set(SE::KettoNum, "2022" + TwoDigits(r) + "00" + TwoDigits(h));
    b.SetZen(SE::Bamei, "テストホース" + std::to_string(h));
    b.Set(SE::Futan, s.futan).Set(SE::FutanBefore, s.futanBefore);
    b.Set(SE::KisyuCode, s.jockey).SetZen(SE::KisyuRyakusyo, s.jockeyName);
    b.Set(SE::KisyuCodeBefore, s.jockeyBefore).SetZen(SE::KisyuRyakusyoBefore, s.jockeyNameBefore);
    b.Set(SE::IJyoCD, s.ijou).Set(SE::KakuteiJyuni, s.position);
    // The weight fields stay unset unless a weight is given, which is how a record looks before
    // the horses are weighed. The change is always +4.
    if (s.bodyWeight > 0) b.Set(SE::BaTaijyu, s.bodyWeight).Set(SE::ZogenFugo, "+").Set(SE::ZogenSa, 4);
    return b.Build();
  }
  void WriteStore() const {
    std::string ra, se;
    for (int r = 1; r <= kRaces; ++r) {
      ra += RaceRecord(r);
      // Runners are stored race by race in order of their number, so horse h of race r is record
      // (r - 1) * 11 + h - 1, counted from 0. Two tests below compute positions in the file from
      // this.
      for (int h = 1; h <= kRunners; ++h) se += RunnerRecord(r, h);
    }
    for (const auto& [type, bytes] : {std::pair{"RA", ra}, std::pair{"SE", se}}) {
      const std::string path = DayFilePath(JraDataDir, type, kDate, kJyo);
      ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.find_last_of('/'))));
      ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
    }
  }
  void OpenCard(int race) {
    // The day has one venue, so its number is always 1. The card is marked open after it has been
    // built.
    CardKeibajou = SelKeibajou = 1;
    CardRace = SelRace = race;
    (void)MakeShutsuba(kCardForDisplay);
    CardOpen = true;
  }

  // Refreshes, noting the messages shown.
  std::vector<std::vector<std::string>> Refresh(int mode, int messages) {
    std::vector<std::vector<std::string>> shown;
    ut::ModalScript script;
    // One step per expected message, queued before the refresh. A message that fails to come
    // leaves its step pending and fails the check below.
    for (int m = 0; m < messages; ++m)
      script.Then("TPrintForm", [&shown](ui::TForm& form) {
        shown.push_back(ShownLines());
        ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
      });
    RefreshRaceChanges(mode, false);
    EXPECT_EQ(script.Pending(), 0u);
    return shown;
  }
  TRaceCardHeader& Header() const { return *MainForm->CardHeader; }
  // Finds the record through the offset table of venue 1. The slot must be filled: an offset of -1
  // would make substr throw.
  std::string_view DayRunner(int race, int horse) const {
    return std::string_view(DaySEText).substr(SEOffsetTbl[1][race][horse], SE::kLength);
  }

  // Races and horses count from 1, so entry 0 of both tables is unused.
  std::array<RaceSpec, kRaces + 1> races_{};
  std::array<std::array<RunnerSpec, kRunners + 1>, kRaces + 1> runners_{};
};

using Messages = std::vector<std::vector<std::string>>;

TEST_F(RaceDayChangesTest, ScratchesAndJockeyChangesAreToldThenTheCardIsRebuilt) {
  ASSERT_EQ(RunnerCount, kRunners);
  // A race predicted before the change is predicted again (and stamped).
  YosouZumi = true;
  // Emptied so that a stamp found after the refresh can only come from the new prediction.
  YosouStamp.clear();
  runners_[1][3].ijou = "1";
  runners_[1][5].ijou = "2";
  // The values are weight, weight before, jockey, name, jockey before and name before. Here the
  // weight is unchanged, as 0 means no earlier one, so the message shows ５７ on both sides. The
  // next runner goes from 56 to 56.5 with no rider named yet.
  runners_[1][1] = {570, 0, "01002", "Ｍ．ダル", "01001", "今川信"};
  runners_[1][2] = {565, 560, "00000", "", "01001", "勝航"};
  WriteStore();
  const Messages shown = Refresh(0, 2);
  EXPECT_EQ(shown, (Messages{{"速報開催情報から、「出走取消」の馬が見つかりました。", "３テストホース3 出走取消",
                              "５テストホース5 出走取消"},
                             {"速報開催情報から、「騎手変更」の馬が見つかりました。", "・５７今川信→５７Ｍ．",
                              "・５６勝航→56.5(未定)"}}));
  EXPECT_FALSE(YosouStamp.empty());
  EXPECT_EQ(IjouArr[3], 1);
  EXPECT_EQ(IjouArr[5], 2);
  EXPECT_EQ(HenkouArr[1], 1);
  EXPECT_EQ(MaeKishuCodeArr[1], "01001");
  EXPECT_EQ(FieldText(DayRunner(1, 3), SE::IJyoCD), "1");
  // The first refresh took the changes into the day tables, so a second one finds no difference
  // and stays silent.
  EXPECT_EQ(Refresh(0, 0), Messages{});
}

TEST_F(RaceDayChangesTest, OnlyNineScratchesAreListedButAllCount) {
  runners_ = {};
  for (int h = 1; h <= kRunners; ++h) runners_[1][h].ijou = "1";
  WriteStore();
  const Messages shown = Refresh(0, 1);
  ASSERT_EQ(shown.size(), 1u);
  // One heading and nine horses: the list stops there, although the card marks all eleven as
  // scratched.
  EXPECT_EQ(shown[0].size(), 10u);
  EXPECT_EQ(shown[0][9], "９テストホース9 出走取消");
  for (int h = 1; h <= kRunners; ++h) EXPECT_EQ(IjouArr[h], 1);
}

TEST_F(RaceDayChangesTest, CourseChangeIsToldOnceAndTheGoingFollowsTheSurface) {
  // Code 24 puts the race on dirt. The record carries the going of both surfaces, turf 1 and dirt
  // 3, and the card must switch from the first to the second.
  races_[1].track = "24";
  races_[1].dirt = 3;
  WriteStore();
  EXPECT_EQ(Refresh(0, 1), (Messages{{"レースコースに変更がありました。", "・芝1600m→ダ1600m"}}));
  EXPECT_EQ(RaceShibaDa, "ダ");
  EXPECT_EQ(RaceBaba, "重");
  EXPECT_EQ(Header().RaceCourseLbl.Caption, "ダ1600m");
  // The box counts from 0, so going 3 is its entry 2.
  EXPECT_EQ(Header().BabaBox.ItemIndex(), 2);
  EXPECT_EQ(FieldText(std::string_view(DayRAText).substr(RAOffsetTbl[1][1], RA::kLength), RA::TrackCD), "24");
  EXPECT_EQ(Refresh(0, 0), Messages{});
}

TEST_F(RaceDayChangesTest, MovedPostTimeIsToldAndTheCountdownFollows) {
  // The clock is fixed at 15:30 before the refresh, since the countdown is computed from it. The
  // new post time is twenty minutes away and the label reads 17:59, because betting closes about
  // two minutes earlier.
  StartClockAt(ClockTime{2026, 12, 12, 15, 30, 0, 0});
  races_[1].post = 1550;
  WriteStore();
  EXPECT_EQ(Refresh(0, 1), (Messages{{"発走時刻に変更がありました。", "・１５：４０→１５：５０"}}));
  EXPECT_EQ(RaceHassou, "１５５０");
  EXPECT_EQ(HassouHourTbl[1][1], 15);
  EXPECT_EQ(HassouMinTbl[1][1], 50);
  EXPECT_EQ(Header().RaceTimeLbl.Caption, "１５：５０");
  EXPECT_EQ(Header().ShimekiriLbl.Caption, "締切まで17:59");
}

TEST_F(RaceDayChangesTest, WeatherShowsBesideItsLabelWithItsHint) {
  races_[1].tenko = 4;
  WriteStore();
  // A change of weather is applied to the header without a message.
  Refresh(0, 0);
  EXPECT_EQ(RaceTenkou, "小雨");
  EXPECT_EQ(Header().RaceTenkiLbl.Caption, "小雨");
  EXPECT_EQ(Header().RaceTenkiLbl.Left, TRaceCardHeader::kTenkiLeft);
  EXPECT_EQ(Header().RaceTenkiLbl.Hint, "天候：小雨");
}

TEST_F(RaceDayChangesTest, CancelledMeetingIsToldOnlyInTheInteractiveCall) {
  races_[1].kind = '9';
  WriteStore();
  EXPECT_EQ(Refresh(0, 1), (Messages{{"このレースは、降雪・暴風雨等の影響により", "開催中止となりました。"}}));
  EXPECT_EQ(Header().ShimekiriLbl.Caption, "開催中止");
  // The card already knows of the cancellation, so the interactive call tells it once.
  EXPECT_EQ(Refresh(0, 0), Messages{});

  // Puts the race back into its ordinary state in the files, the tables and the card. Without the
  // reload the quiet call would meet a race already known as cancelled.
  races_[1].kind = '2';
  WriteStore();
  LoadDayTables(kDate, kJyo);
  OpenCard(1);
  races_[1].kind = '9';
  WriteStore();
  EXPECT_EQ(Refresh(1, 0), Messages{});
  EXPECT_EQ(RaceDataKubun, "9");
}

TEST_F(RaceDayChangesTest, NewGoingOfTheOpenRaceIsAppliedToTheCardAndItsVenue) {
  // Makes sure the venue starts with another going, so that the last check proves a change.
  ASSERT_NE(KaisaiBaba[1], 3);
  races_[1].siba = 3;
  WriteStore();
  EXPECT_EQ(Refresh(0, 0), Messages{});
  EXPECT_EQ(RaceBaba, "重");
  EXPECT_EQ(Header().BabaBox.ItemIndex(), 2);
  // The going box's going became the card's: the venue keeps it for its other races.
  EXPECT_EQ(KaisaiBaba[1], 3);
}

TEST_F(RaceDayChangesTest, QuietCallTakesTheGoingIntoItsVenueAndShowsNothing) {
  races_[1].siba = 3;
  races_[1].post = 1550;
  runners_[1][2].ijou = "1";
  WriteStore();
  EXPECT_EQ(Refresh(1, 0), Messages{});
  EXPECT_EQ(KaisaiBaba[1], 3);
  EXPECT_EQ(IjouArr[2], 1);
  // The quiet call took the going and the scratch into the tables, but the header keeps the old
  // post time on display.
  EXPECT_EQ(Header().RaceTimeLbl.Caption, "１５：４０");
}

TEST_F(RaceDayChangesTest, FinishingPositionsAndBodyWeights) {
  struct Case {
    const char* name;
    char kind;
    std::string position1;
    std::string position2;
  } cases[] = {
      {"before the results", '2', "", ""},
      {"final results", '7', "１", "--"},
  };
  // The cases share the specs and run in this order. Position 0 shows as blank before the results
  // and as "--" once they are final; runner 2 has no weight and gets dashes in both cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    races_[1].kind = c.kind;
    runners_[1][1].position = c.kind == '7' ? 1 : 0;
    runners_[1][1].bodyWeight = 480;
    WriteStore();
    OpenCard(1);
    Refresh(0, 0);
    EXPECT_EQ(ChakujunArr[1], c.position1);
    EXPECT_EQ(ChakujunArr[2], c.position2);
    EXPECT_EQ(BataijuuArr[1], "480(＋4)");
    EXPECT_EQ(BataijuuArr[2], "--------");
  }
}

TEST_F(RaceDayChangesTest, ProvisionalOrClosedCardsAreLeftAlone) {
  struct Case {
    const char* name;
    bool cardOpen;
    bool provisional;
  } cases[] = {{"no card", false, false}, {"provisional card", true, true}};
  races_[1].post = 1550;
  races_[2].post = 1550;
  runners_[1][1].ijou = "1";
  WriteStore();
  // Copies of the day's text, so that the checks catch a change anywhere in it, race 2's post time
  // included.
  const std::string dayRA = DayRAText;
  const std::string daySE = DaySEText;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardOpen = c.cardOpen;
    MokuyouCard = c.provisional;
    EXPECT_EQ(Refresh(0, 0), Messages{});
    EXPECT_EQ(DayRAText, dayRA);
    EXPECT_EQ(DaySEText, daySE);
    EXPECT_EQ(IjouArr[1], 0);
  }
}

TEST_F(RaceDayChangesTest, OtherRacesArePatchedOnlyThroughSlotsOfTheirHorseNumber) {
  // Race 2 has a gap at horse 2; race 3's first two slots are in name order.
  SEOffsetTbl[1][2][2] = -1;
  // After the swap slot 1 of race 3 points at horse 2's record and slot 2 at horse 1's. The number
  // in each record no longer matches its slot, so both must stay unpatched, while slot 3 still
  // matches.
  std::swap(SEOffsetTbl[1][3][1], SEOffsetTbl[1][3][2]);
  const std::string daySE = DaySEText;
  for (int r = 2; r <= 3; ++r)
    for (int h = 1; h <= kRunners; ++h) runners_[r][h].ijou = "1";
  races_[2].post = 1610;
  WriteStore();
  Refresh(0, 0);
  EXPECT_EQ(HassouHourTbl[1][2], 16);
  EXPECT_EQ(HassouMinTbl[1][2], 10);
  EXPECT_EQ(FieldInt(std::string_view(DayRAText).substr(RAOffsetTbl[1][2], RA::kLength), RA::HassoTime), 1610);
  struct Case {
    int race, horse;
    const char* ijou;
  } cases[] = {{2, 1, "1"}, {2, 3, "1"}, {3, 1, "0"}, {3, 2, "0"}, {3, 3, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("race " + std::to_string(c.race) + " horse " + std::to_string(c.horse));
    EXPECT_EQ(FieldText(DayRunner(c.race, c.horse), SE::IJyoCD), c.ijou);
  }
  // Horse 2 of race 2 has no slot: its record in the day's text is untouched.
  const std::size_t horse2 = static_cast<std::size_t>(SE::kLength) * (kRunners + 1);
  EXPECT_EQ(DaySEText.substr(horse2, SE::kLength), daySE.substr(horse2, SE::kLength));
  EXPECT_EQ(IjouArr[1], 0);
}

// The day's runner file lost records (cut at a record's end, or emptied):
// the changes of a race it touches are not taken, the day keeps what it
// showed of that race, and the damage is told once, naming the file; the
// changes of the other races are taken unless the open race is touched,
// which ends the refresh.
TEST_F(RaceDayChangesTest, ChangesOfARaceADamagedRunnerFileTouchesAreNotTaken) {
  struct Case {
    const char* name;
    int lostOf;  // the race that lost its last runner record; 0: the file emptied
    bool openTaken, otherTaken;
  } cases[] = {
      {"the open race lost a runner record: the refresh ends", 1, false, false},
      {"another race lost a runner record", 2, true, false},
      {"the runner file emptied", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases change the specs and the tables, so each one starts again from an undamaged day.
    races_ = {};
    runners_ = {};
    WriteStore();
    LoadDayTables(kDate, kJyo);
    OpenCard(1);
    // The weight is blank before the refresh, so a blank one afterwards means that the change was
    // not taken.
    ASSERT_EQ(BataijuuArr[1], "");
    runners_[1][1].bodyWeight = 480;
    races_[2].post = 1610;
    WriteStore();
    const std::string path = DayFilePath(JraDataDir, "SE", kDate, kJyo);
    std::string runners = *sys::ReadWholeFile(path);
    if (c.lostOf == 0) {
      runners.clear();
    } else {
      // Removes the last runner of the race: record 10 for race 1, record 21 for race 2. The
      // changed data, horse 1's weight and race 2's post time, is not in the lost record.
      runners.erase(static_cast<std::size_t>(SE::kLength) * (c.lostOf * kRunners - 1), SE::kLength);
    }
    ASSERT_TRUE(sys::WriteWholeFile(path, runners));
    const std::int32_t postBefore = HassouMinTbl[1][2];
    std::vector<std::string> told;
    ut::ModalScript script;
    // Damage is told in another kind of window than the changes, so this test scripts it here and
    // does not use Refresh.
    script.Then("TMessageForm", [&](ui::TForm& form) {
      for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) told.push_back(line->Caption);
      form.ModalResult = ui::mrOk;
    });
    RefreshRaceChanges(kCardForDisplay, false);
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[0], "ファイルが壊れています：");
    EXPECT_EQ(told[1], ShownPath(path));
    EXPECT_EQ(BataijuuArr[1], c.openTaken ? "480(＋4)" : "");
    // Race 2's post time stands in the undamaged race file, yet it is held back when race 2 lost a
    // runner or when the open race ended the refresh.
    EXPECT_EQ(HassouMinTbl[1][2], c.otherTaken ? 10 : postBefore);
    // The refresh must leave the damaged file as it found it.
    EXPECT_EQ(sys::ReadWholeFile(path), runners);
  }
}

}  // namespace
}  // namespace tavrin
