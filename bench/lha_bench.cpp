// BM_LhaExtract: the members of an archive of 64 members (from 1 to 20 KB of
// text each, -lh5-) written into a folder: all together in one pass
// (ExtractMembers, as the KOL import takes its members), or one by one
// (Extract). Counter: seconds per member.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/import_harness.h"
#include "sys/fs.h"
#include "sys/lha.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin::bench {
namespace {

constexpr int kMembers = 64;

std::string Text(size_t size, int seed) {
  std::string bytes;
  for (int line = 0; bytes.size() < size; ++line) {
    bytes += "2026121305020811 中山 芝2000m 良 " + std::to_string((line * 7 + seed) % 41) + "\r\n";
  }
  bytes.resize(size);
  return bytes;
}

// An archive of kMembers members in a scratch folder, and their names.
struct Archive {
  sys::test::TempDir scratch;
  sys::TArchiveFile file;
  std::vector<std::string> names;

  bool Make() {
    std::vector<std::string> paths;
    if (!sys::ForceDirectories(scratch.Path("in"))) return false;
    for (int i = 0; i < kMembers; ++i) {
      names.push_back("kol_" + std::to_string(i) + ".kd3");
      paths.push_back(scratch.Path("in/" + names.back()));
      if (!sys::WriteWholeFile(paths.back(), Text(1000 + static_cast<size_t>(i) * 300, i))) return false;
    }
    file.FileName = scratch.Path("day.lzh");
    return file.Pack(paths);
  }
};

void BM_LhaExtract(benchmark::State& state) {
  const bool onePass = state.range(0) == 1;
  Archive archive;
  if (!archive.Make()) {
    state.SkipWithError("the archive could not be made");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    const std::string out = archive.scratch.Path("out");
    const double start = NowSeconds();
    bool done = true;
    if (onePass) {
      done = archive.file.ExtractMembers(out, archive.names);
    } else {
      for (const std::string& name : archive.names) done = archive.file.Extract(out, name) && done;
    }
    seconds += NowSeconds() - start;
    if (!done) state.SkipWithError("a member was not extracted");
  }
  const double members = static_cast<double>(state.iterations()) * kMembers;
  if (members > 0) state.counters["s/member"] = seconds / members;
}
BENCHMARK(BM_LhaExtract)->ArgName("one_pass")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
