// A Qt menu (a window's menu bar or a popup menu) kept in step with a tree
// of menu items: captions ("-" is a separator), shortcuts shown beside them,
// Enabled, Visible, Checked. Opening a submenu clicks its item first, as the
// framework does, so that the handler can update the items.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/menus.h"

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace ui {

// What a tree needs of the host that shows it (QtHost::menuLinks): run
// hands the model a click of the user's (the host runs it as a user action,
// and drops it while it brings the windows in step itself); discard lets go
// of a Qt object of the tree once no Qt event is being handled.
struct QtMenuLinks {
  std::function<void(const std::function<void()>&)> run;
  std::function<void(QObject*)> discard;
};

class QtMenuTree {
 public:
  // menu is a QMenuBar or a QMenu and outlives the tree; root returns the
  // items to show now (null for none). With clickOnTrigger, picking an
  // action clicks its item through links.run; otherwise the owner asks
  // itemOf for the action that QMenu::exec returned.
  QtMenuTree(QtMenuLinks links, QWidget* menu, std::function<TMenuItem*()> root, bool clickOnTrigger);
  ~QtMenuTree();
  QtMenuTree(const QtMenuTree&) = delete;
  QtMenuTree& operator=(const QtMenuTree&) = delete;

  void sync();
  // The live item of an action of this tree; null for none.
  TMenuItem* itemOf(const QAction* action) const;

 private:
  struct Node {
    TMenuItem* item = nullptr;
    QAction* action = nullptr;
    QMenu* submenu = nullptr;
    std::optional<std::string> caption;  // as shown; nullopt = not yet
    TShortCut shortCut = 0;
    std::vector<Node> children;
  };
  void syncLevel(QWidget* menu, TMenuItem& parent, std::vector<Node>& nodes);
  void syncNode(Node& node);
  void clear(QWidget* menu, std::vector<Node>& nodes);
  bool contains(const TMenuItem* item) const;
  void click(TMenuItem* item);

  QtMenuLinks m_links;
  QWidget* m_menu;
  std::function<TMenuItem*()> m_root;
  bool m_clickOnTrigger;
  std::vector<Node> m_nodes;
};

}  // namespace ui
