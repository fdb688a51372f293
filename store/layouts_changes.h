// Layouts of the race-day change records (see record_layout.h). Each type lists
// its fields once more in kFields, under their published names.
#pragma once

#include "store/record_layout.h"

namespace tavrin {

// Body weights of the runners of a race (WH), 847 bytes.
namespace WH {
using enum FieldKind;
inline constexpr int kLength = 847;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field HappyoTime{28, 8, kDigits};                // announcement time mmddhhmm
inline constexpr RepeatedField Umaban{36, 2, 18, 45, kDigits};    // horse number of each entry
inline constexpr RepeatedField Bamei{38, 36, 18, 45, kZenText};   // horse name of each entry
inline constexpr RepeatedField BaTaijyu{74, 3, 18, 45, kDigits};  // body weight of each entry
// Body-weight change sign of each entry.
inline constexpr RepeatedField ZogenFugo{77, 1, 18, 45, kText};
// Body-weight change of each entry.
inline constexpr RepeatedField ZogenSa{78, 3, 18, 45, kDigits};
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"HappyoTime.*", HappyoTime},
    {"BataijyuInfo[].Umaban", Umaban},
    {"BataijyuInfo[].Bamei", Bamei},
    {"BataijyuInfo[].BaTaijyu", BaTaijyu},
    {"BataijyuInfo[].ZogenFugo", ZogenFugo},
    {"BataijyuInfo[].ZogenSa", ZogenSa},
};
}  // namespace WH

// Weather and going of a meeting day (WE), 42 bytes.
namespace WE {
using enum FieldKind;
inline constexpr int kLength = 42;
inline constexpr Field DayKey{12, 14, kDigits};     // the race key without the race number
inline constexpr Field HappyoTime{26, 8, kDigits};  // announcement time mmddhhmm
inline constexpr Field HenkoID{34, 1, kDigits};  // what changed: "1" both, "2" weather, "3" going
inline constexpr Field TenkoCD{35, 1, kDigits};  // weather code
inline constexpr Field SibaBabaCD{36, 1, kDigits};  // turf going code
inline constexpr Field DirtBabaCD{37, 1, kDigits};  // dirt going code
inline constexpr FieldEntry kFields[] = {
    {"id.*", DayKey},
    {"HappyoTime.*", HappyoTime},
    {"HenkoID", HenkoID},
    {"TenkoBaba.TenkoCD", TenkoCD},
    {"TenkoBaba.SibaBabaCD", SibaBabaCD},
    {"TenkoBaba.DirtBabaCD", DirtBabaCD},
};
}  // namespace WE

// Scratch or exclusion of a runner (AV), 78 bytes.
namespace AV {
using enum FieldKind;
inline constexpr int kLength = 78;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field HappyoTime{28, 8, kDigits};  // announcement time mmddhhmm
inline constexpr Field Umaban{36, 2, kDigits};      // horse number
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"HappyoTime.*", HappyoTime},
    {"Umaban", Umaban},
};
}  // namespace AV

// Jockey change of a runner (JC), 161 bytes.
namespace JC {
using enum FieldKind;
inline constexpr int kLength = 161;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field HappyoTime{28, 8, kDigits};        // announcement time mmddhhmm
inline constexpr Field Umaban{36, 2, kDigits};            // horse number
inline constexpr Field FutanAfter{74, 3, kDigits};        // weight carried after the change
inline constexpr Field KisyuCodeAfter{77, 5, kDigits};    // jockey code after the change
inline constexpr Field MinaraiCDAfter{116, 1, kDigits};   // apprentice code after the change
inline constexpr Field FutanBefore{117, 3, kDigits};      // weight carried before the change
inline constexpr Field KisyuCodeBefore{120, 5, kDigits};  // jockey code before the change
inline constexpr Field MinaraiCDBefore{159, 1, kDigits};  // apprentice code before the change
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"HappyoTime.*", HappyoTime},
    {"Umaban", Umaban},
    {"JCInfoAfter.Futan", FutanAfter},
    {"JCInfoAfter.KisyuCode", KisyuCodeAfter},
    {"JCInfoAfter.MinaraiCD", MinaraiCDAfter},
    {"JCInfoBefore.Futan", FutanBefore},
    {"JCInfoBefore.KisyuCode", KisyuCodeBefore},
    {"JCInfoBefore.MinaraiCD", MinaraiCDBefore},
};
}  // namespace JC

// Post-time change of a race (TC), 45 bytes.
namespace TC {
using enum FieldKind;
inline constexpr int kLength = 45;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field HappyoTime{28, 8, kDigits};       // announcement time mmddhhmm
inline constexpr Field HassoTimeAfter{36, 4, kDigits};   // post time hhmm after the change
inline constexpr Field HassoTimeBefore{40, 4, kDigits};  // post time hhmm before the change
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"HappyoTime.*", HappyoTime},
    {"TCInfoAfter.*", HassoTimeAfter},
    {"TCInfoBefore.*", HassoTimeBefore},
};
}  // namespace TC

// Course change of a race (CC), 50 bytes.
namespace CC {
using enum FieldKind;
inline constexpr int kLength = 50;
inline constexpr Field RaceKey{12, 16, kDigits};
inline constexpr Field HappyoTime{28, 8, kDigits};     // announcement time mmddhhmm
inline constexpr Field KyoriAfter{36, 4, kDigits};     // distance after the change
inline constexpr Field TrackCDAfter{40, 2, kDigits};   // track code after the change
inline constexpr Field KyoriBefore{42, 4, kDigits};    // distance before the change
inline constexpr Field TrackCDBefore{46, 2, kDigits};  // track code before the change
inline constexpr FieldEntry kFields[] = {
    {"id.*", RaceKey},
    {"HappyoTime.*", HappyoTime},
    {"CCInfoAfter.Kyori", KyoriAfter},
    {"CCInfoAfter.TruckCd", TrackCDAfter},
    {"CCInfoBefore.Kyori", KyoriBefore},
    {"CCInfoBefore.TruckCd", TrackCDBefore},
};
}  // namespace CC

}  // namespace tavrin
