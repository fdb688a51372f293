/*
 * Plain lookups without state that turn Qt's codes into the framework's. A key press is read
 * twice, as a virtual key and as a character, and either can be 0 without the other.
 */
#include "ui/qt/qt_keys.h"

#include <QKeyEvent>

namespace ui {

Word QtVirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  // Qt gives letters one code whatever the Shift state, so 'a' and 'A' both yield 'A'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return Word('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return Word('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return Word(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as Backtab; the direction survives in the shift state.
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

char QtKeyChar(const QKeyEvent& event) {
  const QString text = event.text();
  // Ctrl+A typing code 1 passes, while é (0xE9) gives 0.
  if (text.size() != 1 || text[0].unicode() >= 0x80) return 0;
  return char(text[0].unicode());
}

TShiftState QtShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  // These are the buttons still held: on a release, Qt has already taken the released one out.
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

TMouseButton QtMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    // A mouse move carries no button and lands here too.
    default: return mbLeft;
  }
}

}  // namespace ui
