// tavrin-feed: writes the feed folder of a synthetic racing world.
//   tavrin-feed --out DIR [--today yyyymmdd] [--years N] [--seed S] [--all-trifecta]
//   tavrin-feed --ensure-default   the default world into the program's feed
//                                  folder, when that folder does not exist
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "sys/feed_settings.h"
#include "sys/fs.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/progress.h"
#include "tools/feed/world.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: tavrin-feed --out DIR [--today yyyymmdd] [--years N] [--seed S] [--all-trifecta]\n"
               "       tavrin-feed --ensure-default\n");
  return 2;
}

int LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return tavrin::feed::DayNumber(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// Seconds on the monotonic clock (<chrono> does not compile with Shift-JIS
// literals).
double SteadySeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A line as a stage begins and at each tenth of a long one.
tavrin::feed::Progress ProgressLines() {
  return [lastStage = std::string(), shown = -1](const char* stage, int done, int total) mutable {
    const int tenth = total > 0 ? done * 10 / total : 10;
    if (stage == lastStage && tenth == shown) return;
    if (stage != lastStage) {
      std::printf("tavrin-feed: %s\n", stage);
    } else {
      std::printf("tavrin-feed: %s %d%% (%d of %d)\n", stage, tenth * 10, done, total);
    }
    lastStage = stage;
    shown = tenth;
    std::fflush(stdout);
  };
}

// Writes the world into a folder beside out and renames it to out, so that
// an interrupted run leaves no half-written feed.
int Generate(const tavrin::feed::WorldOptions& options, const std::string& out) {
  const double start = SteadySeconds();
  std::printf("tavrin-feed: making the world for %s into %s\n", tavrin::feed::DateText(options.today).c_str(),
              out.c_str());
  std::fflush(stdout);
  const tavrin::feed::World world = tavrin::feed::BuildWorld(options, ProgressLines());
  const std::string temp = out + ".partial";
  std::string error;
  std::uint64_t bytes = 0;
  if (!tavrin::feed::WriteFeed(world, temp, error, &bytes, ProgressLines())) {
    std::fprintf(stderr, "tavrin-feed: %s\n", error.c_str());
    return 1;
  }
  if (sys::DirectoryExists(out) || !sys::RenameFile(temp, out)) {
    std::fprintf(stderr, "tavrin-feed: cannot move %s to %s\n", temp.c_str(), out.c_str());
    return 1;
  }
  std::printf("tavrin-feed: %zu races, %zu horses, %.1f MB in %s (%.1f s)\n", world.races.size(),
              world.horses.size(), bytes / 1e6, out.c_str(), SteadySeconds() - start);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  tavrin::feed::WorldOptions options;
  options.today = LocalToday();
  std::string out;
  bool ensureDefault = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--ensure-default") {
      ensureDefault = true;
    } else if (arg == "--all-trifecta") {
      options.trifectaWeeks = 0;
    } else if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--today" && hasValue) {
      const auto day = tavrin::feed::ParseDate(argv[++i]);
      if (!day) return Usage();
      options.today = *day;
    } else if (arg == "--years" && hasValue) {
      options.years = std::atoi(argv[++i]);
      if (options.years < 1) return Usage();
    } else if (arg == "--seed" && hasValue) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      return Usage();
    }
  }
  if (ensureDefault) {
    const std::string dir = sys::FeedDir();
    if (sys::DirectoryExists(dir)) return 0;
    return Generate(options, dir);
  }
  if (out.empty()) return Usage();
  return Generate(options, out);
}
