// The race shown in the race-result window, program-wide: what the loader
// read, kept until the next load. The runner tables are indexed by runner
// index 1..28 (the horse number; for an entries-only race the order of the
// runner records); index 0 is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavrin {

inline constexpr int kSeiMaxUma = 28;

template <class T>
using SeiUmaTable = std::array<T, kSeiMaxUma + 1>;

inline std::string SeiDataKubun;      // [1] race record data kind
inline std::string SeiHiduke;         // [8] yyyymmdd
inline std::string SeiJyoCD;          // [2]
inline std::string SeiRaceNum;        // [2]
inline std::string SeiKeibajouName;   // [6]
inline std::string SeiYoubi;          // [2]
inline std::int32_t SeiKyori = 0;
inline std::string SeiTrackCD;        // [2]
inline std::string SeiShibaDa;        // [2] "芝", "ダ" or "障"
inline std::string SeiBaba;           // [4] "良", "稍重", "重", "不良" or empty
inline std::int32_t SeiTousuu = 0;    // runners shown, at most kSeiMaxUma
inline std::string SeiShussouTousuu;  // [2]
inline std::string SeiPace;           // [4]
inline std::array<std::string, 5> SeiCornerTsuuka;  // [72] entries 1..4
inline bool SeiNoUmaban = false;      // entries only, no horse numbers drawn
inline SeiUmaTable<std::uint8_t> SeiRowUma{};  // grid row -> runner index
inline std::int32_t SeiSelUma = 0;    // 0 none, 1..SeiTousuu, 99 an empty row
// The race's lap summary (first line of the payout pane).
inline std::string SeiLapSummary;

inline SeiUmaTable<std::string> SeiKettouNumArr, SeiUmaNameArr, SeiSeireiArr, SeiKigouArr,
    SeiChouCodeArr, SeiChouNameArr, SeiFutanArr, SeiKishuCodeArr, SeiKishuNameArr, SeiBataijuuArr,
    SeiTimeArr, SeiChakusaArr, SeiAgariArr, SeiCornerArr, SeiNinkiArr, SeiOddsArr, SeiShoukinArr,
    SeiPaceArr, SeiSPArr;
inline SeiUmaTable<std::uint8_t> SeiIjouArr{}, SeiNyuusenArr{}, SeiChakujunArr{};

// Highlight flags by horse number 1..28, written by a caller before a
// request with highlight mode 1.
inline SeiUmaTable<std::uint8_t> SeisekiHighlightFlags{};

// Resets runner index i (1..28) in every runner table to its empty value.
void ClearSeiRunner(int i);
// Every shown-race value back to its start (tests and program start).
void ResetSeisekiState();

}  // namespace tavrin
