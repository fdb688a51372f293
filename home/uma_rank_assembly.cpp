/*
 * Gives the rows of an age item, from stored ranking files where they can be read and from
 * ComputeUmaRanking where they cannot. OpenSingleRanking handles one birth year and returns its
 * whole ranking. OpenCombinedRanking goes through the ages of the item list, takes a share of each
 * with CombinedShare and appends the shares age by age. Both delete an out-of-date file and then
 * treat it as missing, and both use TellUnreadRanking for a file that is there but cannot be used.
 */
#include "home/uma_rank_assembly.h"

#include <optional>

#include "core/dates.h"
#include "core/file_fault.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "home/uma_rank_order.h"
#include "home/uma_ranking.h"
#include "store/store_layout.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

bool DeleteRanking(const std::string& path) {
  const sys::IoStatus deleted = sys::DeleteFile(path);
  if (deleted) return true;
  ShowFileError(path, deleted.Error(), FileOperation::kDelete);
  return false;
}

// One file among the year's kana codes is enough.
bool HasHorseFiles(const std::string& year) {
  for (const char* code : kUmaFileCodes)
    if (sys::FileExists(UMFilePath(JraDataDir, year, code))) return true;
  return false;
}

std::string YearOfAge(std::int32_t age) { return std::to_string(static_cast<std::int32_t>(TodayYear) - age); }

// A ranking file that is there but gives no ranking is told by name and
// what failed; a damaged one comes with the offer to compute it again
// (true: the user wants it computed; the new file replaces the damaged one).
bool TellUnreadRanking(const RankFileRead& read) {
  ShowErrorBox(read.status.Text());
  return read.state == RankFileRead::kDamaged &&
         AskYesNo({"このランキングを算出し直しますか？", "（算出し直すまで、この馬齢のランキングは表示されません）"}) == 1;
}

}  // namespace

CombinedItem CombinedItemOf(const std::string& item) {
  // The key is cut by bytes: in Shift-JIS each of the three texts is six bytes long, either two
  // half-width digits with two full-width characters or three full-width characters. A shorter
  // item gives an empty key and so the single-age result.
  const std::string key = item.size() >= 7 ? item.substr(1, 6) : std::string();
  if (key == "2～6歳") return {6, 500};
  if (key == "2～9歳") return {9, 300};
  if (key == "全馬齢") return {99, 100};
  return {};
}

// Two bytes hold either one full-width digit or two half-width ones; RankItemAge converts to
// half-width before reading the number.
std::string RankItemAgeText(const std::string& item) { return item.size() >= 3 ? item.substr(1, 2) : ""; }

std::int32_t RankItemAge(const std::string& item) { return ValInt(ToHankaku(RankItemAgeText(item))); }

UmaRanking OpenSingleRanking(const std::string& year, const std::string& ageText, const RankProgress& progress) {
  const std::string path = RankUmaFilePath(JraDataDir, year);
  RankFileRead read = ReadRankFile(path, ageText);
  bool compute = true;
  if (read.state == RankFileRead::kOutOfDate) {
    DeleteRanking(path);
    compute = AskYesNo({"バージョンアップにともない、旧バージョンで算出", "したランキングは削除されました。改めて算出します。",
                        "（少し時間を要します）"}) == 1;
    // From here on the deleted file counts as missing, and compute holds the user's answer.
    read.state = RankFileRead::kMissing;
  }
  UmaRanking table;
  // An unreadable file gives false without a question, so the table comes back empty; only a
  // damaged one can be computed again.
  if (read.state == RankFileRead::kDamaged || read.state == RankFileRead::kUnreadable) compute = TellUnreadRanking(read);
  if (read.state == RankFileRead::kRead) {
    table.entries = std::move(read.rows);
    table.cut = read.cut;
    table.latestDate = LoadRankAsOfDate(year).value_or("00000000");
    return table;
  }
  if (!compute) return table;
  // No value means that the computation gave no ranking, and the table stays empty.
  if (std::optional<UmaRanking> computed = ComputeUmaRanking(year, progress)) table = std::move(*computed);
  return table;
}

UmaRanking OpenCombinedRanking(const CombinedItem& combined, const std::vector<std::string>& items, bool ask,
                               const RankProgress& progress) {
  UmaRanking table;
  // One answer serves all the missing ages of this call: after a yes the later ones are computed
  // without asking, after a no they are left out.
  enum { kSkip, kAsk, kCompute } askState = kAsk;
  bool versionMessage = true;
  // The rows of an age computed just now: from its file, or, when the
  // computation met damaged store files (and kept no file), as computed.
  const auto computedRows = [&table](const UmaRanking& computed, const std::string& path, const std::string& ageText) {
    table.faults.Add(computed.faults);
    // Without faults the rows are taken from the file the computation has just written, so they
    // pass the same reading as a stored ranking.
    if (!computed.faults.Any()) return ReadRankFile(path, ageText);
    RankFileRead read;
    read.state = RankFileRead::kRead;
    read.rows = computed.entries;
    read.cut = computed.cut;
    return read;
  };
  for (std::size_t i = 3; i < items.size(); ++i) {
    const std::int32_t age = RankItemAge(items[i]);
    // Leaves the loop instead of skipping the item, so the ages in items must ascend.
    if (age > combined.highestAge) break;
    const std::string ageText = RankItemAgeText(items[i]);
    const std::string year = YearOfAge(age);
    const std::string path = RankUmaFilePath(JraDataDir, year);
    std::string latest = "00000000";
    RankFileRead read = ReadRankFile(path, ageText);
    if (read.state == RankFileRead::kOutOfDate) {
      DeleteRanking(path);
      // Told once per call, however many years are out of date.
      if (versionMessage) {
        ShowMessage({"バージョンアップにともない、旧バージョンで算出", "したランキングは削除されました。",
                     "お手数ですが、改めて算出してください。"});
        versionMessage = false;
      }
      read.state = RankFileRead::kMissing;
    }
    if (read.state == RankFileRead::kDamaged || read.state == RankFileRead::kUnreadable) {
      // Unless it is computed again now, the age is left out; the others
      // are still taken.
      if (!TellUnreadRanking(read)) continue;
      // This yes counts for the damaged age only and leaves askState alone, but a computation that
      // gives nothing also stops those of the later missing ages.
      const std::optional<UmaRanking> computed = ComputeUmaRanking(year, progress);
      if (!computed) {
        askState = kSkip;
        continue;
      }
      latest = computed->latestDate;
      read = computedRows(*computed, path, ageText);
      if (read.state != RankFileRead::kRead) continue;
    } else if (read.state == RankFileRead::kRead) {
      latest = LoadRankAsOfDate(year).value_or("00000000");
    } else if (askState == kAsk && !(ageText == "２" && TodayMonth < 6) && HasHorseFiles(year)) {
      // Two-year-olds before June and years without horse files do not get here; they leave
      // askState at kAsk, so the question can still come for an older age.
      const bool yes = !ask || AskYesNo({ageText + "歳馬のランキングは、まだ算出されていません。",
                                         "算出しますか？（少し時間を要します）"}) == 1;
      askState = yes ? kCompute : kSkip;
      // The version message asks the user to compute again, which is already happening after a
      // yes.
      if (yes) versionMessage = false;
    }
    // An age computed in the damaged branch above is kRead by now and is not computed twice.
    if (askState == kCompute && read.state != RankFileRead::kRead) {
      const std::optional<UmaRanking> computed = ComputeUmaRanking(year, progress);
      if (!computed) {
        askState = kSkip;
      } else {
        latest = computed->latestDate;
        read = computedRows(*computed, path, ageText);
      }
    }
    if (read.state != RankFileRead::kRead) continue;
    for (UmaRankEntry& e : CombinedShare(read.rows, combined.perAge)) {
      // Only this age's share is broken off. The loop over the ages goes on, so the dates of later
      // ages still count for latestDate.
      if (table.entries.size() == kRankMaxRows) {
        table.cut = true;
        break;
      }
      table.entries.push_back(std::move(e));
    }
    // The dates are eight digits with the year first, so comparing them as text compares them as
    // dates: "20240107" is above "20231228".
    if (latest > table.latestDate) table.latestDate = latest;
  }
  return table;
}

}  // namespace tavrin
