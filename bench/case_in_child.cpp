/*
 * Forks and executes this same binary on one case, then waits for a fixed-size block of raw bytes
 * over a pipe and for the exit status. The descriptor number travels in an environment variable,
 * which the child's side reads back before writing.
 */
#include "bench/case_in_child.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace tavrin::bench {

bool RunCaseInChild(const std::string& caseName, const std::vector<std::pair<std::string, std::string>>& env,
                    const char* outVariable, void* figures, std::size_t size, double* endedAt) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  // The ending admits suffixes but not longer names: "quit" matches "quit/iterations:3", not
  // "quit_after_weekend".
  const std::string filter = "--benchmark_filter=^" + caseName + "(/|$)";
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    setenv(outVariable, std::to_string(fds[1]).c_str(), 1);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 1);
    char self[] = "/proc/self/exe";
    std::string arg0 = "tavrin_bench";
    std::vector<char*> args{arg0.data(), const_cast<char*>(filter.c_str()), nullptr};
    execv(self, args.data());
    // Reached when execv fails; _exit skips the exit handlers and stream buffers copied from the
    // parent.
    _exit(127);
  }
  // With this end left open, the read below would never see end of file if the child died without
  // answering.
  close(fds[1]);
  const bool read = ::read(fds[0], figures, size) == static_cast<ssize_t>(size);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // Taken after waitpid, so the time includes the child's teardown.
  if (endedAt) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    *endedAt = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool TellParent(const char* outVariable, const void* figures, std::size_t size) {
  const char* out = std::getenv(outVariable);
  return out && write(std::atoi(out), figures, size) == static_cast<ssize_t>(size);
}

void AnswerParent(const char* outVariable, const void* figures, std::size_t size) {
  _exit(TellParent(outVariable, figures, size) ? 0 : 1);
}

}  // namespace tavrin::bench
