// A store file changed in place outside the record writer's open files:
// some records of a race day's file patched where they stand (the change
// records, the corner positions). The file is read whole, the patches are
// written over it, and the store's catalogue (store_catalogue.h) is kept as
// the writer keeps it: the file is marked before its first patch and
// settled with its new checksum after the last, when the catalogue vouched
// for it before (or did not know it and it passes the checks of its kind);
// a file that was changed from outside keeps its old entry, so that its
// readers go on telling it as damaged.
//
//   StoreFilePatch patch(path);
//   if (!patch.Read()) return false;           // LastStoreError
//   ... change patch.Bytes() at offset ...
//   if (!patch.Write(offset, width)) return false;
//   return patch.Finish();
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/store_catalogue.h"
#include "sys/byte_file.h"

namespace tavrin {

class StoreFilePatch {
 public:
  explicit StoreFilePatch(std::string path);

  // Opens and reads the file whole. False when it is missing (missing set)
  // or on a file error (LastStoreError).
  bool Read();
  bool Missing() const { return missing_; }
  // The file's bytes as read, to be changed in place before Write.
  std::string& Bytes() { return bytes_; }
  // Writes count bytes of Bytes() at offset over the file. False on a file
  // error (LastStoreError).
  bool Write(std::size_t offset, std::size_t count);
  // Settles the file in the catalogue when it was written. False on a
  // failure (LastStoreError).
  bool Finish();

 private:
  std::string path_;
  sys::ByteFile file_;
  std::string bytes_;
  std::optional<CatalogueEntry> entry_;
  bool vouched_ = false;  // the bytes read are those the catalogue vouched for
  bool missing_ = false;
  bool written_ = false;
};

}  // namespace tavrin
