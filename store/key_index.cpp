#include "store/key_index.h"

#include <algorithm>
#include <cstring>

namespace tavrin {

void KeyIndex::Reset(size_t width) {
  // The table keeps its size: an index emptied and filled again, as the
  // batch's is, does not grow anew each time. A sparse table has just the
  // entries of its keys cleared.
  if (table_.size() < 16) {
    table_.assign(16, 0);
  } else if (used_.size() * 8 < table_.size()) {
    for (size_t at : used_) table_[at] = 0;
  } else {
    std::fill(table_.begin(), table_.end(), 0);
  }
  used_.clear();
  width_ = width;
  count_ = 0;
  keys_.clear();
}

void KeyIndex::Reserve(std::uint64_t n) {
  keys_.reserve(n * width_);
  // The table is sized once, its keys indexed once.
  size_t size = table_.empty() ? 16 : table_.size();
  while (size < 2 * n) size *= 2;
  if (size != table_.size()) Rebuild(size);
}

std::uint64_t KeyIndex::Hash(std::string_view key) {
  // Eight bytes at a time, each step mixed by a multiply; the last bytes
  // are gathered one by one.
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = key.size() * kMul;
  const char* p = key.data();
  size_t left = key.size();
  for (; left >= 8; p += 8, left -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * kMul;
    h ^= h >> 29;
  }
  std::uint64_t tail = 0;
  for (size_t i = 0; i < left; ++i) tail |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  h = (h ^ tail) * 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 32);
}

size_t KeyIndex::Probe(std::string_view key) const {
  const size_t mask = table_.size() - 1;
  for (size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
    const std::uint32_t entry = table_[at];
    if (entry == 0 || Key(entry - 1) == key) return at;
  }
}

void KeyIndex::Insert(std::uint64_t slot) {
  const size_t at = Probe(Key(slot));
  if (table_[at] != 0) return;  // the key's first slot is there already
  table_[at] = static_cast<std::uint32_t>(slot + 1);
  used_.push_back(at);
}

void KeyIndex::Rebuild(size_t size) {
  table_.assign(size, 0);
  used_.clear();
  for (std::uint64_t slot = 0; slot < count_; ++slot) Insert(slot);
}

void KeyIndex::Grow() { Rebuild(table_.empty() ? 16 : table_.size() * 2); }

void KeyIndex::Add(std::string_view key) {
  if (table_.empty() || 2 * (count_ + 1) > table_.size()) Grow();
  keys_.append(key.data(), width_);
  Insert(count_++);
}

std::int64_t KeyIndex::Find(std::string_view key) const {
  if (key.size() != width_ || table_.empty()) return -1;
  const std::uint32_t entry = table_[Probe(key)];
  return entry == 0 ? -1 : static_cast<std::int64_t>(entry - 1);
}

std::int64_t KeyIndex::FindNext(std::string_view key, std::uint64_t after) const {
  if (key.size() != width_) return -1;
  for (std::uint64_t slot = after + 1; slot < count_; ++slot)
    if (Key(slot) == key) return static_cast<std::int64_t>(slot);
  return -1;
}

void KeyIndex::Set(std::uint64_t slot, std::string_view key) {
  if (Key(slot) == key) return;
  std::memcpy(keys_.data() + slot * width_, key.data(), width_);
  // Rare (a record whose key changed in place): index every slot afresh.
  Rebuild(table_.size());
}

}  // namespace tavrin
