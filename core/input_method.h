// The input method of a window.
#pragma once

namespace ui {
class TForm;
}

namespace tavrin {

// Switches the input method of a window off. Nothing to do here: the hosts
// enable the input method per control, only on edits and memos that ask
// for it, so a control that takes no text input has it off already.
inline void ImeOff(ui::TForm&) {}

}  // namespace tavrin
