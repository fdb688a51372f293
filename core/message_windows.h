// The program-wide message, yes/no and choice windows. A caller fills the
// shared message lines (and the choice captions, core/message_state.h), then
// calls one routine with the number of lines to show. The routines never
// clear the lines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/message_state.h"

namespace tavrin {

// Sets MsgCount and shows the message window modally.
void ShowMessageLines(std::int32_t n);
// Sets MsgCount and shows the yes/no window; 1 for "はい", 2 otherwise.
std::int32_t AskYesNo(std::int32_t n);
// Shows the choice window; returns DialogResult (1..5, or 0 when closed).
std::int32_t AskChoice(std::int32_t n, std::int32_t count, std::int32_t defaultButton,
                       std::uint8_t yesAnswer, std::uint8_t noAnswer);

// Sets lines 1..n from a list and shows the message window / asks yes/no.
void ShowMessage(std::initializer_list<std::string> lines);
void ShowMessage(const std::vector<std::string>& lines);
// Shows text in the message window, one line per "\n" part; nothing for an
// empty text.
void ShowMessageText(const std::string& text);
std::int32_t AskYesNo(std::initializer_list<std::string> lines);

// Clears the message state and forgets the welcome box.
void ResetMessageGlobals();

}  // namespace tavrin
