// Giving the store's catalogue (store_catalogue.h) the files it does not
// vouch for: once, for a store made before the catalogue (or moved over
// from the old program), every record file and race index of the store;
// and at every start, the files a kill left marked as being written. Each
// file is checked as the readers checked it before there was a catalogue
// (store_file_checks.h; a race day's files also held against each other, a
// race index against the runner files after its last entry) and settled
// when it passes; a file that fails stays unknown to the catalogue, and its
// readers go on telling it as damaged. The lists and caches the program
// derives are not record files the store writes: they are left alone.
//
//   CataloguePass pass = PlanCataloguePass();
//   while (!pass.Done()) if (!CatalogueNext(pass, 64)) ... LastStoreError
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/file_fault.h"

namespace tavrin {

struct CataloguePass {
  std::vector<std::string> files;  // to look at, in order
  std::size_t next = 0;            // the next of them
  bool whole = false;              // the store's first cataloguing
  std::size_t settled = 0;         // files the catalogue took
  std::vector<FileFault> left;     // files left out: damaged, or not read

  bool Done() const { return next >= files.size(); }
};

// What the store needs now: every record file and race index the catalogue
// does not vouch for, when the store was never catalogued whole (a store
// that holds nothing is noted as catalogued at once); otherwise the files
// left marked as being written. Nothing to do when the store's folder is
// not set or holds no store.
// REQUIRES: JraDataDir is set.
CataloguePass PlanCataloguePass();

// Looks at up to count more files of pass and settles the sound ones; the
// catalogue is noted as made once a whole pass is through. False on a
// failure of the catalogue (LastStoreError); the pass can go on later.
bool CatalogueNext(CataloguePass& pass, std::size_t count);

}  // namespace tavrin
