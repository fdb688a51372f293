// Gives the entry routines of the window folders (FOLDER/entry.h) their
// bodies. LinkSubsystems calls it.
#pragma once

namespace tavrin {

void LinkEntryRoutines();

}  // namespace tavrin
