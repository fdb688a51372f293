// What the ticket window shares with the bracket-quinella dialog: the lines
// a ticket shows, the entry checks, adding tickets to the open race, and the
// ticket mark of the one-day table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

class TKaimeForm;

// The ticket-list lines of a ticket (without its stake line).
std::vector<std::string> KaimeDisplayLines(const std::string& kaime);
// True (after its message) when the window's list is full or its stake field
// may not be used; adding lines are counted with the list.
bool CheckKaimeInput(const TKaimeForm& form, std::int64_t adding);
// Adds tickets with the stake text to the open race's list and file, unless
// they would pass the line limit (then false, after the message). No ticket:
// nothing is written.
bool AddKaimeTickets(TKaimeForm& form, const std::vector<std::string>& tickets, const std::string& stakeText);
// A message of the ticket-file routines, one window line per "\n" part;
// nothing for an empty one.
void ShowKaimeMessage(const std::string& message);
// Asks which exacta list is the axis (KaimeAxisQuestion).
std::int32_t AskExactaAxis();
// The one-day table's ticket mark of the selected race follows KaimeExists.
void MarkIchinichiKaime();

}  // namespace tavrin
