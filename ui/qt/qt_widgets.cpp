/*
 * Builds the native widget for a control and carries changes both ways between the two. QtKindOf
 * picks the kind, QtCreateWidget makes the widget and connects its signals, and QtSyncWidget then
 * pushes what the model changed, with the geometry last. The binding is the state they share: it
 * holds values last pushed, so an unchanged one costs a comparison and leaves the widget's cursor
 * or scroll position alone. User input goes the other way through window.userAction, after which
 * the binding is told what the widget already shows. The casts rely on the binding's kind, so a
 * binding that fails QtFits cannot be synced with that control.
 */
#include "ui/qt/qt_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "sys/text.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/pictures.h"
#include "ui/qt/qt_picture.h"
#include "ui/qt/qt_window.h"

namespace ui {

namespace {

QString Utf8Of(const std::string& sjis) { return QString::fromStdString(sys::SjisToUtf8(sjis)); }
std::string SjisOf(const QString& text) { return sys::Utf8ToSjis(text.toStdString()); }

// A plain list's rows are its ItemHeight high, as the window counts them
// (how many show, which one is the last in view); the style's own height
// would cut rows off or leave them short.
class ListRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  int rowHeight = 0;  // 0: the style's

  // Overrides the height alone; the width stays the style's, so long rows can still be measured.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (rowHeight > 0) size.setHeight(rowHeight);
    return size;
  }
};

// The model's text change made from what the user typed: keeps the text the
// widget shows, so that the next sync pushes only what the model changed.
void RememberShownText(QtFormWindow& window, const QWidget* part, const std::string& text) {
  // The binding is looked up after the model's handlers have run, not captured before them, and
  // nothing is stored if the window no longer has one. If a handler replaced the typed text, the
  // stored text differs from the model's and the next sync pushes the replacement.
  if (QtBinding* b = window.bindingOfPart(part)) b->text = text;
}

// Uses window as the context object of the connections, so Qt drops them when either the widget or
// the window is destroyed. The control is captured as a plain pointer and must live as long as the
// widget can still emit.
void Connect(QtFormWindow& window, QtBinding& binding) {
  TControl* c = binding.control;
  QWidget* w = binding.widget;
  auto act = [&window, c](std::function<void()> f) { window.userAction(c, f); };
  switch (binding.kind) {
    case QtKind::Button:
    case QtKind::SpeedButton:
    case QtKind::CheckBox:
    case QtKind::RadioButton:
      QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, &window,
                       [act, c] { act([c] { c->UserClick(); }); });
      break;
    case QtKind::Edit: {
      auto* edit = static_cast<QLineEdit*>(w);
      // textEdited is emitted for the user's typing but not for setText, so a sync does not come
      // back through here.
      QObject::connect(edit, &QLineEdit::textEdited, &window,
                       [&window, act, c, edit](const QString& text) {
                         act([&window, c, edit, text] {
                           const std::string typed = SjisOf(text);
                           static_cast<TEdit*>(c)->UserSetText(typed);
                           RememberShownText(window, edit, typed);
                         });
                       });
      break;
    }
    case QtKind::Memo: {
      auto* memo = static_cast<QPlainTextEdit*>(w);
      // QPlainTextEdit has no signal for user edits alone: textChanged also fires for
      // setPlainText. The caller's blocking of signals during a sync is what keeps the model's own
      // lines from returning as typed text.
      QObject::connect(memo, &QPlainTextEdit::textChanged, &window, [&window, act, c, memo] {
        act([&window, c, memo] {
          auto* m = static_cast<TMemo*>(c);
          // Tells the user's edit from a handler's by counting versions. With version 7 before, 8
          // after is taken as the typed text alone and is recorded as shown; 9 means something
          // else changed the lines, so the binding keeps its old version and the next sync reloads
          // the memo.
          const std::uint64_t before = m->Lines.Version();
          m->UserSetText(SjisOf(memo->toPlainText()));
          // The widget shows the model's lines unless a handler changed them again.
          if (m->Lines.Version() <= before + 1)
            if (QtBinding* b = window.bindingOfPart(memo)) b->items = m->Lines.Version();
        });
      });
      break;
    }
    case QtKind::ComboBox:
      QObject::connect(static_cast<QComboBox*>(w), &QComboBox::activated, &window,
                       [act, c](int index) {
                         act([c, index] { static_cast<TComboBox*>(c)->UserSelect(index); });
                       });
      break;
    case QtKind::ScrollBar:
      // valueChanged also fires for setValue and for a range change that moves the value, so this
      // too depends on signals being blocked during a sync.
      QObject::connect(static_cast<QScrollBar*>(w), &QScrollBar::valueChanged, &window,
                       [act, c](int value) {
                         act([c, value] { static_cast<TScrollBar*>(c)->UserScroll(value); });
                       });
      break;
    // The remaining kinds, list boxes and page controls among them, get no signal connected here.
    default:
      break;
  }
}

// The editable combo's line edit appears with csDropDown; what the user
// types there goes to the model.
void ConnectComboEdit(QtFormWindow& window, TControl* c, QComboBox* combo) {
  // setEditable(true) creates a new line edit and setEditable(false) deletes it, so this has to
  // run after each switch to editable; the old connection goes with the old edit.
  QLineEdit* edit = combo->lineEdit();
  if (!edit) return;
  edit->setAttribute(Qt::WA_InputMethodEnabled, true);
  QObject::connect(edit, &QLineEdit::textEdited, &window,
                   [&window, c, combo](const QString& text) {
                     window.userAction(c, [&window, c, combo, text] {
                       const std::string typed = SjisOf(text);
                       static_cast<TComboBox*>(c)->UserSetText(typed);
                       // Looked up by the combo, not by its line edit, because the combo is what
                       // QtCreateWidget enters in the binding's parts.
                       RememberShownText(window, combo, typed);
                     });
                   });
}

// Maps the two model colours to the palette roles that this kind of widget paints with. clNone
// gives an invalid QColor, which leaves the role as the palette has it.
void ApplyColors(QtBinding& b, TColor color, TColor fontColor) {
  QWidget* w = b.widget;
  QPalette p = w->palette();
  const QColor bg = QtColorOf(color), fg = QtColorOf(fontColor);
  auto set = [&p](QPalette::ColorRole role, const QColor& c) {
    if (c.isValid()) p.setColor(role, c);
  };
  switch (b.kind) {
    case QtKind::Button:
    case QtKind::SpeedButton:
      set(QPalette::ButtonText, fg);
      break;
    case QtKind::Edit:
    case QtKind::Memo:
    case QtKind::ListBox:
      set(QPalette::Base, bg);
      set(QPalette::Text, fg);
      break;
    case QtKind::ComboBox:
      // A drop-down list is drawn as a button: its face shows the colour, as
      // the framework paints a combo's face in its Color. Its text keeps the
      // style's colours, grey when disabled.
      set(QPalette::Base, bg);
      set(QPalette::Text, fg);
      set(QPalette::Button, bg);
      break;
    case QtKind::CheckBox:
    case QtKind::RadioButton:
      // Their Color stays the parent's, as the framework's default is.
      set(QPalette::WindowText, fg);
      break;
    case QtKind::Label:
    case QtKind::Panel:
    case QtKind::GroupBox:
    case QtKind::TabSheet:
    case QtKind::Other:
      set(QPalette::Window, bg);
      set(QPalette::WindowText, fg);
      break;
    default:
      return;  // pictures draw their own colours
  }
  w->setPalette(p);
}

// Gives the horizontal part only; callers add the vertical one. Values without a case, such as
// left justification, align left.
Qt::Alignment AlignmentOf(TAlignment a) {
  switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// Compares in the model's Shift-JIS and converts to Unicode only when there is something to push.
// A text not shown yet differs even from an empty caption, so resetting b.text forces a push.
void SetText(QtBinding& b, const std::string& text, const std::function<void(const QString&)>& push) {
  if (b.text == text) return;
  b.text = text;
  push(Utf8Of(text));
}

void SyncLabel(QtBinding& b) {
  auto& l = static_cast<TLabel&>(*b.control);
  auto* q = static_cast<QLabel*>(b.widget.data());
  // This test has to come before SetText, which overwrites b.text and would hide the change. The
  // width is then measured at the end, with the new caption in place; a font change asks for the
  // same by setting -1.
  if (b.text != l.Caption) b.textWidth = -1;
  SetText(b, l.Caption, [q](const QString& t) { q->setText(t); });
  const Qt::Alignment a = AlignmentOf(l.Alignment) | Qt::AlignTop;
  if (q->alignment() != a) q->setAlignment(a);
  if (q->wordWrap() != l.WordWrap) q->setWordWrap(l.WordWrap);
  // The two flags are opposites, so being equal means that they disagree.
  if (q->autoFillBackground() == l.Transparent) q->setAutoFillBackground(!l.Transparent);
  if (b.textWidth < 0) b.textWidth = q->fontMetrics().horizontalAdvance(q->text()) + 1;
}

void SyncPanel(QtBinding& b) {
  auto& p = static_cast<TPanel&>(*b.control);
  auto* q = static_cast<QLabel*>(b.widget.data());
  SetText(b, p.Caption, [q](const QString& t) { q->setText(t); });
  const Qt::Alignment a = AlignmentOf(p.Alignment) | Qt::AlignVCenter;
  if (q->alignment() != a) q->setAlignment(a);
  // Bevels other than raised and lowered show no frame. The frame's width of 1 was set when the
  // widget was created.
  int style = QFrame::NoFrame;
  if (p.BevelOuter == bvRaised) style = QFrame::Panel | QFrame::Raised;
  if (p.BevelOuter == bvLowered) style = QFrame::Panel | QFrame::Sunken;
  if (q->frameStyle() != style) q->setFrameStyle(style);
}

void SyncSpeedButton(QtBinding& b) {
  auto& s = static_cast<TSpeedButton&>(*b.control);
  auto* q = static_cast<QToolButton*>(b.widget.data());
  SetText(b, s.Caption, [q](const QString& t) { q->setText(t); });
  const bool checkable = s.GroupIndex != 0;
  // Checkable has to be set first: Qt ignores setChecked on a button that is not checkable.
  if (q->isCheckable() != checkable) q->setCheckable(checkable);
  // Compared with the widget's live state, not a stored one: a click toggles a checkable button by
  // itself, and this brings it back to the model's state if the model decided otherwise.
  if (q->isChecked() != s.Down()) q->setChecked(s.Down());
  if (q->autoRaise() != s.Flat) q->setAutoRaise(s.Flat);
  // The glyph's version stands in for comparing pixels; the icon is rebuilt when the version
  // moves, and an empty glyph clears it.
  if (b.picture != s.Glyph.Version()) {
    b.picture = s.Glyph.Version();
    q->setIcon(s.Glyph.Empty() ? QIcon() : QIcon(QPixmap::fromImage(QtImageOf(s.Glyph))));
    q->setIconSize(QSize(s.Glyph.Width(), s.Glyph.Height()));
  }
  const Qt::ToolButtonStyle style = s.Glyph.Empty() ? Qt::ToolButtonTextOnly
                                    : s.Caption.empty() ? Qt::ToolButtonIconOnly
                                                        : Qt::ToolButtonTextBesideIcon;
  if (q->toolButtonStyle() != style) q->setToolButtonStyle(style);
}

void SyncEdit(QtBinding& b) {
  auto& e = static_cast<TEdit&>(*b.control);
  auto* q = static_cast<QLineEdit*>(b.widget.data());
  SetText(b, e.Text(), [q](const QString& t) { q->setText(t); });
  // Acts on a request to select all, counted by the model, so that asking twice selects twice. The
  // first sync only records the count. Later, a move from 3 to 4 selects the text if the model
  // still has it all selected. It follows SetText because setText drops the selection.
  if (b.selectAll && *b.selectAll != e.SelectAllCount() && e.AllSelected()) q->selectAll();
  b.selectAll = e.SelectAllCount();
  if (q->isReadOnly() != e.ReadOnly) q->setReadOnly(e.ReadOnly);
  const auto echo = e.PasswordChar ? QLineEdit::Password : QLineEdit::Normal;
  if (q->echoMode() != echo) q->setEchoMode(echo);
  // Input methods are off for read-only and password edits as well as for the two closing modes.
  const bool ime = !e.ReadOnly && !e.PasswordChar && e.ImeMode != imClose && e.ImeMode != imDisable;
  if (q->testAttribute(Qt::WA_InputMethodEnabled) != ime)
    q->setAttribute(Qt::WA_InputMethodEnabled, ime);
}

// Puts line breaks between lines and none at the end, since the editor would show a trailing one
// as an extra empty line: "a" and "b" give "a\nb", and no lines give an empty text.
std::string JoinLines(const TStrings& lines) {
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  return text;
}

void SyncMemo(QtBinding& b) {
  auto& m = static_cast<TMemo&>(*b.control);
  auto* q = static_cast<QPlainTextEdit*>(b.widget.data());
  // setPlainText resets the cursor and the undo history, so it must not run for text the user has
  // just typed; the change handler records that version as shown.
  if (b.items != m.Lines.Version()) {
    b.items = m.Lines.Version();
    q->setPlainText(Utf8Of(JoinLines(m.Lines)));
  }
  if (q->isReadOnly() != m.ReadOnly) q->setReadOnly(m.ReadOnly);
  const auto wrap = m.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
  if (q->lineWrapMode() != wrap) q->setLineWrapMode(wrap);
  const auto h = (m.ScrollBars == ssHorizontal || m.ScrollBars == ssBoth) ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAlwaysOff;
  const auto v = (m.ScrollBars == ssVertical || m.ScrollBars == ssBoth) ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff;
  if (q->horizontalScrollBarPolicy() != h) q->setHorizontalScrollBarPolicy(h);
  if (q->verticalScrollBarPolicy() != v) q->setVerticalScrollBarPolicy(v);
}

QStringList Utf8List(const TStrings& items) {
  QStringList list;
  list.reserve(items.Count());
  for (const std::string& s : items.Items()) list << Utf8Of(s);
  return list;
}

void SyncListBox(QtBinding& b) {
  auto& l = static_cast<TListBox&>(*b.control);
  auto* q = static_cast<QListWidget*>(b.widget.data());
  if (b.items != l.Items.Version()) {
    b.items = l.Items.Version();
    q->clear();
    q->addItems(Utf8List(l.Items));
    // Refilling the list loses its scroll position, so the top row counts as not applied and is
    // scrolled to again below.
    b.topIndex.reset();
  }
  // The cast holds because QtCreateWidget gives each plain list this delegate. Qt is not told when
  // rowHeight changes, so the rows are laid out again by hand.
  if (auto* rows = static_cast<ListRowDelegate*>(q->itemDelegate()); rows->rowHeight != l.ItemHeight) {
    rows->rowHeight = l.ItemHeight;
    q->doItemsLayout();
    b.topIndex.reset();
  }
  if (q->currentRow() != l.ItemIndex()) {
    q->setCurrentRow(l.ItemIndex());
    // In Qt the current row and the selection are separate, so an index of -1 also clears the
    // selection.
    if (l.ItemIndex() < 0) q->clearSelection();
  }
  // Compared with the row last applied, not with the widget's scroll position, so a sync does not
  // undo the user's own scrolling while the model's TopIndex stays the same.
  if (b.topIndex != l.TopIndex) {
    b.topIndex = l.TopIndex;
    if (QListWidgetItem* item = q->item(l.TopIndex))
      q->scrollToItem(item, QAbstractItemView::PositionAtTop);
  }
}

// The order matters: editability, items, index, then text. Each of the first three can replace
// what the edit field shows, so each resets b.text to have the model's text pushed again at the
// end.
void SyncComboBox(QtFormWindow& window, QtBinding& b) {
  auto& c = static_cast<TComboBox&>(*b.control);
  auto* q = static_cast<QComboBox*>(b.widget.data());
  const bool editable = c.Style == csDropDown;
  if (q->isEditable() != editable) {
    q->setEditable(editable);
    if (editable) ConnectComboEdit(window, &c, q);
    b.text.reset();
  }
  if (b.items != c.Items.Version()) {
    b.items = c.Items.Version();
    q->clear();
    q->addItems(Utf8List(c.Items));
    b.text.reset();
  }
  // Filling an empty QComboBox makes its first row current, so the index is compared after the
  // items are in; a model index of -1 then deselects that row.
  if (q->currentIndex() != c.ItemIndex()) {
    q->setCurrentIndex(c.ItemIndex());
    b.text.reset();
  }
  if (editable) SetText(b, c.Text(), [q](const QString& t) { q->setEditText(t); });
  const int dropDownCount = std::max(c.DropDownCount, 1);
  if (q->maxVisibleItems() != dropDownCount) q->setMaxVisibleItems(dropDownCount);
}

void SyncScrollBar(QtBinding& b) {
  auto& s = static_cast<TScrollBar&>(*b.control);
  auto* q = static_cast<QScrollBar*>(b.widget.data());
  const Qt::Orientation o = s.Kind == sbHorizontal ? Qt::Horizontal : Qt::Vertical;
  if (q->orientation() != o) q->setOrientation(o);
  // The model's Max counts the last unit of the page, while Qt's maximum is the highest position
  // of the thumb. With Min 0, Max 100 and PageSize 10 the highest position is 91; with PageSize 0
  // it is 100. If the page is larger than the range, as with Max 5, the result is held at Min and
  // the bar cannot move.
  const int hi = std::max(s.Min, s.Max - std::max(s.PageSize - 1, 0));
  if (q->minimum() != s.Min || q->maximum() != hi) q->setRange(s.Min, hi);
  if (q->singleStep() != s.SmallChange) q->setSingleStep(s.SmallChange);
  const int page = s.PageSize > 0 ? s.PageSize : s.LargeChange;
  if (q->pageStep() != page) q->setPageStep(page);
  // The value comes after the range, because setValue clamps to the range in force.
  if (q->value() != s.Position()) q->setValue(s.Position());
}

void SyncPageControl(QtBinding& b) {
  auto& pc = static_cast<TPageControl&>(*b.control);
  QTabBar* bar = b.tabBar;
  // The count is compared first, so the loop never indexes b.tabs past its end. A difference in
  // one caption or in one tab's visibility rebuilds the whole bar.
  bool same = int(b.tabs.size()) == pc.PageCount();
  for (int i = 0; same && i < pc.PageCount(); ++i)
    same = b.tabs[size_t(i)].first == pc.Pages(i)->Caption &&
           b.tabs[size_t(i)].second == pc.Pages(i)->TabVisible;
  if (!same) {
    b.tabs.clear();
    while (bar->count() > 0) bar->removeTab(0);
    for (int i = 0; i < pc.PageCount(); ++i) {
      const TTabSheet& sheet = *pc.Pages(i);
      b.tabs.emplace_back(sheet.Caption, sheet.TabVisible);
      bar->addTab(Utf8Of(sheet.Caption));
      bar->setTabVisible(i, sheet.TabVisible);
    }
  }
  const int index = pc.ActivePageIndex();
  // A rebuilt bar picks a current tab of its own, so the index is checked after the tabs. Without
  // an active page the bar is left as it is.
  if (index >= 0 && bar->currentIndex() != index) bar->setCurrentIndex(index);
  QString tabStyle;
  // The tabs as high as the program lays its pages out for, so that what a
  // page holds shows whole below them.
  tabStyle += QStringLiteral("height: %1px;").arg(pc.ShownTabHeight());
  if (pc.TabWidth > 0) tabStyle += QStringLiteral("width: %1px;").arg(pc.TabWidth);
  tabStyle = QStringLiteral("QTabBar::tab {") + tabStyle + '}';
  // Setting a style sheet makes Qt restyle the widget, so it is set only when the string differs.
  // A height of 24 and no TabWidth give "QTabBar::tab {height: 24px;}".
  if (bar->styleSheet() != tabStyle) bar->setStyleSheet(tabStyle);
  // Read back from Qt after the style sheet is applied, so that the bar and the pane meet without
  // a gap. In a control 200 high, a bar of 24 leaves a pane of 176 starting at 24.
  const int tabHeight = bar->sizeHint().height();
  const QRect barRect(0, 0, std::max(pc.Width, 0), tabHeight);
  if (bar->geometry() != barRect) bar->setGeometry(barRect);
  const QRect paneRect(0, tabHeight, std::max(pc.Width, 0), std::max(pc.Height - tabHeight, 0));
  if (b.container->geometry() != paneRect) b.container->setGeometry(paneRect);
}

void SyncPicture(QtBinding& b) {
  TControl& c = *b.control;
  auto* q = static_cast<QtPictureWidget*>(b.widget.data());
  if (b.kind == QtKind::Image) {
    auto& image = static_cast<TImage&>(c);
    const auto placement = image.Stretch  ? QtPictureWidget::Placement::Stretch
                           : image.Center ? QtPictureWidget::Placement::Center
                                          : QtPictureWidget::Placement::TopLeft;
    q->showBitmap(image.PictureNoResize(), placement);
    return;
  }
  const TBitmap* picture = nullptr;
  switch (b.kind) {
    case QtKind::Grid: picture = &static_cast<TStringGrid&>(c).Picture(); break;
    case QtKind::PaintBox: picture = &static_cast<TPaintBox&>(c).Picture(); break;
    case QtKind::OwnerDrawList: picture = &static_cast<TListBox&>(c).Picture(); break;
    default: return;
  }
  // A control resized by assignment was not marked for painting.
  const bool resized =
      picture->Width() != std::max(c.Width, 0) || picture->Height() != std::max(c.Height, 0);
  // A control that is not showing is not painted; its old bitmap is passed on, and the painting
  // waits for a sync that finds it showing.
  if ((c.NeedsPaint() || resized) && c.Showing()) c.PaintNow();
  q->showBitmap(*picture);
}

QRect WantedGeometry(const QtBinding& b) {
  const TControl& c = *b.control;
  // A sheet fills the inside of its page control's pane, whatever its own bounds say, so the page
  // control has to be synced before its sheets.
  if (b.kind == QtKind::TabSheet) return b.widget->parentWidget()->contentsRect();
  int width = std::max(c.Width, 0);
  if (b.kind == QtKind::Label) {
    // Qt may lay a caption out a little wider than the model measured it:
    // a left-aligned one-line label grows rather than clip its text.
    const auto& l = static_cast<const TLabel&>(c);
    // With a model width of 80 and a measured 83 the label gets 83. Centred and right-aligned
    // labels keep their width, since extra room on the right would shift their text.
    if (l.AutoSize && !l.WordWrap && l.Alignment == taLeftJustify)
      width = std::max(width, b.textWidth);
  }
  return QRect(c.Left, c.Top, width, std::max(c.Height, 0));
}

}  // namespace

// The casts also match derived classes and the first match wins, so a class has to be tested
// before its base. A list box's kind depends on its Style as well, which can change later; QtFits
// checks for that.
QtKind QtKindOf(TControl& c) {
  if (dynamic_cast<TForm*>(&c)) return QtKind::Form;
  if (dynamic_cast<TButton*>(&c)) return QtKind::Button;
  if (dynamic_cast<TSpeedButton*>(&c)) return QtKind::SpeedButton;
  if (dynamic_cast<TLabel*>(&c)) return QtKind::Label;
  if (dynamic_cast<TEdit*>(&c)) return QtKind::Edit;
  if (dynamic_cast<TMemo*>(&c)) return QtKind::Memo;
  if (dynamic_cast<TCheckBox*>(&c)) return QtKind::CheckBox;
  if (dynamic_cast<TRadioButton*>(&c)) return QtKind::RadioButton;
  if (dynamic_cast<TGroupBox*>(&c)) return QtKind::GroupBox;
  if (dynamic_cast<TPanel*>(&c)) return QtKind::Panel;
  if (auto* l = dynamic_cast<TListBox*>(&c))
    return l->Style == lbOwnerDrawFixed ? QtKind::OwnerDrawList : QtKind::ListBox;
  if (dynamic_cast<TComboBox*>(&c)) return QtKind::ComboBox;
  if (dynamic_cast<TScrollBar*>(&c)) return QtKind::ScrollBar;
  if (dynamic_cast<TPageControl*>(&c)) return QtKind::PageControl;
  if (dynamic_cast<TTabSheet*>(&c)) return QtKind::TabSheet;
  if (dynamic_cast<TStringGrid*>(&c)) return QtKind::Grid;
  if (dynamic_cast<TPaintBox*>(&c)) return QtKind::PaintBox;
  if (dynamic_cast<TImage*>(&c)) return QtKind::Image;
  return QtKind::Other;
}

bool QtTakesNativeKeys(QtKind kind) {
  return kind == QtKind::Edit || kind == QtKind::Memo || kind == QtKind::ComboBox ||
         kind == QtKind::ScrollBar;
}

bool QtOwnsMouse(QtKind kind) {
  switch (kind) {
    case QtKind::Form: case QtKind::Label: case QtKind::Panel: case QtKind::GroupBox:
    case QtKind::TabSheet: case QtKind::Grid: case QtKind::PaintBox: case QtKind::Image:
    case QtKind::OwnerDrawList: case QtKind::Other:
      return true;
    default:
      return false;
  }
}

bool QtShownNatively(const TControl& control, QtKind kind) {
  if (!control.Visible) return false;
  if (kind == QtKind::TabSheet) {
    const auto& sheet = static_cast<const TTabSheet&>(control);
    // Needs a sheet that belongs to a page control, which is dereferenced here.
    return sheet.PageControl()->ActivePage() == &sheet;
  }
  return true;
}

bool QtFits(const QtBinding& binding, TControl& control) {
  const char* kind = control.KindName();
  // Equal pointers settle it quickly; different pointers may still hold the same name, so the text
  // decides.
  if (binding.kindName != kind && std::strcmp(binding.kindName, kind) != 0) return false;
  if (binding.kind == QtKind::ListBox || binding.kind == QtKind::OwnerDrawList)
    return (static_cast<TListBox&>(control).Style == lbOwnerDrawFixed) ==
           (binding.kind == QtKind::OwnerDrawList);
  return true;
}

void QtCreateWidget(QtFormWindow& window, QtBinding& b, QWidget* parent) {
  QWidget* w = nullptr;
  switch (b.kind) {
    case QtKind::Button: {
      auto* q = new QPushButton(parent);
      // Keeps Qt from making a focused button in a dialog the default one and pressing it on
      // Enter.
      q->setAutoDefault(false);
      w = q;
      break;
    }
    case QtKind::SpeedButton:
      w = new QToolButton(parent);
      w->setFocusPolicy(Qt::NoFocus);
      break;
    case QtKind::Label: {
      auto* q = new QLabel(parent);
      q->setTextFormat(Qt::PlainText);
      w = q;
      break;
    }
    case QtKind::Edit:
      w = new QLineEdit(parent);
      break;
    case QtKind::Memo: {
      auto* q = new QPlainTextEdit(parent);
      q->setTabChangesFocus(true);
      // A scroll area gets its mouse events on the viewport, so the viewport has to count as part
      // of the control.
      b.parts.push_back(q->viewport());
      w = q;
      break;
    }
    case QtKind::CheckBox:
      w = new QCheckBox(parent);
      break;
    case QtKind::RadioButton: {
      auto* q = new QRadioButton(parent);
      q->setAutoExclusive(false);  // the model unchecks the others
      w = q;
      break;
    }
    case QtKind::GroupBox:
      w = new QGroupBox(parent);
      w->setAutoFillBackground(true);
      break;
    case QtKind::Panel: {
      auto* q = new QLabel(parent);
      q->setTextFormat(Qt::PlainText);
      q->setLineWidth(1);
      q->setAutoFillBackground(true);
      w = q;
      break;
    }
    case QtKind::ListBox: {
      auto* q = new QListWidget(parent);
      q->setSelectionMode(QAbstractItemView::SingleSelection);
      q->setUniformItemSizes(true);
      q->setItemDelegate(new ListRowDelegate(q));
      b.parts.push_back(q->viewport());
      w = q;
      break;
    }
    case QtKind::ComboBox: {
      auto* q = new QComboBox(parent);
      // By default Enter in an editable combo adds the typed text to Qt's list, which would then
      // differ from the model's Items.
      q->setInsertPolicy(QComboBox::NoInsert);
      w = q;
      break;
    }
    case QtKind::ScrollBar:
      w = new QScrollBar(parent);
      break;
    // The outer widget carries the control's geometry, while the tab bar and the pane are placed
    // inside it by SyncPageControl. Children go into the pane, so their coordinates start below
    // the tabs.
    case QtKind::PageControl: {
      w = new QWidget(parent);
      auto* bar = new QTabBar(w);
      bar->setFocusPolicy(Qt::NoFocus);
      bar->setExpanding(false);
      auto* pane = new QFrame(w);
      pane->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
      b.tabBar = bar;
      b.container = pane;
      b.parts.push_back(bar);
      b.parts.push_back(pane);
      break;
    }
    case QtKind::Grid:
    case QtKind::OwnerDrawList:
      w = new QtPictureWidget(parent, true);
      w->setFocusPolicy(Qt::StrongFocus);
      break;
    case QtKind::PaintBox:
      w = new QtPictureWidget(parent, true);
      break;
    case QtKind::Image:
      w = new QtPictureWidget(parent, false);
      break;
    default:
      w = new QWidget(parent);
      w->setAutoFillBackground(true);
      break;
  }
  // Makes Qt report mouse moves with no button pressed as well.
  w->setMouseTracking(true);
  if (!b.container) b.container = w;
  b.widget = w;
  // The control's own widget goes first, ahead of the inner parts some cases have added.
  b.parts.insert(b.parts.begin(), w);
  Connect(window, b);
}

void QtSyncWidget(QtFormWindow& window, QtBinding& b) {
  TControl& c = *b.control;
  QWidget* w = b.widget;
  // Tests whether this widget itself was disabled. isEnabled() would also be false inside a
  // disabled parent, and the sync would then try to enable the child every time.
  if (w->testAttribute(Qt::WA_ForceDisabled) == c.Enabled) w->setEnabled(c.Enabled);
  if (b.font != c.Font) {
    b.font = c.Font;
    w->setFont(QtFontOf(c.Font));
    b.textWidth = -1;
  }
  const std::pair<TColor, TColor> colors(c.EffectiveColor(), c.Font.Color);
  if (b.colors != colors) {
    b.colors = colors;
    ApplyColors(b, colors.first, colors.second);
  }
  std::string_view hint;
  if (c.ShowHint && Application && Application->ShowHint)
    hint = std::string_view(c.Hint).substr(0, c.Hint.find('|'));
  if (!b.hint || *b.hint != hint) {
    b.hint = std::string(hint);
    w->setToolTip(Utf8Of(*b.hint));
  }
  if (b.cursor != c.Cursor) {
    b.cursor = c.Cursor;
    if (c.Cursor == crDefault)
      w->unsetCursor();
    else
      w->setCursor(QtCursorShape(c.Cursor));
  }
  switch (b.kind) {
    case QtKind::Button:
    case QtKind::CheckBox:
    case QtKind::RadioButton: {
      auto* q = static_cast<QAbstractButton*>(w);
      SetText(b, c.Caption, [q](const QString& t) { q->setText(t); });
      bool checked = false;
      if (b.kind == QtKind::CheckBox) checked = static_cast<TCheckBox&>(c).Checked();
      if (b.kind == QtKind::RadioButton) checked = static_cast<TRadioButton&>(c).Checked();
      // The native button toggles itself on a click, so its live state is compared and put back if
      // the model did not follow.
      if (b.kind != QtKind::Button && q->isChecked() != checked) q->setChecked(checked);
      break;
    }
    case QtKind::SpeedButton: SyncSpeedButton(b); break;
    case QtKind::Label: SyncLabel(b); break;
    case QtKind::Panel: SyncPanel(b); break;
    case QtKind::Edit: SyncEdit(b); break;
    case QtKind::Memo: SyncMemo(b); break;
    case QtKind::GroupBox: {
      auto* q = static_cast<QGroupBox*>(w);
      SetText(b, c.Caption, [q](const QString& t) { q->setTitle(t); });
      break;
    }
    case QtKind::ListBox: SyncListBox(b); break;
    case QtKind::ComboBox: SyncComboBox(window, b); break;
    case QtKind::ScrollBar: SyncScrollBar(b); break;
    case QtKind::PageControl: SyncPageControl(b); break;
    case QtKind::Grid:
    case QtKind::PaintBox:
    case QtKind::Image:
    case QtKind::OwnerDrawList:
      SyncPicture(b);
      break;
    default:
      break;
  }
  // Comes after the kind's own sync because a label's width may depend on the caption measured
  // there.
  const QRect g = WantedGeometry(b);
  if (b.geometry != g) {
    b.geometry = g;
    w->setGeometry(g);
  }
}

}  // namespace ui
