// tavrin-feed: writes the feed folder of a synthetic racing world (--help
// tells the options).
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "sys/feed_settings.h"
#include "sys/fs.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/progress.h"
#include "tools/feed/world.h"

namespace {

constexpr char kUsage[] =
    "usage: tavrin-feed --out DIR [--today yyyymmdd] [--years N] [--seed S] [--all-trifecta]\n"
    "       tavrin-feed --ensure-default\n"
    "       tavrin-feed --help\n";

// The exit status 2 stands for a wrong command line; Generate returns 1 for a run that failed.
int Usage() {
  std::fputs(kUsage, stderr);
  std::fputs("tavrin-feed --help tells what each option means.\n", stderr);
  return 2;
}

int Help() {
  // The defaults printed below are read from a fresh WorldOptions, so the help text follows any
  // change made to them there.
  const tavrin::feed::WorldOptions defaults;
  std::fputs(kUsage, stdout);
  std::printf(
      "\n"
      "Writes the feed folder of a synthetic racing world, which the program's\n"
      "stand-in data service serves (TAVRIN_FEED, else the program folder's Feed).\n"
      "\n"
      "  --out DIR         the folder to write; it must not exist or be empty.\n"
      "                    The world is written beside it (DIR.partial) and put in\n"
      "                    place when complete.\n"
      "  --today yyyymmdd  the day the world is made for: its last race days lie\n"
      "                    before it, this week's cards after it (default: today)\n"
      "  --years N         race days over the last N years (default: %d)\n"
      "  --seed S          the world's random seed; one seed makes one world\n"
      "                    (default: %llu)\n"
      "  --all-trifecta    trifecta odds and votes for every week (default: the\n"
      "                    last %d weeks only)\n"
      "  --ensure-default  the default world into the program's feed folder, unless\n"
      "                    that folder exists\n"
      "  --help            this text\n",
      defaults.years, static_cast<unsigned long long>(defaults.seed), defaults.trifectaWeeks);
  return 0;
}

// Why the world cannot be written to out; empty when out is missing or an
// empty folder.
std::string TargetProblem(const std::string& out) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(out, error);
  if (!std::filesystem::exists(status)) return "";
  if (!std::filesystem::is_directory(status)) return out + " exists and is not a folder";
  // is_empty returns false when it fails as well, so this branch covers both cases and error tells
  // an unreadable folder from a full one.
  if (!std::filesystem::is_empty(out, error)) {
    return error ? out + " cannot be read: " + error.message() : out + " exists and is not empty; give a new or an empty folder";
  }
  return "";
}

// Removes a half-written world; says so when it cannot.
void RemovePartial(const std::string& temp) {
  std::error_code error;
  std::filesystem::remove_all(temp, error);
  if (error) std::fprintf(stderr, "tavrin-feed: cannot remove %s: %s\n", temp.c_str(), error.message().c_str());
}

int LocalToday() {
  const std::time_t now = std::time(nullptr);
  // localtime_r counts the years from 1900 and the months from 0, hence the two additions below.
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
  // The last stage and tenth live inside the returned function, so each call of ProgressLines
  // starts afresh; Generate takes one for building and one for writing.
  return [lastStage = std::string(), shown = -1](const char* stage, int done, int total) mutable {
    // An empty stage counts as complete, which also avoids a division by zero. Otherwise the
    // division rounds down: 37 of 120 gives 3, shown as 30%.
    const int tenth = total > 0 ? done * 10 / total : 10;
    // Calls within the same tenth print nothing, so the callers may report every single step.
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
  // Checked before the world is built, so that a wrong target costs no time and leaves nothing on
  // disk.
  if (const std::string problem = TargetProblem(out); !problem.empty()) {
    std::fprintf(stderr, "tavrin-feed: %s\n", problem.c_str());
    return 1;
  }
  const double start = SteadySeconds();
  std::printf("tavrin-feed: making the world for %s into %s\n", tavrin::feed::DateText(options.today).c_str(),
              out.c_str());
  std::fflush(stdout);
  const tavrin::feed::World world = tavrin::feed::BuildWorld(options, ProgressLines());
  const std::string temp = out + ".partial";
  // An interrupted run may have left a folder of this name; its files must not mix with the new
  // ones.
  RemovePartial(temp);
  std::string error;
  std::uint64_t bytes = 0;
  if (!tavrin::feed::WriteFeed(world, temp, error, &bytes, ProgressLines())) {
    std::fprintf(stderr, "tavrin-feed: %s\n", error.c_str());
    RemovePartial(temp);
    return 1;
  }
  // An empty target folder is replaced by the world.
  std::error_code ignored;
  // A folder is removed here only while it is empty, so files put into it during the build are
  // kept. A missing folder is no error.
  std::filesystem::remove(out, ignored);
  if (!sys::RenameFile(temp, out)) {
    std::fprintf(stderr, "tavrin-feed: cannot move %s to %s\n", temp.c_str(), out.c_str());
    RemovePartial(temp);
    return 1;
  }
  std::printf("tavrin-feed: %zu races, %zu horses, %.1f MB in %s (%.1f s)\n", world.races.size(),
              world.horses.size(), bytes / 1e6, out.c_str(), SteadySeconds() - start);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  tavrin::feed::WorldOptions options;
  // Set before the arguments are read, so that --today replaces it.
  options.today = LocalToday();
  std::string out;
  bool ensureDefault = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but stands last matches no branch below and ends in the usage
    // text.
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      // Help ends the run at once; the arguments after it are not looked at.
      return Help();
    } else if (arg == "--ensure-default") {
      ensureDefault = true;
    } else if (arg == "--all-trifecta") {
      // Zero weeks means no limit here, not that trifecta odds are left out.
      options.trifectaWeeks = 0;
    } else if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--today" && hasValue) {
      const auto day = tavrin::feed::ParseDate(argv[++i]);
      if (!day) return Usage();
      options.today = *day;
    } else if (arg == "--years" && hasValue) {
      options.years = std::atoi(argv[++i]);
      // atoi gives 0 for text that does not start with a number, so this check turns that away
      // together with zero and negative counts.
      if (options.years < 1) return Usage();
    } else if (arg == "--seed" && hasValue) {
      options.seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      return Usage();
    }
  }
  if (ensureDefault) {
    const std::string dir = sys::FeedDir();
    // An existing folder counts as success whatever it holds, so repeated calls do no work. With
    // --ensure-default the folder given by --out is not used.
    if (sys::DirectoryExists(dir)) return 0;
    return Generate(options, dir);
  }
  if (out.empty()) return Usage();
  return Generate(options, out);
}
