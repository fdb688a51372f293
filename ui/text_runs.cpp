// The record of the texts drawn on a bitmap (TBitmap::TextRuns).
#include <algorithm>

#include "ui/graphics.h"

namespace ui {
namespace {

// Texts kept at most on one bitmap; beyond it the oldest half goes.
constexpr std::size_t kMaxRuns = 20000;

bool recording = false;

bool MiddleIn(const TRect& box, const TRect& area) {
  return area.Contains((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
}

}  // namespace

void RecordTextRuns(bool on) { recording = on; }

void TBitmap::CoverText(const TRect& area) {
  if (textRuns_.empty() || area.Width() <= 0 || area.Height() <= 0) return;
  std::erase_if(textRuns_, [&area](const TTextRun& run) { return MiddleIn(run.Box, area); });
}

void TBitmap::NoteText(const std::string& text, const TRect& box) {
  if (!recording || text.empty() || box.Width() <= 0 || box.Height() <= 0) return;
  CoverText(box);
  if (textRuns_.size() >= kMaxRuns) textRuns_.erase(textRuns_.begin(), textRuns_.begin() + kMaxRuns / 2);
  textRuns_.push_back(TTextRun{text, box});
}

void TBitmap::CopyTextRuns(const TBitmap& source, const TRect& from, const TRect& dest) {
  // Taken first: the source may be the bitmap itself.
  const std::vector<TTextRun> runs = source.textRuns_;
  CoverText(dest);
  if (!recording || runs.empty() || from.Width() <= 0 || from.Height() <= 0) return;
  const auto mapX = [&](int x) { return dest.Left + (x - from.Left) * dest.Width() / from.Width(); };
  const auto mapY = [&](int y) { return dest.Top + (y - from.Top) * dest.Height() / from.Height(); };
  for (const TTextRun& run : runs) {
    if (!MiddleIn(run.Box, from)) continue;
    const TRect box{std::max(mapX(run.Box.Left), dest.Left), std::max(mapY(run.Box.Top), dest.Top),
                    std::min(mapX(run.Box.Right), dest.Right), std::min(mapY(run.Box.Bottom), dest.Bottom)};
    NoteText(run.Text, box);
  }
}

}  // namespace ui
