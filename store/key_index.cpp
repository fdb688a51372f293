#include "store/key_index.h"

#include <cstring>

namespace tavrin {

void KeyIndex::Reset(size_t width) {
  width_ = width;
  count_ = 0;
  keys_.clear();
  table_.assign(16, 0);
}

void KeyIndex::Reserve(std::uint64_t n) {
  keys_.reserve(n * width_);
  while (table_.size() < 2 * n) Grow();
}

std::uint64_t KeyIndex::Hash(std::string_view key) {
  // FNV-1a, 64 bits.
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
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
  std::uint32_t& entry = table_[Probe(Key(slot))];
  if (entry == 0) entry = static_cast<std::uint32_t>(slot + 1);
}

void KeyIndex::Grow() {
  table_.assign(table_.empty() ? 16 : table_.size() * 2, 0);
  for (std::uint64_t slot = 0; slot < count_; ++slot) Insert(slot);
}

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

void KeyIndex::Set(std::uint64_t slot, std::string_view key) {
  if (Key(slot) == key) return;
  std::memcpy(keys_.data() + slot * width_, key.data(), width_);
  // Rare (a record whose key changed in place): index every slot afresh.
  table_.assign(table_.size(), 0);
  for (std::uint64_t s = 0; s < count_; ++s) Insert(s);
}

}  // namespace tavrin
