// The desktop host's keep-awake holds: a descriptor of the login manager's
// inhibitor, or a running systemd-inhibit, per hold.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class QProcess;

namespace ui {

class QtAwakeHolds {
 public:
  QtAwakeHolds() = default;
  // Releases every hold still taken.
  ~QtAwakeHolds();
  QtAwakeHolds(const QtAwakeHolds&) = delete;
  QtAwakeHolds& operator=(const QtAwakeHolds&) = delete;

  // Keeps the machine awake under the number hold: the login manager's
  // sleep inhibitor over D-Bus, held by its descriptor; without the bus, the
  // systemd-inhibit program; without either nothing. who and why are
  // Shift-JIS.
  void Hold(std::uint64_t hold, const std::string& who, const std::string& why);
  // Ends the hold of that number; nothing for one not taken.
  void Release(std::uint64_t hold);

 private:
  std::map<std::uint64_t, int> descriptors_;
  std::map<std::uint64_t, QProcess*> helpers_;
};

}  // namespace ui
