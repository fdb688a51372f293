#include "views/seiseki_memo.h"

namespace tavrin {

void SaveSeisekiMemo() {}

}  // namespace tavrin
