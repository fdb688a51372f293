/*
 * Gives numbered access to the separately named message variables, and fills and clears them.
 * Loops over lines or captions go through MsgLine and SelCaption, which return pointers to the
 * variables themselves, so writing through them changes what the dialogs show next.
 */
#include "core/message_state.h"

namespace tavrin {

std::string* MsgLine(int i) {
  std::string* lines[] = {&MsgLine1, &MsgLine2, &MsgLine3, &MsgLine4, &MsgLine5,
                          &MsgLine6, &MsgLine7, &MsgLine8, &MsgLine9, &MsgLine10};
  return i >= 1 && i <= 10 ? lines[i - 1] : nullptr;
}

std::string* SelCaption(int i) {
  std::string* captions[] = {&SelCaption1, &SelCaption2, &SelCaption3, &SelCaption4, &SelCaption5};
  return i >= 1 && i <= 5 ? captions[i - 1] : nullptr;
}

std::int32_t SetMessageLines(std::span<const std::string> lines) {
  int i = 0;
  // The text is copied into the slots, so the caller's lines need not outlive the call.
  for (const std::string& line : lines)
    if (std::string* slot = MsgLine(++i)) *slot = line;
  return static_cast<std::int32_t>(lines.size());
}

void ResetMessageState() {
  MsgCount = 0;
  for (int i = 1; i <= 10; ++i) MsgLine(i)->clear();
  DialogResult = SelCount = SelDefault = 0;
  for (int i = 1; i <= 5; ++i) SelCaption(i)->clear();
  SelYesAnswer = SelNoAnswer = 0;
  // The one flag whose resting value is true: "はい" gets the focus by default.
  KakuninHaiDefault = true;
  PrintShown = KakuninShown = SelectShown = false;
}

}  // namespace tavrin
