/*
 * Builds the home page's path inside the resource folder.
 */
#include "core/web_pages.h"

#include "sys/folders.h"

namespace tavrin {

std::string MakerHomePage() { return sys::ResourceDir() + "/Homepage.html"; }

}  // namespace tavrin
