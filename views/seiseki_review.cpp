#include "views/seiseki_review.h"

namespace tavrin {

void BuildSeisekiReview() {}

}  // namespace tavrin
