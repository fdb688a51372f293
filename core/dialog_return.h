// The dialogs that the hidden owner window (core/dummy_form.h) brings back
// when the program becomes the active application again.
#pragma once

namespace tavrin {

// Brings back, restored from minimised and shown, the busy window while
// long work runs without the download window, the download window while it
// is up, and each of the message, yes/no and choice windows that is up (the
// cursor back to the arrow after each), in that order.
void BringBackDialogs();

}  // namespace tavrin
