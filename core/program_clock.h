// The program's clock, for the code below the windows that waits or
// measures.
//
// The time of day comes from Clock (core/dates): the machine's clock, or a
// clock started at a chosen moment (TAVRIN_NOW, the driver's "clock") that
// runs on from it with the host's tick count. The stand-in data service
// reads the same clock (app/ hands it ClockStamp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/dates.h"

namespace tavrin {

// Milliseconds on the host's clock (the virtual clock in tests); 0 before
// the host is set up.
std::uint32_t ProgramTick();

// When the present wait began (ProgramTick): the busy window and the
// download window count their "そのままお待ち下さい。" captions from it.
// BeginWait and the import set it; ResetWaitGlobals clears it.
inline std::uint32_t WaitStartTick = 0;

// The moment written as yyyymmddhhmm (TAVRIN_NOW); nullopt unless it is 12
// digits of a real date (year 1000 or later) and time of day.
std::optional<ClockTime> ParseClockMoment(std::string_view text);

// Sets Clock to read moment now and to run on from it as ProgramTick
// advances (set before the host is up, it stands still until the host
// starts), and refreshes the clock globals (UpdateNowStamp).
void StartClockAt(const ClockTime& moment);

// Starts the clock again from Clock's present reading moved on by seconds
// (back when negative).
void MoveClockOn(std::int64_t seconds);

// Starts the clock at $TAVRIN_NOW when that is set. A value that
// ParseClockMoment refuses is reported on stderr and ignored (the clock
// stays as it is); false then.
bool StartClockFromEnvironment();

// Clock's reading as yyyymmddhhnnss.
std::string ClockStamp();

}  // namespace tavrin
