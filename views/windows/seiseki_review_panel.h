// The review band of the race-result window: the review of the shown race
// (views/seiseki_review.h) and the button that shows or hides the band.
#pragma once

namespace tavrin {

// Writes the review of the shown race into BunsekiMemo.
void BuildSeisekiReview();
// BunsekiBtn: shows or hides the review band.
void BunsekiBtnClick();

}  // namespace tavrin
