// Code tables of the horse record (coat colour, country of birth) and the
// tables that shorten the names of jockeys and trainers for narrow columns.
#pragma once

#include <array>
#include <span>
#include <string>

namespace tavrin {

// Coat name ("栗毛" .. "白毛") of a coat-colour code text, read with ValInt and
// taken modulo 256; "" for any code other than 1..11.
std::string GetKeiroName(const std::string& code);

// Short coat name ("栗" .. "白") of the same codes; "" for any other code.
std::string GetKeiroShort(const std::string& code);

// Short country name (at most 5 bytes) of a place of birth: its first 10 bytes
// (a shorter text counts as padded with full-width spaces) compared whole with
// the country names padded with full-width spaces. A place beginning with two
// full-width spaces gives "外国"; any other place its first 4 bytes (never
// splitting a double-byte character).
std::string GetKokumeiShort(const std::string& place);

// A family-name prefix shared by trainers, one row per trainer.
struct TrainerNameRow {
  const char* prefix;    // 6 bytes
  const char* fullName;  // the whole name
  const char* display;   // 3-character display form
};

// One row of the jockey table by code: the row applies to a jockey of that code
// whose name begins with one of names (or, with wholeName, equals one of them).
struct JockeyCodeRow {
  std::array<const char*, 3> names;  // 8-byte prefixes or whole names; unused slots nullptr
  bool wholeName;
  const char* code;     // 5-digit jockey code
  const char* display;  // at most 8 bytes
};

// One row of the jockey table by name: a whole name text and its display form.
struct JockeyNameRow {
  const char* name;
  const char* display;  // at most 6 bytes
};

// The program's person-name tables hold no rows (their rows would name real
// people), so every name gets the default cut of the routines below. A cut to
// n bytes never splits a double-byte character, so it may keep n - 1 bytes.
inline constexpr std::span<const TrainerNameRow> kTrainerNameTable;
inline constexpr std::span<const JockeyCodeRow> kJockeyCodeTable;
inline constexpr std::span<const JockeyNameRow> kJockeyNameTable;

// Display name of a trainer (full-width name): the first 6 bytes, or the
// display form of the row whose prefix they are and whose full name is name.
std::string FixTrainerName(const std::string& name,
                           std::span<const TrainerNameRow> table = kTrainerNameTable);

// Display name of a jockey (full-width name, 5-digit code): the first 8 bytes of
// name, replaced by the display form of each matching row in table order (a
// later match wins).
std::string JockeyShortByCode(const std::string& name, const std::string& code,
                              std::span<const JockeyCodeRow> table = kJockeyCodeTable);

// Display name of at most 6 bytes of a jockey name or display name: the first 6
// bytes of text, or the display form of the row whose name is text.
std::string JockeyShortName(const std::string& text,
                            std::span<const JockeyNameRow> table = kJockeyNameTable);

}  // namespace tavrin
