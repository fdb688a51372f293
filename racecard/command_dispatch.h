// The command palette's dispatcher: shows the palette and carries out the
// chosen command. The commands come with the race card model; until then the
// palette's choice is not acted on.
#pragma once

namespace tavrin {

void ShowCommandMenu();

}  // namespace tavrin
