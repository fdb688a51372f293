// The saved tickets of a race: its ticket file (KaimeFilePath) of CRLF lines,
// line 1 the version "101", then three lines a ticket: the KaimeString, the
// stake per combination in 100-yen units and the status mark. KaimeSaveLst is
// the open race's working copy in that layout.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "prediction/kaime_string.h"

namespace tavrin {

inline constexpr const char* KaimeFileVersion = "101";

// The status marks of a ticket.
inline constexpr const char* kKaimeVotedByHand = "○";
inline constexpr const char* kKaimeVotedOnline = "◎";
inline constexpr const char* kKaimeInvalid = "×";
inline constexpr const char* kKaimeTooLate = "締";

// The open race's tickets: the version line, then three lines a ticket.
inline std::vector<std::string> KaimeSaveLst{KaimeFileVersion};

// Called after SaveKaimeList wrote the file (app/ hands it the refresh of the
// prediction page's ticket display).
inline std::function<void()> KaimeListSaved;

// The number of whole tickets in lines of the current layout.
std::int32_t KaimeTicketCount(const std::vector<std::string>& lines);
// Ticket k (1-based) of lines: its KaimeString, stake line and mark line.
struct KaimeTicket {
  std::string kaime;
  std::string stake;
  std::string mark;
};
KaimeTicket KaimeTicketAt(const std::vector<std::string>& lines, std::int32_t k);

// The total purchase of lines in 100-yen units: points × stake over all
// tickets (an unreadable stake counts 0).
std::int64_t KaimeListTotal(const std::vector<std::string>& lines);

// What happened to a file; message set when something must be reported.
struct KaimeFileResult {
  bool ok = true;
  std::string message;
};

// Writes KaimeSaveLst to the open race's ticket file atomically, making its
// folder; with no ticket left the file is deleted instead. A file whose first
// line is damaged is never replaced. Calls KaimeListSaved after a change.
KaimeFileResult SaveKaimeList();

// Writes lines to path as SaveKaimeList does.
KaimeFileResult SaveKaimeLines(const std::vector<std::string>& lines, const std::string& path);

// How the lines of a ticket file stood before MigrateKaimeList.
enum class KaimeListForm : std::uint8_t {
  kCurrent,   // version 101 or later: unchanged
  kOlder,     // two lines a ticket: converted in place
  kDamaged,   // the first line is no number: the list is the version line alone
};

// Brings lines just read from a ticket file to the current layout in place.
// Touches no file: the file follows with the next save.
KaimeListForm MigrateKaimeList(std::vector<std::string>& lines);

// How LoadKaimeMemo shows tickets: the race card's memo (mode 0), or the
// race-result window's (mode 1, one blank in front of every line, names of
// win and place from names).
struct KaimeMemoStyle {
  std::uint8_t mode = 0;
  bool indent = false;
  KaimeHorseName names;
};

// The tickets of path: list gets the lines (migrated; the version line alone
// without a file), memo one display block per ticket. found is false without
// a usable file. A damaged file or an unreadable ticket sets message and
// leaves the file as it is; memo keeps the tickets read before it.
struct KaimeMemoResult {
  bool found = false;
  std::string message;
};
KaimeMemoResult LoadKaimeMemo(const std::string& path, std::vector<std::string>& list, std::vector<std::string>& memo,
                              const KaimeMemoStyle& style = {});

// The memo lines of one ticket (text, stake and status).
std::vector<std::string> KaimeMemoLines(const KaimeTicket& ticket, const KaimeMemoStyle& style);

// The stake line as the memo shows it, with "00円": "10" gives "1,000円".
std::string KaimeStakeText(const std::string& stake);

// "【投票済み】", "【無効投票】", "【締切無効】" or "" for a status mark.
std::string KaimeMarkText(const std::string& mark);

}  // namespace tavrin
