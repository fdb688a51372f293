// Qt's keys, buttons and modifiers as the framework's virtual keys, mouse
// buttons and shift states.
#pragma once

#include <Qt>

#include "ui/types.h"

class QKeyEvent;

namespace ui {

// The virtual key of a key event: 'A'..'Z', '0'..'9' or a VK_ code; 0 for
// a key that has none.
Word QtVirtualKey(const QKeyEvent& event);
// The single-byte character the key types (control characters such as
// '\r', '\b' and Esc included); 0 when it types none or one beyond ASCII.
char QtKeyChar(const QKeyEvent& event);
TShiftState QtShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
TMouseButton QtMouseButton(Qt::MouseButton button);

}  // namespace ui
