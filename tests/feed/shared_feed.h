// A generated feed that the test processes of one run share: written once
// for each build of the generator, then only read.
#pragma once

#include <string>

#include "tools/feed/world.h"

namespace tavrin::feed::test {

// The folder holding the feed of world. Under the build folder's
// feed-fixtures (or the folder named by the environment variable
// TAVRIN_FEED_FIXTURES) it is name plus the version of the generator (the
// bytes of the test program it is linked into), written by the first process
// that asks while the others wait; an older version of name is removed then.
// Without either folder the feed is written into fallback. "" with error set
// when the feed cannot be written.
std::string SharedFeed(const World& world, const std::string& name, const std::string& fallback,
                       std::string& error);

}  // namespace tavrin::feed::test
