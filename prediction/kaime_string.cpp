#include "prediction/kaime_string.h"

namespace tavrin {

std::string KaimeShurui(KaimeBet) { return {}; }
std::string KaimeLabel(KaimeBet) { return {}; }
KaimeBet KaimeBetOf(const std::string&) { return KaimeBet::kNone; }
std::string KaimeHoushiki(const std::string&) { return {}; }
bool KaimeTwoNumbers(KaimeBet) { return false; }
bool KaimeThreeNumbers(KaimeBet) { return false; }
std::string KaimeNumberCode(std::int32_t) { return {}; }
std::string MakeKaimeTanFuku(KaimeBet, std::int32_t) { return {}; }
std::string MakeKaimeFutsuu(KaimeBet, const std::vector<std::int32_t>&) { return {}; }
std::string MakeKaimeBox(KaimeBet, const std::vector<std::int32_t>&) { return {}; }
std::string MakeKaimeWheel(KaimeBet, const std::string&, std::int32_t, const std::vector<std::int32_t>&) { return {}; }
std::string MakeKaimeUmatanWheel(const std::string&, std::int32_t, std::int32_t, const std::vector<std::int32_t>&) {
  return {};
}
std::string MakeKaimeTwoAxisWheel(KaimeBet, const std::string&, std::int32_t, std::int32_t,
                                  const std::vector<std::int32_t>&) {
  return {};
}
std::string MakeKaimeFormation(KaimeBet, const std::array<std::vector<std::int32_t>, 3>&) { return {}; }
std::optional<KaimeParts> ParseKaime(const std::string&, std::string*) { return std::nullopt; }
std::int64_t CountKaimePoints(const std::string&) { return 0; }
std::int64_t CountKaimePointsEx(const std::string&, std::int64_t) { return 0; }
std::string FormatKaimeText(const std::string&, std::uint8_t, const KaimeHorseName&) { return {}; }
std::string KaimeKakuPrefix(const std::string&) { return {}; }

}  // namespace tavrin
