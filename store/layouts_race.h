// Layouts of the race-day records (see record_layout.h). Each type lists
// its fields once more in kFields, under their published names.
#pragma once

#include "store/record_layout.h"

namespace tavrin {

// Race (RA), 1272 bytes.
namespace RA {
using enum FieldKind;
inline constexpr int kLength = 1272;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field MonthDay{16, 4, kDigits};      // mmdd of the race date
inline constexpr Field JyoCD{20, 2, kDigits};         // racecourse code
inline constexpr Field Kaiji{22, 2, kDigits};         // meeting number
inline constexpr Field Nichiji{24, 2, kDigits};       // day of the meeting
inline constexpr Field RaceNum{26, 2, kDigits};       // race number
inline constexpr Field YoubiCD{28, 1, kDigits};       // weekday code
inline constexpr Field Hondai{33, 60, kZenText};      // main race name
inline constexpr Field Ryakusyo6{593, 12, kZenText};  // 6-character short name
inline constexpr Field Ryakusyo3{605, 6, kZenText};   // 3-character short name
inline constexpr Field Nkai{612, 3, kDigits};         // edition of a graded race
inline constexpr Field GradeCD{615, 1, kText};        // grade code
inline constexpr Field SyubetuCD{617, 2, kDigits};    // race-type code
inline constexpr Field KigoCD{619, 3, kText};         // race-symbol code
inline constexpr Field JyuryoCD{622, 1, kDigits};     // weight-rule code
// Condition codes: 2-year-olds .. 5 and up, then the youngest age.
inline constexpr RepeatedField JyokenCD{623, 3, 5, 3, kDigits};
inline constexpr Field JyokenName{638, 60, kZenText};   // condition name
inline constexpr Field Kyori{698, 4, kDigits};          // distance in metres
inline constexpr Field KyoriBefore{702, 4, kDigits};    // distance before a course change
inline constexpr Field TrackCD{706, 2, kDigits};        // track code
inline constexpr Field TrackCDBefore{708, 2, kDigits};  // track code before a course change
inline constexpr RepeatedField Honsyokin{714, 8, 7, 8, kDigits};  // prize money, units of 100 yen
// Prize money before a change.
inline constexpr RepeatedField HonsyokinBefore{770, 8, 5, 8, kDigits};
inline constexpr RepeatedField Fukasyokin{810, 8, 5, 8, kDigits};  // added money, units of 100 yen
// Added money before a change.
inline constexpr RepeatedField FukasyokinBefore{850, 8, 3, 8, kDigits};
inline constexpr Field HassoTime{874, 4, kDigits};                // post time hhmm
inline constexpr Field HassoTimeBefore{878, 4, kDigits};          // post time before a change
inline constexpr Field TorokuTosu{882, 2, kDigits};               // registered runners
inline constexpr Field SyussoTosu{884, 2, kDigits};               // starters
inline constexpr Field NyusenTosu{886, 2, kDigits};               // finishers
inline constexpr Field TenkoCD{888, 1, kDigits};                  // weather code
inline constexpr Field SibaBabaCD{889, 1, kDigits};               // turf going code
inline constexpr Field DirtBabaCD{890, 1, kDigits};               // dirt going code
inline constexpr RepeatedField LapTime{891, 3, 25, 3, kDigits};   // lap times in tenths of a second
// A corner entry whole: number, lap count and passing order.
inline constexpr RepeatedField CornerInfo{982, 72, 4, 72, kText};
inline constexpr RepeatedField Corner{982, 1, 4, 72, kDigits};    // corner number
inline constexpr RepeatedField Syukaisu{983, 1, 4, 72, kDigits};  // lap count
inline constexpr RepeatedField CornerJyuni{984, 70, 4, 72, kText};  // passing order at the corner
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"id.MonthDay", MonthDay},
    {"id.JyoCD", JyoCD},
    {"id.Kaiji", Kaiji},
    {"id.Nichiji", Nichiji},
    {"id.RaceNum", RaceNum},
    {"RaceInfo.YoubiCD", YoubiCD},
    {"RaceInfo.Hondai", Hondai},
    {"RaceInfo.Ryakusyo6", Ryakusyo6},
    {"RaceInfo.Ryakusyo3", Ryakusyo3},
    {"RaceInfo.Nkai", Nkai},
    {"GradeCD", GradeCD},
    {"JyokenInfo.SyubetuCD", SyubetuCD},
    {"JyokenInfo.KigoCD", KigoCD},
    {"JyokenInfo.JyuryoCD", JyuryoCD},
    {"JyokenInfo.JyokenCD[]", JyokenCD},
    {"JyokenName", JyokenName},
    {"Kyori", Kyori},
    {"KyoriBefore", KyoriBefore},
    {"TrackCD", TrackCD},
    {"TrackCDBefore", TrackCDBefore},
    {"Honsyokin[]", Honsyokin},
    {"HonsyokinBefore[]", HonsyokinBefore},
    {"Fukasyokin[]", Fukasyokin},
    {"FukasyokinBefore[]", FukasyokinBefore},
    {"HassoTime", HassoTime},
    {"HassoTimeBefore", HassoTimeBefore},
    {"TorokuTosu", TorokuTosu},
    {"SyussoTosu", SyussoTosu},
    {"NyusenTosu", NyusenTosu},
    {"TenkoBaba.TenkoCD", TenkoCD},
    {"TenkoBaba.SibaBabaCD", SibaBabaCD},
    {"TenkoBaba.DirtBabaCD", DirtBabaCD},
    {"LapTime[]", LapTime},
    {"CornerInfo[].*", CornerInfo},
    {"CornerInfo[].Corner", Corner},
    {"CornerInfo[].Syukaisu", Syukaisu},
    {"CornerInfo[].Jyuni", CornerJyuni},
};
}  // namespace RA

// Runner of a race (SE), 555 bytes.
namespace SE {
using enum FieldKind;
inline constexpr int kLength = 555;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field JyoCD{20, 2, kDigits};              // racecourse code
inline constexpr Field RaceNum{26, 2, kDigits};            // race number
inline constexpr Field Wakuban{28, 1, kDigits};            // bracket number
inline constexpr Field Umaban{29, 2, kDigits};             // horse number
inline constexpr Field KettoNum{31, 10, kDigits};          // horse id
inline constexpr Field Bamei{41, 36, kZenText};            // horse name
inline constexpr Field UmaKigoCD{77, 2, kDigits};          // horse-symbol code
inline constexpr Field SexCD{79, 1, kDigits};              // sex code
inline constexpr Field TozaiCD{85, 1, kDigits};            // east/west affiliation code
inline constexpr Field ChokyosiCode{86, 5, kDigits};       // trainer code
inline constexpr Field ChokyosiRyakusyo{91, 8, kZenText};  // trainer short name
inline constexpr Field BanusiCode{99, 6, kDigits};         // owner code
inline constexpr Field Fukusyoku{169, 60, kZenText};       // silks
inline constexpr Field Futan{289, 3, kDigits};             // weight carried in tenths of a kilogram
inline constexpr Field FutanBefore{292, 3, kDigits};       // weight carried before a change
inline constexpr Field Blinker{295, 1, kDigits};           // blinker code
inline constexpr Field KisyuCode{297, 5, kDigits};         // jockey code
inline constexpr Field KisyuCodeBefore{302, 5, kDigits};   // jockey code before a change
inline constexpr Field KisyuRyakusyo{307, 8, kZenText};    // jockey short name
inline constexpr Field KisyuRyakusyoBefore{315, 8, kZenText};  // jockey short name before a change
inline constexpr Field MinaraiCD{323, 1, kDigits};             // apprentice code
inline constexpr Field MinaraiCDBefore{324, 1, kDigits};       // apprentice code before a change
inline constexpr Field BaTaijyu{325, 3, kDigits};              // body weight in kilograms
inline constexpr Field ZogenFugo{328, 1, kText};               // body-weight change sign
inline constexpr Field ZogenSa{329, 3, kDigits};               // body-weight change
inline constexpr Field IJyoCD{332, 1, kDigits};                // abnormality code
inline constexpr Field NyusenJyuni{333, 2, kDigits};           // arrival order
inline constexpr Field KakuteiJyuni{335, 2, kDigits};          // official finishing position
inline constexpr Field DochakuTosu{338, 1, kDigits};           // dead-heat count
inline constexpr Field Time{339, 4, kDigits};                  // time m ss t
inline constexpr Field ChakusaCD{343, 3, kText};               // margin code
inline constexpr Field ChakusaCDP{346, 3, kText};              // second margin code
inline constexpr RepeatedField Jyuni{352, 2, 4, 2, kDigits};   // positions at corners 1 to 4
inline constexpr Field Odds{360, 4, kDigits};                  // win odds in tenths
inline constexpr Field Ninki{364, 2, kDigits};                 // win popularity
inline constexpr Field Honsyokin{366, 8, kDigits};             // prize money won, units of 100 yen
inline constexpr Field Fukasyokin{374, 8, kDigits};            // added money won, units of 100 yen
inline constexpr Field HaronTimeL4{388, 3, kDigits};           // last 4 furlongs in tenths
inline constexpr Field HaronTimeL3{391, 3, kDigits};           // last 3 furlongs in tenths
// Horse id of a placed opponent.
inline constexpr RepeatedField ChakuUmaKettoNum{394, 10, 3, 46, kDigits};
// Name of a placed opponent.
inline constexpr RepeatedField ChakuUmaBamei{404, 36, 3, 46, kZenText};
// Time difference to the winner (or the second), sign and tenths.
inline constexpr Field TimeDiff{532, 4, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"id.JyoCD", JyoCD},
    {"id.RaceNum", RaceNum},
    {"Wakuban", Wakuban},
    {"Umaban", Umaban},
    {"KettoNum", KettoNum},
    {"Bamei", Bamei},
    {"UmaKigoCD", UmaKigoCD},
    {"SexCD", SexCD},
    {"TozaiCD", TozaiCD},
    {"ChokyosiCode", ChokyosiCode},
    {"ChokyosiRyakusyo", ChokyosiRyakusyo},
    {"BanusiCode", BanusiCode},
    {"Fukusyoku", Fukusyoku},
    {"Futan", Futan},
    {"FutanBefore", FutanBefore},
    {"Blinker", Blinker},
    {"KisyuCode", KisyuCode},
    {"KisyuCodeBefore", KisyuCodeBefore},
    {"KisyuRyakusyo", KisyuRyakusyo},
    {"KisyuRyakusyoBefore", KisyuRyakusyoBefore},
    {"MinaraiCD", MinaraiCD},
    {"MinaraiCDBefore", MinaraiCDBefore},
    {"BaTaijyu", BaTaijyu},
    {"ZogenFugo", ZogenFugo},
    {"ZogenSa", ZogenSa},
    {"IJyoCD", IJyoCD},
    {"NyusenJyuni", NyusenJyuni},
    {"KakuteiJyuni", KakuteiJyuni},
    {"DochakuTosu", DochakuTosu},
    {"Time", Time},
    {"ChakusaCD", ChakusaCD},
    {"ChakusaCDP", ChakusaCDP},
    {"Jyuni*c", Jyuni},
    {"Odds", Odds},
    {"Ninki", Ninki},
    {"Honsyokin", Honsyokin},
    {"Fukasyokin", Fukasyokin},
    {"HaronTimeL4", HaronTimeL4},
    {"HaronTimeL3", HaronTimeL3},
    {"ChakuUmaInfo[].KettoNum", ChakuUmaKettoNum},
    {"ChakuUmaInfo[].Bamei", ChakuUmaBamei},
    {"TimeDiff", TimeDiff},
};
}  // namespace SE

// Payouts of a race (HR), 719 bytes.
namespace HR {
using enum FieldKind;
inline constexpr int kLength = 719;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field JyoCD{20, 2, kDigits};       // racecourse code
inline constexpr Field RaceNum{26, 2, kDigits};     // race number
inline constexpr Field TorokuTosu{28, 2, kDigits};  // registered runners
inline constexpr Field SyussoTosu{30, 2, kDigits};  // starters
// Refund flag of each horse number.
inline constexpr RepeatedField HenkanUma{59, 1, 28, 1, kDigits};
inline constexpr RepeatedField HenkanWaku{87, 1, 8, 1, kDigits};  // refund flag of each bracket
// Same-bracket refund flag of each bracket.
inline constexpr RepeatedField HenkanDoWaku{95, 1, 8, 1, kDigits};
// Payout entries of each bet type: the horse numbers (Umaban, or Kumi for a
// combination), the payout in yen per 100 yen (Pay) and the popularity (Ninki).
inline constexpr RepeatedField PayTansyoUmaban{103, 2, 3, 13, kDigits};
inline constexpr RepeatedField PayTansyoPay{105, 9, 3, 13, kDigits};
inline constexpr RepeatedField PayTansyoNinki{114, 2, 3, 13, kDigits};
inline constexpr RepeatedField PayFukusyoUmaban{142, 2, 5, 13, kDigits};
inline constexpr RepeatedField PayFukusyoPay{144, 9, 5, 13, kDigits};
inline constexpr RepeatedField PayFukusyoNinki{153, 2, 5, 13, kDigits};
inline constexpr RepeatedField PayWakurenUmaban{207, 2, 3, 13, kDigits};
inline constexpr RepeatedField PayWakurenPay{209, 9, 3, 13, kDigits};
inline constexpr RepeatedField PayWakurenNinki{218, 2, 3, 13, kDigits};
inline constexpr RepeatedField PayUmarenKumi{246, 4, 3, 16, kDigits};
inline constexpr RepeatedField PayUmarenPay{250, 9, 3, 16, kDigits};
inline constexpr RepeatedField PayUmarenNinki{259, 3, 3, 16, kDigits};
inline constexpr RepeatedField PayWideKumi{294, 4, 7, 16, kDigits};
inline constexpr RepeatedField PayWidePay{298, 9, 7, 16, kDigits};
inline constexpr RepeatedField PayWideNinki{307, 3, 7, 16, kDigits};
inline constexpr RepeatedField PayUmatanKumi{454, 4, 6, 16, kDigits};
inline constexpr RepeatedField PayUmatanPay{458, 9, 6, 16, kDigits};
inline constexpr RepeatedField PayUmatanNinki{467, 3, 6, 16, kDigits};
inline constexpr RepeatedField PaySanrenpukuKumi{550, 6, 3, 18, kDigits};
inline constexpr RepeatedField PaySanrenpukuPay{556, 9, 3, 18, kDigits};
inline constexpr RepeatedField PaySanrenpukuNinki{565, 3, 3, 18, kDigits};
inline constexpr RepeatedField PaySanrentanKumi{604, 6, 6, 19, kDigits};
inline constexpr RepeatedField PaySanrentanPay{610, 9, 6, 19, kDigits};
inline constexpr RepeatedField PaySanrentanNinki{619, 4, 6, 19, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"id.JyoCD", JyoCD},
    {"id.RaceNum", RaceNum},
    {"TorokuTosu", TorokuTosu},
    {"SyussoTosu", SyussoTosu},
    {"HenkanUma[]", HenkanUma},
    {"HenkanWaku[]", HenkanWaku},
    {"HenkanDoWaku[]", HenkanDoWaku},
    {"PayTansyo[].Umaban", PayTansyoUmaban},
    {"PayTansyo[].Pay", PayTansyoPay},
    {"PayTansyo[].Ninki", PayTansyoNinki},
    {"PayFukusyo[].Umaban", PayFukusyoUmaban},
    {"PayFukusyo[].Pay", PayFukusyoPay},
    {"PayFukusyo[].Ninki", PayFukusyoNinki},
    {"PayWakuren[].Umaban", PayWakurenUmaban},
    {"PayWakuren[].Pay", PayWakurenPay},
    {"PayWakuren[].Ninki", PayWakurenNinki},
    {"PayUmaren[].Kumi", PayUmarenKumi},
    {"PayUmaren[].Pay", PayUmarenPay},
    {"PayUmaren[].Ninki", PayUmarenNinki},
    {"PayWide[].Kumi", PayWideKumi},
    {"PayWide[].Pay", PayWidePay},
    {"PayWide[].Ninki", PayWideNinki},
    {"PayUmatan[].Kumi", PayUmatanKumi},
    {"PayUmatan[].Pay", PayUmatanPay},
    {"PayUmatan[].Ninki", PayUmatanNinki},
    {"PaySanrenpuku[].Kumi", PaySanrenpukuKumi},
    {"PaySanrenpuku[].Pay", PaySanrenpukuPay},
    {"PaySanrenpuku[].Ninki", PaySanrenpukuNinki},
    {"PaySanrentan[].Kumi", PaySanrentanKumi},
    {"PaySanrentan[].Pay", PaySanrentanPay},
    {"PaySanrentan[].Ninki", PaySanrentanNinki},
};
}  // namespace HR

// Nominees of a special-registration race (TK), 21657 bytes.
namespace TK {
using enum FieldKind;
inline constexpr int kLength = 21657;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field MonthDay{16, 4, kDigits};       // mmdd of the race date
inline constexpr Field JyoCD{20, 2, kDigits};          // racecourse code
inline constexpr Field RaceNum{26, 2, kDigits};        // race number
inline constexpr Field YoubiCD{28, 1, kDigits};        // weekday code
inline constexpr Field Hondai{33, 60, kZenText};       // main race name
inline constexpr Field Ryakusyo10{573, 20, kZenText};  // 10-character short name
inline constexpr Field Ryakusyo6{593, 12, kZenText};   // 6-character short name
inline constexpr Field Ryakusyo3{605, 6, kZenText};    // 3-character short name
inline constexpr Field Nkai{612, 3, kDigits};          // edition of a graded race
inline constexpr Field GradeCD{615, 1, kText};         // grade code
inline constexpr Field SyubetuCD{616, 2, kDigits};     // race-type code
inline constexpr Field KigoCD{618, 3, kText};          // race-symbol code
inline constexpr Field JyuryoCD{621, 1, kDigits};      // weight-rule code
// Condition codes: 2-year-olds .. 5 and up, then the youngest age.
inline constexpr RepeatedField JyokenCD{622, 3, 5, 3, kDigits};
inline constexpr Field Kyori{637, 4, kDigits};                    // distance in metres
inline constexpr Field TrackCD{641, 2, kDigits};                  // track code
inline constexpr Field HandiDate{645, 8, kDigits};                // handicap announcement date
inline constexpr Field TorokuTosu{653, 3, kDigits};               // registered runners
inline constexpr RepeatedField UmaNum{656, 3, 300, 70, kDigits};  // nominees: serial number
inline constexpr RepeatedField UmaKettoNum{659, 10, 300, 70, kDigits};  // nominees: horse id
inline constexpr RepeatedField UmaBamei{669, 36, 300, 70, kZenText};    // nominees: horse name
inline constexpr RepeatedField UmaKigoCD{705, 2, 300, 70, kDigits};  // nominees: horse-symbol code
inline constexpr RepeatedField UmaSexCD{707, 1, 300, 70, kDigits};   // nominees: sex code
// Nominees: east/west affiliation code.
inline constexpr RepeatedField UmaTozaiCD{708, 1, 300, 70, kDigits};
// Nominees: trainer code.
inline constexpr RepeatedField UmaChokyosiCode{709, 5, 300, 70, kDigits};
// Nominees: trainer short name.
inline constexpr RepeatedField UmaChokyosiRyakusyo{714, 8, 300, 70, kZenText};
// Nominees: weight carried in tenths.
inline constexpr RepeatedField UmaFutan{722, 3, 300, 70, kDigits};
inline constexpr RepeatedField UmaKoryu{725, 1, 300, 70, kDigits};  // nominees: exchange code
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"id.MonthDay", MonthDay},
    {"id.JyoCD", JyoCD},
    {"id.RaceNum", RaceNum},
    {"RaceInfo.YoubiCD", YoubiCD},
    {"RaceInfo.Hondai", Hondai},
    {"RaceInfo.Ryakusyo10", Ryakusyo10},
    {"RaceInfo.Ryakusyo6", Ryakusyo6},
    {"RaceInfo.Ryakusyo3", Ryakusyo3},
    {"RaceInfo.Nkai", Nkai},
    {"GradeCD", GradeCD},
    {"JyokenInfo.SyubetuCD", SyubetuCD},
    {"JyokenInfo.KigoCD", KigoCD},
    {"JyokenInfo.JyuryoCD", JyuryoCD},
    {"JyokenInfo.JyokenCD[]", JyokenCD},
    {"Kyori", Kyori},
    {"TrackCD", TrackCD},
    {"HandiDate.*", HandiDate},
    {"TorokuTosu", TorokuTosu},
    {"TokuUmaInfo[].Num", UmaNum},
    {"TokuUmaInfo[].KettoNum", UmaKettoNum},
    {"TokuUmaInfo[].Bamei", UmaBamei},
    {"TokuUmaInfo[].UmaKigoCD", UmaKigoCD},
    {"TokuUmaInfo[].SexCD", UmaSexCD},
    {"TokuUmaInfo[].TozaiCD", UmaTozaiCD},
    {"TokuUmaInfo[].ChokyosiCode", UmaChokyosiCode},
    {"TokuUmaInfo[].ChokyosiRyakusyo", UmaChokyosiRyakusyo},
    {"TokuUmaInfo[].Futan", UmaFutan},
    {"TokuUmaInfo[].Koryu", UmaKoryu},
};
}  // namespace TK

// WIN5 of a race day (WF), 7215 bytes.
namespace WF {
using enum FieldKind;
inline constexpr int kLength = 7215;
inline constexpr Field KaisaiDate{12, 8, kDigits};  // race date yyyymmdd
// The legs: racecourse, meeting, day, race number.
inline constexpr RepeatedField RaceInfo{22, 8, 5, 8, kDigits};
inline constexpr RepeatedField RaceJyoCD{22, 2, 5, 8, kDigits};    // racecourse code of each leg
inline constexpr RepeatedField RaceKaiji{24, 2, 5, 8, kDigits};    // meeting number of each leg
inline constexpr RepeatedField RaceNichiji{26, 2, 5, 8, kDigits};  // day of the meeting of each leg
inline constexpr RepeatedField RaceNum{28, 2, 5, 8, kDigits};      // race number of each leg
inline constexpr Field HatsubaiHyo{68, 11, kDigits};               // tickets sold
inline constexpr RepeatedField YukoHyo{79, 11, 5, 11, kDigits};    // valid votes after each leg
inline constexpr Field HenkanFlag{134, 1, kDigits};                // "1" when tickets are refunded
inline constexpr Field FuseiritsuFlag{135, 1, kDigits};            // "1" when the pool is void
inline constexpr Field TekichunashiFlag{136, 1, kDigits};          // "1" when no ticket won
inline constexpr Field COShoki{137, 15, kDigits};                  // carry-over at the start, yen
inline constexpr Field COZanDaka{152, 15, kDigits};                // carry-over left, yen
inline constexpr RepeatedField PayKumiban{167, 10, 243, 29, kDigits};     // winning combination
inline constexpr RepeatedField PayPay{177, 9, 243, 29, kDigits};          // payout per 100 yen
inline constexpr RepeatedField PayTekichuHyo{186, 10, 243, 29, kDigits};  // winning tickets
inline constexpr FieldEntry kFields[] = {
    {"KaisaiDate.*", KaisaiDate},
    {"WFRaceInfo[].*", RaceInfo},
    {"WFRaceInfo[].JyoCD", RaceJyoCD},
    {"WFRaceInfo[].Kaiji", RaceKaiji},
    {"WFRaceInfo[].Nichiji", RaceNichiji},
    {"WFRaceInfo[].RaceNum", RaceNum},
    {"Hatsubai_Hyo", HatsubaiHyo},
    {"WFYukoHyoInfo[].Yuko_Hyo", YukoHyo},
    {"HenkanFlag", HenkanFlag},
    {"FuseiritsuFlag", FuseiritsuFlag},
    {"TekichunashiFlag", TekichunashiFlag},
    {"COShoki", COShoki},
    {"COZanDaka", COZanDaka},
    {"WFPayInfo[].Kumiban", PayKumiban},
    {"WFPayInfo[].Pay", PayPay},
    {"WFPayInfo[].Tekichu_Hyo", PayTekichuHyo},
};
}  // namespace WF

// Time-type mining prediction of a race (DM), 303 bytes.
namespace DM {
using enum FieldKind;
inline constexpr int kLength = 303;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
};
}  // namespace DM

// Match-type mining prediction of a race (TM), 141 bytes.
namespace TM {
using enum FieldKind;
inline constexpr int kLength = 141;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
};
}  // namespace TM

// Race-day schedule of a meeting day (YS), 382 bytes.
namespace YS {
using enum FieldKind;
inline constexpr int kLength = 382;
inline constexpr Field DayKey{12, 14, kDigits};    // the race key without the race number
inline constexpr Field Year{12, 4, kDigits};       // year
inline constexpr Field MonthDay{16, 4, kDigits};   // mmdd
inline constexpr Field JyoCD{20, 2, kDigits};      // racecourse code
inline constexpr Field Kaiji{22, 2, kDigits};      // meeting number
inline constexpr Field Nichiji{24, 2, kDigits};    // day of the meeting
inline constexpr Field YoubiCD{26, 1, kDigits};    // weekday code
// The day's graded races (up to three).
inline constexpr RepeatedField TokuNum{27, 4, 3, 118, kDigits};        // special race number
inline constexpr RepeatedField Hondai{31, 60, 3, 118, kZenText};       // main race name
inline constexpr RepeatedField Ryakusyo10{91, 20, 3, 118, kZenText};   // 10-character short name
inline constexpr RepeatedField Ryakusyo6{111, 12, 3, 118, kZenText};   // 6-character short name
inline constexpr RepeatedField Ryakusyo3{123, 6, 3, 118, kZenText};    // 3-character short name
inline constexpr RepeatedField Nkai{129, 3, 3, 118, kDigits};          // edition
inline constexpr RepeatedField GradeCD{132, 1, 3, 118, kText};         // grade code
inline constexpr RepeatedField SyubetuCD{133, 2, 3, 118, kDigits};     // race-type code
inline constexpr RepeatedField KigoCD{135, 3, 3, 118, kText};          // race-symbol code
inline constexpr RepeatedField JyuryoCD{138, 1, 3, 118, kDigits};      // weight-rule code
inline constexpr RepeatedField Kyori{139, 4, 3, 118, kDigits};         // distance in metres
inline constexpr RepeatedField TrackCD{143, 2, 3, 118, kDigits};       // track code
inline constexpr FieldEntry kFields[] = {
    {"id.*", DayKey},
    {"id.Year", Year},
    {"id.MonthDay", MonthDay},
    {"id.JyoCD", JyoCD},
    {"id.Kaiji", Kaiji},
    {"id.Nichiji", Nichiji},
    {"YoubiCD", YoubiCD},
    {"JyusyoInfo[].TokuNum", TokuNum},
    {"JyusyoInfo[].Hondai", Hondai},
    {"JyusyoInfo[].Ryakusyo10", Ryakusyo10},
    {"JyusyoInfo[].Ryakusyo6", Ryakusyo6},
    {"JyusyoInfo[].Ryakusyo3", Ryakusyo3},
    {"JyusyoInfo[].Nkai", Nkai},
    {"JyusyoInfo[].GradeCD", GradeCD},
    {"JyusyoInfo[].SyubetuCD", SyubetuCD},
    {"JyusyoInfo[].KigoCD", KigoCD},
    {"JyusyoInfo[].JyuryoCD", JyuryoCD},
    {"JyusyoInfo[].Kyori", Kyori},
    {"JyusyoInfo[].TrackCD", TrackCD},
};
}  // namespace YS

// Horse excluded from the ballot (JG), 80 bytes.
namespace JG {
inline constexpr int kLength = 80;
}  // namespace JG

}  // namespace tavrin
