// The box that names a store file's fault as the user finds the file: what
// failed, the file on a line of its own named from the program folder
// (ShownPath), then why; a write that failed says so as a write.
#pragma once

#include <string>
#include <vector>

#include "core/file_fault.h"

namespace tavrin {

// The lines naming files in a box: for each of the first few what failed,
// the file named from the program folder and why; then how many more.
std::vector<std::string> FileFaultLines(const std::vector<FileFault>& files);

// The error box of fault in those lines; nothing when it holds none.
void ShowStoreFileFault(const FileFault& fault);

}  // namespace tavrin
