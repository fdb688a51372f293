// The keys of a run of fixed-length records, one per slot in slot order, with
// a hash index from key to the first slot that holds it. Keys of one index
// all have the same width; they live back to back in one buffer, so adding a
// key allocates nothing once the index has grown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class KeyIndex {
 public:
  // Empties the index and sets the width of its keys.
  void Reset(size_t width);
  size_t Width() const { return width_; }
  std::uint64_t Size() const { return count_; }
  // Reserves room for n keys.
  void Reserve(std::uint64_t n);

  // Adds the key of the next slot. REQUIRES: key.size() == Width().
  void Add(std::string_view key);
  // The first slot whose key is key; -1 when none (or key is not Width() long).
  std::int64_t Find(std::string_view key) const;
  // The first slot after `after` whose key is key; -1 when none. The table
  // holds first slots only: this scans the keys, for the rare duplicate.
  std::int64_t FindNext(std::string_view key, std::uint64_t after) const;
  // The key of slot. REQUIRES: slot < Size().
  std::string_view Key(std::uint64_t slot) const { return {keys_.data() + slot * width_, width_}; }
  // Gives slot another key. REQUIRES: slot < Size(), key.size() == Width().
  void Set(std::uint64_t slot, std::string_view key);

 private:
  static std::uint64_t Hash(std::string_view key);
  // The table position that holds slot + 1 for key, or the empty one where it would go.
  size_t Probe(std::string_view key) const;
  void Grow();
  // Empties a table of size entries and indexes every slot again.
  void Rebuild(size_t size);
  // Indexes slot unless an earlier slot has its key.
  void Insert(std::uint64_t slot);

  size_t width_ = 0;
  std::uint64_t count_ = 0;
  std::string keys_;                // count_ keys of width_ bytes
  std::vector<std::uint32_t> table_;  // open addressing: slot + 1, 0 = empty
  std::vector<size_t> used_;          // the entries of table_ in use
};

}  // namespace tavrin
