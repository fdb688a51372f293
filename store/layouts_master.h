// Layouts of the master, training and course records (see record_layout.h).
// Each type lists its fields once more in kFields, under their published
// names.
#pragma once

#include "store/record_layout.h"

namespace tavrin {

// Horse (UM), 1609 bytes.
namespace UM {
using enum FieldKind;
inline constexpr int kLength = 1609;
inline constexpr Field KettoNum{12, 10, kDigits};   // horse id
inline constexpr Field DelKubun{22, 1, kDigits};    // deletion (retirement) flag
inline constexpr Field DelDate{31, 8, kDigits};     // deletion date
inline constexpr Field BirthDate{39, 8, kDigits};   // birth date
inline constexpr Field Bamei{47, 36, kZenText};     // horse name
inline constexpr Field UmaKigoCD{199, 2, kDigits};  // horse-symbol code
inline constexpr Field SexCD{201, 1, kDigits};      // sex code
inline constexpr Field HinsyuCD{202, 1, kDigits};   // breed code
inline constexpr Field KeiroCD{203, 2, kDigits};    // coat-colour code
// Ancestors' breeding numbers: sire, dam, sire's sire, sire's dam, dam's sire, ...
inline constexpr RepeatedField KettoHansyokuNum{205, 10, 14, 46, kDigits};
inline constexpr RepeatedField KettoBamei{215, 36, 14, 46, kZenText};  // names of the 14 ancestors
inline constexpr Field TozaiCD{849, 1, kDigits};                       // east/west affiliation code
inline constexpr Field ChokyosiCode{850, 5, kDigits};                  // trainer code
inline constexpr Field ChokyosiRyakusyo{855, 8, kZenText};             // trainer short name
inline constexpr Field Syotai{863, 20, kZenText};                      // invitation region name
inline constexpr Field BreederCode{883, 8, kDigits};                   // breeder code
inline constexpr Field BreederName{891, 72, kZenText};                 // breeder name
inline constexpr Field SanchiName{963, 20, kZenText};                  // birthplace
inline constexpr Field BanusiCode{983, 6, kDigits};                    // owner code
inline constexpr Field BanusiName{989, 64, kZenText};                  // owner name
inline constexpr Field RuikeiHonsyoHeiti{1053, 9, kDigits};    // flat prize total, units of 100 yen
inline constexpr Field RuikeiHonsyoSyogai{1062, 9, kDigits};   // jump prize total
inline constexpr Field RuikeiFukaHeichi{1071, 9, kDigits};     // flat added-money total
inline constexpr Field RuikeiFukaSyogai{1080, 9, kDigits};     // jump added-money total
inline constexpr Field RuikeiSyutokuHeichi{1089, 9, kDigits};  // flat earned-prize total
inline constexpr Field RuikeiSyutokuSyogai{1098, 9, kDigits};  // jump earned-prize total
// Placing-count groups: six 3-digit counts, 1st to 5th and below.
inline constexpr Field ChakuSogo{1107, 18, kDigits};  // placing counts, all races
inline constexpr Field ChakuChuo{1125, 18, kDigits};  // placing counts, central races
// Placing counts by surface and turn: turf straight, right, left; dirt straight, right, left; jump.
inline constexpr RepeatedField ChakuKaisuBa{1143, 18, 7, 18, kDigits};
// Placing counts by surface and going: turf, dirt, jump, each good, slightly heavy, heavy, bad.
inline constexpr RepeatedField ChakuKaisuJyotai{1269, 18, 12, 18, kDigits};
// Placing counts by distance: turf up to 1600, 2200, over; dirt likewise.
inline constexpr RepeatedField ChakuKaisuKyori{1485, 18, 6, 18, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"KettoNum", KettoNum},
    {"DelKubun", DelKubun},
    {"DelDate.*", DelDate},
    {"BirthDate.*", BirthDate},
    {"Bamei", Bamei},
    {"UmaKigoCD", UmaKigoCD},
    {"SexCD", SexCD},
    {"HinsyuCD", HinsyuCD},
    {"KeiroCD", KeiroCD},
    {"Ketto3Info[].HansyokuNum", KettoHansyokuNum},
    {"Ketto3Info[].Bamei", KettoBamei},
    {"TozaiCD", TozaiCD},
    {"ChokyosiCode", ChokyosiCode},
    {"ChokyosiRyakusyo", ChokyosiRyakusyo},
    {"Syotai", Syotai},
    {"BreederCode", BreederCode},
    {"BreederName", BreederName},
    {"SanchiName", SanchiName},
    {"BanusiCode", BanusiCode},
    {"BanusiName", BanusiName},
    {"RuikeiHonsyoHeiti", RuikeiHonsyoHeiti},
    {"RuikeiHonsyoSyogai", RuikeiHonsyoSyogai},
    {"RuikeiFukaHeichi", RuikeiFukaHeichi},
    {"RuikeiFukaSyogai", RuikeiFukaSyogai},
    {"RuikeiSyutokuHeichi", RuikeiSyutokuHeichi},
    {"RuikeiSyutokuSyogai", RuikeiSyutokuSyogai},
    {"ChakuSogo.ChakuKaisu[*]", ChakuSogo},
    {"ChakuChuo.ChakuKaisu[*]", ChakuChuo},
    {"ChakuKaisuBa[].ChakuKaisu[*]", ChakuKaisuBa},
    {"ChakuKaisuJyotai[].ChakuKaisu[*]", ChakuKaisuJyotai},
    {"ChakuKaisuKyori[].ChakuKaisu[*]", ChakuKaisuKyori},
};
}  // namespace UM

// Jockey (KS), 4173 bytes.
namespace KS {
using enum FieldKind;
inline constexpr int kLength = 4173;
inline constexpr Field KisyuCode{12, 5, kDigits};           // jockey code
inline constexpr Field DelKubun{17, 1, kDigits};            // deletion (retirement) flag
inline constexpr Field IssueDate{18, 8, kDigits};           // licence date
inline constexpr Field DelDate{26, 8, kDigits};             // deletion date
inline constexpr Field BirthDate{34, 8, kDigits};           // birth date
inline constexpr Field KisyuName{42, 34, kZenText};         // jockey name
inline constexpr Field KisyuNameKana{110, 30, kText};       // name in half-width katakana
inline constexpr Field KisyuRyakusyo{140, 8, kZenText};     // jockey short name
inline constexpr Field SikakuCD{229, 1, kDigits};           // riding-qualification code
inline constexpr Field MinaraiCD{230, 1, kDigits};          // apprentice code
inline constexpr Field TozaiCD{231, 1, kDigits};            // east/west affiliation code
inline constexpr Field Syotai{232, 20, kZenText};           // invitation region name
inline constexpr Field ChokyosiCode{252, 5, kDigits};       // stable trainer code
inline constexpr Field ChokyosiRyakusyo{257, 8, kZenText};  // stable trainer short name
// First ride (flat, jump): date and race.
inline constexpr RepeatedField HatuKiJyoId{265, 16, 2, 67, kDigits};
inline constexpr RepeatedField HatuKiJyoSyussoTosu{281, 2, 2, 67, kDigits};  // first ride: runners
inline constexpr RepeatedField HatuKiJyoKettoNum{283, 10, 2, 67, kDigits};   // first ride: horse id
inline constexpr RepeatedField HatuKiJyoBamei{293, 36, 2, 67, kZenText};  // first ride: horse name
// First ride: finishing position.
inline constexpr RepeatedField HatuKiJyoKakuteiJyuni{329, 2, 2, 67, kDigits};
// First ride: abnormality code.
inline constexpr RepeatedField HatuKiJyoIJyoCD{331, 1, 2, 67, kDigits};
// First win (flat, jump): date and race.
inline constexpr RepeatedField HatuSyoriId{399, 16, 2, 64, kDigits};
inline constexpr RepeatedField HatuSyoriSyussoTosu{415, 2, 2, 64, kDigits};  // first win: runners
inline constexpr RepeatedField HatuSyoriKettoNum{417, 10, 2, 64, kDigits};   // first win: horse id
inline constexpr RepeatedField HatuSyoriBamei{427, 36, 2, 64, kZenText};  // first win: horse name
// Recent graded wins: date and race.
inline constexpr RepeatedField SaikinJyusyoId{527, 16, 3, 163, kDigits};
// Recent graded wins: race name.
inline constexpr RepeatedField SaikinJyusyoHondai{543, 60, 3, 163, kZenText};
// Recent graded wins: 10-character short name.
inline constexpr RepeatedField SaikinJyusyoRyakusyo10{603, 20, 3, 163, kZenText};
// Recent graded wins: 6-character short name.
inline constexpr RepeatedField SaikinJyusyoRyakusyo6{623, 12, 3, 163, kZenText};
// Recent graded wins: 3-character short name.
inline constexpr RepeatedField SaikinJyusyoRyakusyo3{635, 6, 3, 163, kZenText};
// Recent graded wins: grade code.
inline constexpr RepeatedField SaikinJyusyoGradeCD{641, 1, 3, 163, kText};
// Recent graded wins: runners.
inline constexpr RepeatedField SaikinJyusyoSyussoTosu{642, 2, 3, 163, kDigits};
// Recent graded wins: horse id.
inline constexpr RepeatedField SaikinJyusyoKettoNum{644, 10, 3, 163, kDigits};
// Recent graded wins: horse name.
inline constexpr RepeatedField SaikinJyusyoBamei{654, 36, 3, 163, kZenText};
// Statistics blocks 1..3: this year, last year, career.
inline constexpr RepeatedField SetYear{1016, 4, 3, 1052, kDigits};            // year of the block
inline constexpr RepeatedField HonSyokinHeichi{1020, 10, 3, 1052, kDigits};   // flat prize money
inline constexpr RepeatedField HonSyokinSyogai{1030, 10, 3, 1052, kDigits};   // jump prize money
inline constexpr RepeatedField FukaSyokinHeichi{1040, 10, 3, 1052, kDigits};  // flat added money
inline constexpr RepeatedField FukaSyokinSyogai{1050, 10, 3, 1052, kDigits};  // jump added money
// Flat placing counts: six 6-digit counts, 1st to 5th and below.
inline constexpr RepeatedField ChakuKaisuHeichi{1060, 36, 3, 1052, kDigits};
// Jump placing counts.
inline constexpr RepeatedField ChakuKaisuSyogai{1096, 36, 3, 1052, kDigits};
// Placing counts at racecourse v ("01".."10"): flat at (block, 2v - 1), jump at (block, 2v).
inline constexpr RepeatedField2 ChakuKaisuJyo{1132, 36, 3, 1052, 20, 36, kDigits};
// Placing counts by distance: turf up to 1600, 2200, over; dirt likewise.
inline constexpr RepeatedField2 ChakuKaisuKyori{1852, 36, 3, 1052, 6, 36, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"KisyuCode", KisyuCode},
    {"DelKubun", DelKubun},
    {"IssueDate.*", IssueDate},
    {"DelDate.*", DelDate},
    {"BirthDate.*", BirthDate},
    {"KisyuName", KisyuName},
    {"KisyuNameKana", KisyuNameKana},
    {"KisyuRyakusyo", KisyuRyakusyo},
    {"SikakuCD", SikakuCD},
    {"MinaraiCD", MinaraiCD},
    {"TozaiCD", TozaiCD},
    {"Syotai", Syotai},
    {"ChokyosiCode", ChokyosiCode},
    {"ChokyosiRyakusyo", ChokyosiRyakusyo},
    {"HatuKiJyo[].Hatukijyoid", HatuKiJyoId},
    {"HatuKiJyo[].SyussoTosu", HatuKiJyoSyussoTosu},
    {"HatuKiJyo[].KettoNum", HatuKiJyoKettoNum},
    {"HatuKiJyo[].Bamei", HatuKiJyoBamei},
    {"HatuKiJyo[].KakuteiJyuni", HatuKiJyoKakuteiJyuni},
    {"HatuKiJyo[].IJyoCD", HatuKiJyoIJyoCD},
    {"HatuSyori[].Hatusyoriid", HatuSyoriId},
    {"HatuSyori[].SyussoTosu", HatuSyoriSyussoTosu},
    {"HatuSyori[].KettoNum", HatuSyoriKettoNum},
    {"HatuSyori[].Bamei", HatuSyoriBamei},
    {"SaikinJyusyo[].SaikinJyusyoid", SaikinJyusyoId},
    {"SaikinJyusyo[].Hondai", SaikinJyusyoHondai},
    {"SaikinJyusyo[].Ryakusyo10", SaikinJyusyoRyakusyo10},
    {"SaikinJyusyo[].Ryakusyo6", SaikinJyusyoRyakusyo6},
    {"SaikinJyusyo[].Ryakusyo3", SaikinJyusyoRyakusyo3},
    {"SaikinJyusyo[].GradeCD", SaikinJyusyoGradeCD},
    {"SaikinJyusyo[].SyussoTosu", SaikinJyusyoSyussoTosu},
    {"SaikinJyusyo[].KettoNum", SaikinJyusyoKettoNum},
    {"SaikinJyusyo[].Bamei", SaikinJyusyoBamei},
    {"HonZenRuikei[].SetYear", SetYear},
    {"HonZenRuikei[].HonSyokinHeichi", HonSyokinHeichi},
    {"HonZenRuikei[].HonSyokinSyogai", HonSyokinSyogai},
    {"HonZenRuikei[].FukaSyokinHeichi", FukaSyokinHeichi},
    {"HonZenRuikei[].FukaSyokinSyogai", FukaSyokinSyogai},
    {"HonZenRuikei[].ChakuKaisuHeichi", ChakuKaisuHeichi},
    {"HonZenRuikei[].ChakuKaisuSyogai", ChakuKaisuSyogai},
    {"HonZenRuikei[].ChakuKaisuJyo[]", ChakuKaisuJyo},
    {"HonZenRuikei[].ChakuKaisuKyori[]", ChakuKaisuKyori},
};
}  // namespace KS

// Trainer (CH), 3862 bytes.
namespace CH {
using enum FieldKind;
inline constexpr int kLength = 3862;
inline constexpr Field ChokyosiCode{12, 5, kDigits};        // trainer code
inline constexpr Field DelKubun{17, 1, kDigits};            // deletion (retirement) flag
inline constexpr Field IssueDate{18, 8, kDigits};           // licence date
inline constexpr Field DelDate{26, 8, kDigits};             // deletion date
inline constexpr Field BirthDate{34, 8, kDigits};           // birth date
inline constexpr Field ChokyosiName{42, 34, kZenText};      // trainer name
inline constexpr Field ChokyosiNameKana{76, 30, kText};     // name in half-width katakana
inline constexpr Field ChokyosiRyakusyo{106, 8, kZenText};  // trainer short name
inline constexpr Field TozaiCD{195, 1, kDigits};            // east/west affiliation code
inline constexpr Field Syotai{196, 20, kZenText};           // invitation region name
// Recent graded wins: date and race.
inline constexpr RepeatedField SaikinJyusyoId{216, 16, 3, 163, kDigits};
// Recent graded wins: race name.
inline constexpr RepeatedField SaikinJyusyoHondai{232, 60, 3, 163, kZenText};
// Recent graded wins: 10-character short name.
inline constexpr RepeatedField SaikinJyusyoRyakusyo10{292, 20, 3, 163, kZenText};
// Recent graded wins: 6-character short name.
inline constexpr RepeatedField SaikinJyusyoRyakusyo6{312, 12, 3, 163, kZenText};
// Recent graded wins: 3-character short name.
inline constexpr RepeatedField SaikinJyusyoRyakusyo3{324, 6, 3, 163, kZenText};
// Recent graded wins: grade code.
inline constexpr RepeatedField SaikinJyusyoGradeCD{330, 1, 3, 163, kText};
// Recent graded wins: runners.
inline constexpr RepeatedField SaikinJyusyoSyussoTosu{331, 2, 3, 163, kDigits};
// Recent graded wins: horse id.
inline constexpr RepeatedField SaikinJyusyoKettoNum{333, 10, 3, 163, kDigits};
// Recent graded wins: horse name.
inline constexpr RepeatedField SaikinJyusyoBamei{343, 36, 3, 163, kZenText};
// Statistics blocks 1..3: this year, last year, career.
inline constexpr RepeatedField SetYear{705, 4, 3, 1052, kDigits};            // year of the block
inline constexpr RepeatedField HonSyokinHeichi{709, 10, 3, 1052, kDigits};   // flat prize money
inline constexpr RepeatedField HonSyokinSyogai{719, 10, 3, 1052, kDigits};   // jump prize money
inline constexpr RepeatedField FukaSyokinHeichi{729, 10, 3, 1052, kDigits};  // flat added money
inline constexpr RepeatedField FukaSyokinSyogai{739, 10, 3, 1052, kDigits};  // jump added money
// Flat placing counts: six 6-digit counts, 1st to 5th and below.
inline constexpr RepeatedField ChakuKaisuHeichi{749, 36, 3, 1052, kDigits};
inline constexpr RepeatedField ChakuKaisuSyogai{785, 36, 3, 1052, kDigits};  // jump placing counts
// Placing counts at racecourse v ("01".."10"): flat at (block, 2v - 1), jump at (block, 2v).
inline constexpr RepeatedField2 ChakuKaisuJyo{821, 36, 3, 1052, 20, 36, kDigits};
// Placing counts by distance: turf up to 1600, 2200, over; dirt likewise.
inline constexpr RepeatedField2 ChakuKaisuKyori{1541, 36, 3, 1052, 6, 36, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"ChokyosiCode", ChokyosiCode},
    {"DelKubun", DelKubun},
    {"IssueDate.*", IssueDate},
    {"DelDate.*", DelDate},
    {"BirthDate.*", BirthDate},
    {"ChokyosiName", ChokyosiName},
    {"ChokyosiNameKana", ChokyosiNameKana},
    {"ChokyosiRyakusyo", ChokyosiRyakusyo},
    {"TozaiCD", TozaiCD},
    {"Syotai", Syotai},
    {"SaikinJyusyo[].SaikinJyusyoid", SaikinJyusyoId},
    {"SaikinJyusyo[].Hondai", SaikinJyusyoHondai},
    {"SaikinJyusyo[].Ryakusyo10", SaikinJyusyoRyakusyo10},
    {"SaikinJyusyo[].Ryakusyo6", SaikinJyusyoRyakusyo6},
    {"SaikinJyusyo[].Ryakusyo3", SaikinJyusyoRyakusyo3},
    {"SaikinJyusyo[].GradeCD", SaikinJyusyoGradeCD},
    {"SaikinJyusyo[].SyussoTosu", SaikinJyusyoSyussoTosu},
    {"SaikinJyusyo[].KettoNum", SaikinJyusyoKettoNum},
    {"SaikinJyusyo[].Bamei", SaikinJyusyoBamei},
    {"HonZenRuikei[].SetYear", SetYear},
    {"HonZenRuikei[].HonSyokinHeichi", HonSyokinHeichi},
    {"HonZenRuikei[].HonSyokinSyogai", HonSyokinSyogai},
    {"HonZenRuikei[].FukaSyokinHeichi", FukaSyokinHeichi},
    {"HonZenRuikei[].FukaSyokinSyogai", FukaSyokinSyogai},
    {"HonZenRuikei[].ChakuKaisuHeichi", ChakuKaisuHeichi},
    {"HonZenRuikei[].ChakuKaisuSyogai", ChakuKaisuSyogai},
    {"HonZenRuikei[].ChakuKaisuJyo[]", ChakuKaisuJyo},
    {"HonZenRuikei[].ChakuKaisuKyori[]", ChakuKaisuKyori},
};
}  // namespace CH

// Breeder (BR), 545 bytes.
namespace BR {
using enum FieldKind;
inline constexpr int kLength = 545;
inline constexpr Field BreederCode{12, 8, kDigits};    // breeder code
inline constexpr Field BreederName{92, 72, kZenText};  // breeder name
// Year of each result block: this year, career.
inline constexpr RepeatedField SetYear{424, 4, 2, 60, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"BreederCode", BreederCode},
    {"BreederName", BreederName},
    {"HonRuikei[].SetYear", SetYear},
};
}  // namespace BR

// Owner (BN), 477 bytes.
namespace BN {
using enum FieldKind;
inline constexpr int kLength = 477;
inline constexpr Field BanusiCode{12, 6, kDigits};      // owner code
inline constexpr Field BanusiName{82, 64, kZenText};    // owner name
inline constexpr Field BanusiNameKana{146, 50, kText};  // name in half-width katakana
inline constexpr Field Fukusyoku{296, 60, kZenText};    // silks
// Year of each result block: this year, career.
inline constexpr RepeatedField SetYear{356, 4, 2, 60, kDigits};
inline constexpr RepeatedField HonSyokinTotal{360, 10, 2, 60, kDigits};  // prize total
inline constexpr RepeatedField FukaSyokin{370, 10, 2, 60, kDigits};      // added-money total
// Placing counts: six 6-digit counts.
inline constexpr RepeatedField ChakuKaisu{380, 36, 2, 60, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"BanusiCode", BanusiCode},
    {"BanusiName", BanusiName},
    {"BanusiNameKana", BanusiNameKana},
    {"Fukusyoku", Fukusyoku},
    {"HonRuikei[].SetYear", SetYear},
    {"HonRuikei[].HonSyokinTotal", HonSyokinTotal},
    {"HonRuikei[].FukaSyokin", FukaSyokin},
    {"HonRuikei[].ChakuKaisu[*]", ChakuKaisu},
};
}  // namespace BN

// Breeding horse (sire or dam) (HN), 251 bytes.
namespace HN {
using enum FieldKind;
inline constexpr int kLength = 251;
inline constexpr Field HansyokuNum{12, 10, kDigits};    // breeding number
inline constexpr Field KettoNum{30, 10, kDigits};       // horse id
inline constexpr Field Bamei{41, 36, kZenText};         // horse name
inline constexpr Field BirthYear{197, 4, kDigits};      // birth year
inline constexpr Field SexCD{201, 1, kDigits};          // sex code
inline constexpr Field KeiroCD{203, 2, kDigits};        // coat-colour code
inline constexpr Field HansyokuFNum{230, 10, kDigits};  // sire's breeding number
inline constexpr Field HansyokuMNum{240, 10, kDigits};  // dam's breeding number
inline constexpr FieldEntry kFields[] = {
    {"HansyokuNum", HansyokuNum},
    {"KettoNum", KettoNum},
    {"Bamei", Bamei},
    {"BirthYear", BirthYear},
    {"SexCD", SexCD},
    {"KeiroCD", KeiroCD},
    {"HansyokuFNum", HansyokuFNum},
    {"HansyokuMNum", HansyokuMNum},
};
}  // namespace HN

// Offspring (SK), 208 bytes.
namespace SK {
using enum FieldKind;
inline constexpr int kLength = 208;
inline constexpr Field KettoNum{12, 10, kDigits};  // horse id
inline constexpr FieldEntry kFields[] = {
    {"KettoNum", KettoNum},
};
}  // namespace SK

// Sale price of a horse (HS), 200 bytes.
namespace HS {
using enum FieldKind;
inline constexpr int kLength = 200;
inline constexpr Field KettoNum{12, 10, kDigits};       // horse id
inline constexpr Field HansyokuFNum{22, 10, kDigits};  // sire's breeding number
inline constexpr Field HansyokuMNum{32, 10, kDigits};  // dam's breeding number
inline constexpr Field BirthYear{42, 4, kDigits};      // year of birth
inline constexpr Field SaleCode{46, 6, kDigits};       // sale code
inline constexpr Field SaleHostName{52, 40, kZenText}; // organiser of the sale
inline constexpr Field SaleName{92, 80, kZenText};     // name of the sale
inline constexpr Field FromDate{172, 8, kDigits};      // first day of the sale
inline constexpr Field ToDate{180, 8, kDigits};        // last day of the sale
inline constexpr Field Barei{188, 1, kDigits};         // age at the sale
inline constexpr Field Price{189, 10, kDigits};        // price in yen
inline constexpr FieldEntry kFields[] = {
    {"KettoNum", KettoNum},
    {"HansyokuFNum", HansyokuFNum},
    {"HansyokuMNum", HansyokuMNum},
    {"BirthYear", BirthYear},
    {"SaleCode", SaleCode},
    {"SaleHostName", SaleHostName},
    {"SaleName", SaleName},
    {"FromDate.*", FromDate},
    {"ToDate.*", ToDate},
    {"Barei", Barei},
    {"Price", Price},
};
}  // namespace HS

// Origin of a horse name (HY), 123 bytes.
namespace HY {
inline constexpr int kLength = 123;
}  // namespace HY

// Bloodline (BT), 6889 bytes.
namespace BT {
inline constexpr int kLength = 6889;
}  // namespace BT

// Course record (RC), 501 bytes.
namespace RC {
using enum FieldKind;
inline constexpr int kLength = 501;
inline constexpr Field RecInfoKubun{12, 1, kDigits};  // record kind ("1" the course record)
inline constexpr Field RaceKey{13, 16, kDigits};      // race key of the race that set the record
inline constexpr Field JyoCD{21, 2, kDigits};         // racecourse code
inline constexpr Field RaceNum{27, 2, kDigits};       // race number
inline constexpr Field SyubetuCD{94, 2, kDigits};     // race-type code
inline constexpr Field Kyori{96, 4, kDigits};         // distance in metres
inline constexpr Field TrackCD{100, 2, kDigits};      // track code
inline constexpr Field RecKubun{102, 1, kDigits};     // record class
inline constexpr Field RecTime{103, 4, kDigits};      // record time m ss t
inline constexpr Field TenkoCD{107, 1, kDigits};      // weather code
inline constexpr Field SibaBabaCD{108, 1, kDigits};   // turf going code
inline constexpr Field DirtBabaCD{109, 1, kDigits};   // dirt going code
inline constexpr RepeatedField UmaKettoNum{110, 10, 3, 130, kDigits};  // record holders' horse ids
inline constexpr RepeatedField UmaBamei{120, 36, 3, 130, kZenText};    // record holders' names
inline constexpr RepeatedField UmaSexCD{158, 1, 3, 130, kDigits};      // record holders' sex codes
// Record holders' trainer codes.
inline constexpr RepeatedField UmaChokyosiCode{159, 5, 3, 130, kDigits};
// Record holders' trainer names.
inline constexpr RepeatedField UmaChokyosiName{164, 34, 3, 130, kZenText};
// Record holders' weight carried in tenths.
inline constexpr RepeatedField UmaFutan{198, 3, 3, 130, kDigits};
// Record holders' jockey codes.
inline constexpr RepeatedField UmaKisyuCode{201, 5, 3, 130, kDigits};
// Record holders' jockey names.
inline constexpr RepeatedField UmaKisyuName{206, 34, 3, 130, kZenText};
inline constexpr FieldEntry kFields[] = {
    {"RecInfoKubun", RecInfoKubun},
    {"id.*", RaceKey},
    {"id.JyoCD", JyoCD},
    {"id.RaceNum", RaceNum},
    {"SyubetuCD", SyubetuCD},
    {"Kyori", Kyori},
    {"TrackCD", TrackCD},
    {"RecKubun", RecKubun},
    {"RecTime", RecTime},
    {"TenkoBaba.TenkoCD", TenkoCD},
    {"TenkoBaba.SibaBabaCD", SibaBabaCD},
    {"TenkoBaba.DirtBabaCD", DirtBabaCD},
    {"RecUmaInfo[].KettoNum", UmaKettoNum},
    {"RecUmaInfo[].Bamei", UmaBamei},
    {"RecUmaInfo[].SexCD", UmaSexCD},
    {"RecUmaInfo[].ChokyosiCode", UmaChokyosiCode},
    {"RecUmaInfo[].ChokyosiName", UmaChokyosiName},
    {"RecUmaInfo[].Futan", UmaFutan},
    {"RecUmaInfo[].KisyuCode", UmaKisyuCode},
    {"RecUmaInfo[].KisyuName", UmaKisyuName},
};
}  // namespace RC

// Runner profile at entry time (CK), 6870 bytes.
namespace CK {
inline constexpr int kLength = 6870;
}  // namespace CK

// Slope training (HC), 60 bytes.
namespace HC {
using enum FieldKind;
inline constexpr int kLength = 60;
inline constexpr Field TresenKubun{12, 1, kDigits};  // training centre ("0" Miho, "1" Ritto)
inline constexpr Field ChokyoDate{13, 8, kDigits};   // training date yyyymmdd
inline constexpr Field ChokyoTime{21, 4, kDigits};   // workout time hhmm
inline constexpr Field KettoNum{25, 10, kDigits};    // horse id
inline constexpr Field HaronTime4{35, 4, kDigits};   // 4-furlong total in tenths
inline constexpr Field LapTime4{39, 3, kDigits};     // 4th furlong from the end in tenths
inline constexpr Field HaronTime3{42, 4, kDigits};   // 3-furlong total in tenths
inline constexpr Field LapTime3{46, 3, kDigits};     // 3rd furlong from the end in tenths
inline constexpr Field HaronTime2{49, 4, kDigits};   // 2-furlong total in tenths
inline constexpr Field LapTime2{53, 3, kDigits};     // 2nd furlong from the end in tenths
inline constexpr Field LapTime1{56, 3, kDigits};     // last furlong in tenths
inline constexpr FieldEntry kFields[] = {
    {"TresenKubun", TresenKubun}, {"ChokyoDate.*", ChokyoDate}, {"ChokyoTime", ChokyoTime},
    {"KettoNum", KettoNum},       {"HaronTime4", HaronTime4},   {"LapTime4", LapTime4},
    {"HaronTime3", HaronTime3},   {"LapTime3", LapTime3},       {"HaronTime2", HaronTime2},
    {"LapTime2", LapTime2},       {"LapTime1", LapTime1},
};
}  // namespace HC

// Woodchip training (WC), 105 bytes.
namespace WC {
inline constexpr int kLength = 105;
}  // namespace WC

// Course description (CS), 6829 bytes.
namespace CS {
inline constexpr int kLength = 6829;
}  // namespace CS

}  // namespace tavrin
