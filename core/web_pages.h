// Addresses the program opens with the desktop's default handler, and the
// one call that opens them (tests replace it, so that no browser starts).
#pragma once

#include <functional>
#include <string>

#include "sys/shell.h"

namespace tavrin {

// The data service's download page for its control.
inline const std::string kJVLinkDownloadPage = "https://jra-van.jp/dlb/sdv/sdk.html";

// The maker's home page: the page shipped with the program.
std::string MakerHomePage();

inline std::function<bool(const std::string&)> ShellOpenPage = sys::ShellOpen;

}  // namespace tavrin
