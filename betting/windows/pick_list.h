// A list box in which a click toggles a row and any number of rows stay
// selected (the horse lists of the ticket window, the bracket lists of the
// bracket-quinella dialog). Rows are 0-based.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/lists.h"

namespace tavrin {

class PickList : public ui::TListBox {
 public:
  PickList(ui::TControl* parent, std::string name);
  const char* KindName() const override { return "TListBox"; }

  // Replaces the rows; selections of rows that stay are kept.
  void SetRows(const std::vector<std::string>& rows);
  std::int32_t Count() const { return Items.Count(); }
  bool Selected(std::int32_t row) const;
  void SetSelected(std::int32_t row, bool on);
  void ClearSelection();
  std::int32_t SelCount() const;
  // The selected rows, top first.
  std::vector<std::int32_t> SelectedRows() const;

  // After a click toggled a row: the row.
  std::function<void(std::int32_t row)> OnToggle;

 private:
  std::vector<bool> sel_;
  void DrawRow(int index, const ui::TRect& r);
};

}  // namespace tavrin
