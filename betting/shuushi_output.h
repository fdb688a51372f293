// The balance breakdown handed to the output window.
#pragma once

#include <string>
#include <vector>

namespace tavrin {

// The annual-balance output writes the amounts as they are (true) or masked.
inline bool ShuushiOutputAsIs = true;

// The summary grid's header, breakdown rows and total row.
std::vector<std::vector<std::string>> ShuushiOutputRows();
// Asks how to write the amounts, then shows the output window on the
// breakdown on the screen.
void IOutputBtnClick();

}  // namespace tavrin
