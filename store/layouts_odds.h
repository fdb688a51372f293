// Layouts of the odds and vote records (see record_layout.h). Each type lists
// its fields once more in kFields, under their published names.
#pragma once

#include "store/record_layout.h"

namespace tavrin {

// Win, place and bracket-quinella odds (O1), 962 bytes.
namespace O1 {
using enum FieldKind;
inline constexpr int kLength = 962;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field JyoCD{20, 2, kDigits};       // racecourse code
inline constexpr Field RaceNum{26, 2, kDigits};     // race number
inline constexpr Field HappyoTime{28, 8, kDigits};  // announcement time mmddhhmm
// Element n holds horse (or bracket) number n, element k of a combination
// table the k-th combination in ascending order of the numbers.
// Horse number of each win entry.
inline constexpr RepeatedField TansyoUmaban{44, 2, 28, 8, kDigits};
// Win odds in tenths, by horse number.
inline constexpr RepeatedField TansyoOdds{46, 4, 28, 8, kDigits};
// Win popularity, by horse number.
inline constexpr RepeatedField TansyoNinki{50, 2, 28, 8, kDigits};
// Horse number of each place entry.
inline constexpr RepeatedField FukusyoUmaban{268, 2, 28, 12, kDigits};
// Lower place odds, by horse number.
inline constexpr RepeatedField FukusyoOddsLow{270, 4, 28, 12, kDigits};
// Upper place odds, by horse number.
inline constexpr RepeatedField FukusyoOddsHigh{274, 4, 28, 12, kDigits};
// Place popularity, by horse number.
inline constexpr RepeatedField FukusyoNinki{278, 2, 28, 12, kDigits};
// Brackets of each bracket-quinella combination, e.g. "18".
inline constexpr RepeatedField WakurenKumi{604, 2, 36, 9, kDigits};
// Bracket-quinella odds, by combination.
inline constexpr RepeatedField WakurenOdds{606, 5, 36, 9, kDigits};
// Bracket-quinella popularity, by combination.
inline constexpr RepeatedField WakurenNinki{611, 2, 36, 9, kDigits};
inline constexpr Field TotalHyosuTansyo{928, 11, kDigits};   // win votes
inline constexpr Field TotalHyosuFukusyo{939, 11, kDigits};  // place votes
inline constexpr Field TotalHyosuWakuren{950, 11, kDigits};  // bracket-quinella votes
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"id.JyoCD", JyoCD},
    {"id.RaceNum", RaceNum},
    {"HappyoTime.*", HappyoTime},
    {"OddsTansyoInfo[].Umaban", TansyoUmaban},
    {"OddsTansyoInfo[].Odds", TansyoOdds},
    {"OddsTansyoInfo[].Ninki", TansyoNinki},
    {"OddsFukusyoInfo[].Umaban", FukusyoUmaban},
    {"OddsFukusyoInfo[].OddsLow", FukusyoOddsLow},
    {"OddsFukusyoInfo[].OddsHigh", FukusyoOddsHigh},
    {"OddsFukusyoInfo[].Ninki", FukusyoNinki},
    {"OddsWakurenInfo[].Kumi", WakurenKumi},
    {"OddsWakurenInfo[].Odds", WakurenOdds},
    {"OddsWakurenInfo[].Ninki", WakurenNinki},
    {"TotalHyosuTansyo", TotalHyosuTansyo},
    {"TotalHyosuFukusyo", TotalHyosuFukusyo},
    {"TotalHyosuWakuren", TotalHyosuWakuren},
};
}  // namespace O1

// Quinella odds (O2), 2042 bytes.
namespace O2 {
using enum FieldKind;
inline constexpr int kLength = 2042;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field JyoCD{20, 2, kDigits};       // racecourse code
inline constexpr Field RaceNum{26, 2, kDigits};     // race number
inline constexpr Field HappyoTime{28, 8, kDigits};  // announcement time mmddhhmm
// Horse numbers of each combination, e.g. "0102".
inline constexpr RepeatedField UmarenKumi{41, 4, 153, 13, kDigits};
// Quinella odds, by combination.
inline constexpr RepeatedField UmarenOdds{45, 6, 153, 13, kDigits};
inline constexpr RepeatedField UmarenNinki{51, 3, 153, 13, kDigits};  // popularity, by combination
inline constexpr Field TotalHyosuUmaren{2030, 11, kDigits};  // quinella votes
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"id.JyoCD", JyoCD},
    {"id.RaceNum", RaceNum},
    {"HappyoTime.*", HappyoTime},
    {"OddsUmarenInfo[].Kumi", UmarenKumi},
    {"OddsUmarenInfo[].Odds", UmarenOdds},
    {"OddsUmarenInfo[].Ninki", UmarenNinki},
    {"TotalHyosuUmaren", TotalHyosuUmaren},
};
}  // namespace O2

// Quinella-place (wide) odds (O3), 2654 bytes.
namespace O3 {
using enum FieldKind;
inline constexpr int kLength = 2654;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field HappyoTime{28, 8, kDigits};  // announcement time mmddhhmm
// Horse numbers of each combination, e.g. "0102".
inline constexpr RepeatedField WideKumi{41, 4, 153, 17, kDigits};
// Lower wide odds, by combination.
inline constexpr RepeatedField WideOddsLow{45, 5, 153, 17, kDigits};
// Upper wide odds, by combination.
inline constexpr RepeatedField WideOddsHigh{50, 5, 153, 17, kDigits};
inline constexpr RepeatedField WideNinki{55, 3, 153, 17, kDigits};  // popularity, by combination
inline constexpr Field TotalHyosuWide{2642, 11, kDigits};  // wide votes
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"HappyoTime.*", HappyoTime},
    {"OddsWideInfo[].Kumi", WideKumi},
    {"OddsWideInfo[].OddsLow", WideOddsLow},
    {"OddsWideInfo[].OddsHigh", WideOddsHigh},
    {"OddsWideInfo[].Ninki", WideNinki},
    {"TotalHyosuWide", TotalHyosuWide},
};
}  // namespace O3

// Exacta odds (O4), 4031 bytes.
namespace O4 {
using enum FieldKind;
inline constexpr int kLength = 4031;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field HappyoTime{28, 8, kDigits};  // announcement time mmddhhmm
// Horse numbers of each combination, e.g. "0102".
inline constexpr RepeatedField UmatanKumi{41, 4, 306, 13, kDigits};
inline constexpr RepeatedField UmatanOdds{45, 6, 306, 13, kDigits};  // exacta odds, by combination
inline constexpr RepeatedField UmatanNinki{51, 3, 306, 13, kDigits};  // popularity, by combination
inline constexpr Field TotalHyosuUmatan{4019, 11, kDigits};          // exacta votes
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"HappyoTime.*", HappyoTime},
    {"OddsUmatanInfo[].Kumi", UmatanKumi},
    {"OddsUmatanInfo[].Odds", UmatanOdds},
    {"OddsUmatanInfo[].Ninki", UmatanNinki},
    {"TotalHyosuUmatan", TotalHyosuUmatan},
};
}  // namespace O4

// Trio odds (O5), 12293 bytes.
namespace O5 {
using enum FieldKind;
inline constexpr int kLength = 12293;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field HappyoTime{28, 8, kDigits};  // announcement time mmddhhmm
// Horse numbers of each combination, e.g. "010203".
inline constexpr RepeatedField SanrenKumi{41, 6, 816, 15, kDigits};
inline constexpr RepeatedField SanrenOdds{47, 6, 816, 15, kDigits};  // trio odds, by combination
inline constexpr RepeatedField SanrenNinki{53, 3, 816, 15, kDigits};  // popularity, by combination
inline constexpr Field TotalHyosuSanrenpuku{12281, 11, kDigits};     // trio votes
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"HappyoTime.*", HappyoTime},
    {"OddsSanrenInfo[].Kumi", SanrenKumi},
    {"OddsSanrenInfo[].Odds", SanrenOdds},
    {"OddsSanrenInfo[].Ninki", SanrenNinki},
    {"TotalHyosuSanrenpuku", TotalHyosuSanrenpuku},
};
}  // namespace O5

// Trifecta odds (O6), 83285 bytes.
namespace O6 {
using enum FieldKind;
inline constexpr int kLength = 83285;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field HappyoTime{28, 8, kDigits};  // announcement time mmddhhmm
// Horse numbers of each combination, e.g. "010203".
inline constexpr RepeatedField SanrentanKumi{41, 6, 4896, 17, kDigits};
// Trifecta odds, by combination.
inline constexpr RepeatedField SanrentanOdds{47, 7, 4896, 17, kDigits};
inline constexpr RepeatedField SanrentanNinki{54, 4, 4896, 17, kDigits};  // popularity, by combination
inline constexpr Field TotalHyosuSanrentan{83273, 11, kDigits};  // trifecta votes
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"HappyoTime.*", HappyoTime},
    {"OddsSanrentanInfo[].Kumi", SanrentanKumi},
    {"OddsSanrentanInfo[].Odds", SanrentanOdds},
    {"OddsSanrentanInfo[].Ninki", SanrentanNinki},
    {"TotalHyosuSanrentan", TotalHyosuSanrentan},
};
}  // namespace O6

// Votes of every bet type but the trifecta (H1), 28955 bytes.
namespace H1 {
using enum FieldKind;
inline constexpr int kLength = 28955;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field TorokuTosu{28, 2, kDigits};  // registered runners
inline constexpr Field SyussoTosu{30, 2, kDigits};  // starters
// Refund flag of each horse number.
inline constexpr RepeatedField HenkanUma{40, 1, 28, 1, kDigits};
// Votes of each bet type, element k the k-th combination as the odds
// records order them: the numbers (Umaban, or Kumi), the votes (Hyo) and
// the popularity (Ninki).
inline constexpr RepeatedField HyoTansyoUmaban{84, 2, 28, 15, kDigits};
inline constexpr RepeatedField HyoTansyoHyo{86, 11, 28, 15, kDigits};
inline constexpr RepeatedField HyoTansyoNinki{97, 2, 28, 15, kDigits};
inline constexpr RepeatedField HyoFukusyoUmaban{504, 2, 28, 15, kDigits};
inline constexpr RepeatedField HyoFukusyoHyo{506, 11, 28, 15, kDigits};
inline constexpr RepeatedField HyoFukusyoNinki{517, 2, 28, 15, kDigits};
inline constexpr RepeatedField HyoWakurenUmaban{924, 2, 36, 15, kDigits};
inline constexpr RepeatedField HyoWakurenHyo{926, 11, 36, 15, kDigits};
inline constexpr RepeatedField HyoWakurenNinki{937, 2, 36, 15, kDigits};
inline constexpr RepeatedField HyoUmarenKumi{1464, 4, 153, 18, kDigits};
inline constexpr RepeatedField HyoUmarenHyo{1468, 11, 153, 18, kDigits};
inline constexpr RepeatedField HyoUmarenNinki{1479, 3, 153, 18, kDigits};
inline constexpr RepeatedField HyoWideKumi{4218, 4, 153, 18, kDigits};
inline constexpr RepeatedField HyoWideHyo{4222, 11, 153, 18, kDigits};
inline constexpr RepeatedField HyoWideNinki{4233, 3, 153, 18, kDigits};
inline constexpr RepeatedField HyoUmatanKumi{6972, 4, 306, 18, kDigits};
inline constexpr RepeatedField HyoUmatanHyo{6976, 11, 306, 18, kDigits};
inline constexpr RepeatedField HyoUmatanNinki{6987, 3, 306, 18, kDigits};
inline constexpr RepeatedField HyoSanrenpukuKumi{12480, 6, 816, 20, kDigits};
inline constexpr RepeatedField HyoSanrenpukuHyo{12486, 11, 816, 20, kDigits};
inline constexpr RepeatedField HyoSanrenpukuNinki{12497, 3, 816, 20, kDigits};
// Vote totals: win, place, bracket quinella, quinella, wide, exacta, trio,
// each followed by its refunded votes.
inline constexpr RepeatedField HyoTotal{28800, 11, 14, 11, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"TorokuTosu", TorokuTosu},
    {"SyussoTosu", SyussoTosu},
    {"HenkanUma[]", HenkanUma},
    {"HyoTansyo[].Umaban", HyoTansyoUmaban},
    {"HyoTansyo[].Hyo", HyoTansyoHyo},
    {"HyoTansyo[].Ninki", HyoTansyoNinki},
    {"HyoFukusyo[].Umaban", HyoFukusyoUmaban},
    {"HyoFukusyo[].Hyo", HyoFukusyoHyo},
    {"HyoFukusyo[].Ninki", HyoFukusyoNinki},
    {"HyoWakuren[].Umaban", HyoWakurenUmaban},
    {"HyoWakuren[].Hyo", HyoWakurenHyo},
    {"HyoWakuren[].Ninki", HyoWakurenNinki},
    {"HyoUmaren[].Kumi", HyoUmarenKumi},
    {"HyoUmaren[].Hyo", HyoUmarenHyo},
    {"HyoUmaren[].Ninki", HyoUmarenNinki},
    {"HyoWide[].Kumi", HyoWideKumi},
    {"HyoWide[].Hyo", HyoWideHyo},
    {"HyoWide[].Ninki", HyoWideNinki},
    {"HyoUmatan[].Kumi", HyoUmatanKumi},
    {"HyoUmatan[].Hyo", HyoUmatanHyo},
    {"HyoUmatan[].Ninki", HyoUmatanNinki},
    {"HyoSanrenpuku[].Kumi", HyoSanrenpukuKumi},
    {"HyoSanrenpuku[].Hyo", HyoSanrenpukuHyo},
    {"HyoSanrenpuku[].Ninki", HyoSanrenpukuNinki},
    {"HyoTotal[]", HyoTotal},
};
}  // namespace H1

// Trifecta votes (H6), 102890 bytes.
namespace H6 {
using enum FieldKind;
inline constexpr int kLength = 102890;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field TorokuTosu{28, 2, kDigits};  // registered runners
inline constexpr Field SyussoTosu{30, 2, kDigits};  // starters
// Refund flag of each horse number.
inline constexpr RepeatedField HenkanUma{33, 1, 18, 1, kDigits};
// Trifecta votes by combination: numbers, votes, popularity.
inline constexpr RepeatedField HyoSanrentanKumi{51, 6, 4896, 21, kDigits};
inline constexpr RepeatedField HyoSanrentanHyo{57, 11, 4896, 21, kDigits};
inline constexpr RepeatedField HyoSanrentanNinki{68, 4, 4896, 21, kDigits};
// Trifecta votes, then refunded votes.
inline constexpr RepeatedField HyoTotal{102867, 11, 2, 11, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"TorokuTosu", TorokuTosu},
    {"SyussoTosu", SyussoTosu},
    {"HenkanUma[]", HenkanUma},
    {"HyoSanrentan[].Kumi", HyoSanrentanKumi},
    {"HyoSanrentan[].Hyo", HyoSanrentanHyo},
    {"HyoSanrentan[].Ninki", HyoSanrentanNinki},
    {"HyoTotal[]", HyoTotal},
};
}  // namespace H6

}  // namespace tavrin
