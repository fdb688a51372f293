// The desktop host: each shown form is a native Qt 6 window and each of its
// controls a native widget, brought in step with the model after every
// delivered event. Grids, paint boxes, images, owner-drawn lists and form
// backgrounds are blitted from their cairo bitmaps. Text crosses to Qt here
// only, as UTF-8.
//
// The UI layer runs every loop itself (TApplication::Run, ShowModal); this
// host only delivers Qt's events from DeliverPending and WaitForInput and
// never runs QApplication::exec for the program's forms.
//
// This header names no Qt type beyond a forward declaration, so that
// program code that includes it compiles without Qt's headers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/host.h"

class QObject;
class QWidget;

namespace ui {

class TControl;
class QtApplication;
class QtAwakeHolds;
class QtFormWindow;
class QtMenuTree;
class QtPrinters;
struct QtMenuLinks;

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

  // The system's printers through Qt's print support; the printer the
  // dialog set up is kept for the job that follows it.
  std::optional<TPrinterSetup> DefaultPrinter() override;
  std::optional<TPrinterSetup> RunPrintDialog(const TPrinterSetup& current) override;
  std::unique_ptr<PrintJob> StartPrintJob(const TPrinterSetup& setup, const std::string& title) override;

  // Brings every window up to date, lets Qt paint, and writes a PNG of the
  // form's window to utf8PngPath. False when the form has no shown window or
  // the file cannot be written.
  bool SaveScreenshot(TForm& form, const std::string& utf8PngPath);
  // The same for the whole screen as the window system shows it, every
  // window in its place in the stacking order (a real display only).
  bool SaveScreenScreenshot(const std::string& utf8PngPath);

  // The login manager's sleep inhibitor over D-Bus, held by its descriptor;
  // without the bus, the systemd-inhibit program; without either nothing.
  std::uint64_t HoldAwake(const std::string& who, const std::string& why) override;
  void ReleaseAwake(std::uint64_t hold) override;
  // The native widget of a control on a shown form (the window for a form);
  // null before the form was first shown. Owned by the host.
  QWidget* NativeWidget(const TControl& control) const;

 private:
  friend class QtApplication;
  friend class QtFormWindow;

  // Runs a user action on the model from a Qt event: an exception ends it
  // and shows the framework's error box (UnansweredModal goes on); then the
  // windows are synced.
  void dispatch(const std::function<void()>& action);
  // Deletes a widget or other Qt object now, or once no Qt event is being
  // handled (it may be the one that called us).
  void discard(QObject* object);
  void flushDiscarded();
  // What the menu trees of the windows and popups need of the host.
  QtMenuLinks menuLinks();
  struct Discarded;  // objects waiting to be deleted
  QtFormWindow* windowOf(const TForm& form) const;
  QtFormWindow* activeWindow() const;
  // The model has just activated a window itself: the window system's
  // activations that arrive late (of it, or of windows it replaced) are not
  // the user's. Expires after a while, in case the window never gets it.
  void expectActivation(QtFormWindow* window);
  // Whether a native activation of the window is the user's.
  bool userActivation(QtFormWindow* window);
  // Raises the window (unless it is already raised: itself false), then
  // every shown window that stays above it (its transient parent is the
  // window, or such a window), in the order they were raised before: owned
  // windows stay over their owner also where no window manager keeps them
  // there. Nothing on the offscreen platform, which keeps no stacking order.
  void raiseWithOwned(QtFormWindow* window, bool itself = true);
  // The window system has delivered a press of the mouse on the window or
  // activated it (a click on its title bar, a switch of windows): a window
  // manager raises it then, over the windows it does not know to stay above
  // it. Those are raised again.
  void raisedByWindowSystem(QtFormWindow* window) { raiseWithOwned(window, false); }
  // Activates the window, then raises it with the windows that stay above
  // it. A window manager raises the window it activates over every window
  // it does not know to be owned by it, and Qt tells it the owner of
  // dialogs only: the windows above (the busy window, the floating
  // windows) are raised after the activation, so that they stay on top.
  void activateWithOwned(QtFormWindow* window);
  // The shown windows that stayed above window, now hidden or gone, get the
  // owner they would get if shown now (the main window when no other).
  void adoptOwnedOf(const QtFormWindow* window);

  std::unique_ptr<QtApplication> m_app;
  std::unique_ptr<QtPrinters> m_printers;  // made at the first print dialog or job
  std::unique_ptr<QtAwakeHolds> m_awake;   // made at the first hold
  std::unordered_map<const TForm*, QtFormWindow*> m_windows;
  std::vector<QtFormWindow*> m_raised;  // the windows, the one raised last at the end
  std::unique_ptr<Discarded> m_discarded;
  QtMenuTree* m_popup = nullptr;  // the popup menu being run
  const QtFormWindow* m_expectedActive = nullptr;
  std::uint32_t m_expectedUntil = 0;
  std::int64_t m_startMs = 0;  // steady clock at start
  int m_depth = 0;             // user actions being dispatched
  bool m_syncing = false;      // native changes made now are ours, not the user's
  bool m_dropKeys = false;     // key events are being thrown away
  bool m_cursorOverridden = false;
};

}  // namespace ui
