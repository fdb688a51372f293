// What the jockey and trainer windows are asked to show: the codes of their
// two panes, the as-of date of the statistics and the race-type filter
// (1 総 all races, 2 平 flat, 3 障 jump), which a caller sets before it
// opens the window (ShowKishu, kishu_form.h; ShowChou, chou_form.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrin {

inline std::uint8_t KishuKubun = 1;
inline std::uint8_t ChouKubun = 1;
// [5] codes of panes 1 and 2.
inline std::array<std::string, 3> KishuPaneCode;
inline std::array<std::string, 3> ChouPaneCode;
// [8] yyyymmdd.
inline std::string KishuAsOf;
inline std::string ChouAsOf;
// The panel (1 or 2) whose "★" was pressed, for the results explorers.
inline std::uint8_t KishuTansakuPane = 1;
inline std::uint8_t ChouExplorePane = 1;
// The jockey window's rows: 1 場 per racecourse, 2 距 per distance band.
inline std::uint8_t KishuChakudoMode = 1;

// Every value of this header back to its start value.
void ResetPersonWindows();

}  // namespace tavrin
