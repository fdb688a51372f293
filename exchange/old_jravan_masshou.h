// The deleted-horses archive of the old-format export: "m1" + yy +
// "0000.lzh" in the export folder, holding JracDelu.dat, one 38-byte line
// per horse whose racing registration was cancelled (抹消) in the year.
#pragma once

#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

inline constexpr std::size_t kJracDeluLineSize = 38;

// The lines of the horses of one horse file (UM records) retired in year (4
// digits): retirement flag "1" and a retirement date in that year. A
// deleted record (data kind "0") is no horse and never listed. The file is
// read through the store's reader into buffer (its room used again); a
// damaged one lists none and is noted in faults.
std::string CollectMasshouHorses(const std::string& year, const std::string& horseFilePath, std::string& buffer,
                                 StoreFaults& faults);

// Makes the archive of year (4 digits) in OJHozonDir from the horse files
// of the birth years year - 30 .. year, and returns its result line: "…OK!",
// "…引退馬不在のため生成せず" when no horse was retired in the year (no
// archive), or the pack's failure. No line when the busy window was closed
// (polled between horse files) or the year is not 4 digits. An archive of
// that name is replaced without a question. A damaged horse file is noted in
// faults, and the archive is not made (its refused line).
std::vector<std::string> GenerateMasshouArchive(const std::string& year, StoreFaults& faults);

}  // namespace tavrin
