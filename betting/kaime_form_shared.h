// What the ticket window shares with the bracket-quinella dialog: the lines
// a ticket shows, the entry checks, adding tickets to the open race, and the
// ticket mark of the one-day table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "betting/kaime_builder.h"
#include "betting/kaime_checks.h"

namespace tavrin {

class TKaimeForm;

// The ticket-list lines of a ticket (without its stake line).
std::vector<std::string> KaimeDisplayLines(const std::string& kaime);
// The window's choice as "→" reads it: the bet type, the modes and the
// horses selected in the lists that are enabled.
KaimePick KaimePickOf(const TKaimeForm& form);
// True (after its message) when the window's list is full or its stake field
// may not be used; adding lines are counted with the list.
bool CheckKaimeInput(const TKaimeForm& form, std::int64_t adding);
// A line limit of the ticket list: true (after its message) when `adding`
// more lines may not join `lines` (CheckKaimeLimit, CheckWakurenLimit).
using KaimeLineCheck = bool (*)(std::int64_t lines, std::int64_t adding);
// Adds tickets with the stake text to the open race's list and file, unless
// a ticket breaks a rule of the open race (prediction/kaime_rules.h) or
// the list's line limit refuses them (then false, after the message). No
// ticket: nothing is written. A file that fails to load keeps them out.
bool AddKaimeTickets(TKaimeForm& form, const std::vector<std::string>& tickets, const std::string& stakeText,
                     KaimeLineCheck lineCheck = CheckKaimeLimit);
// True (after its message) when ticket is no ticket of the open race.
bool RefuseKaime(const std::string& ticket);

// One change of the open race's tickets: the window's list, the working copy
// and the total as they stood at its start. Save writes the working copy
// and shows what the file routines say; when the race's file fails to load
// (it is never rewritten) the change is taken back, so that the window
// shows nothing the file does not hold.
class KaimeChange {
 public:
  explicit KaimeChange(TKaimeForm& form);
  // False when the change was taken back (a failed write keeps it in the
  // working copy, as the list shows it).
  bool Save();

 private:
  TKaimeForm& form_;
  std::vector<std::string> list_;
  std::vector<std::string> saveLst_;
  std::int64_t goukei_ = 0;
  std::int32_t itemIndex_ = -1;
};
// A message of the ticket-file routines, one window line per "\n" part;
// nothing for an empty one.
void ShowKaimeMessage(const std::string& message);
// Asks which exacta list is the axis (KaimeAxisQuestion).
std::int32_t AskExactaAxis();
// The one-day table's ticket mark of the selected race follows KaimeExists.
void MarkIchinichiKaime();

}  // namespace tavrin
