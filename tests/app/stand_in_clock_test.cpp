#include <memory>
#include <string>

#include "core/data_service.h"
#include "core/dates.h"
#include "core/program_clock.h"
#include "sys/fs.h"
#include "sys/jvlink.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

using tavrin::JVLinkObj;

// The program on the stand-in data service over a feed made for a day two
// weeks ahead, started at that day by the program's clock.
class StandInClockTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    feed_ = std::make_unique<ScopedEnv>("TAVRIN_FEED", Feed().c_str());
    sys::CreateJVLink = sys::CreateLocalDataService;
  }

  std::string Feed() const { return dir_.Path("feed"); }
  void Stored(const std::string& spec, const std::string& name, const std::string& record) {
    const std::string folder = Feed() + "/stored/" + spec;
    ASSERT_TRUE(sys::ForceDirectories(folder));
    ASSERT_TRUE(sys::WriteWholeFile(folder + "/" + name, record + "\r\n"));
  }
  // Files of spec the control hands out now; -1 when none.
  int Published(const std::string& spec) {
    int readCount = 0, downloadCount = 0;
    std::string lastStamp;
    const int result = JVLinkObj->JVOpen(spec, "00000000000000", 4, readCount, downloadCount, lastStamp);
    JVLinkObj->JVClose();
    return result == 0 ? downloadCount : result;
  }

  std::unique_ptr<ScopedEnv> feed_;
};

TEST_F(StandInClockTest, StandInPublishesByTheProgramsClock) {
  Stored("DIFN", "20261225200000-UM.dat", "UM7 masters of the day before");
  Stored("RACE", "20261226090000-RA.dat", "RA7 the day's cards");
  Stored("RACE", "20261226090100-SE.dat", "SE7 a minute later");
  tavrin::StartClockAt(*tavrin::ParseClockMoment("202612261000"));
  tavrin::MoveClockOn(-14 * 86400);  // two weeks before the feed's day
  ut::ModalScript script;
  TitleCloses(script);
  ASSERT_TRUE(Start());
  ASSERT_NE(JVLinkObj, nullptr);
  EXPECT_EQ(tavrin::TodayStr, "20261212");
  EXPECT_EQ(Published("DIFN"), -1);
  EXPECT_EQ(Published("RACE"), -1);
  // The evening before the feed's day the masters are out; the cards come
  // at 09:00.
  tavrin::MoveClockOn(13 * 86400 + 12 * 3600);
  EXPECT_EQ(Published("DIFN"), 1);
  EXPECT_EQ(Published("RACE"), -1);
  tavrin::StartClockAt(*tavrin::ParseClockMoment("202612260900"));
  EXPECT_EQ(Published("RACE"), 1);
  // The clock runs on with the program's time.
  ut::AdvanceTime(60000);
  EXPECT_EQ(Published("RACE"), 2);
}
