// Timers. A timer fires OnTimer every Interval milliseconds while it is
// enabled; enabling it, or changing its interval, starts the interval
// afresh. The application fires due timers in time order; a timer never
// fires again from inside its own handler.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {
class TForm;
}

namespace ui {

class TTimer : public TComponent {
 public:
  // owner (may be null) finds the timer by name.
  TTimer(TForm* owner, std::string name, unsigned interval = 1000, bool enabled = true);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned ms);
  std::function<void()> OnTimer;

  // For the application: when it is due next (tick count), and firing it.
  std::uint32_t DueAt() const { return dueAt_; }
  bool Firing() const { return firing_; }
  void Fire(std::uint32_t now);

 private:
  void Restart();
  bool enabled_;
  unsigned interval_;
  std::uint32_t dueAt_ = 0;
  bool firing_ = false;
  TForm* owner_;
};

}  // namespace ui
