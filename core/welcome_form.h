// The welcome box of a program whose data set-up is not complete: the
// message window's look and lines, shown modeless, so that the menu entry it
// points to ("初めて使う方へ") takes a click while it is up. "閉じる" and Esc
// close it, and so does opening the first-steps help.
#pragma once

#include <string>
#include <vector>

#include "core/message_forms.h"

namespace tavrin {

class TWelcomeForm : public TMessageLinesForm {
 public:
  TWelcomeForm();
  ui::TButton TojiruBtn{this, "TojiruBtn"};
};

// The welcome box while it is open; null otherwise.
inline TWelcomeForm* WelcomeForm = nullptr;

// Shows the lines in the welcome box (made when needed, released when
// closed). REQUIRES: the application exists.
void ShowWelcome(const std::vector<std::string>& lines);
// Closes the welcome box when it is open.
void CloseWelcome();

}  // namespace tavrin
