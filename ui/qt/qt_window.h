// A form's native window: a top-level widget holding the menu bar and the
// client area (the form's own picture), under which lie the widgets of the
// form's controls. The window keeps one binding per control and finds the
// control a widget belongs to.
#pragma once

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "ui/form.h"
#include "ui/qt/qt_widgets.h"

class QMenuBar;
class QScrollArea;

namespace ui {

class QtHost;
class QtMenuTree;
class QtPictureWidget;

class QtFormWindow : public QWidget {
 public:
  QtFormWindow(QtHost& host, TForm& form);
  ~QtFormWindow() override;

  // Null once the form is gone.
  TForm* form() const { return m_form; }
  QtHost& host() const { return m_host; }
  // The form is being destroyed: never touch it or its controls again.
  void forget();

  // Brings the window and the widgets of every control in step with the model.
  void sync();
  // Shows the window as the form's state says (normal, minimised,
  // maximised), modal when the form is, and raises it.
  void present();
  // The shown window this one is to stay above (its transient parent) when
  // it is shown; null for the main window or when none is shown.
  QtFormWindow* ownerWindow() const;

  // Whether control still names the form or one of its controls.
  bool isLive(const TControl* control) const;
  // The binding of the control a widget belongs to, walking up from the
  // widget: the form's for the client area and the window; null for
  // anything else (the menu bar).
  QtBinding* bindingAt(QWidget* widget);
  // The binding a widget was registered for as one of its parts; null when
  // it is not (any more).
  QtBinding* bindingOfPart(const QWidget* part) const;
  QWidget* nativeWidget(const TControl& control) const;
  // Runs a user action on a control through the host, unless the host is
  // syncing (then the change is the host's own) or the control is gone.
  void userAction(const TControl* control, const std::function<void()>& action);
  // The user moved the native focus to a control: the model follows and
  // the host will not push it back.
  void userFocused(QtBinding& binding);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void syncFrame();
  // Runs show, a Qt call that maps the hidden window. Qt tells the window
  // manager a dialog's owner as it maps it, and the manager raises the
  // owner of a modal window with it, over the windows the host keeps above
  // that owner, of which it knows nothing (a horse window went under the
  // main window while the command palette was up). A modal window is
  // mapped without its owner, which Qt tells the manager as a window above
  // the whole program, and gets it back at once: the host and Qt's
  // modality go by it.
  void mapWindow(const std::function<void()>& show);
  void syncChildren(TControl& parent, QWidget* container);
  void markSeen(const TControl& parent);
  // The control's binding with a widget under container; creates (or
  // recreates, when the control is not the one the binding was made for) it.
  QtBinding& bindingFor(TControl& control, QWidget* container);
  void dropWidgets(QtBinding& binding);
  void prune();
  void syncFocus();
  int menuBarHeight() const;
  // The width the window takes beyond its client area for the vertical
  // scroll bar of a client area cut shorter than what it shows (a window
  // taller than the screen), so that the bar covers none of it; 0 when
  // none is needed or the screen has no room beside the window.
  int scrollBarAllowance() const;
  void layoutChildren();
  void syncExtent();
  // The client top (model coordinates) of the form's own controls aligned
  // to the bottom that show, the highest of them; -1 when none does.
  int bottomBarTop() const;
  // Where the widgets of the form's controls aligned to the bottom go.
  QWidget* bottomBarClient();

  QtHost& m_host;
  TForm* m_form;
  QtBinding m_formBinding;
  // The client area scrolls over the area the controls span (TForm::ScrollExtent).
  QScrollArea* m_scroll;
  QtPictureWidget* m_client;
  QSize m_extent;
  // The form's controls aligned to the bottom stay out of the scrolled area:
  // their widgets lie on an area of the client's coordinates (m_barClient)
  // seen through a strip under the scroll area (m_barStrip) from m_barTop on.
  QWidget* m_barStrip = nullptr;
  QWidget* m_barClient = nullptr;
  int m_barTop = -1;
  QMenuBar* m_menuBar = nullptr;
  std::unique_ptr<QtMenuTree> m_menu;
  std::unordered_map<const TControl*, QtBinding> m_bindings;
  QHash<const QWidget*, QtBinding*> m_parts;
  unsigned m_generation = 0;
  const TControl* m_shownFocus = nullptr;
  std::optional<std::string> m_caption;
  std::optional<QRect> m_frame;  // Left, Top, client width, client height shown
  std::optional<Qt::WindowFlags> m_flags;
  std::optional<bool> m_fixedSize;
  int m_allowance = 0;  // scrollBarAllowance() of the frame shown
};

}  // namespace ui
