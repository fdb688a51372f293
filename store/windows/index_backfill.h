// Switching the person and bloodline race indexes on and extending them
// back in time for the results explorers: the questions, the busy window and
// the settings lines PersonIndexStart and ShubobaIndexStart. A file error
// shows the error box and leaves the setting as it was.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// When PersonIndexStart is "00000000": indexes the 28 days up to today and
// the days after it that the store holds (IndexedDaysEnd), and sets it to
// today minus 27. kind chooses the busy text: 1 jockeys, 2 trainers, any
// other owners.
void BuildRecentPersonIndex(std::uint8_t kind);
// Asks, then indexes the days from firstDay up to the day before
// PersonIndexStart, each day's busy message telling the date and the days
// done of all, and sets it to firstDay. True when done, with the busy
// message of kind (1 "騎手成績を集計しています", 2
// "調教師成績を集計しています") left up for the caller to end; false when
// the user said no or cancelled (nothing left up; the days indexed before
// the cancel stay in the files, the setting does not move).
bool ExtendPersonIndex(const std::string& firstDay, std::uint8_t kind = 1);

// True when the bloodline indexes are on, or the user has just switched
// them on ("99999999", the settings tab's box ticked).
bool OfferBloodlineSwitchOn();
// Indexes the 28 days up to today and the days after it that the store
// holds, and sets ShubobaIndexStart to today minus 27.
void BuildRecentBloodlineIndex();
// As ExtendPersonIndex, for the bloodline indexes, with the busy message
// "産駒成績を集計しています".
bool ExtendBloodlineIndex(const std::string& firstDay);

}  // namespace tavrin
