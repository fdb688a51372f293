/*
 * Joins the framework's forms to Qt: each form shown gets a QtFormWindow in m_windows, kept until
 * the form is destroyed. What the user does reaches the program through dispatch, which runs the
 * handler, shows its exception and then calls Sync to bring the windows in line with the forms.
 * While m_syncing is set, changes the host makes to widgets are not reported back as the user's.
 * Qt objects dropped during a dispatch are hidden and queued, and deleted only once no dispatch is
 * running, since one of them may be the object whose event is being handled.
 */
#include "ui/qt/qt_host.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

#include "ui/application.h"
#include "ui/qt/qt_awake.h"
#include "ui/qt/qt_input.h"
#include "ui/qt/qt_menus.h"
#include "ui/qt/qt_picture.h"
#include "ui/qt/qt_print.h"
#include "ui/qt/qt_window.h"

namespace ui {

namespace {

// Sets a flag for the lifetime of the guard.
struct FlagGuard {
  bool& flag;
  // The former value is put back rather than false, so a nested guard does not clear the flag for
  // the outer one.
  bool outer;
  explicit FlagGuard(bool& f) : flag(f), outer(f) { flag = true; }
  ~FlagGuard() { flag = outer; }
};

// While the driver waits for the program it polls at least this often.
constexpr std::uint32_t kIdlePollMs = 10;
// How long the window system may take to activate a window the model activated.
constexpr std::uint32_t kActivationLagMs = 1000;

std::int64_t SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

struct QtHost::Discarded {
  // A QPointer turns null when its object is deleted along with its parent, so deleting through it
  // later does no harm.
  std::vector<QPointer<QObject>> objects;
};

QtHost::QtHost(int& argc, char** argv)
    : m_discarded(std::make_unique<Discarded>()), m_startMs(SteadyMs()) {
  m_app = std::make_unique<QtApplication>(argc, argv, *this);
  // Forms may all be hidden while the program goes on, and Qt would otherwise quit on its own when
  // the last window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt's own windows (the file dialogs) speak the program's language.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  auto* translator = new QTranslator(m_app.get());
  // QLocale() is the default set just above, so that call must come first. If nothing can be
  // loaded, Qt keeps its built-in texts.
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(translator);
  QObject::connect(m_app.get(), &QApplication::focusChanged, m_app.get(),
                   [this](QWidget*, QWidget* now) {
                     // Focus moved by a sync, or leaving the program's widgets altogether, is not
                     // the user choosing a control.
                     if (m_syncing || !now) return;
                     auto* window = dynamic_cast<QtFormWindow*>(now->window());
                     if (!window || !window->form()) return;
                     QtBinding* binding = window->bindingAt(now);
                     if (!binding || binding->kind == QtKind::Form) return;
                     // The model already has this control as its active one, so there is nothing
                     // to report.
                     if (window->form()->ActiveControl == binding->control) return;
                     window->userFocused(*binding);
                   });
  QObject::connect(m_app.get(), &QGuiApplication::applicationStateChanged, m_app.get(),
                   [this](Qt::ApplicationState state) {
                     if (state != Qt::ApplicationActive || m_syncing || !Application) return;
                     dispatch([] { Application->DoActivate(); });
                   });
}

QtHost::~QtHost() {
  // A host may go while its forms live on (a program that ends without
  // tearing them down): the windows forget them first, so that nothing Qt
  // reports on the way down reaches a form.
  for (auto& [form, window] : m_windows) {
    window->forget();
    delete window;
  }
  m_windows.clear();
  // Entries already deleted with their windows are null by now.
  for (QPointer<QObject>& object : m_discarded->objects) delete object.data();
  m_discarded->objects.clear();
  if (m_cursorOverridden) QApplication::restoreOverrideCursor();
  // The application object goes after the windows and the cursor, since widgets need it while they
  // are destroyed.
  m_app.reset();
}

std::uint32_t QtHost::TickCount() {
  // The count is cut to 32 bits and wraps to 0 after about 49.7 days, so times must be compared by
  // their difference.
  return static_cast<std::uint32_t>(SteadyMs() - m_startMs);
}

void QtHost::DeliverPending() {
  flushDiscarded();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool QtHost::WaitForInput(std::optional<std::uint32_t> timeoutMs) {
  // An idle handler that returns true ends the call without a wait.
  if (IdleHandler && IdleHandler()) return true;
  flushDiscarded();
  std::optional<std::uint32_t> wait = timeoutMs;
  // With an idle handler the wait is cut to the poll interval: no timeout or 500 ms becomes 10 ms,
  // while 5 ms stays 5. Without one, no timeout means waiting until an event comes.
  if (IdleHandler) wait = std::min(wait.value_or(kIdlePollMs), kIdlePollMs);
  if (wait && *wait == 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
  }
  // A timer wakes the wait when nothing else does.
  QTimer wake;
  if (wait) {
    wake.setSingleShot(true);
    // QTimer takes an int, so longer waits are cut to INT_MAX.
    wake.start(static_cast<int>(std::min<std::uint32_t>(*wait, INT_MAX)));
  }
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return true;
}

void QtHost::RemoveKeyboardInput() {
  FlagGuard drop(m_dropKeys);
  // This runs all pending events, not just keys, so timers and paints can be handled inside this
  // call too.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QtFormWindow* QtHost::windowOf(const TForm& form) const {
  auto it = m_windows.find(&form);
  return it == m_windows.end() ? nullptr : it->second;
}

// Null when no form is active or its window is not visible; the dialogs then open without a
// parent.
QtFormWindow* QtHost::activeWindow() const {
  if (Screen && Screen->ActiveForm())
    if (QtFormWindow* window = windowOf(*Screen->ActiveForm()); window && window->isVisible())
      return window;
  return nullptr;
}

void QtHost::FormShown(TForm& form) {
  QtFormWindow* window = windowOf(form);
  if (!window) {
    window = new QtFormWindow(*this, form);
    m_windows[&form] = window;
  }
  FlagGuard syncing(m_syncing);
  // Contents are synced before the window is presented, so it first appears in its current state.
  window->sync();
  window->present();
}

void QtHost::FormHidden(TForm& form) {
  QtFormWindow* window = windowOf(form);
  if (!window) return;
  window->hide();
  // Visible windows that were kept above the hidden one need another window to stay above.
  adoptOwnedOf(window);
}

void QtHost::FormDestroyed(TForm& form) {
  auto it = m_windows.find(&form);
  if (it == m_windows.end()) return;
  QtFormWindow* window = it->second;
  // Every pointer the host keeps to the window is dropped before it is discarded. The window also
  // forgets the form first, because its deletion may be put off until after the form is gone.
  m_windows.erase(it);
  m_raised.erase(std::remove(m_raised.begin(), m_raised.end(), window), m_raised.end());
  if (m_expectedActive == window) m_expectedActive = nullptr;
  adoptOwnedOf(window);
  window->forget();
  discard(window);
}

void QtHost::Sync() {
  // A sync started from within a sync would walk the same windows again, so it does nothing.
  if (m_syncing) return;
  flushDiscarded();
  std::string failure;
  {
    FlagGuard syncing(m_syncing);
    for (auto& [form, window] : m_windows) {
      if (!window->form()) continue;
      if (!form->Visible) {
        if (window->isVisible()) {
          window->hide();
          adoptOwnedOf(window);
        }
        continue;
      }
      try {
        window->sync();
      } catch (const UnansweredModal&) {
        throw;
      } catch (const std::exception& e) {
        // One form that fails does not keep the others from being synced; if several fail, the
        // last message is the one shown.
        failure = e.what();
      }
    }
    if (m_popup) m_popup->sync();
  }
  // Shown only after the guard has ended, because Sync does nothing while m_syncing is set and the
  // windows would not be updated while the message is up.
  if (!failure.empty() && Application) Application->ShowException(failure);
}

void QtHost::Activate(TForm& form) {
  QtFormWindow* window = windowOf(form);
  if (!window || !window->isVisible()) return;
  FlagGuard syncing(m_syncing);
  // Noted before the activation is requested, so that the report of it is not taken for the
  // user's.
  expectActivation(window);
  activateWithOwned(window);
}

void QtHost::activateWithOwned(QtFormWindow* window) {
  // The activation goes first: a window manager raises the window it
  // activates, and the windows above it would end up under it.
  window->activateWindow();
  raiseWithOwned(window);
}

// Raises the window and, over it, the visible windows whose chain of transient parents leads to
// it, keeping their order from m_raised. With m_raised A, B, C and only C owned by A, raising A
// raises A then C, and m_raised becomes B, A, C. With itself false the window is not raised, but
// it is still moved in m_raised.
void QtHost::raiseWithOwned(QtFormWindow* window, bool itself) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  const auto above = [window](const QtFormWindow* w) {
    if (w == window || !w->isVisible() || w->isMinimized() || !w->windowHandle()) return false;
    // The whole chain is followed, so a dialog of a dialog counts as above the first window too.
    for (const QWindow* up = w->windowHandle()->transientParent(); up; up = up->transientParent())
      if (up == window->windowHandle()) return true;
    return false;
  };
  std::vector<QtFormWindow*> order = m_raised;
  order.erase(std::remove(order.begin(), order.end(), window), order.end());
  order.insert(order.begin(), window);
  // Windows not raised so far come last, and so end up over the ones already known.
  for (auto& [form, w] : m_windows)
    if (std::find(order.begin(), order.end(), w) == order.end()) order.push_back(w);
  std::vector<QtFormWindow*> raised;
  for (QtFormWindow* w : order) {
    if (w != window && !above(w)) continue;
    if (w != window || itself) w->raise();
    raised.push_back(w);
  }
  // The windows raised now lie on top, in this order.
  m_raised.erase(std::remove_if(m_raised.begin(), m_raised.end(),
                                [&raised](QtFormWindow* w) {
                                  return std::find(raised.begin(), raised.end(), w) != raised.end();
                                }),
                 m_raised.end());
  m_raised.insert(m_raised.end(), raised.begin(), raised.end());
}

// Gives each visible window whose transient parent is the one going away its current owner window
// as the new parent, or none if it has no owner.
void QtHost::adoptOwnedOf(const QtFormWindow* window) {
  const QWindow* gone = window->windowHandle();
  if (!gone) return;
  for (auto& [form, w] : m_windows) {
    if (w == window || !w->isVisible() || !w->windowHandle() || w->windowHandle()->transientParent() != gone)
      continue;
    QtFormWindow* owner = w->ownerWindow();
    w->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
  }
}

void QtHost::expectActivation(QtFormWindow* window) {
  m_expectedActive = window;
  m_expectedUntil = TickCount() + kActivationLagMs;
}

// Tells the user's activation of a window from the late report of one the program asked for. Until
// the expected window reports or the time runs out, activations of other windows are not counted
// as the user's either.
bool QtHost::userActivation(QtFormWindow* window) {
  if (!m_expectedActive) return true;
  // The signed difference stays right when the tick count wraps: expected at 4294967000, the limit
  // is 704, and at 4294967200 the difference is -800, not yet over.
  if (static_cast<std::int32_t>(TickCount() - m_expectedUntil) > 0) {
    m_expectedActive = nullptr;
    return true;
  }
  if (m_expectedActive == window) m_expectedActive = nullptr;
  return false;
}

void QtHost::SetCursor(TCursor cursor) {
  if (cursor == crDefault) {
    if (m_cursorOverridden) QApplication::restoreOverrideCursor();
    m_cursorOverridden = false;
    return;
  }
  const QCursor shape(QtCursorShape(cursor));
  if (m_cursorOverridden) {
    // Qt stacks override cursors. Changing the top one keeps a single entry, so one restore brings
    // the normal cursor back.
    QApplication::changeOverrideCursor(shape);
  } else {
    QApplication::setOverrideCursor(shape);
    m_cursorOverridden = true;
  }
}

TRect QtHost::ScreenRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return TRect{0, 0, 1024, 768};
  const QRect g = screen->geometry();
  // Right and bottom are exclusive here, while QRect::right() is one less: a 1920 pixel wide
  // screen at 0 gives 1920, not 1919.
  return TRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void QtHost::RunPopup(TPopupMenu& menu, int x, int y) {
  QMenu popup;
  QtMenuTree tree(menuLinks(), &popup, [&menu]() -> TMenuItem* { return &menu.Items; }, false);
  tree.sync();
  // While it runs, syncs keep the popup's items up to date too.
  struct Running {
    QtMenuTree*& slot;
    QtMenuTree* outer;
    // Puts the outer tree back, so a popup opened from within another leaves the first one still
    // synced.
    ~Running() { slot = outer; }
  } running{m_popup, m_popup};
  m_popup = &tree;
  QAction* picked = popup.exec(QPoint(x, y));
  // The item is clicked only after exec has returned and the popup has closed; closing it without
  // a choice gives null and clicks nothing.
  if (TMenuItem* item = picked ? tree.itemOf(picked) : nullptr) item->UserClick();
}

std::optional<TPrinterSetup> QtHost::DefaultPrinter() { return QtPrinters::Default(); }

std::optional<TPrinterSetup> QtHost::RunPrintDialog(const TPrinterSetup& current) {
  if (!m_printers) m_printers = std::make_unique<QtPrinters>();
  return m_printers->RunDialog(current, activeWindow());
}

std::unique_ptr<PrintJob> QtHost::StartPrintJob(const TPrinterSetup& setup, const std::string& title) {
  if (!m_printers) m_printers = std::make_unique<QtPrinters>();
  return m_printers->StartJob(setup, title);
}

std::uint64_t QtHost::HoldAwake(const std::string& who, const std::string& why) {
  if (!m_awake) m_awake = std::make_unique<QtAwakeHolds>();
  // A number is given out even when no block could be taken; releasing it then does nothing.
  const std::uint64_t hold = ++lastAwakeHold_;
  m_awake->Hold(hold, who, why);
  return hold;
}

void QtHost::ReleaseAwake(std::uint64_t hold) {
  if (m_awake) m_awake->Release(hold);
}

bool QtHost::SaveScreenshot(TForm& form, const std::string& utf8PngPath) {
  QtFormWindow* window = windowOf(form);
  if (!window || !window->isVisible()) return false;
  Sync();
  // Lets the repaints caused by the sync happen before the picture is taken.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  const QPixmap shot = window->grab();
  return !shot.isNull() && shot.save(QString::fromStdString(utf8PngPath), "PNG");
}

bool QtHost::SaveScreenScreenshot(const std::string& utf8PngPath) {
  Sync();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return false;
  // Window 0 stands for the whole screen, so other programs' windows are in the picture too.
  const QPixmap shot = screen->grabWindow(0);
  return !shot.isNull() && shot.save(QString::fromStdString(utf8PngPath), "PNG");
}

QWidget* QtHost::NativeWidget(const TControl& control) const {
  const TForm* form = control.OwnerForm();
  const QtFormWindow* window = form ? windowOf(*form) : nullptr;
  return window ? window->nativeWidget(control) : nullptr;
}

// Runs a handler of the program and then syncs, also after an exception that was shown.
// UnansweredModal passes through to the caller and skips the sync.
void QtHost::dispatch(const std::function<void()>& action) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(m_depth);
  try {
    action();
  } catch (const UnansweredModal&) {
    throw;
  } catch (const std::exception& e) {
    if (Application) Application->ShowException(e.what());
  }
  // The depth is still raised here, so objects this sync discards are queued and outlive the event
  // being handled.
  Sync();
}

void QtHost::discard(QObject* object) {
  if (!object) return;
  // Hidden at once, so that it disappears even when its deletion has to wait.
  if (object->isWidgetType()) static_cast<QWidget*>(object)->hide();
  if (m_depth == 0)
    delete object;
  else
    m_discarded->objects.emplace_back(object);
}

QtMenuLinks QtHost::menuLinks() {
  return QtMenuLinks{[this](const std::function<void()>& action) {
                       // Menu signals set off by a sync are the host's own changes and are not
                       // passed on as the user's.
                       if (!m_syncing) dispatch(action);
                     },
                     [this](QObject* object) { discard(object); }};
}

void QtHost::flushDiscarded() {
  if (m_depth > 0 || m_discarded->objects.empty()) return;
  // The list is taken out before the deletions, since deleting an object may lead back into
  // discard and add to it.
  std::vector<QPointer<QObject>> objects = std::move(m_discarded->objects);
  m_discarded->objects.clear();
  for (QPointer<QObject>& object : objects) delete object.data();
}

}  // namespace ui
