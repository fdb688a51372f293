// The desktop host's keep-awake hold: seen by the login manager while it is
// held where the machine has one, and gone once released.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "qt_fixture.h"

namespace {

// What systemd-inhibit lists; nullopt where it cannot reach a login manager.
std::optional<std::string> ListedInhibitors() {
  FILE* pipe = popen("systemd-inhibit --list --no-pager 2>/dev/null", "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[512];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  if (pclose(pipe) != 0) return std::nullopt;
  return out;
}

}  // namespace

class QtAwakeTest : public QtHostTest {};

TEST_F(QtAwakeTest, AHoldIsListedWhileHeldWhereTheMachineOffersIt) {
  const std::uint64_t first = TestHost().HoldAwake("Tavrin", "test hold");
  const std::uint64_t second = TestHost().HoldAwake("Tavrin", "test hold");
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  const std::optional<std::string> held = ListedInhibitors();
  TestHost().ReleaseAwake(first);
  TestHost().ReleaseAwake(second);
  // Releasing twice, or a hold never taken, does nothing.
  TestHost().ReleaseAwake(second);
  TestHost().ReleaseAwake(0);
  if (!held) GTEST_SKIP() << "no login manager on this machine";
  EXPECT_NE(held->find("Tavrin"), std::string::npos) << *held;
  const std::optional<std::string> after = ListedInhibitors();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->find("Tavrin"), std::string::npos) << *after;
}
