// The columns of the race card's painted pages: every row is 27 pixels high
// and row r of a column lies from Top + 27(r - 1) to Top + 27r, below the
// 18-pixel header of visible panels. Columns cover Left <= x < Left + Width.
#pragma once

namespace tavrin {

struct PagePanel {
  int Left;
  int Top;
  int Width;
  int Right() const { return Left + Width; }
  // Top of row r (1-based).
  int RowTop(int row) const { return Top + kRowPitch * (row - 1); }
  static constexpr int kRowPitch = 27;
};

inline constexpr int kHeaderHeight = 18;

// Columns shared by the past-five-runs, prediction and index pages.
inline constexpr PagePanel WakuPnl{0, kHeaderHeight, 21};
inline constexpr PagePanel BameiPnl{21, kHeaderHeight, 174};
inline constexpr PagePanel KishuPnl{195, kHeaderHeight, 62};
inline constexpr PagePanel ChouPnl{257, kHeaderHeight, 48};
// Past-five-runs page: marks and odds, the five past races (109 pixels each;
// the last race rightmost) and the rotation.
inline constexpr PagePanel YosouPnl{305, kHeaderHeight, 83};
inline constexpr PagePanel SeisekiPnl{388, kHeaderHeight, 109};
inline constexpr int kSeisekiCellWidth = 109;
inline constexpr int kSeisekiWidth = 5 * kSeisekiCellWidth;
inline constexpr PagePanel RotationPnl{933, kHeaderHeight, 58};

// Left edge of past race n (1 the last race .. 5 the fifth last).
constexpr int SeisekiCellLeft(int n) { return SeisekiPnl.Left + kSeisekiCellWidth * (5 - n); }

// Sizes of the page images: the sub-page's width, so the last column's
// right edge line (x 990) falls just outside.
inline constexpr int kGosouImgWidth = 990, kGosouImgHeight = 550;
inline constexpr int kYosouImgWidth = 990, kYosouImgHeight = 505;
inline constexpr int kShisuImgWidth = 990, kShisuImgHeight = 550;

}  // namespace tavrin
