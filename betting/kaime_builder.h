// Cutting a selection of the ticket window into tickets: the checks of the
// selection, the refusal messages and the ticket texts it makes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "prediction/kaime_string.h"

namespace tavrin {

// Bet types as the ticket window numbers them (KaimeShuruiSel).
enum KaimeKind : std::int32_t {
  kTansho = 1, kFukusho = 2, kUmaren = 3, kUmatan = 4, kWide = 5, kSanrenpuku = 6, kSanrentan = 7
};

// The window's choice at the moment of "→": bet type, modes and the horse
// numbers selected in the three lists, each ascending.
struct KaimePick {
  std::int32_t kind = kTansho;
  bool formation = false;
  bool box = false;
  bool multi = false;
  std::array<std::vector<std::int32_t>, 3> cols;
};

// The tickets made, or the message lines of a refusal (then no ticket).
// A refusal without lines is a question closed by the user.
struct KaimeBuild {
  std::vector<std::string> tickets;
  std::vector<std::string> refusal;
  bool refused = false;
};

// Asks which exacta column is the axis: 1 the second-place column, 2 the
// first-place column, 0 closed.
using KaimeAxisQuestion = std::function<std::int32_t()>;

KaimeBuild BuildKaime(const KaimePick& pick, const KaimeAxisQuestion& askAxis);

// The bet of a window bet type.
KaimeBet KaimeBetOfKind(std::int32_t kind);

// A bracket holds one horse when runners + bracket is below 17.
bool SingleHorseWaku(std::int32_t runners, std::int32_t waku);

// The bracket-quinella ticket of a selection (brackets ascending, 1..8), or
// the refusal of the bracket dialog's selection checks.
KaimeBuild BuildWakuren(std::int32_t runners, bool box, const std::vector<std::int32_t>& left,
                        const std::vector<std::int32_t>& right);

}  // namespace tavrin
