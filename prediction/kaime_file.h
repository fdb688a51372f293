// The saved tickets of a race: its ticket file (KaimeFilePath) of CRLF lines,
// line 1 the version "101", then three lines a ticket: the KaimeString, the
// stake per combination in 100-yen units and the status mark. KaimeSaveLst is
// the open race's working copy in that layout.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/line_faults.h"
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

// Notes the open race's ticket file as KaimeSaveLst was just read from it,
// so that a save keeps what another writer put into the file meanwhile.
void NoteKaimeSaveLst();
// Empties KaimeSaveLst (its version line only), with nothing noted of a file.
void ForgetKaimeSaveLst();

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

// True for the status marks a ticket file holds: "", "○", "◎", "×", "締".
bool KaimeKnownMark(const std::string& mark);

// Why ticket is not one that may be bought in a race of runners runners
// (ParseKaime's rules, a stake line of KaimeStakeUnits, a known mark), and
// which of its lines says so (0 the KaimeString, 1 the stake, 2 the mark);
// nullopt for a sound ticket.
struct KaimeTicketFault {
  std::int32_t field = 0;
  std::string reason;
};
std::optional<KaimeTicketFault> CheckKaimeTicket(const KaimeTicket& ticket, std::int32_t runners = 18);

// The purchase of ticket in 100-yen units: points × stake; 0 for a ticket
// that is not sound.
std::int64_t KaimeTicketUnits(const KaimeTicket& ticket);

// The total purchase of lines in 100-yen units: points × stake over the
// sound tickets (the others count nothing).
std::int64_t KaimeListTotal(const std::vector<std::string>& lines);

// What happened to a file; message set when something must be reported
// (its lines separated by "\n"). damaged: the file at the path fails to
// load, so it was left as it is.
struct KaimeFileResult {
  bool ok = true;
  std::string message;
  bool damaged = false;
  bool merged = false;  // KaimeSaveLst took tickets another writer saved
};

// Writes KaimeSaveLst to the open race's ticket file atomically, making its
// folder; with no ticket left the file is deleted instead. A file that
// fails to load (ReadKaimeFile: unreadable or damaged) is never replaced.
// When another writer changed the file since NoteKaimeSaveLst noted it,
// KaimeSaveLst first takes its changes (MergeKaimeLists) and merged tells
// so. Calls KaimeListSaved after a change.
KaimeFileResult SaveKaimeList();

// The tickets of ours with the changes theirs made to base: a ticket of
// ours that base held and theirs no longer holds goes, a ticket theirs
// holds that base did not comes after ours. Each list is taken in the
// current layout (MigrateKaimeList); tickets are compared whole (text,
// stake, mark).
std::vector<std::string> MergeKaimeLists(std::vector<std::string> base, const std::vector<std::string>& ours,
                                         std::vector<std::string> theirs);

// Writes lines to path as SaveKaimeList does.
KaimeFileResult SaveKaimeLines(const std::vector<std::string>& lines, const std::string& path);

// How the lines of a ticket file stood before MigrateKaimeList.
enum class KaimeListForm : std::uint8_t {
  kCurrent,   // version 101 or later: unchanged
  kOlder,     // whole in the older layout: converted in place
  kDamaged,   // the first line is no number, or a line of the older layout
              // holds no ticket: the list is the version line alone
};

// Brings lines just read from a ticket file to the current layout in place.
// The older layout (a first line of 1 to 100, then the KaimeString and the
// stake of each ticket) is converted only when it is whole: an even number
// of lines after the first, each pair a sound ticket. Touches no file: the
// file follows with the next save. For kDamaged, damage (when given) gets
// the line and the reason.
KaimeListForm MigrateKaimeList(std::vector<std::string>& lines, LineFault* damage = nullptr);

// A ticket file read and checked. lines: in the current layout (the version
// line alone without a file, unreadable or damaged); faults: each line that
// holds no sound ticket (with the path), a torn last ticket included.
struct KaimeFileRead {
  bool exists = false;
  bool readable = true;
  KaimeListForm form = KaimeListForm::kCurrent;
  std::vector<std::string> lines{KaimeFileVersion};
  std::vector<LineFault> faults;
  // The file fails to load: it is not to be rewritten.
  bool Failed() const { return !readable || form == KaimeListForm::kDamaged || !faults.empty(); }
};
KaimeFileRead ReadKaimeFile(const std::string& path);

// The message under the heading lines for a file read with faults (""
// without), lines separated by "\n".
std::string KaimeFaultMessage(const KaimeFileRead& read, const std::vector<std::string>& heading);

// How LoadKaimeMemo shows tickets: the race card's memo (mode 0), or the
// race-result window's (mode 1, one blank in front of every line, names of
// win and place from names).
struct KaimeMemoStyle {
  std::uint8_t mode = 0;
  bool indent = false;
  KaimeHorseName names;
};

// The tickets of path: list gets the lines (migrated; the version line alone
// without a file or with a damaged one), memo one display block per sound
// ticket. found is false without a usable file. Lines that hold no sound
// ticket are left out of the memo and named in message; the file is left as
// it is.
struct KaimeMemoResult {
  bool found = false;
  std::string message;
};
KaimeMemoResult LoadKaimeMemo(const std::string& path, std::vector<std::string>& list, std::vector<std::string>& memo,
                              const KaimeMemoStyle& style = {});

// The memo lines of the sound tickets of lines.
std::vector<std::string> KaimeMemoOfList(const std::vector<std::string>& lines, const KaimeMemoStyle& style = {});

// The memo lines of one ticket (text, stake and status).
std::vector<std::string> KaimeMemoLines(const KaimeTicket& ticket, const KaimeMemoStyle& style);

// The stake line as the memo shows it, with "00円": "10" gives "1,000円".
std::string KaimeStakeText(const std::string& stake);

// "【投票済み】", "【無効投票】", "【締切無効】" or "" for a status mark.
std::string KaimeMarkText(const std::string& mark);

}  // namespace tavrin
