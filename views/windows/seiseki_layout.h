// The race-result window's controls placed, coloured and captioned.
#pragma once

namespace tavrin {

class TSeisekiForm;

void LayOutSeisekiForm(TSeisekiForm& form);
// The header text of grid column col (0..17).
const char* SeisekiColumnHeader(int col);

}  // namespace tavrin
