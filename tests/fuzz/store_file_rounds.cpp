// Rounds of the readers' fuzz driver for two readers of the user's and the
// store's files: the watch files of horses (store/watch_file.h) and the
// horse ranking files (home/uma_rank_table.h). Each round writes a sound
// file of random records, damages it and reads it, checking that
//   - a file read as sound is exactly the records it gave, written again
//     (nothing damaged shown as right figures);
//   - a damaged file is told, and every watch record it gives stands whole
//     in it; a damaged ranking gives no rows;
//   - an edit of a damaged watch file keeps it byte for byte beside it and
//     writes a sound file of its whole records with the edit; the ranking's
//     retired-flag patch leaves a damaged ranking as it is;
//   - nothing is written outside the file's folder.
#include "tests/fuzz/store_file_rounds.h"

#include <cstdint>
#include <filesystem>
#include <string>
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

// Both ends are included. The standard leaves the distribution's method to the library, so a seed
// repeats a round only with the same standard library.
int Pick(FuzzRng& rng, int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); }

template <class T, std::size_t N>
const T& OneOf(FuzzRng& rng, const T (&items)[N]) {
  // N comes from the array itself, and the 1 is taken off because Pick can return its upper end.
  return items[static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(N) - 1))];
}

std::string Digits(FuzzRng& rng, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + Pick(rng, 0, 9));
  return s;
}

// Pads to two digits, 7 to 07; a number of three digits or more would come out longer and shift
// the fields behind it.
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Days stop at 28, so that every month has them. WatchRound also relies on this for a race key
// that no drawn record can hold.
std::string Date(FuzzRng& rng, int year) { return std::to_string(year) + Two(Pick(rng, 1, 12)) + Two(Pick(rng, 1, 28)); }

const char* const kKana[] = {"ア", "イ", "ウ", "カ", "キ", "サ", "ス", "タ", "ナ", "ハ", "マ", "ヤ", "ラ", "ワ", "ン", "ー", "ヴ"};
// Wide, half-width and plain ASCII pieces of different lengths, so that a comment's byte length
// does not follow from its number of characters.
const char* const kText[] = {"逃げ", "差し", "末脚", "良", "A", "b", "1", " ", "｡", "ｱ", "！", "距離延長"};

std::string Name(FuzzRng& rng) {
  std::string s;
  for (int i = Pick(rng, 1, 9); i > 0; --i) s += OneOf(rng, kKana);
  return s;
}

NeraiumaRecord WatchRecord(FuzzRng& rng, int year) {
  static const char* const kSex[] = {"牡", "牝", "ｾﾝ", "？"};
  static const char* const kRank[] = {"Ｓ", "Ａ", "Ｂ", "Ｃ"};
  NeraiumaRecord r;
  // One record in ten has no race. The others get 16 characters: date 8, racecourse 2, four
  // digits, race number 2.
  r.raceKey = Pick(rng, 0, 9) == 0 ? kNeraiumaNoRace : Date(rng, year) + Two(Pick(rng, 1, 10)) + Digits(rng, 4) + Two(Pick(rng, 1, 12));
  r.stopDate = Pick(rng, 0, 3) == 0 ? Date(rng, year) : kNeraiumaWatched;
  // Ten characters, the first four a year three before the file's: 2023 and six digits for 2026.
  r.horseId = std::to_string(year - 3) + Digits(rng, 6);
  r.name = Name(rng);
  r.sex = OneOf(rng, kSex);
  r.rank = OneOf(rng, kRank);
  // May draw no piece at all, so that empty comments are tried as well.
  for (int i = Pick(rng, 0, 20); i > 0; --i) r.comment += OneOf(rng, kText);
  return r;
}

UmaRankEntry RankEntry(FuzzRng& rng) {
  static const char* const kSex[] = {"牡", "牝", "ｾﾝ", "？"};
  static const char* const kSurface[] = {"芝", "ダ", "障", ""};
  UmaRankEntry e;
  // Names shorter than 18 bytes are filled up with wide spaces below; longer ones are kept whole.
  e.name = Name(rng);
  while (e.name.size() < 18) e.name += "　";
  // 2022 is also the year of the ranking file that RankRound writes.
  e.id = "2022" + Digits(rng, 6);
  e.affiliation = std::to_string(Pick(rng, 1, 4));
  // The age must be the one RankRound hands to ReadRankFile.
  e.sexAge = std::string(OneOf(rng, kSex)) + "４";
  e.totalPrize = Pick(rng, 0, 999999);
  e.earnedPrize = Pick(rng, 0, 99999);
  e.trainer = Digits(rng, 5);
  e.retired = Pick(rng, 0, 4) == 0 ? "1" : "0";
  for (UmaRankRun& run : e.runs) {
    // One run in four keeps its default values, so gaps occur between filled runs and not only at
    // the end.
    if (Pick(rng, 0, 3) == 0) continue;
    run = {Date(rng, 2025), OneOf(rng, kSurface), Pick(rng, 1000, 3600), Pick(rng, 0, 990)};
  }
  for (std::int32_t& n : e.starts) n = Pick(rng, 0, 30);
  for (std::int32_t& n : e.wins) n = Pick(rng, 0, 9);
  return e;
}

// Every file below root, as paths relative to it.
std::vector<std::string> FilesBelow(const std::string& root) {
  // Folders are not listed, so only a file can be told as written outside.
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), root).string());
  return files;
}

}  // namespace

// The seed decides the records, the damage and whether an edit follows, and each fault is reported
// with it, so that a broken round can be run again by itself.
void WatchRound(std::uint64_t seed, const std::string& root, FuzzTally& tally) {
  FuzzRng rng(seed);
  const std::string yosou = root + "/Yosou";
  const std::string path = NeraiumaFilePath(yosou, 2026);
  // Anything left from an earlier round would be taken for a file written outside by the check at
  // the end.
  fs::remove_all(root);
  sys::ForceDirectories(yosou + "/Neraiuma");
  std::vector<NeraiumaRecord> records;
  std::string sound = "100\r\n";
  for (int n = Pick(rng, 1, 12); n > 0; --n) sound += NeraiumaRecordBytes(WatchRecord(rng, 2026));
  const std::string bytes = Damaged(sound, rng);
  // The damage may leave the bytes as they were; such rounds are counted apart, because the file
  // is then still sound.
  if (bytes == sound) ++tally.same;
  sys::WriteWholeFile(path, bytes);

  const NeraiumaYear year = ReadNeraiumaYear(yosou, 2026);
  // Built from the records read, in the order given, behind the same header line. Comparing it
  // with the file shows a lost, changed or reordered record.
  std::string again = "100\r\n";
  for (const NeraiumaRecord& r : year.records) {
    const std::string rec = NeraiumaRecordBytes(r);
    again += rec;
    // The record must occur byte for byte in the damaged file, so one pieced together from two
    // halves is caught.
    if (!IsWholeNeraiumaRecord(rec) || bytes.find(rec) == std::string::npos) FuzzFault(tally, seed, "watch: a record given that is not in the file whole");
  }
  // Being read as sound is no fault in itself, even after damage; it is one only if the records do
  // not give back every byte.
  if (year.status.kind == FileFault::Kind::kNone) {
    ++tally.taken;
    if (again != bytes) FuzzFault(tally, seed, "watch: read as sound, but not its records");
  } else if (year.status.kind == FileFault::Kind::kDamaged) {
    ++tally.refused;
    if (year.status.damage.empty()) FuzzFault(tally, seed, "watch: damaged without saying where");
  } else {
    FuzzFault(tally, seed, "watch: neither sound nor damaged");
  }

  if (Pick(rng, 0, 1) == 0) {
    NeraiumaRecord added = WatchRecord(rng, 2026);
    // Drawn days end at 28, so 31 December is in no record drawn above, and the check below can
    // expect exactly one record more.
    added.raceKey = "2026123105010112";
    const NeraiumaWrite w = RegisterNeraiumaRecord(yosou, 2026, added);
    const bool damaged = year.status.kind == FileFault::Kind::kDamaged;
    if (w.result == NeraiumaResult::kFailed) FuzzFault(tally, seed, "watch: the edit failed");
    // Tells both directions: a damaged file without exactly one kept copy, and a sound file with
    // one.
    if (damaged != (w.keptCopies.size() == 1)) FuzzFault(tally, seed, "watch: a damaged file not kept, or a sound one kept");
    // A copy that cannot be read compares unequal to the bytes too, so a missing one is also told
    // here.
    if (damaged && sys::ReadWholeFile(path + ".damaged") != bytes) FuzzFault(tally, seed, "watch: the kept copy is not the file");
    const NeraiumaYear after = ReadNeraiumaYear(yosou, 2026);
    // The edited file must read as sound even if the file before it was damaged; the count is that
    // of the whole records found before the edit, plus the new one.
    if (after.status.kind != FileFault::Kind::kNone || after.records.size() != year.records.size() + 1)
      FuzzFault(tally, seed, "watch: the file written is not the whole records and the edit");
  }
  for (const std::string& file : FilesBelow(root))
    if (file != "Yosou/Neraiuma/Nerai2026.dat" && file != "Yosou/Neraiuma/Nerai2026.dat.damaged")
      FuzzFault(tally, seed, "watch: a file written outside: " + file);
}

void RankRound(std::uint64_t seed, const std::string& root, FuzzTally& tally) {
  FuzzRng rng(seed);
  // MarkRetiredHorse below is given only a record and no path, so the folder must be set before it
  // is called. It stays set after the round.
  JraDataDir = root + "/JraData";
  const std::string path = RankUmaFilePath(JraDataDir, "2022");
  fs::remove_all(root);
  sys::ForceDirectories(JraDataDir + "/2022");
  std::vector<UmaRankEntry> entries;
  for (int n = Pick(rng, 1, 8); n > 0; --n) entries.push_back(RankEntry(rng));
  WriteRankFile(path, entries);
  // The sound bytes are what the program's own writer produced, read back, so header and rows are
  // in its own format.
  const std::string sound = sys::ReadWholeFile(path).value_or("");
  const std::string bytes = Damaged(sound, rng);
  if (bytes == sound) ++tally.same;
  sys::WriteWholeFile(path, bytes);

  const RankFileRead read = ReadRankFile(path, "４");
  // The header is made from the number of rows read, so a count in the file that does not fit its
  // rows shows up in the comparison.
  std::string again = RankHeader(read.rows.size());
  for (const UmaRankEntry& e : read.rows) again += RankRowText(e) + "\r\n";
  switch (read.state) {
    case RankFileRead::kRead:
      ++tally.taken;
      if (again != bytes) FuzzFault(tally, seed, "rank: read as sound, but not its rows");
      break;
    case RankFileRead::kDamaged:
      ++tally.refused;
      if (!read.rows.empty() || read.status.damage.empty()) FuzzFault(tally, seed, "rank: damaged, but rows given or nothing said");
      break;
    case RankFileRead::kOutOfDate:
      ++tally.refused;
      // Out of date is a rightful answer only when the header is not the current one; otherwise
      // damage would be passed off as age.
      if (IsCurrentRanking(bytes)) FuzzFault(tally, seed, "rank: a current header called out of date");
      break;
    default:
      FuzzFault(tally, seed, "rank: neither read, damaged nor out of date");
  }

  // The import's retired-flag patch of one of the horses.
  const UmaRankEntry& horse = entries[static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(entries.size()) - 1))];
  // The horse comes from the entries written, not from the rows read, because a damaged file gives
  // no rows to choose from.
  const std::string um = RecordBuilder("UM").Set(UM::KettoNum, horse.id).Set(UM::DelKubun, "1").Set(UM::Bamei, horse.name).Build();
  MarkRetiredHorse(um);
  const std::string patched = sys::ReadWholeFile(path).value_or("");
  // Only the damaged and the sound state are checked after the patch; for an out-of-date file
  // nothing is asked about its bytes.
  if (read.state == RankFileRead::kDamaged && patched != bytes) FuzzFault(tally, seed, "rank: a damaged file patched");
  // The patch may change a sound file, so its bytes are not compared; it must only still read as
  // sound.
  if (read.state == RankFileRead::kRead && ReadRankFile(path, "４").state != RankFileRead::kRead)
    FuzzFault(tally, seed, "rank: the patch damaged a sound file");
  for (const std::string& file : FilesBelow(root))
    if (file != "JraData/2022/RankUma2022.dat") FuzzFault(tally, seed, "rank: a file written outside: " + file);
}

}  // namespace tavrin
