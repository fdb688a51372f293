// A list of Shift-JIS lines, as list boxes, memos and combo boxes hold them
// and as the program loads and saves text files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sys/io_status.h"

namespace ui {

class TStrings {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
  const std::string& Strings(int i) const { return (*this)[i]; }
  void Set(int i, const std::string& s);
  int Add(const std::string& s);
  void Insert(int i, const std::string& s);
  void Delete(int i);
  void Clear();
  void Exchange(int a, int b);
  void Sort();  // byte order, as the framework's Shift-JIS compare of ASCII-range text
  int IndexOf(const std::string& s) const;
  void Assign(const TStrings& other);
  const std::vector<std::string>& Items() const { return items_; }

  // Lines joined with CRLF, ending in CRLF when there is a line.
  std::string Text() const;
  // Splits on CRLF, LF or CR.
  void SetText(const std::string& text);

  // Shift-JIS path. Load fails on a missing or unreadable file and leaves
  // the list unchanged; Save writes CRLF lines atomically.
  sys::IoStatus LoadFromFile(const std::string& path);
  sys::IoStatus SaveToFile(const std::string& path) const;

  // Called after every change; bumps Version() too.
  std::function<void()> OnChange;
  std::uint64_t Version() const { return version_; }

 private:
  void Changed();
  std::vector<std::string> items_;
  std::uint64_t version_ = 0;
};

}  // namespace ui
