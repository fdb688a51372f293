// The layout of the index page: its columns after the shared left columns
// (page_layout.h) and the template labels of its cells and of its graph box
// below the rows, read and changed by the painters as the other pages'
// templates are (page_templates.h).
#pragma once

#include "racecard_view/page_layout.h"
#include "racecard_view/page_templates.h"

namespace tavrin {

// Program mark, this race's indices, overall indices, five past runs (93
// pixels each, the last run rightmost) and the disregard column.
inline constexpr PagePanel SSNalvePnl{305, kHeaderHeight, 40};
inline constexpr PagePanel SSKonkaiPnl{345, kHeaderHeight, 76};
inline constexpr PagePanel SSSougouPnl{421, kHeaderHeight, 64};
inline constexpr PagePanel SSSeisekiPnl{485, kHeaderHeight, 93};
inline constexpr int kShisuCellWidth = 93;
inline constexpr PagePanel SSDogaishiPnl{950, kHeaderHeight, 41};

// Left edge of past run n (1 the last run .. 5 the fifth last).
constexpr int ShisuCellLeft(int n) { return SSSeisekiPnl.Left + kShisuCellWidth * (5 - n); }

struct ShisuPageTemplates {
  LabelTemplate SSNalvelbl;
  // This race: 底力 and 末脚 as two digits, point and tenth; leading and
  // speed indices on the second line.
  LabelTemplate SSKPowerLbl, SSKPowerLbl2, SSKPowerLbl3, SSKShisuLbl, SSKShisuLbl2, SSKShisuLbl3,
      SSKSpeedLbl, SSKSenkouLbl;
  // Overall: 総合末脚, 総合SP and 総合先行.
  LabelTemplate SSAShisuLbl, SSAShisuLbl2, SSAShisuLbl3, SSASpeedLbl, SSASenkouLbl;
  // A past run: course and date, grade, closing figure, leading and speed
  // figures.
  LabelTemplate SSKeibajouLbl, SSHidukeLbl, SSCourseLbl, SSNaiyouLbl, SSShisuLbl, SSShisuLbl2,
      SSShisuLbl3, SSSpeedLbl;
  LabelTemplate SSDogaishi123Lbl, SSDogaishi45Lbl;
  // The graph box: run captions (index 1 the last run), training grade,
  // body-weight change and their captions.
  LabelTemplate MGraphLbl[6];
  LabelTemplate MGChoukyouLbl, MGChoukyouLbl2, MGTaijuLbl, MGTaijuLbl2;
};

inline ShisuPageTemplates ShisuTemplates;

// The design-time templates.
ShisuPageTemplates DesignShisuTemplates();
// ShisuTemplates := DesignShisuTemplates().
void ResetShisuTemplates();

}  // namespace tavrin
