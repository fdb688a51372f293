/*
 * Drives the user interface from test code as a user's input would. The direct helpers call a User
 * method on a control, menu item or form and then let the application process its messages, so the
 * effects are in place on return. PostClick() and PostKey() only queue their input. ModalScript
 * fills the headless host's queues of answers for modal forms and dialogs.
 */
#include "ui/testing.h"

#include <stdexcept>

namespace ui::testing {

HeadlessHost& Host() {
  // The cast gives null for any other kind of host, which becomes an exception here instead of a
  // null dereference later.
  auto* host = dynamic_cast<HeadlessHost*>(&Application->host());
  if (!host) throw std::logic_error("ui::testing needs the headless host");
  return *host;
}

namespace {
void Settle() { Application->ProcessMessages(); }

template <class T>
T& Named(TForm& form, const std::string& name) {
  auto* c = form.Find<T>(name);
  if (!c) throw UnansweredModal(form.ClassName() + " has no " + name);
  return *c;
}
}  // namespace

void Click(TControl& control) {
  control.UserClick();
  Settle();
}

void Click(TMenuItem& item) {
  item.UserClick();
  Settle();
}

void DblClick(TControl& control) {
  control.UserDblClick();
  Settle();
}

void EnterText(TEdit& edit, const std::string& text) {
  edit.UserSetText(text);
  Settle();
}

void EnterText(TMemo& memo, const std::string& text) {
  memo.UserSetText(text);
  Settle();
}

void EnterText(TComboBox& combo, const std::string& text) {
  combo.UserSetText(text);
  Settle();
}

void Select(TListBox& list, int index) {
  list.UserSelect(index);
  Settle();
}

void Select(TComboBox& combo, int index) {
  combo.UserSelect(index);
  Settle();
}

void Select(TPageControl& pages, TTabSheet& sheet) {
  pages.UserSelectPage(&sheet);
  Settle();
}

void Select(TStringGrid& grid, int col, int row) {
  grid.UserClickCell(col, row);
  Settle();
}

void PressKey(TForm& form, Word key, TShiftState shift) {
  form.UserKeyDown(key, shift);
  Settle();
}

void TypeChar(TForm& form, char ch) {
  form.UserKeyPress(ch);
  Settle();
}

void MouseMove(TControl& control, int x, int y, TShiftState shift) {
  control.UserMouseMove(shift, x, y);
  Settle();
}

void MouseDown(TControl& control, int x, int y, TMouseButton button, TShiftState shift) {
  // Sends the release as well as the press, so no button is left held down afterwards.
  control.UserMouseDown(button, shift, x, y);
  control.UserMouseUp(button, shift, x, y);
  Settle();
}

void RightClick(TControl& control, int x, int y) {
  control.UserMouseDown(mbRight, 0, x, y);
  control.UserMouseUp(mbRight, 0, x, y);
  control.UserContextPopup(x, y);
  Settle();
}

void CloseByTitleBar(TForm& form) {
  form.UserClose();
  Settle();
}

void AdvanceTime(std::uint32_t ms) { Host().Advance(ms); }

void PostClick(TControl& control) {
  // Only the pointer is queued, so the control must still exist when the posted click runs.
  TControl* c = &control;
  Application->Post([c] { c->UserClick(); });
}

void PostKey(TForm& form, Word key, TShiftState shift) {
  TForm* f = &form;
  Application->Post([f, key, shift] { f->UserKeyDown(key, shift); }, true);
}

ModalScript::ModalScript() = default;

ModalScript::~ModalScript() {
  // The queues belong to the host and outlive the script, so leftovers would answer forms opened
  // by a later test. It also means that two scripts alive together share their answers.
  Host().ModalAnswers.clear();
  Host().DialogAnswers.clear();
}

ModalScript& ModalScript::Then(const std::string& formClass, std::function<void(TForm&)> action) {
  // Answers are appended, so chained calls stand in the queue in the order they are written.
  Host().ModalAnswers.push_back({formClass, std::move(action)});
  return *this;
}

ModalScript& ModalScript::Any(std::function<void(TForm&)> action) { return Then(kAnyModal, std::move(action)); }

ModalScript& ModalScript::Press(const std::string& formClass, const std::string& buttonName) {
  // The name is captured by value because the action runs later, and the button is looked up only
  // then, on the form that is passed in. A missing button throws UnansweredModal with the form's
  // class and the name.
  return Then(formClass, [buttonName](TForm& form) { Named<TControl>(form, buttonName).UserClick(); });
}

ModalScript& ModalScript::Key(const std::string& formClass, Word key, TShiftState shift) {
  return Then(formClass, [key, shift](TForm& form) { form.UserKeyDown(key, shift); });
}

ModalScript& ModalScript::Close(const std::string& formClass) {
  return Then(formClass, [](TForm& form) { form.UserClose(); });
}

ModalScript& ModalScript::PickFile(std::optional<std::string> path) {
  // An empty optional is queued like a path and takes its place in the order.
  Host().DialogAnswers.push_back(std::move(path));
  return *this;
}

size_t ModalScript::Pending() const {
  // Counts both queues together, so zero means that neither holds an answer.
  return Host().ModalAnswers.size() + Host().DialogAnswers.size();
}

}  // namespace ui::testing
