// The race-result window's controls placed, coloured and captioned
// (LayOutSeisekiForm, declared with the window), and the grid's headings.
#pragma once

namespace tavrin {

// The header text of grid column col (0..17).
const char* SeisekiColumnHeader(int col);

}  // namespace tavrin
