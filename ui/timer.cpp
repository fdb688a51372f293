/*
 * Keeps one timer's due time on the application's tick count: construction, enabling and a changed
 * interval set it afresh, and Fire moves it on around the handler.
 */
#include "ui/timer.h"

#include "ui/application.h"
#include "ui/form.h"

namespace ui {

TTimer::TTimer(TForm* owner, std::string name, unsigned interval, bool enabled)
    : TComponent(std::move(name)), enabled_(enabled), interval_(interval), owner_(owner) {
  if (owner_) owner_->RegisterComponent(this);
  if (Application) Application->AddTimer(this);
  Restart();
}

TTimer::~TTimer() {
  if (owner_) owner_->UnregisterComponent(this);
  if (Application) Application->RemoveTimer(this);
}

void TTimer::Restart() {
  if (Application) dueAt_ = Application->TickCount() + interval_;
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) Restart();
}

void TTimer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Restart();
}

void TTimer::Fire(std::uint32_t now) {
  // Set before the handler runs, so a Restart from inside it replaces this value.
  dueAt_ = now + (interval_ == 0 ? 1 : interval_);
  if (!OnTimer || firing_) return;
  firing_ = true;
  OnTimer();
  firing_ = false;
  // A handler that took longer than the interval does not queue up ticks.
  std::uint32_t after = Application->TickCount();
  // The signed difference survives tick-count wrap. Interval 100 fired at 1000, handler done at
  // 1250: next due 1350, not 1100.
  if (static_cast<std::int32_t>(dueAt_ - after) <= 0) dueAt_ = after + (interval_ == 0 ? 1 : interval_);
}

}  // namespace ui
