// What the message, yes/no and choice windows show and answer: the shared
// message lines, the choice captions and answers, and which of the windows
// is up. Callers fill them and call a routine of core/message_windows.h; the
// windows (core/message_forms.h) read them when they show.
#pragma once

#include <cstdint>
#include <span>
#include <string>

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

// Sets MsgLine1.. from lines (those past the last slot are dropped); the
// lines after them stay as they are. The count of lines.
std::int32_t SetMessageLines(std::span<const std::string> lines);

// Clears every variable above.
void ResetMessageState();

}  // namespace tavrin
