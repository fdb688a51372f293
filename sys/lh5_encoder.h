// The -lh5- compression of LHA: LZSS over an 8 KB window (matches of 3 to 256
// bytes) coded in blocks with static Huffman tables.
#pragma once

#include <string>
#include <string_view>

namespace sys {

// The -lh5- stream of data (empty for empty data).
std::string Lh5Compress(std::string_view data);

}  // namespace sys
