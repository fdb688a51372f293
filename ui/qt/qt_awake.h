// The desktop host's keep-awake holds: a descriptor of the login manager's
// inhibitor, or a running systemd-inhibit, per hold.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ui/qt/qt_host.h"

class QProcess;

namespace ui {

struct QtHost::AwakeHolds {
  std::map<std::uint64_t, int> descriptors;
  std::map<std::uint64_t, QProcess*> helpers;
  ~AwakeHolds();
  void Release(std::uint64_t hold);
};

}  // namespace ui
