/*
 * Checks that a named InstanceLock has one holder at a time, and that the name is free again after
 * Release, at the end of the holder's life, and while a program started meanwhile still runs. The
 * fixture points TAVRIN_LOCK_DIR at a temporary folder, so the tests do not meet locks of a
 * running program.
 */
#include "sys/instance.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "tests/sys/fixtures.h"

namespace sys {
namespace {

class InstanceLockTest : public ::testing::Test {
 protected:
  // Must stay before lockDir_, whose initial value reads its path: members are built in the order
  // they are declared.
  test::TempDir dir_;
  test::ScopedEnv lockDir_{"TAVRIN_LOCK_DIR", dir_.Path().c_str()};
};

TEST_F(InstanceLockTest, SecondHolderFailsUntilRelease) {
  InstanceLock first;
  InstanceLock second;
  ASSERT_TRUE(first.TryAcquire("TavrinOfNalve"));
  EXPECT_FALSE(second.TryAcquire("TavrinOfNalve"));
  EXPECT_FALSE(second.Held());
  EXPECT_TRUE(second.TryAcquire("OtherProgram"));

  first.Release();
  // second holds OtherProgram at this point and may still go on to another name.
  EXPECT_TRUE(second.TryAcquire("TavrinOfNalve"));
  EXPECT_FALSE(first.TryAcquire("TavrinOfNalve"));
}

TEST_F(InstanceLockTest, AMissingFolderIsNoOtherHolder) {
  const std::string missing = dir_.Path("gone/away");
  test::ScopedEnv lockDir{"TAVRIN_LOCK_DIR", missing.c_str()};
  InstanceLock lock;
  EXPECT_EQ(lock.TryAcquireName("TavrinOfNalve"), LockResult::kNoFile);
  EXPECT_EQ(lock.Error(), ENOENT);
  EXPECT_FALSE(lock.Held());
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(lock.TryAcquireFolder(missing), LockResult::kNoFile);
  EXPECT_EQ(lock.Error(), ENOENT);
  // A folder that is there: taken, and no error left.
  EXPECT_EQ(lock.TryAcquireFolder(dir_.Path()), LockResult::kTaken);
  EXPECT_EQ(lock.Error(), 0);
}

TEST_F(InstanceLockTest, EndOfLifeReleases) {
  InstanceLock outer;
  {
    InstanceLock inner;
    ASSERT_TRUE(inner.TryAcquire("表Lock"));
    // The lock moves with the object: it stays held here and ends with this block.
    InstanceLock moved(std::move(inner));
    EXPECT_FALSE(outer.TryAcquire("表Lock"));
  }
  EXPECT_TRUE(outer.TryAcquire("表Lock"));
  EXPECT_TRUE(std::filesystem::exists(dir_.Native() / u8"表Lock.lock"));
}

TEST_F(InstanceLockTest, ProgramsStartedFromHereDoNotKeepTheLock) {
  InstanceLock lock;
  ASSERT_TRUE(lock.TryAcquire("TavrinOfNalve"));
  // The pipe's write end closes when the child has started sleep.
  int started[2];
  // With O_CLOEXEC a successful exec closes the child's copy of the write end.
  ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    _exit(127);
  }
  // While the parent kept its own copy open, the read below would never see the end.
  close(started[1]);
  char byte;
  ASSERT_EQ(read(started[0], &byte, 1), 0);
  close(started[0]);
  lock.Release();
  InstanceLock again;
  // sleep is still running, so success here shows that it holds nothing of the lock.
  EXPECT_TRUE(again.TryAcquire("TavrinOfNalve"));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace sys
