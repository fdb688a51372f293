// Small value types shared by controls, forms and hosts: keys, shift
// states, mouse buttons, modal results, cursors.
#pragma once

#include <cstdint>

namespace ui {

// Shift state as a sum, as the program keeps it: 1 Shift, 2 Alt, 4 Ctrl;
// mouse buttons held come above.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16,
                      ssMiddle = 32, ssDouble = 64;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Virtual key codes.
using Word = std::uint16_t;
constexpr Word VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
               VK_MENU = 18, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
               VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39,
               VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112, VK_F2 = 113,
               VK_F3 = 114, VK_F4 = 115, VK_F5 = 116, VK_F6 = 117, VK_F7 = 118,
               VK_F8 = 119, VK_F9 = 120, VK_F10 = 121, VK_F11 = 122, VK_F12 = 123;

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4,
                       mrIgnore = 5, mrYes = 6, mrNo = 7;

using TCursor = std::int16_t;
constexpr TCursor crDefault = 0, crArrow = -2, crHourGlass = -11, crHandPoint = -21;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

}  // namespace ui
