/*
 * Mirrors a tree of menu items in Qt actions and submenus, one node for each. sync walks both
 * trees together: a level whose items changed is rebuilt, otherwise its actions are updated in
 * place. Clicks travel the other way through the links, after a check that the item is still in
 * the tree, because handlers can change the items between two syncs.
 */
#include "ui/qt/qt_menus.h"

#include <QAction>
#include <QMenu>

#include "sys/text.h"

namespace ui {

namespace {

// The shortcut as the framework shows it beside a menu item ("Ctrl+S").
QString ShortCutText(TShortCut shortCut) {
  // The key is in the low 16 bits and the modifiers above them, so ssCtrl << 16 | 'S' reads
  // "Ctrl+S".
  const Word key = Word(shortCut & 0xFFFF);
  const TShiftState shift = shortCut >> 16;
  QString name;
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    name = QChar(key);
  } else if (key >= VK_F1 && key <= VK_F12) {
    name = QStringLiteral("F%1").arg(key - VK_F1 + 1);
  } else {
    switch (key) {
      case VK_BACK: name = QStringLiteral("BkSp"); break;
      case VK_TAB: name = QStringLiteral("Tab"); break;
      case VK_RETURN: name = QStringLiteral("Enter"); break;
      case VK_ESCAPE: name = QStringLiteral("Esc"); break;
      case VK_SPACE: name = QStringLiteral("Space"); break;
      case VK_PRIOR: name = QStringLiteral("PgUp"); break;
      case VK_NEXT: name = QStringLiteral("PgDn"); break;
      case VK_END: name = QStringLiteral("End"); break;
      case VK_HOME: name = QStringLiteral("Home"); break;
      case VK_LEFT: name = QStringLiteral("Left"); break;
      case VK_UP: name = QStringLiteral("Up"); break;
      case VK_RIGHT: name = QStringLiteral("Right"); break;
      case VK_DOWN: name = QStringLiteral("Down"); break;
      case VK_INSERT: name = QStringLiteral("Ins"); break;
      case VK_DELETE: name = QStringLiteral("Del"); break;
      // A key without a name, or no shortcut at all (0), shows nothing, not even its modifiers.
      default: return {};
    }
  }
  QString text;
  if (shift & ssCtrl) text += QStringLiteral("Ctrl+");
  if (shift & ssShift) text += QStringLiteral("Shift+");
  if (shift & ssAlt) text += QStringLiteral("Alt+");
  return text + name;
}

// Compares addresses and never reads through item, so a pointer to a deleted item can be asked
// about.
bool TreeContains(const TMenuItem& parent, const TMenuItem* item) {
  if (&parent == item) return true;
  for (int i = 0; i < parent.Count(); ++i)
    if (TreeContains(*parent.Items(i), item)) return true;
  return false;
}

}  // namespace

QtMenuTree::QtMenuTree(QtMenuLinks links, QWidget* menu, std::function<TMenuItem*()> root,
                       bool clickOnTrigger)
    : m_links(std::move(links)), m_menu(menu), m_root(std::move(root)), m_clickOnTrigger(clickOnTrigger) {}

// Actions and submenus are children of their Qt menu and are deleted with it.
QtMenuTree::~QtMenuTree() = default;

void QtMenuTree::sync() {
  // Asked anew at each sync, since the owner may show another menu or none.
  TMenuItem* root = m_root();
  if (!root) {
    clear(m_menu, m_nodes);
    return;
  }
  syncLevel(m_menu, *root, m_nodes);
}

void QtMenuTree::syncLevel(QWidget* menu, TMenuItem& parent, std::vector<Node>& nodes) {
  // Renaming an item keeps its action, but adding, removing or moving one rebuilds the level, as
  // does an item that gains its first child or turns into a separator. The old item pointers are
  // only compared here, as they may be stale.
  bool same = int(nodes.size()) == parent.Count();
  for (int i = 0; same && i < parent.Count(); ++i) {
    const TMenuItem* item = parent.Items(i);
    const Node& node = nodes[size_t(i)];
    same = node.item == item && (node.submenu != nullptr) == (item->Count() > 0) &&
           (node.caption == "-") == (item->Caption == "-");
  }
  if (!same) {
    clear(menu, nodes);
    for (int i = 0; i < parent.Count(); ++i) {
      TMenuItem* item = parent.Items(i);
      Node node;
      node.item = item;
      if (item->Count() > 0) {
        node.submenu = new QMenu(menu);
        node.action = node.submenu->menuAction();
        // Connected whatever m_clickOnTrigger says. The handler holds the item and not the node,
        // because nodes move as the vector grows.
        QObject::connect(node.submenu, &QMenu::aboutToShow, [this, item] { click(item); });
      } else {
        node.action = new QAction(menu);
        if (m_clickOnTrigger)
          QObject::connect(node.action, &QAction::triggered, [this, item] { click(item); });
      }
      menu->addAction(node.action);
      nodes.push_back(std::move(node));
    }
  }
  // From here on each node's item is known to be live. A new node has no caption yet, so syncNode
  // fills it in.
  for (Node& node : nodes) {
    syncNode(node);
    if (node.submenu) syncLevel(node.submenu, *node.item, node.children);
  }
}

void QtMenuTree::syncNode(Node& node) {
  const TMenuItem& item = *node.item;
  QAction& action = *node.action;
  if (node.caption != item.Caption || node.shortCut != item.ShortCut) {
    node.caption = item.Caption;
    node.shortCut = item.ShortCut;
    const bool separator = item.Caption == "-";
    action.setSeparator(separator);
    // A separator's caption only says what it is: styles draw the text of
    // a separator before its line.
    QString text = separator ? QString() : QString::fromStdString(sys::SjisToUtf8(item.Caption));
    const QString keys = ShortCutText(item.ShortCut);
    // Qt draws text after a tab in the shortcut column. No shortcut is set on the action itself,
    // so Qt does not trigger it by key.
    if (!keys.isEmpty() && !separator) text += QLatin1Char('\t') + keys;
    action.setText(text);
  }
  if (action.isEnabled() != item.Enabled) action.setEnabled(item.Enabled);
  if (action.isVisible() != item.Visible) action.setVisible(item.Visible);
  // Checkable is set before checked, as only a checkable action shows a mark. Qt flips the mark
  // when the user picks such an action; comparing with the action's own state puts the model's
  // value back. setChecked does not emit triggered, so syncing clicks nothing.
  const bool checkable = item.Checked || item.RadioItem;
  if (action.isCheckable() != checkable) action.setCheckable(checkable);
  if (action.isChecked() != item.Checked) action.setChecked(item.Checked);
}

void QtMenuTree::clear(QWidget* menu, std::vector<Node>& nodes) {
  for (Node& node : nodes) {
    // Taken out of the menu at once, because discard may delete later.
    menu->removeAction(node.action);
    if (node.submenu)
      m_links.discard(node.submenu);
    else
      m_links.discard(node.action);
  }
  nodes.clear();
}

bool QtMenuTree::contains(const TMenuItem* item) const {
  const TMenuItem* root = m_root();
  return root && TreeContains(*root, item);
}

void QtMenuTree::click(TMenuItem* item) {
  // The item may have been deleted since the last sync.
  if (!contains(item)) return;
  m_links.run([item] { item->UserClick(); });
}

TMenuItem* QtMenuTree::itemOf(const QAction* action) const {
  std::function<TMenuItem*(const std::vector<Node>&)> find = [&](const std::vector<Node>& nodes) -> TMenuItem* {
    for (const Node& node : nodes) {
      if (node.action == action) return node.item;
      if (TMenuItem* found = find(node.children)) return found;
    }
    return nullptr;
  };
  TMenuItem* item = find(m_nodes);
  // The node can outlast its item, so the pointer is returned only if the current tree still has
  // it.
  return item && contains(item) ? item : nullptr;
}

}  // namespace ui
