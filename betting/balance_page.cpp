#include "betting/balance_page.h"

namespace tavrin {

void OpenShuushiPage() {}

}  // namespace tavrin
