// Edits of tickets in the ticket-file layout (prediction/kaime_file.h: the
// version line, then three lines a ticket, the mark line last), as the
// ticket window's list makes them on KaimeSaveLst. Tickets are numbered from
// 1. REQUIRES for each: the tickets named lie whole in lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// The first character of ticket k's mark line ("" without a mark).
std::string KaimeMarkOf(const std::vector<std::string>& lines, std::int32_t k);
// Sets ticket k's mark line to mark.
void SetKaimeMarkLine(std::vector<std::string>& lines, std::int32_t k, const std::string& mark);
// Tickets upper and upper + 1 exchange places.
void SwapKaimeTickets(std::vector<std::string>& lines, std::int32_t upper);
// Takes ticket k out; the later tickets move up.
void EraseKaimeTicket(std::vector<std::string>& lines, std::int32_t k);

}  // namespace tavrin
