// What the jockey and trainer windows are asked to show: the codes of their
// two panes, the as-of date of the statistics and the race-type filter
// (1 総 all races, 2 平 flat, 3 障 jump), which a caller sets before it
// opens the window.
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

// The jockey window with code1 in its first pane and code2 in its second,
// statistics as of asOf; the window is shown when it exists. The codes
// are taken by value: callers pass the panes' own codes.
void ShowKishu(std::string code1, std::string code2, const std::string& asOf);
// The same for the trainer window.
void ShowChou(std::string code1, std::string code2, const std::string& asOf);

// The jockey window on code as of the race date asOf, KishuKubun 3 (jump
// races) for a race on shibaDa "障" and 2 (flat) otherwise: a code already
// in pane 1 keeps both panes; otherwise code takes pane 1 and the previous
// pane 1 moves to pane 2.
void ShowKishuForRace(const std::string& code, const std::string& shibaDa, const std::string& asOf);
// The jockey window on code1 and code2 as of asOf, filtered as above.
void ShowKishuPairForRace(const std::string& code1, const std::string& code2, const std::string& shibaDa,
                          const std::string& asOf);
// The same for the trainer window (ChouKubun, ChouPaneCode).
void ShowChouForRace(const std::string& code, const std::string& shibaDa, const std::string& asOf);

// Every value of this header back to its start value.
void ResetPersonWindows();

}  // namespace tavrin
