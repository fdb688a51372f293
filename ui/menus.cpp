/*
 * Builds trees of menu items in which each item owns its children, and passes the user's picks on
 * to OnClick.
 */
#include "ui/menus.h"

#include "ui/application.h"

namespace ui {

TMenuItem::TMenuItem(std::string name, std::string caption)
    : TComponent(std::move(name)), Caption(std::move(caption)) {}

TMenuItem* TMenuItem::Add(std::string name, std::string caption, std::function<void()> onClick) {
  auto item = std::make_unique<TMenuItem>(std::move(name), std::move(caption));
  item->OnClick = std::move(onClick);
  item->parent_ = this;
  items_.push_back(std::move(item));
  return items_.back().get();
}

TMenuItem* TMenuItem::Find(const std::string& name) {
  if (Name == name) return this;
  for (auto& item : items_)
    if (TMenuItem* found = item->Find(name)) return found;
  return nullptr;
}

void TMenuItem::Click() {
  if (OnClick) OnClick();
}

void TMenuItem::UserClick() {
  // The walk includes the item itself and goes up to the root, so disabling one submenu blocks
  // everything below it.
  for (TMenuItem* m = this; m; m = m->parent_)
    if (!m->Enabled || !m->Visible) return;
  if (Caption == "-") return;
  Click();
}

void TPopupMenu::Popup(int x, int y) {
  // OnPopup runs before the host gets the menu, so its handler can still change the items.
  if (OnPopup) OnPopup();
  Application->host().RunPopup(*this, x, y);
}

}  // namespace ui
