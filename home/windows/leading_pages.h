// The results, horse, jockey and trainer tabs and the watch list, as the
// main window uses them.
#pragma once

#include <cstdint>

#include "home/windows/neraiuma_list.h"

namespace tavrin {

void OpenSeisekiPage();
void OpenUmaRankPage();
void OpenKishuPage();
void OpenChouPage();
void FillRankAgeBox();

}  // namespace tavrin
