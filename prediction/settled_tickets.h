// The ticket files of a year's folder, each read and settled against its
// race's payout record once and kept while the file, the store (StoreGeneration,
// JraDataDir) and what is counted (ShuukeiMark) stay as they are: the balance
// tab's breakdowns of a year are made from these rows. Engine code: touches
// no control.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/line_faults.h"
#include "prediction/kaime_payout.h"
#include "store/store_faults.h"
#include "sys/file_stamp.h"

namespace tavrin {

// The share of one horse of a ticket: the combinations credited to it
// (KaimeCombosOfHorse) settled.
struct SettledShare {
  std::int32_t horse = 0;
  KaimeSettlement settlement;
};

// A counted ticket of a file: the whole ticket settled and the share of each
// horse in the order they stand in it (no shares for a 枠連 ticket of a race
// of 9 or more registered runners, whose brackets stand for no horse).
// Settled only when the race is.
struct SettledTicket {
  KaimeBet bet = KaimeBet::kNone;
  KaimeSettlement whole;
  std::vector<SettledShare> shares;
};

enum class SettledPayout { kSettled, kUnsettled, kFailed };

// One ticket file of the folder.
struct SettledFile {
  std::string name;
  std::string raceKey;
  sys::FileStamp stamp;  // taken before the file was read
  bool stampFirm = false;  // the stamp will move with the file's next change (sys::Settled)
  // The counted tickets (of a settled race, those its field holds).
  std::vector<SettledTicket> tickets;
  // The lines that hold no sound ticket and, of a settled race, the counted
  // tickets beyond its field, as the ticket totals name them.
  std::vector<LineFault> faults;
  // The message of a file that cannot be read; empty when it was read.
  std::string readError;
  // kFailed: the payout file cannot be read or its damage touches the race
  // (store/day_files.h); payoutFaults says which.
  SettledPayout payout = SettledPayout::kUnsettled;
  StoreFaults payoutFaults;
  // Of a settled race: the runner file whose damage touches it, so that no
  // breakdown by runner takes a share of it.
  StoreFaults runnerFaults;
};

// The ticket files NK<year>????????.dat of YosouDir/<year>/NK in name order,
// read and settled (afresh where a file changed since it was last seen, or
// its race's payout or runner file could not be read whole).
const std::vector<SettledFile>& SettledTicketFiles(const std::string& year);

// Drops every kept file.
void ForgetSettledTickets();

}  // namespace tavrin
