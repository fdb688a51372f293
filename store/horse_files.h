// Which UM file holds each horse live. A horse's UM file is chosen by the
// first character of its name (KanaFileCode), so a renamed horse moves to
// another file of its birth year; the writer keeps one live UM record per
// horse by turning the one left behind into a tombstone (data kind "0").
//
// The horses of a birth year are read at the first UM record of that year,
// from the year's UM files through the open store files (in a set-up from
// scratch there are none), and then kept in step with every UM record the
// writer stores. A horse that an older store holds live in several files is
// settled at its next record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "store/key_index.h"
#include "store/store_files.h"

namespace tavrin {

class HorseFiles {
 public:
  // Readies the store for rec, a valid UM record whose file by its name is
  // path: the horse's live records in other UM files of its birth year
  // become tombstones, except that a delete record goes to (path becomes)
  // the file where the horse is live. False on a file error (LastStoreError).
  bool Prepare(StoreFiles& files, const std::string& jraDataDir, std::string_view rec, std::string& path);
  // Notes that rec was stored by the UM rule in path, as Prepare left it.
  void Stored(std::string_view rec, const std::string& path);
  // Forgets every birth year; they are read again at their next record.
  void Clear() { years_.clear(); }

 private:
  struct Year {
    KeyIndex codes;    // the horse codes met, one a slot
    std::string kana;  // two bytes a slot: the KanaFileCode of the file the horse is live in; NULs for none
    // Horse code and KanaFileCode of each further file a horse is live in.
    std::vector<std::pair<std::string, std::string>> more;
  };

  // The horses of rec's birth year, read when not yet known; nullptr on a
  // file error.
  Year* YearOf(StoreFiles& files, const std::string& jraDataDir, std::string_view year);
  static void SetLive(Year& year, std::string_view code, std::string_view kana);

  std::unordered_map<int, Year> years_;
};

}  // namespace tavrin
