// A betting ticket as one KaimeString: the bet type in bytes 1-6, the buying
// method in bytes 7-8 (none for win and place), then two-digit numbers and
// counts. The routines here name, build, count and show it (ParseKaime,
// prediction/kaime_parse.h, reads it back); they touch no control and no
// file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavrin {

// The bet types in the order of the ticket window.
enum class KaimeBet : std::uint8_t {
  kNone,
  kTansho,      // "単勝　" win
  kFukusho,     // "複勝　" place
  kWakuren,     // "枠連　" bracket quinella
  kUmaren,      // "馬連　" quinella
  kWide,        // "ワイド" quinella place
  kUmatan,      // "馬単　" exacta
  kSanrenpuku,  // "３連複" trio
  kSanrentan,   // "３連単" trifecta
};

// Buying methods (bytes 7-8).
inline constexpr const char* kKaimeFutsuu = "普";    // single
inline constexpr const char* kKaimeNagashi = "流";   // wheel
inline constexpr const char* kKaimeBox = "ボ";       // box
inline constexpr const char* kKaimeMulti = "マ";     // exacta multi wheel
inline constexpr const char* kKaimeFormation = "フ";  // formation
inline constexpr const char* kKaimeF1 = "F1";        // trio, one axis
inline constexpr const char* kKaimeT1 = "T1";        // trifecta, axis 1st
inline constexpr const char* kKaimeT2 = "T2";        // trifecta, axis 2nd
inline constexpr const char* kKaimeM1 = "M1";        // trifecta multi, one axis
inline constexpr const char* kKaimeM2 = "M2";        // trifecta multi, two axes

// The most numbers of one formation column or partner list.
inline constexpr std::int32_t kKaimeMaxNumbers = 18;

// The six bytes of a bet type ("馬連　"); "" for kNone.
std::string KaimeShurui(KaimeBet bet);
// The display label ("馬連"); "" for kNone.
std::string KaimeLabel(KaimeBet bet);
// The bet type of a KaimeString from its bytes 1-6; kNone when unknown.
KaimeBet KaimeBetOf(const std::string& kaime);
// Bytes 7-8 of a KaimeString of a bet with a method; "" for win and place.
std::string KaimeHoushiki(const std::string& kaime);
// True for the bets of two numbers (枠連 馬連 ワイド 馬単).
bool KaimeTwoNumbers(KaimeBet bet);
// True for the bets of three numbers (３連複 ３連単).
bool KaimeThreeNumbers(KaimeBet bet);

// A number or count as two ASCII digits ("07").
std::string KaimeNumberCode(std::int32_t n);

// Builders; numbers as the caller gives them (the ticket window gives lists
// in ascending order).
// Win or place on one horse.
std::string MakeKaimeTanFuku(KaimeBet bet, std::int32_t horse);
// "普": two or three numbers in their order.
std::string MakeKaimeFutsuu(KaimeBet bet, const std::vector<std::int32_t>& numbers);
// "ボ".
std::string MakeKaimeBox(KaimeBet bet, const std::vector<std::int32_t>& numbers);
// "流" of 枠連, 馬連, ワイド (one axis) and "F1", "T1", "T2", "M1" (method given).
std::string MakeKaimeWheel(KaimeBet bet, const std::string& method, std::int32_t axis,
                           const std::vector<std::int32_t>& partners);
// "流" and "マ" of 馬単: place 1 or 2 is where the axis finishes ("マ" always 1).
std::string MakeKaimeUmatanWheel(const std::string& method, std::int32_t place, std::int32_t axis,
                                 const std::vector<std::int32_t>& partners);
// "流" of ３連複, ３連単 and "M2": two axes.
std::string MakeKaimeTwoAxisWheel(KaimeBet bet, const std::string& method, std::int32_t axis1,
                                  std::int32_t axis2, const std::vector<std::int32_t>& partners);
// "フ": the columns (the third empty for two-number bets).
std::string MakeKaimeFormation(KaimeBet bet, const std::array<std::vector<std::int32_t>, 3>& columns);

// A KaimeString taken apart (ParseKaime, prediction/kaime_parse.h).
struct KaimeParts {
  KaimeBet bet = KaimeBet::kNone;
  std::string method;       // bytes 7-8; "" for win and place
  std::string place;        // 馬単 "流"/"マ": bytes 9-10 ("１" or "２")
  std::int32_t axis1 = 0;   // axis, or the horse of win and place
  std::int32_t axis2 = 0;   // second axis of two-axis wheels
  std::vector<std::int32_t> numbers;  // "普" numbers, partners, box numbers
  std::array<std::vector<std::int32_t>, 3> columns;  // "フ" columns
};

// The points (combinations) of a ticket read by ParseKaime.
std::int64_t KaimePoints(const KaimeParts& parts);

// The formation count of a "フ" ticket (bytes 9-14 the column counts).
std::int64_t CountKaimePoints(const std::string& kaime);

// stake × the points of the ticket; called with 1 it gives the points. An
// unknown method counts 1 point.
std::int64_t CountKaimePointsEx(const std::string& kaime, std::int64_t stake);

// The horse name shown for number n of a win or place ticket; unset: the
// open race's UmaNameArr.
using KaimeHorseName = std::function<std::string(std::int32_t n)>;

// The display text; "//" marks a line break. Mode 1 the race-result window,
// mode 2 the ticket window, mode 0 every other display. An unreadable ticket
// shows the label and the text as stored.
std::string FormatKaimeText(const std::string& kaime, std::uint8_t mode, const KaimeHorseName& name = {});

// "各" for tickets of more than one combination by their method, else "".
std::string KaimeKakuPrefix(const std::string& kaime);

}  // namespace tavrin
