// Makes open() fail for chosen files, so that the tests of a file that
// cannot be read, written or created run alike for every user, root
// included (root opens any file whatever its permission bits). The test
// binary's own open() stands in for the C library's; with no fault armed it
// passes every call on.
#pragma once

#include <functional>
#include <string>

namespace tavrin::test {

// While an OpenFault lives, an open() of a (native, UTF-8) path for which
// fails(path, flags) holds fails with errorNumber; any other open() goes
// through. One at a time.
class OpenFault {
 public:
  using Match = std::function<bool(const std::string& path, int flags)>;
  OpenFault(Match fails, int errorNumber);
  ~OpenFault();
  OpenFault(const OpenFault&) = delete;
  OpenFault& operator=(const OpenFault&) = delete;

  // How many opens failed so far.
  int Failed() const;
};

// Matches: an open of path for writing (read-only files); an open of path
// for reading; a new file made in folder (an atomic write's temporary file).
OpenFault::Match WritingTo(const std::string& path);
OpenFault::Match ReadingFrom(const std::string& path);
OpenFault::Match CreatingIn(const std::string& folder);

}  // namespace tavrin::test
