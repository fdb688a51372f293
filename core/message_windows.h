// The program-wide message, yes/no and choice windows. A caller fills the
// shared message lines (and the choice captions), then calls one routine with
// the number of lines to show. The routines never clear the lines.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tavrin {

inline std::int32_t MsgCount = 0;
inline std::string MsgLine1, MsgLine2, MsgLine3, MsgLine4, MsgLine5, MsgLine6, MsgLine7,
    MsgLine8, MsgLine9, MsgLine10;
// Answer of the choice window (1..5, 0 when closed without an answer);
// callers also keep the yes/no answer here.
inline std::int32_t DialogResult = 0;
inline std::int32_t SelCount = 0;
inline std::int32_t SelDefault = 0;
inline std::string SelCaption1, SelCaption2, SelCaption3, SelCaption4, SelCaption5;
inline std::uint8_t SelYesAnswer = 0;
inline std::uint8_t SelNoAnswer = 0;
inline bool KakuninHaiDefault = true;
inline bool PrintShown = false, KakuninShown = false, SelectShown = false;

// MsgLine1..MsgLine10 by number (1-based); null outside 1..10.
std::string* MsgLine(int i);
// SelCaption1..SelCaption5 by number (1-based); null outside 1..5.
std::string* SelCaption(int i);

// Sets MsgCount and shows the message window modally.
void ShowMessageLines(std::int32_t n);
// Sets MsgCount and shows the yes/no window; 1 for "はい", 2 otherwise.
std::int32_t AskYesNo(std::int32_t n);
// Shows the choice window; returns DialogResult (1..5, or 0 when closed).
std::int32_t AskChoice(std::int32_t n, std::int32_t count, std::int32_t defaultButton,
                       std::uint8_t yesAnswer, std::uint8_t noAnswer);

// Sets MsgLine1.. from lines (those past the last slot are dropped); the
// lines after them stay as they are. The count of lines.
std::int32_t SetMessageLines(std::span<const std::string> lines);

// Sets lines 1..n from a list and shows the message window / asks yes/no.
void ShowMessage(std::initializer_list<std::string> lines);
void ShowMessage(const std::vector<std::string>& lines);
// Shows text in the message window, one line per "\n" part; nothing for an
// empty text.
void ShowMessageText(const std::string& text);
std::int32_t AskYesNo(std::initializer_list<std::string> lines);

void ResetMessageGlobals();

}  // namespace tavrin
