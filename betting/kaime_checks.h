// The checks shared by the ticket window and the bracket-quinella dialog:
// the stake field and the line limit of a race's ticket list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "prediction/kaime_rules.h"

namespace tavrin {

// The most lines the ticket list of one race holds, counted after adding.
inline constexpr std::int32_t kKaimeLineLimit = 30000;
// The bracket-quinella dialog counts tickets of two lines: it adds no more
// once the list holds this many lines (30000 of its tickets).
inline constexpr std::int32_t kWakurenLineLimit = 60000;

// A stake field's value: a whole number from 1 to kKaimeStakeMax written in
// half-width digits only (blanks around it allowed); empty for anything else.
std::optional<std::int32_t> KaimeStakeValue(const std::string& text);
// True for a field left blank (the default stake applies).
bool KaimeStakeBlank(const std::string& text);
// The stake a ticket gets from the field: its value, else the default
// stake (KaimeTanka), else 1.
std::int32_t KaimeStakeOf(const std::string& text);

// True (after the message) when the stake field may not be used.
bool CheckKaimeStake(const std::string& text);
// True (after the message) when `lines` ticket-list lines plus `adding` more
// would pass kKaimeLineLimit, or the list is already full.
bool CheckKaimeLimit(std::int64_t lines, std::int64_t adding);
// True (after the message) when the list already holds kWakurenLineLimit
// lines or more; adding is not counted.
bool CheckWakurenLimit(std::int64_t lines, std::int64_t adding);

}  // namespace tavrin
