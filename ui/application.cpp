/*
 * Drives the user interface: host input, posted messages, timers and painting all pass through
 * TApplication, which also owns the forms. Run repeats HandleMessage, which does one message or
 * the due timers, paints, and waits only when idle. The Deliver methods and ProcessMessages
 * instead empty the whole queue, for code that must keep the interface alive during long work.
 * Init has to come before any use of the globals Screen and Application, and Shutdown ends their
 * life.
 */
#include "ui/application.h"

#include <algorithm>
#include <exception>

#include "ui/message_box.h"
#include "ui/printers.h"
#include "ui/timer.h"

namespace ui {

TApplication::~TApplication() {
  // Forms are released newest first, so later forms may still use earlier ones.
  while (!forms_.empty()) forms_.pop_back();
}

void TApplication::ReleaseForm(TForm* form) {
  auto it = std::find_if(forms_.begin(), forms_.end(),
                         [form](const std::unique_ptr<TForm>& f) { return f.get() == form; });
  // A form that is not owned here is left alone.
  if (it == forms_.end()) return;
  if (form->Visible) form->Hide();
  // Erasing the entry destroys the form, so mainForm_ is cleared first or it would dangle.
  if (mainForm_ == form) mainForm_ = nullptr;
  forms_.erase(it);
}

void TApplication::Run() {
  if (mainForm_ && !mainForm_->Visible && !terminated_) mainForm_->Show();
  while (!terminated_) {
    try {
      // False means the host's wait reported an end, which leaves the loop just as terminated_
      // does.
      if (!HandleMessage()) break;
    } catch (const UnansweredModal&) {
      // Passed on to Run's caller, while other standard exceptions are shown and the loop goes on.
      throw;
    } catch (const std::exception& e) {
      ShowException(e.what());
    }
  }
}

void TApplication::Post(std::function<void()> message, bool keyboard) {
  queue_.push_back(Message{std::move(message), keyboard});
}

void TApplication::RemoveKeyboardMessages() {
  // Keys may wait in the host or already in queue_, so both are emptied.
  host_.RemoveKeyboardInput();
  std::erase_if(queue_, [](const Message& m) { return m.keyboard; });
}

void TApplication::PaintPending() {
  for (TForm* f : Screen->Forms())
    if (f->Visible) f->Update();
}

void TApplication::ProcessMessages() {
  DeliverMessages();
  PaintWindows();
}

void TApplication::DeliverHostInput() {
  inputTick_ = host_.TickCount();
  host_.DeliverPending();
}

void TApplication::DeliverQueued() {
  while (!queue_.empty()) {
    // The message leaves the queue before it runs, so a handler that posts or pumps messages
    // itself cannot run it twice. Messages posted meanwhile are run in this same call.
    Message m = std::move(queue_.front());
    queue_.pop_front();
    m.run();
  }
  FireDueTimers();
}

void TApplication::DeliverMessages() {
  DeliverHostInput();
  DeliverQueued();
}

void TApplication::DeliverMessagesEvery(std::uint32_t everyMs) {
  // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32
  // ms.
  if (static_cast<std::uint32_t>(host_.TickCount() - inputTick_) >= everyMs) DeliverHostInput();
  DeliverQueued();
}

void TApplication::PaintWindows() {
  PaintPending();
  host_.Sync();
}

bool TApplication::HandleMessage() {
  DeliverHostInput();
  bool did = false;
  if (!queue_.empty()) {
    Message m = std::move(queue_.front());
    queue_.pop_front();
    m.run();
    did = true;
  } else {
    did = FireDueTimers();
  }
  PaintPending();
  host_.Sync();
  // After any work the loop comes round again without waiting, since more messages may be queued.
  if (did || terminated_) return true;
  return host_.WaitForInput(MillisecondsToNextTimer());
}

void TApplication::AddTimer(TTimer* t) { timers_.push_back(t); }

void TApplication::RemoveTimer(TTimer* t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

namespace {
// Signed distance on the wrapping tick counter.
std::int32_t Until(std::uint32_t due, std::uint32_t now) {
  // Due 5 seen from 0xFFFFFFFB gives 10, not a huge negative gap. This holds for distances under
  // 2^31 ms, about 24 days.
  return static_cast<std::int32_t>(due - now);
}
}  // namespace

bool TApplication::FireDueTimers() {
  bool fired = false;
  // Each pass fires the earliest due timer; a timer refires only after its interval.
  for (int guard = 0; guard < 10000; ++guard) {
    // The clock is read anew on each pass, so a timer that falls due during another's handler can
    // still fire in this call. The pass limit keeps very short intervals from holding the loop
    // forever.
    std::uint32_t now = host_.TickCount();
    TTimer* next = nullptr;
    for (TTimer* t : timers_) {
      // Skipping a timer that is firing stops its handler from being entered again when it pumps
      // messages.
      if (!t->Enabled() || t->Firing() || Until(t->DueAt(), now) > 0) continue;
      if (!next || Until(t->DueAt(), next->DueAt()) < 0) next = t;
    }
    if (!next) break;
    next->Fire(now);
    fired = true;
  }
  return fired;
}

std::optional<std::uint32_t> TApplication::MillisecondsToNextTimer() const {
  std::optional<std::uint32_t> best;
  std::uint32_t now = host_.TickCount();
  for (TTimer* t : timers_) {
    if (!t->Enabled() || t->Firing()) continue;
    // An overdue timer counts as 0 ms; with no timer to wait for, the result stays empty.
    std::int32_t d = std::max<std::int32_t>(Until(t->DueAt(), now), 0);
    if (!best || static_cast<std::uint32_t>(d) < *best) best = static_cast<std::uint32_t>(d);
  }
  return best;
}

void TApplication::DoActivate() {
  for (auto& handler : OnActivate)
    if (handler) handler();
}

void TApplication::DoDeactivate() {
  for (auto& handler : OnDeactivate)
    if (handler) handler();
}

void TApplication::ShowException(const std::string& message) {
  MessageBox(message, Title);
}

void TScreen::SetCursor(TCursor c) {
  cursor_ = c;
  host_.SetCursor(c);
}

TForm* TScreen::FindForm(const std::string& className) const {
  for (TForm* f : forms_)
    if (f->ClassName() == className) return f;
  return nullptr;
}

void Init(Host& host) {
  Screen = new TScreen(host);
  Application = new TApplication(host);
  ResetPrinter();
}

void Shutdown() {
  ResetPrinter();
  // Application goes first, so its forms are destroyed while Screen still exists.
  delete Application;
  Application = nullptr;
  delete Screen;
  Screen = nullptr;
}

}  // namespace ui
