// The layouts of the user's own fixed-layout files (positions 1-based as in
// record_layout.h): the yearly watch files of horses and the favourites.
#pragma once

#include "store/record_layout.h"

namespace tavrin {

// One registration of the watch file Neraiuma/Nerai<yyyy>.dat (狙い馬), 118
// bytes after the file's 5-byte header "100" CR LF.
namespace NR {
using enum FieldKind;
inline constexpr int kLength = 118;
inline constexpr int kHeaderLength = 5;
inline constexpr Field RaceKey{1, 16, kDigits};  // the registration race; zeros: none
inline constexpr Field RaceDate{1, 8, kDigits};  // its date
inline constexpr Field StopDate{17, 8, kDigits};  // "00000000" while watched
inline constexpr Field KettoNum{25, 10, kDigits};  // horse id
inline constexpr Field Bamei{35, 18, kZenText};   // first 18 bytes of the name
inline constexpr Field Sex{53, 2, kZenText};      // "牡", "牝", "ｾﾝ" or "？"
inline constexpr Field Rank{55, 2, kZenText};     // "Ｓ", "Ａ", "Ｂ" or "Ｃ"
inline constexpr Field Comment{57, 60, kText};    // padded with blanks
}  // namespace NR

// The favourites file Okiniiri/OKTeam001.dat (お気に入り): eight CR LF lines
// of fixed length.
namespace OK {
using enum FieldKind;
inline constexpr int kLength = 4702;
inline constexpr Field Version{1, 3, kDigits};  // "100"
inline constexpr Field ListName{6, 3, kDigits};  // "001"
// 60 horses: name 18, horse id 10, sex 2.
inline constexpr RepeatedField Uma{11, 30, 60, 30, kZenText};
// 20 sires: name 36, code 8; kept blank.
inline constexpr RepeatedField Shuboba{1813, 44, 20, 44, kZenText};
// 20 jockeys and 20 trainers: name 20, code 5.
inline constexpr RepeatedField Kishu{2695, 25, 20, 25, kZenText};
inline constexpr RepeatedField Chou{3197, 25, 20, 25, kZenText};
// Two further lists of 25-byte entries, kept blank.
inline constexpr RepeatedField Spare1{3699, 25, 20, 25, kZenText};
inline constexpr RepeatedField Spare2{4201, 25, 20, 25, kZenText};
}  // namespace OK

}  // namespace tavrin
