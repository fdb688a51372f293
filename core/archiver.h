// The program's one LHA archiver, set up by the title window at start-up.
#pragma once

#include <memory>

#include "sys/lha.h"

namespace tavrin {

// The archiver was found at start-up; callers test it before using ArcFile.
inline bool LhaDllExists = false;

// The shared archiver object; set together with LhaDllExists.
inline std::unique_ptr<sys::TArchiveFile> ArcFile;

}  // namespace tavrin
