/*
 * Readies a store for timing index reads: the years are linked into a scratch folder, that folder
 * becomes the current store, its catalogue is made, then one family's indexes are built. The first
 * step to fail leaves its reason in error_. LargestIndexCode reads JraDataDir, so it must run
 * while the object lives.
 */
#include "bench/index_harness.h"

#include <cstdint>

#include "core/dates.h"
#include "core/folders.h"
#include "store/catalogue_pass.h"
#include "sys/fs.h"

namespace tavrin::bench {

OnIndexedStore::OnIndexedStore(IndexFamily family) {
  if (!world_.Ready()) {
    error_ = "the store could not be set up";
    return;
  }
  // Taken before onScratch_ redirects JraDataDir, since the linking needs the original folder.
  const std::string store = JraDataDir;
  const std::string folder = scratch_.Path("JraData");
  if (!sys::ForceDirectories(folder) || !LinkStoreYears(store, folder)) {
    error_ = "the store could not be linked";
    return;
  }
  onScratch_ = std::make_unique<OnStoreFolder>(folder);
  // The catalogue stays with the store it was made for: the scratch folder
  // gets its own, as the program's start makes one for a store without.
  CataloguePass pass = PlanCataloguePass();
  while (!pass.Done()) {
    if (!CatalogueNext(pass, 256)) {
      error_ = "the store could not be catalogued";
      return;
    }
  }
  Period = KishuPeriodOf(kLongestPeriod, "", TodayStr);
  if (BackfillDays(family, Period.ScanStart, DatePlusDays(TodayStr, 8)) != BackfillEnd::kDone)
    error_ = "the indexes could not be built";
}

std::string LargestIndexCode(const std::string& sub, const std::string& prefix, std::size_t codeLength) {
  std::string code;
  std::uint64_t most = 0;
  const std::string folder = JraDataDir + "/" + sub;
  // The 4 is ".dat": "KSSE" with a five-character code gives 4 + 5 + 4 = 13.
  const std::size_t nameLength = prefix.size() + codeLength + 4;
  for (const std::string& file : sys::ListFiles(folder, prefix + "*.dat")) {
    const std::uint64_t size = sys::FileSize(folder + "/" + file).value_or(0);
    // Empty or unreadable files count as 0 and never win; on a tie the first listed stays.
    if (size > most && file.size() == nameLength) {
      most = size;
      code = file.substr(prefix.size(), codeLength);
    }
  }
  return code;
}

}  // namespace tavrin::bench
