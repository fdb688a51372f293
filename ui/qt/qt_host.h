// The desktop host: each shown form is a native Qt 6 window and each of its
// controls a native widget, brought in step with the model after every
// delivered event. Grids, paint boxes, images, owner-drawn lists and form
// backgrounds are blitted from their cairo bitmaps. Text crosses to Qt here
// only, as UTF-8.
//
// The UI layer runs every loop itself (TApplication::Run, ShowModal); this
// host only delivers Qt's events from DeliverPending and WaitForInput and
// never runs QApplication::exec for the program's forms.
#pragma once

#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/host.h"

class QApplication;
class QObject;
class QWidget;

namespace ui {

class TControl;
class QtApplication;
class QtFormWindow;
class QtMenuTree;

class QtHost : public Host {
 public:
  // Creates the QApplication. REQUIRES: at most one QtHost per process;
  // argc and argv outlive it.
  QtHost(int& argc, char** argv);
  ~QtHost() override;
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  std::uint32_t TickCount() override;
  void DeliverPending() override;
  bool WaitForInput(std::optional<std::uint32_t> timeoutMs) override;
  void RemoveKeyboardInput() override;
  void FormShown(TForm& form) override;
  void FormHidden(TForm& form) override;
  void FormDestroyed(TForm& form) override;
  void Sync() override;
  void Activate(TForm& form) override;
  void SetCursor(TCursor cursor) override;
  TRect ScreenRect() override;
  void RunPopup(TPopupMenu& menu, int x, int y) override;
  std::optional<std::string> RunFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> RunFolderDialog(const std::string& title,
                                             const std::string& initialDir) override;

  // Brings every window up to date, lets Qt paint, and writes a PNG of the
  // form's window to utf8PngPath. False when the form has no shown window or
  // the file cannot be written.
  bool SaveScreenshot(TForm& form, const std::string& utf8PngPath);
  // The native widget of a control on a shown form (the window for a form);
  // null before the form was first shown. Owned by the host.
  QWidget* NativeWidget(const TControl& control) const;

 private:
  friend class QtApplication;
  friend class QtFormWindow;
  friend class QtMenuTree;

  // Runs a user action on the model from a Qt event: an exception ends it
  // and shows the framework's error box (UnansweredModal goes on); then the
  // windows are synced.
  void dispatch(const std::function<void()>& action);
  // Deletes a widget or other Qt object now, or once no Qt event is being
  // handled (it may be the one that called us).
  void discard(QObject* object);
  void flushDiscarded();
  QtFormWindow* windowOf(const TForm& form) const;
  QtFormWindow* activeWindow() const;

  std::unique_ptr<QtApplication> m_app;
  std::unordered_map<const TForm*, QtFormWindow*> m_windows;
  std::vector<QPointer<QObject>> m_discarded;
  QtMenuTree* m_popup = nullptr;  // the popup menu being run
  std::chrono::steady_clock::time_point m_start;
  int m_depth = 0;          // user actions being dispatched
  bool m_syncing = false;   // native changes made now are ours, not the user's
  bool m_dropKeys = false;  // key events are being thrown away
  bool m_cursorOverridden = false;
};

}  // namespace ui
