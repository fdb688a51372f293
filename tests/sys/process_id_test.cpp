// The process id kept by sys::ProcessId: a child made by fork gets its own,
// not the parent's kept one.
#include "sys/process_id.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace sys {
namespace {

TEST(ProcessIdTest, IsThisProcessesInTheParentAndInAChildMadeByFork) {
  ASSERT_EQ(ProcessId(), static_cast<int>(getpid()));
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(ProcessId() == static_cast<int>(getpid()) && ProcessId() != static_cast<int>(getppid()) ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child was told its parent's id";
  EXPECT_EQ(ProcessId(), static_cast<int>(getpid()));
}

}  // namespace
}  // namespace sys
