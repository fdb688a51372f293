// Damaged files for two readers of the user's and the store's files: the
// watch files of horses (store/watch_file.h) and the horse ranking files
// (home/uma_rank_table.h). Each round writes a sound file of random
// records, damages it (bytes flipped, put in, taken out, a tail cut, a piece
// repeated, a line break put in) and reads it, checking that
//   - a file read as sound is exactly the records it gave, written again
//     (nothing damaged shown as right figures);
//   - a damaged file is told, and every watch record it gives stands whole
//     in it; a damaged ranking gives no rows;
//   - an edit of a damaged watch file keeps it byte for byte beside it and
//     writes a sound file of its whole records with the edit; the ranking's
//     retired-flag patch leaves a damaged ranking as it is;
//   - nothing is written outside the file's folder.
// A failed check prints the round's seed and bytes and ends with status 1.
//
// Not part of the test suite. Built with the sanitizers in a folder of its
// own, and run on a memory file system (each round writes its files):
//   cmake -S . -B build/fuzz -DTAVRIN_FUZZ=ON -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -g"
//   cmake --build build/fuzz -j3 --target fuzz_file_readers
//   TMPDIR=/dev/shm build/fuzz/fuzz_file_readers [ROUNDS [SEED]]
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/folders.h"
#include "home/uma_rank_table.h"
#include "store/derived_files.h"
#include "store/layouts_master.h"
#include "store/rank_uma_file.h"
#include "store/record_builder.h"
#include "store/watch_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

using Rng = std::mt19937_64;

int Pick(Rng& rng, int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); }

template <class T, std::size_t N>
const T& OneOf(Rng& rng, const T (&items)[N]) {
  return items[static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(N) - 1))];
}

std::string Digits(Rng& rng, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + Pick(rng, 0, 9));
  return s;
}

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string Date(Rng& rng, int year) { return std::to_string(year) + Two(Pick(rng, 1, 12)) + Two(Pick(rng, 1, 28)); }

const char* const kKana[] = {"ア", "イ", "ウ", "カ", "キ", "サ", "ス", "タ", "ナ", "ハ", "マ", "ヤ", "ラ", "ワ", "ン", "ー", "ヴ"};
const char* const kText[] = {"逃げ", "差し", "末脚", "良", "A", "b", "1", " ", "｡", "ｱ", "！", "距離延長"};

std::string Name(Rng& rng) {
  std::string s;
  for (int i = Pick(rng, 1, 9); i > 0; --i) s += OneOf(rng, kKana);
  return s;
}

NeraiumaRecord WatchRecord(Rng& rng, int year) {
  static const char* const kSex[] = {"牡", "牝", "ｾﾝ", "？"};
  static const char* const kRank[] = {"Ｓ", "Ａ", "Ｂ", "Ｃ"};
  NeraiumaRecord r;
  r.raceKey = Pick(rng, 0, 9) == 0 ? kNeraiumaNoRace : Date(rng, year) + Two(Pick(rng, 1, 10)) + Digits(rng, 4) + Two(Pick(rng, 1, 12));
  r.stopDate = Pick(rng, 0, 3) == 0 ? Date(rng, year) : kNeraiumaWatched;
  r.horseId = std::to_string(year - 3) + Digits(rng, 6);
  r.name = Name(rng);
  r.sex = OneOf(rng, kSex);
  r.rank = OneOf(rng, kRank);
  for (int i = Pick(rng, 0, 20); i > 0; --i) r.comment += OneOf(rng, kText);
  return r;
}

UmaRankEntry RankEntry(Rng& rng) {
  static const char* const kSex[] = {"牡", "牝", "ｾﾝ", "？"};
  static const char* const kSurface[] = {"芝", "ダ", "障", ""};
  UmaRankEntry e;
  e.name = Name(rng);
  while (e.name.size() < 18) e.name += "　";
  e.id = "2022" + Digits(rng, 6);
  e.affiliation = std::to_string(Pick(rng, 1, 4));
  e.sexAge = std::string(OneOf(rng, kSex)) + "４";
  e.totalPrize = Pick(rng, 0, 999999);
  e.earnedPrize = Pick(rng, 0, 99999);
  e.trainer = Digits(rng, 5);
  e.retired = Pick(rng, 0, 4) == 0 ? "1" : "0";
  for (UmaRankRun& run : e.runs) {
    if (Pick(rng, 0, 3) == 0) continue;
    run = {Date(rng, 2025), OneOf(rng, kSurface), Pick(rng, 1000, 3600), Pick(rng, 0, 990)};
  }
  for (std::int32_t& n : e.starts) n = Pick(rng, 0, 30);
  for (std::int32_t& n : e.wins) n = Pick(rng, 0, 9);
  return e;
}

// The file damaged one to three times.
std::string Damage(Rng& rng, std::string bytes) {
  for (int n = Pick(rng, 1, 3); n > 0; --n) {
    const std::size_t at = bytes.empty() ? 0 : static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(bytes.size()) - 1));
    const std::size_t len = static_cast<std::size_t>(Pick(rng, 1, 4));
    switch (Pick(rng, 0, 6)) {
      case 0:  // a byte flipped
        if (!bytes.empty()) bytes[at] = static_cast<char>(Pick(rng, 0, 255));
        break;
      case 1:  // stray bytes put in
        for (std::size_t i = 0; i < len; ++i) bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<char>(Pick(rng, 0, 255)));
        break;
      case 2:  // bytes lost
        bytes.erase(at, len);
        break;
      case 3:  // the tail cut
        bytes.resize(at);
        break;
      case 4: {  // a piece of the file repeated elsewhere
        const std::string piece = bytes.substr(at, static_cast<std::size_t>(Pick(rng, 1, 200)));
        bytes.insert(static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(bytes.size()))), piece);
        break;
      }
      case 5:  // a line break put in
        bytes.insert(at, "\r\n");
        break;
      default:  // a digit changed to another digit
        if (!bytes.empty() && bytes[at] >= '0' && bytes[at] <= '9') bytes[at] = static_cast<char>('0' + Pick(rng, 0, 9));
        break;
    }
  }
  return bytes;
}

// Every file below root, as paths relative to it.
std::vector<std::string> FilesBelow(const std::string& root) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), root).string());
  return files;
}

struct Run {
  std::uint64_t seed = 0;
  std::string root;
  int failures = 0;
  int damagedTold = 0;
  int readAsSound = 0;
  int edits = 0;

  void Fail(const char* what, const std::string& bytes) {
    ++failures;
    std::fprintf(stderr, "seed %llu: %s (%zu bytes)\n", static_cast<unsigned long long>(seed), what, bytes.size());
    for (unsigned char c : bytes) std::fprintf(stderr, "%02x", c);
    std::fprintf(stderr, "\n");
  }
};

void WatchRound(Run& run, Rng& rng) {
  const std::string yosou = run.root + "/Yosou";
  const std::string path = NeraiumaFilePath(yosou, 2026);
  fs::remove_all(run.root);
  sys::ForceDirectories(yosou + "/Neraiuma");
  std::vector<NeraiumaRecord> records;
  std::string sound = "100\r\n";
  for (int n = Pick(rng, 1, 12); n > 0; --n) sound += NeraiumaRecordBytes(WatchRecord(rng, 2026));
  const std::string bytes = Damage(rng, sound);
  sys::WriteWholeFile(path, bytes);

  const NeraiumaYear year = ReadNeraiumaYear(yosou, 2026);
  std::string again = "100\r\n";
  for (const NeraiumaRecord& r : year.records) {
    const std::string rec = NeraiumaRecordBytes(r);
    again += rec;
    if (!IsWholeNeraiumaRecord(rec) || bytes.find(rec) == std::string::npos) run.Fail("watch: a record given that is not in the file whole", bytes);
  }
  if (year.status.kind == FileStatus::kOk) {
    ++run.readAsSound;
    if (again != bytes) run.Fail("watch: read as sound, but not its records", bytes);
  } else if (year.status.kind == FileStatus::kDamaged) {
    ++run.damagedTold;
    if (year.status.damage.empty()) run.Fail("watch: damaged without saying where", bytes);
  } else {
    run.Fail("watch: neither sound nor damaged", bytes);
  }

  if (Pick(rng, 0, 1) == 0) {
    ++run.edits;
    NeraiumaRecord added = WatchRecord(rng, 2026);
    added.raceKey = "2026123105010112";
    const NeraiumaWrite w = RegisterNeraiumaRecord(yosou, 2026, added);
    const bool damaged = year.status.kind == FileStatus::kDamaged;
    if (w.result == NeraiumaResult::kFailed) run.Fail("watch: the edit failed", bytes);
    if (damaged != (w.keptCopies.size() == 1)) run.Fail("watch: a damaged file not kept, or a sound one kept", bytes);
    if (damaged && sys::ReadWholeFile(path + ".damaged") != bytes) run.Fail("watch: the kept copy is not the file", bytes);
    const NeraiumaYear after = ReadNeraiumaYear(yosou, 2026);
    if (after.status.kind != FileStatus::kOk || after.records.size() != year.records.size() + 1)
      run.Fail("watch: the file written is not the whole records and the edit", bytes);
  }
  for (const std::string& file : FilesBelow(run.root))
    if (file != "Yosou/Neraiuma/Nerai2026.dat" && file != "Yosou/Neraiuma/Nerai2026.dat.damaged")
      run.Fail(("watch: a file written outside: " + file).c_str(), bytes);
}

void RankRound(Run& run, Rng& rng) {
  JraDataDir = run.root + "/JraData";
  const std::string path = RankUmaFilePath(JraDataDir, "2022");
  fs::remove_all(run.root);
  sys::ForceDirectories(JraDataDir + "/2022");
  std::vector<UmaRankEntry> entries;
  for (int n = Pick(rng, 1, 8); n > 0; --n) entries.push_back(RankEntry(rng));
  WriteRankFile(path, entries);
  const std::string bytes = Damage(rng, sys::ReadWholeFile(path).value_or(""));
  sys::WriteWholeFile(path, bytes);

  const RankFileRead read = ReadRankFile(path, "４");
  std::string again = RankHeader(read.rows.size());
  for (const UmaRankEntry& e : read.rows) again += RankRowText(e) + "\r\n";
  switch (read.state) {
    case RankFileRead::kRead:
      ++run.readAsSound;
      if (again != bytes) run.Fail("rank: read as sound, but not its rows", bytes);
      break;
    case RankFileRead::kDamaged:
      ++run.damagedTold;
      if (!read.rows.empty() || read.status.damage.empty()) run.Fail("rank: damaged, but rows given or nothing said", bytes);
      break;
    case RankFileRead::kOutOfDate:
      if (IsCurrentRanking(bytes)) run.Fail("rank: a current header called out of date", bytes);
      break;
    default:
      run.Fail("rank: neither read, damaged nor out of date", bytes);
  }

  // The import's retired-flag patch of one of the horses.
  const UmaRankEntry& horse = entries[static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(entries.size()) - 1))];
  const std::string um = RecordBuilder("UM").Set(UM::KettoNum, horse.id).Set(UM::DelKubun, "1").Set(UM::Bamei, horse.name).Build();
  MarkRetiredHorse(um);
  const std::string patched = sys::ReadWholeFile(path).value_or("");
  if (read.state == RankFileRead::kDamaged && patched != bytes) run.Fail("rank: a damaged file patched", bytes);
  if (read.state == RankFileRead::kRead && ReadRankFile(path, "４").state != RankFileRead::kRead)
    run.Fail("rank: the patch damaged a sound file", bytes);
  for (const std::string& file : FilesBelow(run.root))
    if (file != "JraData/2022/RankUma2022.dat") run.Fail(("rank: a file written outside: " + file).c_str(), bytes);
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) {
  using namespace tavrin;
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 20000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const fs::path temp = fs::temp_directory_path() / ("tavrin-fuzz-" + std::to_string(::getpid()));
  Run watch, rank;
  watch.root = (temp / "watch").string();
  rank.root = (temp / "rank").string();
  for (int i = 0; i < rounds; ++i) {
    watch.seed = rank.seed = seed * 1000003u + static_cast<std::uint64_t>(i);
    Rng rng(watch.seed);
    WatchRound(watch, rng);
    RankRound(rank, rng);
  }
  fs::remove_all(temp);
  std::printf("watch files: %d damaged files, %d told as damaged, %d read as sound (each its own records), %d edits; %d failures\n",
              rounds, watch.damagedTold, watch.readAsSound, watch.edits, watch.failures);
  std::printf("ranking files: %d damaged files, %d told as damaged, %d read as sound (each its own rows); %d failures\n",
              rounds, rank.damagedTold, rank.readAsSound, rank.failures);
  return watch.failures + rank.failures == 0 ? 0 : 1;
}
