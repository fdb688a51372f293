// Building the race card (race_card_state.h) of one race of the loaded race
// day: the race of CardKeibajou and CardRace in DayRAText, its runners from
// DaySEText (or the expected nominees of a special-registration week), each
// runner's horse record, statistics and past five runs, then the odds, the
// training data and the prediction of the race.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

// Fills the race card. mode 0 or below builds it for display (and shows the
// header); 1..3 for the one-day prediction of venue 1..3, whose going then
// comes from that venue's going boxes. A race whose record is not among the
// day's kept records, or whose runners were not all found, gets no rows.
// Missing horse, trainer or jockey records give their defaults.
// REQUIRES: a race day loaded (CardKind 1 or 3).
void BuildShutsuba(std::int32_t mode);

// The weather of a weather code ("1" 晴 .. "6" 小雪); empty for any other.
std::string WeatherText(std::string_view code);
// The going of a going code (1 良 .. 4 不良); empty for any other.
std::string BabaText(std::int32_t code);
// The surface of a track code: "ダ" for 23 and 24, "障" above 50, else "芝".
std::string SurfaceText(std::int32_t track);
// True when a track code's going is read from the dirt going (23, 24, 52).
bool DirtGoingTrack(std::int32_t track);
// Body weight and change as the card shows them: "480(＋4)", "476(-12)",
// "500(±0)", "450(---)" without a change, "--------" without a weight.
std::string BodyWeightText(std::string_view weight, std::string_view sign, std::string_view change);

}  // namespace tavrin
