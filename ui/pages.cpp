/*
 * Tracks which sheet of a page control is active. Sheets register themselves on construction, and
 * user picks pass through UserSelectPage, which adds checks and events around the silent
 * SetActivePage.
 */
#include "ui/pages.h"

#include <algorithm>

namespace ui {

TTabSheet::TTabSheet(TPageControl* pageControl, std::string name)
    : TControl(pageControl, std::move(name)), pageControl_(pageControl) {
  Color = pageControl->Color;
  pageControl->pages_.push_back(this);
  // The first sheet becomes active by itself, without events.
  if (!pageControl->active_) pageControl->active_ = this;
}

int TTabSheet::PageIndex() const {
  const auto& pages = pageControl_->pages_;
  auto it = std::find(pages.begin(), pages.end(), this);
  return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

bool TTabSheet::Showing() const {
  // A sheet shows only while it is the active page and the page control itself is showing.
  return Visible && pageControl_->ActivePage() == this && pageControl_->Showing();
}

TPageControl::TPageControl(TControl* parent, std::string name)
    : TControl(parent, std::move(name)) {
  Width = 289;
  Height = 193;
  TabStop = true;
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::SetActivePage(TTabSheet* page) {
  // A sheet of another page control is ignored, while null is let through and leaves no page
  // active.
  if (page && page->PageControl() != this) return;
  if (page == active_) return;
  active_ = page;
  Invalidate();
}

void TPageControl::SetActivePageIndex(int index) {
  // An index out of range clears the active page instead of keeping the old one.
  SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
}

TTabSheet* TPageControl::FindPage(const std::string& caption) const {
  for (TTabSheet* p : pages_)
    if (p->Caption == caption) return p;
  return nullptr;
}

void TPageControl::UserSelectPage(TTabSheet* page) {
  if (!Accepts() || !page || page->PageControl() != this || !page->TabVisible) return;
  if (page == active_) return;
  bool allow = true;
  // The old page is still active while OnChanging runs; OnChange already sees the new one.
  if (OnChanging) OnChanging(allow);
  if (!allow) return;
  SetActivePage(page);
  if (OnChange) OnChange();
}

}  // namespace ui
