/*
 * Mirrors one form of the model in a top-level Qt widget. sync() carries the model to the widgets:
 * the frame first, then the form's picture, the scrolled extent and the bottom strip, then the
 * tree of controls, after which bindings not reached in that pass are dropped and the focus
 * follows. Events run the other way: a close, activation, state change or resize becomes a call on
 * the form through userAction(), which drops it while the host is syncing, so the window's own
 * changes do not echo back. After forget() the form pointer is null, and sync(), present() and the
 * event handlers then leave the model alone.
 */
#include "ui/qt/qt_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWindow>

#include <algorithm>

#include "sys/text.h"
#include "ui/application.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_menus.h"
#include "ui/qt/qt_picture.h"

namespace ui {

namespace {

bool Sizeable(const TForm& form) {
  return form.BorderStyle == bsSizeable || form.BorderStyle == bsSizeToolWin;
}

Qt::WindowFlags FlagsOf(const TForm& form) {
  Qt::WindowFlags flags = Qt::Window;
  switch (form.BorderStyle) {
    case bsDialog: flags = Qt::Dialog; break;
    case bsToolWindow: case bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
  }
  if (form.BorderStyle == bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    // CustomizeWindowHint switches off Qt's default title bar hints, so that only the buttons
    // added below appear. With all border icons set, bsSizeable gets both minimise and maximise,
    // bsSingle only minimise, and the dialog and tool styles neither.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.BorderIcons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    const bool plain = form.BorderStyle == bsSingle || form.BorderStyle == bsSizeable;
    if (plain && (form.BorderIcons & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    if (form.BorderStyle == bsSizeable && (form.BorderIcons & biMaximize))
      flags |= Qt::WindowMaximizeButtonHint;
  }
  if (form.FormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

TWindowState StateOf(const QWidget& window) {
  // Tested first because Qt can report a window that was minimised from the maximised state as
  // both.
  if (window.isMinimized()) return wsMinimized;
  if (window.isMaximized()) return wsMaximized;
  return wsNormal;
}

}  // namespace

QtFormWindow::QtFormWindow(QtHost& host, TForm& form)
    : QWidget(nullptr), m_host(host), m_form(&form) {
  m_scroll = new QScrollArea(this);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setWidgetResizable(false);
  m_client = new QtPictureWidget(nullptr, true);
  m_client->setMouseTracking(true);
  m_scroll->setWidget(m_client);
  m_formBinding.control = &form;
  m_formBinding.kindName = form.KindName();
  m_formBinding.kind = QtKind::Form;
  m_formBinding.widget = m_client;
  m_formBinding.container = m_client;
  // The client area and the window itself lead to the same binding, so a walk up from a widget
  // without its own entry ends at the form.
  m_parts.insert(m_client, &m_formBinding);
  m_parts.insert(this, &m_formBinding);
}

QtFormWindow::~QtFormWindow() {
  // The menu tree was built on the menu bar, which is among the children deleted below, so the
  // tree goes first.
  m_menu.reset();
  // Children go now, while the part table they report their end to still exists.
  const QObjectList children = this->children();
  // The loop runs over a copy, since deleting a child takes it out of the window's own list.
  for (QObject* child : children) delete child;
  m_parts.clear();
}

void QtFormWindow::forget() {
  m_form = nullptr;
  m_formBinding.control = nullptr;
}

// Looks control up by its address alone, so a pointer kept from earlier can be checked before
// anyone calls through it.
bool QtFormWindow::isLive(const TControl* control) const {
  if (!m_form || !control) return false;
  if (control == m_form) return true;
  const auto& components = m_form->Components();
  return std::find(components.begin(), components.end(),
                   static_cast<const TComponent*>(control)) != components.end();
}

QtBinding* QtFormWindow::bindingAt(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    // Has to come before the lookup moves on to the parent: the menu bar is a child of this
    // window, and the walk would otherwise end at the form's binding.
    if (w == m_menuBar) return nullptr;
    if (QtBinding* b = m_parts.value(w)) return b;
    if (w == this) return nullptr;
  }
  return nullptr;
}

QtBinding* QtFormWindow::bindingOfPart(const QWidget* part) const { return m_parts.value(part); }

QWidget* QtFormWindow::nativeWidget(const TControl& control) const {
  // For the form this is the whole window, whereas the widget in m_formBinding is only the client
  // area.
  if (&control == m_form) return const_cast<QtFormWindow*>(this);
  auto it = m_bindings.find(&control);
  return it == m_bindings.end() ? nullptr : it->second.widget.data();
}

void QtFormWindow::userAction(const TControl* control, const std::function<void()>& action) {
  if (m_host.m_syncing || !isLive(control)) return;
  m_host.dispatch(action);
}

void QtFormWindow::userFocused(QtBinding& binding) {
  TControl* control = binding.control;
  // Recorded before the action runs, so that a later syncFocus() finds it equal to ActiveControl
  // and leaves the native focus where the user put it.
  m_shownFocus = control;
  userAction(control, [control] { control->SetFocus(); });
}

int QtFormWindow::menuBarHeight() const { return m_menuBar ? m_menuBar->sizeHint().height() : 0; }

// The allowance applies only when the content is cut in height but not in width. With a client
// width of 800 and a bar of 16, a screen 1024 wide gives 16, while a screen 800 wide gives 0
// because 816 does not fit.
int QtFormWindow::scrollBarAllowance() const {
  const TForm& form = *m_form;
  const TPoint extent = form.ScrollExtent();
  if (extent.Y <= form.ClientHeight() || extent.X > form.ClientWidth() || isMaximized()) return 0;
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
  // The client area and the bar fit; the frame may reach past the edges.
  return Screen && form.ClientWidth() + bar <= Screen->Width() ? bar : 0;
}

// Stacks the menu bar, the scroll area and the bottom strip. With a menu of 20, m_barTop 400 and a
// height of 450, the strip starts at 420 and is 30 high. The bar client sits at -400 inside it and
// is 430 high, so a control whose model Top is 400 appears at the strip's upper edge without its
// coordinates being converted.
void QtFormWindow::layoutChildren() {
  const int top = menuBarHeight();
  if (m_menuBar) m_menuBar->setGeometry(0, 0, width(), top);
  int scrollBottom = height();
  if (m_barTop >= 0 && m_barStrip) {
    scrollBottom = std::clamp(top + m_barTop, top, height());
    m_barStrip->setGeometry(0, scrollBottom, width(), height() - scrollBottom);
    m_barClient->setGeometry(0, -m_barTop, std::max(width(), m_extent.width()), m_barTop + height() - scrollBottom);
    m_barStrip->show();
  } else if (m_barStrip) {
    m_barStrip->hide();
  }
  m_scroll->setGeometry(0, top, width(), std::max(scrollBottom - top, 0));
  syncExtent();
}

int QtFormWindow::bottomBarTop() const {
  int barTop = -1;
  for (TControl* c : m_form->Controls()) {
    if (c->Align != alBottom || !c->Visible) continue;
    barTop = barTop < 0 ? c->Top : std::min(barTop, c->Top);
  }
  return barTop;
}

// Built at the first need and kept from then on; layoutChildren() hides the strip while m_barTop
// is -1.
QWidget* QtFormWindow::bottomBarClient() {
  if (!m_barStrip) {
    m_barStrip = new QWidget(this);
    m_barClient = new QWidget(m_barStrip);
    // Without this the Window colour that sync() puts in the palette would not be painted.
    m_barClient->setAutoFillBackground(true);
  }
  return m_barClient;
}

void QtFormWindow::syncExtent() {
  // The client widget covers the viewport and whatever the controls span beyond it.
  // A bar aligned to the bottom takes its height off the scrolled area.
  const int bar = m_barStrip && !m_barStrip->isHidden() ? m_barStrip->height() : 0;
  // Without a menu or bottom strip, a window of 816 by 600 with an allowance of 16 and an extent
  // of 800 by 900 gets a client of 800 by 900. The 16 left over is the room for the vertical bar.
  const QSize viewport(width() - m_allowance, std::max(height() - menuBarHeight() - bar, 0));
  const QSize size = viewport.expandedTo(m_extent);
  if (m_client->size() != size) m_client->resize(size);
}

void QtFormWindow::sync() {
  if (!m_form) return;
  // Starts a new pass: syncChildren() and markSeen() stamp bindings with this number, and prune()
  // removes those still carrying an older one.
  ++m_generation;
  syncFrame();
  // A form resized by assignment was not marked for painting.
  const TBitmap& picture = m_form->Picture();
  if (m_form->NeedsPaint() || picture.Width() != std::max(m_form->ClientWidth(), 1) ||
      picture.Height() != std::max(m_form->ClientHeight(), 1))
    m_form->PaintNow();
  m_client->showBitmap(m_form->Picture());
  m_client->setFill(QtColorOf(m_form->Color));
  const TPoint extent = m_form->ScrollExtent();
  if (m_extent != QSize(extent.X, extent.Y)) {
    m_extent = QSize(extent.X, extent.Y);
    syncExtent();
  }
  const int barTop = bottomBarTop();
  if (barTop != m_barTop) {
    m_barTop = barTop;
    // The strip must exist before layoutChildren() runs, which places it only if it is there.
    if (barTop >= 0) bottomBarClient();
    layoutChildren();
  }
  if (m_barClient && m_barClient->palette().color(QPalette::Window) != QtColorOf(m_form->Color)) {
    QPalette palette = m_barClient->palette();
    palette.setColor(QPalette::Window, QtColorOf(m_form->Color));
    m_barClient->setPalette(palette);
  }
  syncChildren(*m_form, m_client);
  // Runs once the whole tree has been stamped; any earlier it would drop bindings not yet visited.
  // The focus comes last because it needs the widgets already shown.
  prune();
  syncFocus();
}

// m_caption, m_flags, m_frame and m_fixedSize remember what the window was last given. They start
// out empty, so the first pass applies everything, and later passes touch only what differs.
void QtFormWindow::syncFrame() {
  TForm& form = *m_form;
  if (m_caption != form.Caption) {
    m_caption = form.Caption;
    setWindowTitle(QString::fromStdString(sys::SjisToUtf8(form.Caption)));
  }
  const Qt::WindowFlags flags = FlagsOf(form);
  if (m_flags != flags) {
    // The exclusive or leaves just the bits that changed, so this holds only if the topmost hint
    // is the single difference. On the first pass m_flags is empty and the full route is taken.
    const bool topmostOnly = m_flags && (*m_flags ^ flags) == Qt::WindowFlags(Qt::WindowStaysOnTopHint);
    m_flags = flags;
    const bool shown = isVisible();
    if (shown && topmostOnly && windowHandle()) {
      // In or out of the topmost layer as it stands: hiding and showing it
      // again would activate it.
      overrideWindowFlags(flags);
      // overrideWindowFlags() only records the flags in the widget, so the native window has to be
      // told separately.
      windowHandle()->setFlags(flags);
    } else {
      setWindowFlags(flags);  // hides the window
      if (shown) mapWindow([this] { show(); });
    }
  }
  if (form.Menu && !m_menuBar) {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    m_menuBar->show();
    // The root items are looked up through the function, which answers null once the form is
    // forgotten or its menu is taken away.
    m_menu = std::make_unique<QtMenuTree>(
        m_host.menuLinks(), m_menuBar,
        [this]() -> TMenuItem* { return m_form && m_form->Menu ? &m_form->Menu->Items : nullptr; },
        true);
  } else if (!form.Menu && m_menuBar) {
    m_menu.reset();
    m_host.discard(m_menuBar);
    m_menuBar = nullptr;
  }
  if (m_menu) m_menu->sync();
  const bool fixed = !Sizeable(form);
  const int allowance = scrollBarAllowance();
  // A window widened by the bar moves left as far as the screen needs.
  const int left =
      allowance ? std::max(std::min(form.Left, Screen->Width() - form.ClientWidth() - allowance), 0) : form.Left;
  // On a screen 1024 wide, a form with Left 220, client width 800 and an allowance of 16 moves to
  // 208, where its right edge meets the screen's. The allowance and the menu bar are added on top
  // of the client size, so the client area keeps the size the model asks for.
  const QRect frame(left, form.Top, std::max(form.ClientWidth(), 1) + allowance,
                    std::max(form.ClientHeight(), 1) + menuBarHeight());
  // Compared with the remembered frame, which moveEvent() and resizeEvent() update, so a move or
  // resize by the user is not taken for a change in the model.
  if (m_frame != frame || m_fixedSize != fixed) {
    m_frame = frame;
    m_fixedSize = fixed;
    m_allowance = allowance;
    if (fixed) {
      setFixedSize(frame.size());
    } else {
      // setFixedSize() pins both the minimum and the maximum, so both must be released before
      // resize() can take effect.
      setMinimumSize(0, 0);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
      if (!isMaximized()) resize(frame.size());
    }
    if (!isMaximized()) move(frame.topLeft());
    layoutChildren();
  }
}

void QtFormWindow::syncChildren(TControl& parent, QWidget* container) {
  for (TControl* c : parent.Controls()) {
    auto it = m_bindings.find(c);
    const bool known = it != m_bindings.end() && it->second.widget && QtFits(it->second, *c);
    const QtKind kind = known ? it->second.kind : QtKindOf(*c);
    if (!QtShownNatively(*c, kind)) {
      // Hidden: its widget (if any) hides; its subtree keeps its widgets unsynced.
      if (it != m_bindings.end()) {
        // Stamped although hidden, or prune() would drop the widget and it would have to be built
        // again when the control is next shown.
        it->second.seen = m_generation;
        if (it->second.widget && !it->second.widget->isHidden()) it->second.widget->hide();
      }
      markSeen(*c);
      continue;
    }
    // The form's own controls aligned to the bottom stay out of the scroll.
    QWidget* where = &parent == m_form && c->Align == alBottom ? bottomBarClient() : container;
    // This may insert into m_bindings, and a rehash invalidates iterators, so the one found above
    // must not be used from here on.
    QtBinding& b = bindingFor(*c, where);
    b.seen = m_generation;
    {
      // Values set from the model must not come out as the signals of a change made by the user.
      const QSignalBlocker blocker(b.widget);
      QtSyncWidget(*this, b);
    }
    // bindingFor() leaves a new or moved widget hidden, so it first appears with its content
    // already in step.
    if (b.widget->isHidden()) b.widget->show();
    syncChildren(*c, b.container);
  }
}

void QtFormWindow::markSeen(const TControl& parent) {
  for (const TControl* c : parent.Controls()) {
    auto it = m_bindings.find(c);
    if (it != m_bindings.end()) it->second.seen = m_generation;
    markSeen(*c);
  }
}

QtBinding& QtFormWindow::bindingFor(TControl& control, QWidget* container) {
  auto [it, created] = m_bindings.try_emplace(&control);
  QtBinding& b = it->second;
  if (!created && (!b.widget || !QtFits(b, control))) {
    dropWidgets(b);
    // Reset in place, so the map entry and its address stay the same for the control.
    b = QtBinding{};
    created = true;
  }
  if (created) {
    b.control = &control;
    b.kindName = control.KindName();
    b.kind = QtKindOf(control);
    QtCreateWidget(*this, b, container);
    for (QWidget* part : b.parts) {
      // The table may keep this address because an unordered_map does not move its elements when
      // it grows.
      m_parts.insert(part, &b);
      // Covers a part that Qt deletes along with its parent: its entry goes too, so the table
      // holds no key for a dead widget.
      connect(part, &QObject::destroyed, this, [this, part] { m_parts.remove(part); });
    }
    b.widget->hide();
  } else if (b.widget->parentWidget() != container) {
    // Happens, for instance, when a control of the form becomes aligned to the bottom and moves
    // from the client area to the bar client. Qt places a reparented widget at (0, 0), so the
    // remembered geometry no longer holds.
    b.widget->setParent(container);
    b.widget->hide();
    b.geometry.reset();
  }
  return b;
}

void QtFormWindow::dropWidgets(QtBinding& binding) {
  for (QWidget* part : binding.parts) m_parts.remove(part);
  binding.parts.clear();
  if (binding.widget) m_host.discard(binding.widget);
}

void QtFormWindow::prune() {
  for (auto it = m_bindings.begin(); it != m_bindings.end();) {
    if (it->second.seen == m_generation) {
      ++it;
      continue;
    }
    // The control may already be gone, so its address is only compared. Clearing it keeps a later
    // control at the same address from passing as already focused.
    if (m_shownFocus == it->first) m_shownFocus = nullptr;
    dropWidgets(it->second);
    it = m_bindings.erase(it);
  }
}

void QtFormWindow::syncFocus() {
  const TControl* active = m_form->ActiveControl;
  if (active == m_shownFocus || !active) return;
  auto it = m_bindings.find(active);
  // Returns without recording the control, so a later sync tries again once the widget is visible.
  if (it == m_bindings.end() || !it->second.widget || !it->second.widget->isVisible()) return;
  m_shownFocus = active;
  QWidget* w = it->second.widget;
  if (w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::OtherFocusReason);
}

// Tries the form's own OwnerWindow, then the modal forms from the end of their list, then for a
// modal form the active one, and finally the main form.
QtFormWindow* QtFormWindow::ownerWindow() const {
  if (!m_form || (Application && Application->MainForm() == m_form)) return nullptr;
  // A candidate that is shown and does not itself stay above this window.
  const auto usable = [this](TForm* candidate) -> QtFormWindow* {
    QtFormWindow* w = candidate && candidate != m_form ? m_host.windowOf(*candidate) : nullptr;
    if (!w || !w->isVisible() || !w->windowHandle()) return nullptr;
    // Follows the candidate's chain of owners and rejects it if this window is in it, since the
    // two would otherwise own each other in a circle.
    for (const QWindow* up = w->windowHandle(); up; up = up->transientParent())
      if (windowHandle() && up == windowHandle()) return nullptr;
    return w;
  };
  if (QtFormWindow* w = usable(m_form->OwnerWindow)) return w;
  if (Screen) {
    const auto& modal = Screen->ModalForms();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it)
      if (QtFormWindow* w = usable(*it)) return w;
    // A dialog belongs to the window it was opened from.
    if (m_form->Modal())
      if (QtFormWindow* w = usable(Screen->ActiveForm())) return w;
  }
  return Application ? usable(Application->MainForm()) : nullptr;
}

void QtFormWindow::present() {
  if (!m_form) return;
  const Qt::WindowModality modality = m_form->Modal() ? Qt::ApplicationModal : Qt::NonModal;
  if (windowModality() != modality) {
    // Qt applies a change of modality only to a window that is hidden and shown again.
    if (isVisible()) hide();
    setWindowModality(modality);
  }
  if (!isVisible()) {
    // Every window but the main one stays above its owner: a window opened
    // above a modal one belongs to it (so that it takes input while the
    // modal window is up), a dialog to the window it was opened from, any
    // other window to the main window. A window owned by a hidden window
    // (the hidden owner of the message and busy windows) is placed the same
    // way.
    QtFormWindow* owner = ownerWindow();
    // Asking for the id makes Qt create the native window, without which windowHandle() could
    // still be null on the next line.
    winId();
    windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
  }
  mapWindow([this] {
    switch (m_form->WindowState()) {
      case wsMinimized:
        if (!isMinimized()) showMinimized();
        break;
      case wsMaximized:
        if (!isMaximized()) showMaximized();
        break;
      case wsNormal:
        if (!isVisible() || isMinimized() || isMaximized()) showNormal();
        break;
    }
  });
  if (m_form->WindowState() != wsMinimized) {
    // Shown again, a window keeps its old place in the window system's
    // stacking order, which may lie under windows raised since: it comes to
    // the top, as a window shown for the first time does.
    m_host.expectActivation(this);
    m_host.activateWithOwned(this);
  }
}

void QtFormWindow::mapWindow(const std::function<void()>& show) {
  // For a visible or non-modal window the handle stays null, and show() runs without any owner
  // being detached.
  QWindow* handle = isVisible() || windowModality() == Qt::NonModal ? nullptr : windowHandle();
  QWindow* owner = handle ? handle->transientParent() : nullptr;
  if (owner) handle->setTransientParent(nullptr);
  show();
  if (owner) handle->setTransientParent(owner);
}

void QtFormWindow::closeEvent(QCloseEvent* event) {
  // Qt must not close the window by itself; the form decides in UserClose(), and the window stays
  // as it is until then.
  event->ignore();
  TForm* form = m_form;
  userAction(form, [form] { form->UserClose(); });
}

void QtFormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  TForm* form = m_form;
  if (!form) return;
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && form->Visible) {
    m_host.raisedByWindowSystem(this);
    if (m_host.userActivation(this)) userAction(form, [form] { form->DoActivate(); });
  } else if (event->type() == QEvent::WindowStateChange && isVisible()) {
    const TWindowState state = StateOf(*this);
    // A state the model already has, such as one present() has just applied, is not sent back as a
    // user's action.
    if (state != form->WindowState())
      userAction(form, [form, state] { form->SetWindowState(state); });
  }
}

void QtFormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A minimised or maximised position is not recorded, so Left and Top keep the place of the
  // normal window.
  if (!m_form || m_host.m_syncing || !isVisible() || isMinimized() || isMaximized()) return;
  const QPoint p = pos();
  m_form->Left = p.x();
  m_form->Top = p.y();
  if (m_frame) m_frame->moveTopLeft(p);
}

void QtFormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Comes before the tests below, because a resize made by the host needs the children laid out as
  // well.
  layoutChildren();
  TForm* form = m_form;
  if (!form || m_host.m_syncing || !isVisible() || isMinimized()) return;
  // Undoes the additions of syncFrame(): a window 816 wide with an allowance of 16 reports a
  // client width of 800.
  const int clientWidth = width() - m_allowance, clientHeight = height() - menuBarHeight();
  if (clientWidth == form->ClientWidth() && clientHeight == form->ClientHeight()) return;
  if (m_frame) m_frame->setSize(size());
  userAction(form, [form, clientWidth, clientHeight] {
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(clientHeight);
    form->DoResize();
  });
}

}  // namespace ui
