// The race-result window's review text of the shown race.
#pragma once

namespace tavrin {

// Writes the review of the shown race into BunsekiMemo.
void BuildSeisekiReview();

}  // namespace tavrin
