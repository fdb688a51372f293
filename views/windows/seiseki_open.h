// Opening the race-result window on a race: the request put in its
// history, the race loaded and the window brought to the front.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Opens the window on race raceKey (16 characters): the request goes in
// after SeisekiHistPos (the oldest of five dropped), the window is loaded
// and brought to the front. name1 and name2 are horse names to highlight
// (empty for none); highlightMode 0 highlights by name, 1 by
// SeisekiHighlightFlags; memoFocus 0 none, 1 the pre-race memo, 2 the
// post-race memo. A caller starting a new chain sets SeisekiHistPos to 0
// first; one replacing the race shown lowers it by one.
void ShowSeisekiForm(const std::string& raceKey, const std::string& name1, const std::string& name2,
                     std::uint8_t highlightMode, std::uint8_t memoFocus);

}  // namespace tavrin
