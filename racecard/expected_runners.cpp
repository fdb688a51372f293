/*
 * Builds one block of 18 fixed-width names per race, reusing the stored block where the race key
 * is known and ranking the nominees otherwise. LoadExpectedRunners drives this: it reads the
 * stored blocks, calls RankNominees for races without one and hands the joined text to
 * SaveExpectedRunners, which writes the whole file anew. The order of keptRecords holds it
 * together, since block i belongs to record i both in the text and in the file.
 */
#include "racecard/expected_runners.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <optional>

#include "core/folders.h"
#include "core/race_key.h"
#include "core/shared_files.h"
#include "core/wait.h"
#include "racecard/day_file_cache.h"
#include "racecard/nominee_ranking.h"
#include "racecard/nominee_weight_points.h"
#include "store/derived_files.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kRaceKeyBytes = 16;

}  // namespace

const std::string& FreeExpectedName() {
  static const std::string name = [] {
    std::string line;
    for (std::size_t i = 0; i < kExpectedNameBytes / 2; ++i) line += "　";
    return line;
  }();
  return name;
}

std::vector<std::string> RankNominees(std::string_view tkRec, StoreFaults& faults) {
  const std::string date = RaceKey(FieldText(tkRec, TK::RaceKey)).Hiduke();
  const std::string grade(FieldText(tkRec, TK::GradeCD));
  const std::string syubetu(FieldText(tkRec, TK::SyubetuCD));
  const std::string youngest(FieldText(tkRec, TK::JyokenCD.At(5)));
  const std::int32_t distance = FieldInt(tkRec, TK::Kyori);
  // The count comes from the record, so it is clamped: a negative one would break the vector size
  // below, and one too large would read past the last nominee slot.
  const std::int32_t count = std::clamp(FieldInt(tkRec, TK::TorokuTosu), 0, TK::UmaNum.count);

  NomineeRace race;
  race.date = date;
  race.short3 = std::string(FieldText(tkRec, TK::Ryakusyo3));
  race.short6 = std::string(FieldText(tkRec, TK::Ryakusyo6));
  race.jump = IsJumpType(syubetu);
  race.graded = IsGradeOfPrize(grade);
  race.youngOnly = IsYoungOnlyType(syubetu);
  race.handicap = FieldText(tkRec, TK::JyuryoCD) == "1";

  std::vector<NomineeInput> nominees(static_cast<std::size_t>(count));
  std::vector<std::string> names(nominees.size());
  for (std::int32_t n = 1; n <= count; ++n) {
    NomineeInput& nominee = nominees[n - 1];
    nominee.horseId = std::string(FieldText(tkRec, TK::UmaKettoNum.At(n)));
    names[n - 1] = std::string(FieldText(tkRec, TK::UmaBamei.At(n)));
    nominee.horseRecord = CachedUMRecord(names[n - 1], nominee.horseId, faults);
    nominee.weightPoints = NomineeWeightPoints(FieldInt(tkRec, TK::UmaFutan.At(n)),
                                               std::string(FieldText(tkRec, TK::UmaSexCD.At(n))),
                                               nominee.horseId, date, distance, youngest);
  }
  const std::vector<std::int32_t> order = PrizeOrder(RankNomineeFigures(race, nominees, faults));
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < kExpectedRunners; ++i) {
    // order holds zero-based indexes into names and may be shorter than 18. A name that is not
    // exactly 36 bytes becomes a free place, as blocks are later cut by fixed width.
    const std::string* name = i < order.size() ? &names[order[i]] : nullptr;
    lines.push_back(name && name->size() == kExpectedNameBytes ? *name : FreeExpectedName());
  }
  return lines;
}

bool LoadExpectedRunners(const std::vector<std::string_view>& keptRecords, std::string& text, StoreFaults& faults) {
  const std::string path = TKSouteiFilePath(JraDataDir);
  // The stored blocks by race key.
  std::map<std::string, std::string> stored;
  if (sys::FileExists(path)) {
    const sys::IoResult<std::vector<std::string>> lines = sys::ReadLines(path);
    if (!lines) {
      ShowFileError(path, lines.Error(), FileOperation::kRead);
      return false;
    }
    // Each race takes 19 lines, 18 names and one key, with all keys after all names: 38 lines are
    // 2 blocks, their keys at indexes 36 and 37. Any other line count leaves stored empty, so
    // every race is ranked again.
    const std::size_t blocks = lines->size() / (kExpectedRunners + 1);
    if (lines->size() == blocks * (kExpectedRunners + 1)) {
      for (std::size_t b = 0; b < blocks; ++b) {
        const std::string& key = (*lines)[blocks * kExpectedRunners + b];
        std::string block;
        for (std::size_t l = 0; l < kExpectedRunners; ++l) {
          const std::string& name = (*lines)[b * kExpectedRunners + l];
          block += name.size() == kExpectedNameBytes ? name : FreeExpectedName();
        }
        // A key of the wrong length drops its block, and of two blocks with the same key the first
        // stays.
        if (key.size() == kRaceKeyBytes) stored.emplace(key, std::move(block));
      }
    }
  }

  std::string blocks;
  bool ranked = false;
  for (std::string_view rec : keptRecords) {
    if (auto it = stored.find(std::string(FieldText(rec, TK::RaceKey))); it != stored.end()) {
      blocks += it->second;
      continue;
    }
    // The wait notice opens once, at the first race that needs ranking; with every block stored it
    // never shows.
    if (!ranked) BeginWait("登録馬を賞金順に並べています");
    ranked = true;
    for (const std::string& line : RankNominees(rec, faults)) blocks += line;
  }
  if (ranked) {
    // The rewrite holds only the races of keptRecords, so stored blocks of other races go now.
    // EndWait comes before the failure return so that the notice closes either way, and text is
    // still untouched then.
    const bool saved = SaveExpectedRunners(keptRecords, blocks);
    EndWait();
    if (!saved) return false;
  }
  text = std::move(blocks);
  return true;
}

bool SaveExpectedRunners(const std::vector<std::string_view>& keptRecords, const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at + kExpectedNameBytes <= text.size(); at += kExpectedNameBytes)
    lines.push_back(text.substr(at, kExpectedNameBytes));
  // Keys follow all the names, in record order, which is where LoadExpectedRunners looks for them.
  for (std::string_view rec : keptRecords) lines.emplace_back(FieldText(rec, TK::RaceKey));
  const std::string path = TKSouteiFilePath(JraDataDir);
  if (const sys::IoStatus made = sys::ForceDirectories(path.substr(0, path.rfind('/'))); !made) {
    ShowFileError(path, made.Error(), FileOperation::kCreateFolder);
    return false;
  }
  if (const sys::IoStatus written = sys::WriteLines(path, lines); !written) {
    ShowFileError(path, written.Error(), FileOperation::kWrite);
    return false;
  }
  return true;
}

}  // namespace tavrin
