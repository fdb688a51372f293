// The one-day tab's setting box AYYosouBox: choosing the prediction setting
// with which the day's races are predicted.
#pragma once

namespace tavrin {

// The chosen item becomes the selected setting in all three setting boxes,
// is applied to the open race and the day's predictions are made again.
void AYYosouBoxSelect();

}  // namespace tavrin
