/*
 * Takes a hold from the application's host and gives it back by its number; 0 means none is held.
 */
#include "core/keep_awake.h"

#include "ui/application.h"

namespace tavrin {

KeepAwake::KeepAwake(const std::string& why) {
  if (ui::Application) hold_ = ui::Application->host().HoldAwake("Tavrin", why);
}

KeepAwake::~KeepAwake() {
  if (hold_ != 0 && ui::Application) ui::Application->host().ReleaseAwake(hold_);
}

}  // namespace tavrin
