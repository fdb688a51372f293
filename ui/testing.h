// What tests do as a user would, on the headless host. Every action is
// delivered as the desktop framework delivers it and is followed by the
// pending messages and paints.
#pragma once

#include <functional>
#include <string>

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/headless/headless_host.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace ui::testing {

// The headless host the application runs on. REQUIRES: Init with a HeadlessHost.
HeadlessHost& Host();

void Click(TControl& control);
void Click(TMenuItem& item);
void DblClick(TControl& control);
void EnterText(TEdit& edit, const std::string& text);
void EnterText(TMemo& memo, const std::string& text);
void EnterText(TComboBox& combo, const std::string& text);
void Select(TListBox& list, int index);
void Select(TComboBox& combo, int index);
void Select(TPageControl& pages, TTabSheet& sheet);
void Select(TStringGrid& grid, int col, int row);
// A key pressed while the form is active (key preview, focused control, default keys).
void PressKey(TForm& form, Word key, TShiftState shift = 0);
void TypeChar(TForm& form, char ch);
void MouseMove(TControl& control, int x, int y, TShiftState shift = 0);
void MouseDown(TControl& control, int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
// A right press and release, then the context-menu request that follows it.
void RightClick(TControl& control, int x, int y);
void CloseByTitleBar(TForm& form);
void AdvanceTime(std::uint32_t ms);

// Queued input, delivered by the next ProcessMessages (as a click or key
// that the user made while a handler was busy).
void PostClick(TControl& control);
void PostKey(TForm& form, Word key, TShiftState shift = 0);

// Answers for the modal windows that will come up, in order:
//   ModalScript script;
//   script.Press("TKakuninForm", "HaiBtn");
// A window that comes up with no answer left fails at once (UnansweredModal).
class ModalScript {
 public:
  ModalScript();
  ~ModalScript();
  // Clicks the named button of the next modal window of that class.
  ModalScript& Press(const std::string& formClass, const std::string& buttonName);
  // Presses a key on it.
  ModalScript& Key(const std::string& formClass, Word key, TShiftState shift = 0);
  // Closes it by its title bar.
  ModalScript& Close(const std::string& formClass);
  // Runs any action on it (look at it, then answer it).
  ModalScript& Then(const std::string& formClass, std::function<void(TForm&)> action);
  // Runs action on the next modal window whatever its class: for runs whose
  // windows a test cannot know beforehand (damaged input at random).
  ModalScript& Any(std::function<void(TForm&)> action);
  // Answers of file and folder dialogs.
  ModalScript& PickFile(std::optional<std::string> path);
  size_t Pending() const;
};

}  // namespace ui::testing
