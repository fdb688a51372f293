// Reading a KaimeString back into its parts: its two-digit fields, then the
// rules of prediction/kaime_rules.h, so that no ticket that breaks them is
// ever taken apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "prediction/kaime_string.h"

namespace tavrin {

// Reads a KaimeString of a race of runners runners (18 when unknown); empty
// with error set when a count or number field is not two digits, the text
// is shorter or longer than its fields, or it breaks a rule of
// KaimeRuleFault (prediction/kaime_rules.h).
std::optional<KaimeParts> ParseKaime(const std::string& kaime, std::string* error = nullptr,
                                     std::int32_t runners = 18);

}  // namespace tavrin
