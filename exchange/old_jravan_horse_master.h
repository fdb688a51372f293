// The master-data part of the older file layout's horse record (offsets
// 0..587) in the pieces a horse record gives, kept once per horse for a run
// over many days: the race card's own fields (the horse id, the as-of date
// and the trainer) go between them.
#pragma once

#include <string>
#include <string_view>

namespace tavrin {

struct OldJravanHorseMaster {
  std::string kind;  // offset 10: the data kind
  std::string body;  // offsets 19.. up to the trainer: names, codes, pedigree, breeder, owner
  std::string tail;  // after the trainer up to offset 587: east/west code and the place of training
};

// The pieces of a horse record (UM); the blank form for an empty one: "0"
// in numbers and codes, full-width spaces in names.
OldJravanHorseMaster OldJravanHorseMasterOf(std::string_view horse);

// Offsets 0..587 of a horse's record: master, the 10-character horse id,
// the yyyymmdd as-of date and the 13-character trainer code and short name
// appended to out.
void AppendOldJravanMasterPart(std::string& out, const OldJravanHorseMaster& master, std::string_view horseId,
                               std::string_view asOfDate, std::string_view trainer);

}  // namespace tavrin
