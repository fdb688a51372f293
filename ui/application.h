// The application object and the screen: the run loop, the message queue,
// timers, forms and the cursor. One of each exists, set up by Init.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/host.h"

namespace ui {

class TTimer;

class TApplication {
 public:
  explicit TApplication(Host& host) : host_(host) {}
  ~TApplication();

  std::string Title;
  bool ShowHint = true;
  int HintPause = 500;          // ms before a hint shows
  int HintHidePause = 2500;     // ms a hint stays up
  TForm* MainForm() const { return mainForm_; }
  Host& host() const { return host_; }

  // Creates a form the application owns until it ends; the first one created
  // becomes the main form. Runs the form's OnCreate.
  template <class T, class... Args>
  T* CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = form.get();
    forms_.push_back(std::move(form));
    if (!mainForm_) mainForm_ = raw;
    raw->DoCreate();
    return raw;
  }
  // Releases a form created by CreateForm (or any form it owns).
  void ReleaseForm(TForm* form);

  // Shows the main form and delivers messages until Terminate.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  // Delivers every pending message (input, paints, due timers) and returns.
  void ProcessMessages();
  // The two halves of ProcessMessages, for loops that deliver input at every
  // step but paint less often: input, queued messages and due timers; then
  // the paints of what needs them and the host's windows brought in step.
  void DeliverMessages();
  void PaintWindows();
  // DeliverMessages for loops that call it many times a millisecond: the
  // host is asked for its input only when everyMs have passed since it was
  // last asked; queued messages and due timers are delivered at every call.
  void DeliverMessagesEvery(std::uint32_t everyMs);
  // Delivers one message, waiting for it when none is pending. Returns false
  // when nothing can arrive any more.
  bool HandleMessage();

  // Queued messages: run by ProcessMessages/HandleMessage in order.
  // Keyboard messages can be removed before they are delivered.
  void Post(std::function<void()> message, bool keyboard = false);
  void RemoveKeyboardMessages();
  bool HasPendingMessages() const { return !queue_.empty(); }

  std::uint32_t TickCount() const { return host_.TickCount(); }
  // Timers: registered by TTimer. FireDueTimers fires every timer due at the
  // current tick in time order; returns true when one fired.
  void AddTimer(TTimer* t);
  void RemoveTimer(TTimer* t);
  bool FireDueTimers();
  std::optional<std::uint32_t> MillisecondsToNextTimer() const;

  // Application activation handlers (the program's application events); a
  // handler set to null is skipped.
  std::vector<std::function<void()>> OnActivate;
  void DoActivate();
  // Handlers for the application losing the focus to another program.
  std::vector<std::function<void()>> OnDeactivate;
  void DoDeactivate();
  // The framework's error box for an exception that ended an action.
  void ShowException(const std::string& message);

  // Paints every control that needs it on shown forms (headless: at once).
  void PaintPending();

 private:
  Host& host_;
  TForm* mainForm_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::vector<TTimer*> timers_;
  struct Message {
    std::function<void()> run;
    bool keyboard;
  };
  std::deque<Message> queue_;
  bool terminated_ = false;
  // When the host was last asked for its input.
  std::uint32_t inputTick_ = 0;
  void DeliverHostInput();
  void DeliverQueued();
};

class TScreen {
 public:
  explicit TScreen(Host& host) : host_(host) {}
  int Width() const { return host_.ScreenRect().Width(); }
  int Height() const { return host_.ScreenRect().Height(); }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  // Every form in existence, in creation order.
  const std::vector<TForm*>& Forms() const { return forms_; }
  TForm* FindForm(const std::string& className) const;
  TForm* ActiveForm() const { return active_; }
  void SetActiveForm(TForm* f) { active_ = f; }
  // Shown modal forms, innermost last.
  const std::vector<TForm*>& ModalForms() const { return modal_; }

 private:
  friend class TForm;
  Host& host_;
  TCursor cursor_ = crDefault;
  std::vector<TForm*> forms_;
  std::vector<TForm*> modal_;
  std::vector<TForm*> zorder_;  // shown-or-activated order, most recent last
  TForm* active_ = nullptr;
};

inline TApplication* Application = nullptr;
inline TScreen* Screen = nullptr;

// Sets up Application and Screen on a host; Shutdown releases every form
// and both objects. REQUIRES: host outlives Shutdown.
void Init(Host& host);
void Shutdown();

}  // namespace ui
