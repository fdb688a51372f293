// Links: std::function members through which code reaches work of a higher
// folder that app/ hands over at start-up. Unset, a link does nothing.
#pragma once

#include <functional>
#include <utility>

namespace tavrin {

// Calls link with args when it is set; a default value otherwise.
template <class R, class... Params, class... Args>
R CallLink(const std::function<R(Params...)>& link, Args&&... args) {
  if (link) return link(std::forward<Args>(args)...);
  return R();
}

}  // namespace tavrin
