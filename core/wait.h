// The busy window as long work sees it. BeginWait/EndWait nest; WaitPump
// keeps the windows painted inside long loops; closing the busy window
// during work raises WaitCancel, which the loops poll. The window itself is
// core/wait_form.h.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// How many brackets are open (0: the busy window is down).
inline std::uint8_t WaitDepth = 0;
// Set when the user closed the busy window during work.
inline bool WaitCancel = false;

void BeginWait(const std::string& message);
void EndWait();

// The busy window for the life of a scope: BeginWait on entry, EndWait on
// every way out.
class WaitScope {
 public:
  explicit WaitScope(const std::string& message) { BeginWait(message); }
  ~WaitScope() { EndWait(); }
  WaitScope(const WaitScope&) = delete;
  WaitScope& operator=(const WaitScope&) = delete;
};
void WaitPump();

}  // namespace tavrin
