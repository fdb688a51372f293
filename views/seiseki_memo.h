// The race-result window's memos. They come with the result window; until
// then saving does nothing.
#pragma once

namespace tavrin {

void SaveSeisekiMemo();

}  // namespace tavrin
