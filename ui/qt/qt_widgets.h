// One native widget per control: which widget a control kind gets, and
// bringing it in step with the control. Each sync touches a native property
// only when the model's value differs from the one last shown, with the
// widget's signals blocked, so that the host's own changes never reach the
// model as the user's.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/control.h"

class QTabBar;

namespace ui {

class QtFormWindow;

enum class QtKind {
  Form, Button, SpeedButton, Label, Edit, Memo, CheckBox, RadioButton, GroupBox, Panel,
  ListBox, OwnerDrawList, ComboBox, ScrollBar, PageControl, TabSheet, Grid, PaintBox, Image,
  Other
};

// What the host keeps for one control: its widgets and the model values
// they show now (nullopt = not shown yet).
struct QtBinding {
  TControl* control = nullptr;
  const char* kindName = nullptr;  // the control's KindName(), a static string
  QtKind kind = QtKind::Other;
  QPointer<QWidget> widget;          // the control's own widget
  QPointer<QWidget> container;       // where the children's widgets go
  QPointer<QTabBar> tabBar;          // page controls
  std::vector<QWidget*> parts;       // widgets whose events belong to the control
  unsigned seen = 0;                 // sync generation that last found the control

  std::optional<QRect> geometry;
  std::optional<std::string> text;
  std::optional<TFont> font;
  std::optional<std::pair<TColor, TColor>> colors;  // Color, Font.Color
  std::optional<std::string> hint;
  std::optional<TCursor> cursor;
  std::optional<std::uint64_t> items;    // TStrings::Version of the items shown
  std::optional<std::uint64_t> picture;  // glyph version (speed buttons)
  std::optional<int> topIndex;
  std::optional<std::uint64_t> selectAll;  // edits: TEdit::SelectAllCount applied
  int textWidth = -1;  // labels: native width of the caption; -1 = to measure
  std::vector<std::pair<std::string, bool>> tabs;  // page captions and TabVisible
};

// The kind of native widget a control gets.
QtKind QtKindOf(TControl& control);
// Whether the user's keys go to the native widget (text editing) rather
// than to the form's key handling.
bool QtTakesNativeKeys(QtKind kind);
// Whether mouse events stop at the control: the model does all there is to
// do with them (pictures, labels, panels).
bool QtOwnsMouse(QtKind kind);

// Creates the control's widget under parent, fills binding.widget,
// container and parts, and connects the widget's user signals to the model.
void QtCreateWidget(QtFormWindow& window, QtBinding& binding, QWidget* parent);
// Brings the widget in step with the control (not its visibility or
// children). REQUIRES: the widget's signals are blocked by the caller.
void QtSyncWidget(QtFormWindow& window, QtBinding& binding);
// Whether the control's widget should be shown (a tab sheet only when it is
// the active page).
bool QtShownNatively(const TControl& control, QtKind kind);
// Whether a binding still fits the control: made for its kind (and, for
// list boxes, its style).
bool QtFits(const QtBinding& binding, TControl& control);

}  // namespace ui
