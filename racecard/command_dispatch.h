// The command palette's dispatcher: shows the palette and carries out the
// chosen command. Of the commands, only the expected-runner choice of a
// special-registration card ("T") is carried out so far.
#pragma once

namespace tavrin {

void ShowCommandMenu();

}  // namespace tavrin
