// The entry routines of the prediction-settings editor: what other windows
// ask of it. app/ gives them their bodies at start-up (app/entry_links.cpp);
// unset, a routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>

#include "core/links.h"

namespace tavrin {

struct SettingsEditorEntries {
  // YosouSetteiNo was chosen in another tab's setting box: the three boxes show it.
  std::function<void()> ShowSelectedSetting;
};
inline SettingsEditorEntries SettingsEditorEntry;

}  // namespace tavrin
