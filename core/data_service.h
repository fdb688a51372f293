// The data service's control for the whole run: made and initialised at the
// main window's first activation, released when the main window closes.
// Everything that talks to the service reaches it here.
#pragma once

#include <memory>

#include "sys/jvlink.h"

namespace tavrin {

inline std::unique_ptr<sys::JVLink> JVLinkObj;

// The control, or nullptr before the first activation and after closing.
inline sys::JVLink* DataService() { return JVLinkObj.get(); }

}  // namespace tavrin
