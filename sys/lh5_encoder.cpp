#include "sys/lh5_encoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <queue>
#include <vector>

namespace sys {
namespace {

constexpr int kDictBits = 13;
constexpr int kWindow = 1 << kDictBits;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
constexpr int kNC = 256 + kMaxMatch - kMinMatch + 1;  // literals, then lengths
constexpr int kNP = kDictBits + 1;                    // position bit lengths
constexpr int kNT = 19;                               // code-length codes
constexpr int kCBits = 9;
constexpr int kPBits = 4;
constexpr int kTBits = 5;
constexpr int kMaxCodeLength = 16;
constexpr size_t kBlockCodes = 16384;
constexpr int kMaxChain = 128;

class BitWriter {
 public:
  // Appends the low count bits of value (count at most 32), most significant first.
  void Put(int count, unsigned value) {
    if (count <= 0) return;
    const std::uint64_t bits = value & ((std::uint64_t{1} << count) - 1);
    acc_ = (acc_ << count) | bits;
    filled_ += count;
    // Whole 32-bit words go out at once; fewer than 32 bits stay behind.
    if (filled_ >= 32) {
      filled_ -= 32;
      const auto word = static_cast<std::uint32_t>(acc_ >> filled_);
      const char bytes[4] = {static_cast<char>(word >> 24), static_cast<char>(word >> 16),
                             static_cast<char>(word >> 8), static_cast<char>(word)};
      out_.append(bytes, sizeof bytes);
      acc_ &= (std::uint64_t{1} << filled_) - 1;
    }
  }
  // The bits so far, the last byte filled up with zeros.
  std::string Finish() {
    if (filled_ % 8 != 0) Put(8 - filled_ % 8, 0);
    while (filled_ > 0) {
      filled_ -= 8;
      out_ += static_cast<char>(static_cast<std::uint8_t>(acc_ >> filled_));
    }
    acc_ = 0;
    return std::move(out_);
  }

 private:
  std::string out_;
  std::uint64_t acc_ = 0;
  int filled_ = 0;
};

// Huffman code lengths for freq, at most kMaxCodeLength, always a complete
// code of at least two symbols (unused symbols added when fewer are used).
std::vector<int> CodeLengths(std::vector<std::uint32_t> freq) {
  const int n = static_cast<int>(freq.size());
  int used = static_cast<int>(std::count_if(freq.begin(), freq.end(), [](std::uint32_t f) { return f > 0; }));
  for (int i = 0; used < 2 && i < n; ++i) {
    if (freq[i] == 0) {
      freq[i] = 1;
      ++used;
    }
  }
  for (;;) {
    // Nodes 0..n-1 are symbols; parents follow.
    std::vector<std::uint64_t> weight(freq.begin(), freq.end());
    std::vector<int> parent(n, -1);
    using Item = std::pair<std::uint64_t, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    for (int i = 0; i < n; ++i) {
      if (freq[i] > 0) queue.push({freq[i], i});
    }
    while (queue.size() > 1) {
      const Item a = queue.top();
      queue.pop();
      const Item b = queue.top();
      queue.pop();
      const int node = static_cast<int>(weight.size());
      weight.push_back(a.first + b.first);
      parent.push_back(-1);
      parent[a.second] = node;
      parent[b.second] = node;
      queue.push({a.first + b.first, node});
    }
    std::vector<int> lengths(n, 0);
    int longest = 0;
    for (int i = 0; i < n; ++i) {
      if (freq[i] == 0) continue;
      for (int node = i; parent[node] != -1; node = parent[node]) ++lengths[i];
      longest = std::max(longest, lengths[i]);
    }
    if (longest <= kMaxCodeLength) return lengths;
    for (std::uint32_t& f : freq) {
      if (f > 0) f = (f + 1) / 2;
    }
  }
}

// Canonical codes: by length, then by symbol.
std::vector<unsigned> Codes(const std::vector<int>& lengths) {
  std::vector<unsigned> codes(lengths.size(), 0);
  unsigned code = 0;
  for (int length = 1; length <= kMaxCodeLength; ++length) {
    for (size_t i = 0; i < lengths.size(); ++i) {
      if (lengths[i] == length) codes[i] = code++;
    }
    code <<= 1;
  }
  return codes;
}

struct Code {
  std::uint16_t symbol;    // literal byte, or 256 + length - 3
  std::uint16_t distance;  // match: offset back minus one
};

int BitLength(unsigned value) { return std::bit_width(value); }

// Code-length codes of the literal/length lengths: 0 one zero, 1 a run of
// 3-18 zeros (4 bits), 2 a run of 20 or more (9 bits), k+2 length k.
template <typename Emit>
void CodeLengthRuns(const std::vector<int>& cLengths, int n, Emit emit) {
  for (int i = 0; i < n;) {
    const int k = cLengths[i++];
    if (k != 0) {
      emit(k + 2, 0, 0);
      continue;
    }
    int count = 1;
    while (i < n && cLengths[i] == 0) {
      ++i;
      ++count;
    }
    if (count <= 2) {
      for (int j = 0; j < count; ++j) emit(0, 0, 0);
    } else if (count <= 18) {
      emit(1, 4, count - 3);
    } else if (count == 19) {
      emit(0, 0, 0);
      emit(1, 4, 15);
    } else {
      emit(2, kCBits, count - 20);
    }
  }
}

int UsedCount(const std::vector<int>& lengths) {
  int n = static_cast<int>(lengths.size());
  while (n > 0 && lengths[n - 1] == 0) --n;
  return n;
}

// Lengths of a small table: 3 bits up to 6, longer as 1...10 in length-3
// bits; with special, 2 bits after the third giving the zeros that follow.
void WriteSmallLengths(BitWriter& out, const std::vector<int>& lengths, int countBits, int special) {
  const int n = UsedCount(lengths);
  out.Put(countBits, n);
  for (int i = 0; i < n;) {
    const int k = lengths[i++];
    if (k <= 6) {
      out.Put(3, k);
    } else {
      out.Put(k - 3, (1u << (k - 3)) - 2);
    }
    if (i == special) {
      int skip = 0;
      while (i < 6 && i < n && lengths[i] == 0) {
        ++i;
        ++skip;
      }
      out.Put(2, skip);
    }
  }
}

void WriteBlock(BitWriter& out, const std::vector<Code>& codes) {
  std::vector<std::uint32_t> cFreq(kNC, 0), pFreq(kNP, 0);
  for (const Code& code : codes) {
    ++cFreq[code.symbol];
    if (code.symbol >= 256) ++pFreq[BitLength(code.distance)];
  }
  const std::vector<int> cLengths = CodeLengths(cFreq);
  const std::vector<unsigned> cCodes = Codes(cLengths);
  const std::vector<int> pLengths = CodeLengths(pFreq);
  const std::vector<unsigned> pCodes = Codes(pLengths);

  const int cUsed = UsedCount(cLengths);
  std::vector<std::uint32_t> tFreq(kNT, 0);
  CodeLengthRuns(cLengths, cUsed, [&](int t, int, unsigned) { ++tFreq[t]; });
  const std::vector<int> tLengths = CodeLengths(tFreq);
  const std::vector<unsigned> tCodes = Codes(tLengths);

  out.Put(16, static_cast<unsigned>(codes.size()));
  WriteSmallLengths(out, tLengths, kTBits, 3);
  out.Put(kCBits, cUsed);
  CodeLengthRuns(cLengths, cUsed, [&](int t, int extraBits, unsigned extra) {
    out.Put(tLengths[t], tCodes[t]);
    out.Put(extraBits, extra);
  });
  WriteSmallLengths(out, pLengths, kPBits, -1);

  for (const Code& code : codes) {
    out.Put(cLengths[code.symbol], cCodes[code.symbol]);
    if (code.symbol < 256) continue;
    const int bits = BitLength(code.distance);
    out.Put(pLengths[bits], pCodes[bits]);
    if (bits > 1) out.Put(bits - 1, code.distance & ((1u << (bits - 1)) - 1));
  }
}

std::uint32_t Load32(const unsigned char* at) {
  std::uint32_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// How many bytes from a and b agree, at most limit; a comes before b and b
// has limit bytes.
size_t MatchLength(const unsigned char* a, const unsigned char* b, size_t limit) {
  size_t length = 0;
  while (std::endian::native == std::endian::little && length + 8 <= limit) {
    std::uint64_t x, y;
    std::memcpy(&x, a + length, sizeof x);
    std::memcpy(&y, b + length, sizeof y);
    if (x != y) {
      // The first differing byte: the lowest set byte of a little-endian word.
      return length + static_cast<size_t>(std::countr_zero(x ^ y) / 8);
    }
    length += 8;
  }
  while (length < limit && a[length] == b[length]) ++length;
  return length;
}

}  // namespace

std::string Lh5Compress(std::string_view data) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  const size_t size = data.size();
  constexpr unsigned kHashSize = 1 << 15;
  std::vector<int> head(kHashSize, -1);
  // The chain links of the last window's positions, by position modulo the window:
  // older links are never followed, as matches reach back one window at most.
  std::vector<int> previous(kWindow, -1);
  auto hash = [&](size_t pos) {
    return ((bytes[pos] << 10) ^ (bytes[pos + 1] << 5) ^ bytes[pos + 2]) & (kHashSize - 1);
  };
  auto insert = [&](size_t pos) {
    if (pos + kMinMatch > size) return;
    const unsigned h = hash(pos);
    previous[pos & (kWindow - 1)] = head[h];
    head[h] = static_cast<int>(pos);
  };

  BitWriter out;
  std::vector<Code> block;
  for (size_t pos = 0; pos < size;) {
    // Greedy: the longest match among the recent positions of the same hash.
    int bestLength = 0;
    size_t bestFrom = 0;
    if (pos + kMinMatch <= size) {
      const size_t limit = std::min<size_t>(kMaxMatch, size - pos);
      int chain = kMaxChain;
      for (int from = head[hash(pos)]; from >= 0 && pos - from < kWindow && chain-- > 0;
           from = previous[from & (kWindow - 1)]) {
        // A longer match must also agree at the best length's end and at
        // its start: a cheap first look.
        if (bestLength > 0 && bytes[from + bestLength] != bytes[pos + bestLength]) continue;
        if (bestLength >= 4 && (Load32(bytes + from) != Load32(bytes + pos) ||
                                Load32(bytes + from + bestLength - 3) != Load32(bytes + pos + bestLength - 3))) {
          continue;
        }
        const int length = static_cast<int>(MatchLength(bytes + from, bytes + pos, limit));
        if (length > bestLength) {
          bestLength = length;
          bestFrom = from;
          if (static_cast<size_t>(length) == limit) break;
        }
      }
    }
    if (bestLength >= kMinMatch) {
      block.push_back({static_cast<std::uint16_t>(256 + bestLength - kMinMatch),
                       static_cast<std::uint16_t>(pos - bestFrom - 1)});
      for (int i = 0; i < bestLength; ++i) insert(pos + i);
      pos += bestLength;
    } else {
      block.push_back({bytes[pos], 0});
      insert(pos);
      ++pos;
    }
    if (block.size() == kBlockCodes) {
      WriteBlock(out, block);
      block.clear();
    }
  }
  if (!block.empty()) WriteBlock(out, block);
  return out.Finish();
}

}  // namespace sys
