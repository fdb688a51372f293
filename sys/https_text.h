// Fetching one page over HTTPS as text: no rendering, no scripts, no cache.
#pragma once

#include <optional>
#include <string>

namespace sys {

// The body of the page at url (an https:// address), as its bytes, when the
// server answers with a success status within timeoutMs milliseconds
// (connecting included). Caches are asked not to answer. nullopt for another
// scheme, a network or TLS failure, an error status or the time running out,
// and when libcurl (loaded at the first fetch) cannot be loaded.
std::optional<std::string> FetchHttpsText(const std::string& url, long timeoutMs);

}  // namespace sys
