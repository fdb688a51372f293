/*
 * Puts key presses and mouse events to the model before the native widget gets them. notify finds
 * the form window and the binding of the receiving widget, then hands the event to routeKey or
 * routeMouse, which translate it and call the model inside userAction. Their result decides what
 * follows: true ends the event, false lets Qt deliver it as usual. Between events the application
 * remembers the press being delivered, the control the left button went down on and the unused
 * part of a wheel turn.
 */
#include "ui/qt/qt_input.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <QWheelEvent>

#include <algorithm>

#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/qt_keys.h"
#include "ui/qt/qt_window.h"

namespace ui {

namespace {

// The enabled, visible item with the shortcut, as the form's own key
// handling finds it.
TMenuItem* FindShortCut(TMenuItem& item, TShortCut shortCut) {
  // The item is tested before its children, so the first match in menu order wins. A disabled or
  // hidden parent does not stop the search below it.
  if (item.ShortCut == shortCut && item.Enabled && item.Visible) return &item;
  for (int i = 0; i < item.Count(); ++i)
    if (TMenuItem* found = FindShortCut(*item.Items(i), shortCut)) return found;
  return nullptr;
}

// Controls whose OnClick comes from a plain press and release on them;
// native buttons click themselves, grids and lists on the press.
bool ClicksOnRelease(QtKind kind) {
  // routeMouse asks this on release. A kind listed here whose widget also clicked natively would
  // run its OnClick twice.
  switch (kind) {
    case QtKind::Form: case QtKind::Label: case QtKind::Panel: case QtKind::GroupBox:
    case QtKind::TabSheet: case QtKind::PaintBox: case QtKind::Image: case QtKind::Other:
      return true;
    default:
      return false;
  }
}

// Presses on the rows reach the list's viewport, while its scroll bars are widgets of their own:
// this tells the two apart.
bool IsListViewport(const QtBinding& b, const QWidget& receiver) {
  return b.kind == QtKind::ListBox &&
         &receiver == static_cast<QListWidget*>(b.widget.data())->viewport();
}

// A key that puts text in or takes it out.
bool EditsText(const QKeyEvent& event) {
  // These are tested by key because they type no printable text.
  if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete || event.matches(QKeySequence::Paste))
    return true;
  // With Ctrl or Alt held the key is a command, not typing: Ctrl+C must not bring the selection
  // back.
  const QString text = event.text();
  return !text.isEmpty() && text[0].isPrint() && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The field edits a text the program selected as the whole selected text,
// also where a click has since put the caret into it: the widget selects it
// again before the key, so that the widget replaces it and what it reports
// is what it shows.
void KeepTheProgramsSelection(const QtBinding& binding, const QKeyEvent& event) {
  // Must run before Qt handles the key, since the widget replaces whatever is selected at that
  // moment.
  if (binding.kind != QtKind::Edit || !EditsText(event)) return;
  auto* edit = static_cast<QLineEdit*>(binding.widget.data());
  // A selection already in the widget is kept, as it may be a part the user marked.
  if (static_cast<const TEdit*>(binding.control)->AllSelected() && !edit->hasSelectedText()) edit->selectAll();
}

// Marks the event as being delivered for the length of a scope. The previous value is put back at
// the end, so a key handled in a nested event loop does not erase the mark of the outer one.
struct KeyInFlight {
  const QEvent*& slot;
  const QEvent* outer;
  KeyInFlight(const QEvent*& s, const QEvent* e) : slot(s), outer(s) { slot = e; }
  ~KeyInFlight() { slot = outer; }
};

}  // namespace

QtApplication::QtApplication(int& argc, char** argv, QtHost& host)
    : QApplication(argc, argv), m_host(host) {}

// The order of the tests matters: dropped keys go first, then what is not for a form's control
// goes straight to Qt, and only then is the model asked.
bool QtApplication::notify(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
  const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                     type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove ||
                     type == QEvent::Wheel || type == QEvent::ContextMenu;
  if (!key && !mouse) return QApplication::notify(receiver, event);
  if (key && m_host.m_dropKeys) return true;
  // Qt hands input to the native window object first and then to a widget, and only the second is
  // routed, or the model would see it twice. A press that comes back while Qt is still delivering
  // it has been through the model already.
  if (!receiver->isWidgetType() || (type == QEvent::KeyPress && event == m_keyInFlight))
    return QApplication::notify(receiver, event);
  auto* widget = static_cast<QWidget*>(receiver);
  auto* window = dynamic_cast<QtFormWindow*>(widget->window());
  // A press the window system delivers (the second of a double-click comes
  // as the double-click): a window manager has raised the window.
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  if (press && event->spontaneous() && window && window->form())
    m_host.raisedByWindowSystem(window);
  // Windows that belong to no form, such as Qt's own dialogs, have no binding and keep Qt's
  // handling.
  QtBinding* binding = window && window->form() ? window->bindingAt(widget) : nullptr;
  if (!binding || !window->isLive(binding->control)) return QApplication::notify(receiver, event);
  // Only presses are routed: a key release falls through to the last line and goes to Qt.
  if (type == QEvent::KeyPress) {
    if (routeKey(*window, *binding, static_cast<QKeyEvent&>(*event))) return true;
    // Set only after the model has left the key to Qt, to recognise the same event if a widget
    // passes it on.
    KeyInFlight inFlight(m_keyInFlight, event);
    return QApplication::notify(receiver, event);
  }
  if (mouse && routeMouse(*window, *binding, *widget, *event)) return true;
  return QApplication::notify(receiver, event);
}

bool QtApplication::routeKey(QtFormWindow& window, QtBinding& binding, QKeyEvent& event) {
  TForm* form = window.form();
  TControl* control = binding.control;
  const Word vk = QtVirtualKey(event);
  const TShiftState shift = QtShiftState(event.modifiers());
  const char ch = QtKeyChar(event);
  // A letter beyond ASCII such as é has neither code, so it goes to the widget without the model's
  // key handlers.
  if (!vk && !ch) return false;
  // Alt combinations go on to Qt as well, for the menu bar and mnemonics.
  const bool alt = vk == VK_MENU || (shift & ssAlt);
  // Tab, Esc and Enter go to the form even from a text widget, except Enter in a memo, which is
  // left to break the line.
  const bool modelKey = vk == VK_TAB || vk == VK_ESCAPE ||
                        (vk == VK_RETURN && binding.kind != QtKind::Memo);
  if (!QtTakesNativeKeys(binding.kind) || modelKey) {
    // One press can be both: a plain A key gives UserKeyDown with 'A' and then UserKeyPress with
    // 'a'.
    window.userAction(form, [form, vk, shift, ch] {
      if (vk) form->UserKeyDown(vk, shift);
      if (ch) form->UserKeyPress(ch);
    });
    return !alt;
  }
  // A text widget: key preview, menu shortcuts and the control's own key
  // handlers first; what they leave is edited natively.
  bool used = false;
  // The result comes back through a captured reference, so this relies on the action having run by
  // the time userAction returns. Each stage sees the key only if the one before left it.
  window.userAction(control, [&used, form, control, vk, shift, ch] {
    // A copy the handlers can change: setting it to 0 means the key is used up.
    Word key = vk;
    if (key && form->KeyPreview && form->OnKeyDown) {
      form->OnKeyDown(key, shift);
      if (!key) {
        used = true;
        return;
      }
    }
    if (key && form->Menu) {
      if (TMenuItem* item = FindShortCut(form->Menu->Items, ShortCut(key, shift))) {
        item->UserClick();
        used = true;
        return;
      }
    }
    if (key && control->UserKey(key, shift)) {
      used = true;
      return;
    }
    char c = ch;
    if (c && form->KeyPreview && form->OnKeyPress) form->OnKeyPress(c);
    if (c && control->Accepts() && control->OnKeyPress) control->OnKeyPress(c);
    // A character counts as used when a handler set it to 0. A key that types none, such as an
    // arrow, has ch 0 and stays with the widget.
    used = ch && !c;
  });
  // The handlers may have removed the control, so its binding is touched only while it is live.
  if (!used && window.isLive(control)) KeepTheProgramsSelection(binding, event);
  return used;
}

bool QtApplication::routeMouse(QtFormWindow& window, QtBinding& binding, QWidget& receiver,
                               QEvent& event) {
  TControl* control = binding.control;
  const QtKind kind = binding.kind;
  // For kinds that own the mouse, the model's handling is the whole of it and Qt never gets the
  // event; for the others the native widget acts as well.
  const bool owned = QtOwnsMouse(kind);
  if (event.type() == QEvent::Wheel)
    return routeWheel(window, binding, static_cast<QWheelEvent&>(event));
  if (event.type() == QEvent::ContextMenu) {
    TForm* form = window.form();
    if (control->OnContextPopup) {
      const QPoint p = static_cast<QContextMenuEvent&>(event).pos();
      window.userAction(control, [control, p] { control->UserContextPopup(p.x(), p.y()); });
      return true;
    }
    // Text widgets keep their native context menu; elsewhere the form's popup menu opens unless
    // AutoPopup is off.
    if (QtTakesNativeKeys(kind) || !form->PopupMenu || !form->PopupMenu->AutoPopup) return false;
    const QPoint at = static_cast<QContextMenuEvent&>(event).globalPos();
    TPopupMenu* menu = form->PopupMenu;
    window.userAction(form, [menu, at] { menu->Popup(at.x(), at.y()); });
    return true;
  }
  auto& e = static_cast<QMouseEvent&>(event);
  // The receiver can be a child of the bound widget with its own origin. A press at x 10 in a tab
  // bar that starts at x 4 is x 14 for the control.
  const QPoint p = binding.widget->mapFromGlobal(e.globalPosition().toPoint());
  const TMouseButton button = QtMouseButton(e.button());
  const TShiftState shift = QtShiftState(e.modifiers(), e.buttons());
  switch (event.type()) {
    case QEvent::MouseMove:
      // Moves come in great numbers, so a user action is run only when a handler wants them.
      if (control->OnMouseMove)
        window.userAction(control, [control, shift, p] { control->UserMouseMove(shift, p.x(), p.y()); });
      return owned;
    case QEvent::MouseButtonPress:
      if (IsListViewport(binding, receiver)) {
        auto* list = static_cast<TListBox*>(control);
        // indexAt expects viewport coordinates, hence the event's own position and not p. Below
        // the last row it gives -1 and nothing is selected.
        const int row = static_cast<QListWidget*>(binding.widget.data())
                            ->indexAt(e.position().toPoint()).row();
        window.userAction(control, [list, button, shift, p, row] {
          // The qualified call skips the list box's own override; the native row picks the item
          // instead.
          list->TControl::UserMouseDown(button, shift, p.x(), p.y());
          if (button == mbLeft && row >= 0) list->UserSelect(row);
        });
        return true;
      }
      if (kind == QtKind::PageControl && &receiver == binding.tabBar.data()) {
        auto* pages = static_cast<TPageControl*>(control);
        const int index = binding.tabBar->tabAt(e.position().toPoint());
        // The press is used up even beside the tabs, so the bar never switches by itself: the page
        // changes in the model.
        if (button == mbLeft && index >= 0 && index < pages->PageCount()) {
          TTabSheet* sheet = pages->Pages(index);
          window.userAction(control, [pages, sheet] { pages->UserSelectPage(sheet); });
        }
        return true;
      }
      // Kept as a bare address and only ever compared, so it does no harm if the control is
      // deleted before the release.
      if (button == mbLeft) m_pressed = control;
      // A plain list box picks items by its native rows (above), not by the
      // model's item height: its scroll bars only report the press.
      window.userAction(control, [control, button, shift, p, kind] {
        if (kind == QtKind::ListBox)
          control->TControl::UserMouseDown(button, shift, p.x(), p.y());
        else
          control->UserMouseDown(button, shift, p.x(), p.y());
      });
      return owned;
    case QEvent::MouseButtonRelease: {
      // Pressing a label, dragging off it and releasing gives a mouse up but no click. This must
      // be worked out before m_pressed is cleared.
      const bool click = button == mbLeft && m_pressed == control && ClicksOnRelease(kind) &&
                         binding.widget->rect().contains(p);
      if (button == mbLeft) m_pressed = nullptr;
      window.userAction(control, [control, button, shift, p, click] {
        control->UserMouseUp(button, shift, p.x(), p.y());
        if (click) control->UserClick();
      });
      return owned || IsListViewport(binding, receiver) ||
             (kind == QtKind::PageControl && &receiver == binding.tabBar.data());
    }
    // This event replaces the second press and leaves m_pressed null, so a double-click on a label
    // gives one click, then UserDblClick, then a mouse up without a click.
    case QEvent::MouseButtonDblClick:
      if (kind == QtKind::Button || kind == QtKind::SpeedButton || kind == QtKind::CheckBox ||
          kind == QtKind::RadioButton)
        return false;  // a second click, natively
      window.userAction(control, [control] { control->UserDblClick(); });
      return owned || IsListViewport(binding, receiver) ||
             (kind == QtKind::PageControl && &receiver == binding.tabBar.data());
    default:
      return false;
  }
}

bool QtApplication::routeWheel(QtFormWindow& window, QtBinding& binding, QWheelEvent& event) {
  // Other kinds scroll natively, if at all.
  if (binding.kind != QtKind::Grid && binding.kind != QtKind::OwnerDrawList) return false;
  // Qt reports 120 for a usual notch, and fine wheels and touchpads send less. Three turns of 50
  // add up to 150: one notch is taken and 30 stays. Turning back works alike, as the division
  // rounds towards zero.
  m_wheelRest += event.angleDelta().y();
  const int notches = m_wheelRest / 120;
  m_wheelRest -= notches * 120;
  // Still used up, or Qt would offer the small turn to the parent widgets.
  if (notches == 0) return true;
  // Turning away from the user is positive and moves up, hence the subtraction below.
  const int rows = notches * QApplication::wheelScrollLines();
  TControl* control = binding.control;
  if (binding.kind == QtKind::Grid) {
    auto* grid = static_cast<TStringGrid*>(control);
    window.userAction(control, [grid, rows] { grid->UserScrollTo(grid->TopRow() - rows); });
  } else {
    auto* list = static_cast<TListBox*>(control);
    window.userAction(control, [list, rows] {
      // A height of 100 with items of 16 shows 6 whole rows, so 20 items can scroll to top index
      // 14 at most. An item height of 0 counts as one visible row.
      const int visible = list->ItemHeight > 0 ? list->Height / list->ItemHeight : 1;
      const int last = std::max(list->Items.Count() - visible, 0);
      list->TopIndex = std::clamp(list->TopIndex - rows, 0, last);
      list->Invalidate();
    });
  }
  return true;
}

}  // namespace ui
