// Texts of the race-result window made from record fields: odds,
// popularity, body weight, margin, time difference, corner positions,
// carried weight, prize, the corner pane's passing orders, the laps and the
// payouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// "03" as "３"; any other text unchanged.
std::string SeiShortNum(const std::string& twoDigits);
// Win odds (4 digits in tenths) as shown, 4 characters: " 3.4", "12.3",
// " 124", "1000", "999-"; four blanks for a field that holds "-", "*" or a
// blank. A field of blanks counts as "0000".
std::string SeiOddsText(const std::string& odds);
// Win popularity: "03" as "３", "00" empty, "**" as "--".
std::string SeiNinkiText(const std::string& ninki);
// Body weight from the 7 bytes weight (3), sign (1), amount (3): 480(+12),
// 476(－4), 480(±0), 480(---).
std::string SeiBataijuuText(const std::string& field);
// The margin column from the 3-byte margin code.
std::string SeiMarginText(const std::string& code);
// Time difference to the winner in tenths, clamped to -99..99: " 0.5", "-0.5".
std::string SeiTimeDiffText(std::int32_t tenths);
// Corner positions (8 digits) joined by "-"; "---" for a runner without record.
std::string SeiPositionText(const std::string& corners);
// Carried weight from 3 digits in tenths: 575 "57.5", 570 "５７", 000 " ".
std::string SeiFutanText(const std::string& tenths);
// Prize in units of 100 yen as shown in units of 10,000 yen (6 characters),
// " " for 0.
std::string SeiPrizeText(std::int64_t hundreds);
// A corner's passing order (the 70 bytes after number and lap count) as the
// corner pane shows it: one-digit horse numbers and the gap signs in full width.
std::string SeiTenkaiOrder(const std::string& order);

// The corner number ("1".."4") and the passing order (70 bytes) of a corner
// entry of the race record (SeiCornerTsuuka); empty for an entry that is
// not whole.
std::string SeiCornerNumber(const std::string& entry);
std::string SeiCornerOrder(const std::string& entry);

struct SeiLaps {
  std::string Summary;  // 前半35.2　後半34.8　遅めＭペース
  std::string LapLine;  // (12.5-11.0-...), empty without laps
  std::int32_t First3F = 0, Last3F = 0;  // tenths; 0 without laps
  std::string Pace;                      // GetPaceClass of the two
};
// The lap summary of a race of distance metres from its lap fields (the
// race record's lap times, 3 digits each); dataKubun "9" gives the
// cancellation line.
SeiLaps MakeSeiLaps(std::int32_t distance, const std::string& laps, const std::string& dataKubun);

// The payout pane's lines after the laps from a payout record:
// four lines, each with a blank in front, or " (配当不明)" when the record
// is empty or has no win payout.
std::vector<std::string> SeiPayoutLines(const std::string& hr);

}  // namespace tavrin
