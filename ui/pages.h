// Page controls and their tab sheets.
#pragma once

#include <vector>

#include "ui/control.h"

namespace ui {

class TPageControl;

class TTabSheet : public TControl {
 public:
  // The sheet becomes the last page of the page control.
  TTabSheet(TPageControl* pageControl, std::string name);
  const char* KindName() const override { return "TTabSheet"; }
  TPageControl* PageControl() const { return pageControl_; }
  bool TabVisible = true;
  int ImageIndex = -1;
  int PageIndex() const;
  bool Showing() const override;

 private:
  TPageControl* pageControl_;
};

class TPageControl : public TControl {
 public:
  TPageControl(TControl* parent, std::string name);
  const char* KindName() const override { return "TPageControl"; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int i) const { return pages_.at(static_cast<size_t>(i)); }
  TTabSheet* ActivePage() const { return active_; }
  int ActivePageIndex() const;
  // From code: fires neither OnChanging nor OnChange.
  void SetActivePage(TTabSheet* page);
  void SetActivePageIndex(int index);
  TTabSheet* FindPage(const std::string& caption) const;
  // 0: the framework's own (kDefaultTabHeight high, as wide as the caption).
  int TabHeight = 0, TabWidth = 0;
  static constexpr int kDefaultTabHeight = 21;
  int ShownTabHeight() const { return TabHeight > 0 ? TabHeight : kDefaultTabHeight; }
  // The room a tab of TabWidth leaves its caption: the desktop host keeps
  // kTabCaptionMargin of the tab's width beside it. REQUIRES: TabWidth > 0.
  static constexpr int kTabCaptionMargin = 24;
  int TabCaptionRoom() const { return TabWidth - kTabCaptionMargin; }
  std::function<void(bool& allowChange)> OnChanging;
  std::function<void()> OnChange;

  // The user picks a tab: OnChanging may refuse; then the page and OnChange.
  void UserSelectPage(TTabSheet* page);

 private:
  friend class TTabSheet;
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
};

}  // namespace ui
