// Menus: the main menu bar, popup menus and their items.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

using TShortCut = unsigned;  // virtual key | shift state << 16
constexpr TShortCut ShortCut(Word key, TShiftState shift) { return key | (shift << 16); }

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(std::string name = {}, std::string caption = {});
  std::string Caption;  // "-" is a separator line
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  bool RadioItem = false;
  int GroupIndex = 0;
  TShortCut ShortCut = 0;
  std::string Hint;
  std::function<void()> OnClick;

  // Adds a child item owned by this item; returns it.
  TMenuItem* Add(std::string name, std::string caption, std::function<void()> onClick = {});
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int i) const { return items_.at(static_cast<size_t>(i)).get(); }
  TMenuItem* Parent() const { return parent_; }
  void Clear() { items_.clear(); }
  // Depth-first search by name, this item included.
  TMenuItem* Find(const std::string& name);

  // Fires OnClick.
  void Click();
  // The user picks the item: nothing happens unless it and its parents are enabled and visible.
  void UserClick();

 private:
  TMenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(std::string name = "MainMenu1") : TComponent(std::move(name)) {}
  TMenuItem Items;
};

class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(std::string name = {}) : TComponent(std::move(name)) {}
  TMenuItem Items;
  bool AutoPopup = true;
  std::function<void()> OnPopup;
  // Shows the menu at a screen point; the host runs it and the user's pick
  // fires that item. Returns when the menu closes.
  void Popup(int x, int y);
};

}  // namespace ui
