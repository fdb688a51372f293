// The built-in standard setting "標準予想": the values LoadYosouSettings puts
// into the working setting before any user setting is read, what the
// settings page shows for a new setting, the start of every new one, and
// what the program's reset puts back.
#pragma once

#include "prediction/yosou_settei.h"

namespace tavrin {

// The standard setting, with Version "1.00 " and Sakusha "名無しさん"
// blank-padded to 18 bytes.
YosouSettei StandardYosouSettei();

// The working setting and its snapshot back to the standard setting, the
// user table emptied.
void ResetYosouSettei();

}  // namespace tavrin
