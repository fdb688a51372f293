// Keeps the machine awake for the life of a scope: long work (a ranking
// build, an index extension) holds it so that the machine neither sleeps
// nor idles away in the middle. The hold goes through the host
// (ui/host.h): the desktop asks the login manager, the headless host
// records it. Without an application nothing is held.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

class KeepAwake {
 public:
  // why tells the user what the machine is kept awake for.
  explicit KeepAwake(const std::string& why);
  ~KeepAwake();
  KeepAwake(const KeepAwake&) = delete;
  KeepAwake& operator=(const KeepAwake&) = delete;

 private:
  std::uint64_t hold_ = 0;
};

}  // namespace tavrin
