// The set-up of the cases that time a collection from the race indexes: the
// default world's store, linked into a scratch folder whose index folders
// are built for the longest period the explorers offer.
#pragma once

#include <memory>
#include <string>

#include "bench/import_harness.h"
#include "explorers/results_periods.h"
#include "store/race_index_backfill.h"
#include "tests/sys/fixtures.h"

namespace tavrin::bench {

// "最近３年", the longest period of the explorers' boxes.
inline constexpr int kLongestPeriod = 3;

// While it lives, JraDataDir is a scratch copy of the default world's store
// whose family of indexes covers Period; Error() tells why it is not ready.
class OnIndexedStore {
 public:
  explicit OnIndexedStore(IndexFamily family);
  const std::string& Error() const { return error_; }
  KishuPeriod Period;

 private:
  OnDefaultStore world_;
  sys::test::TempDir scratch_;
  std::unique_ptr<OnStoreFolder> onScratch_;
  std::string error_;
};

// The code of the largest index file "<prefix><code>.dat" of the store's
// folder sub, or "" when there is none.
std::string LargestIndexCode(const std::string& sub, const std::string& prefix, std::size_t codeLength);

}  // namespace tavrin::bench
