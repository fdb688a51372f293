#include "prediction/kaime_file.h"

namespace tavrin {

std::int32_t KaimeTicketCount(const std::vector<std::string>&) { return 0; }
KaimeTicket KaimeTicketAt(const std::vector<std::string>&, std::int32_t) { return {}; }
std::int64_t KaimeListTotal(const std::vector<std::string>&) { return 0; }
KaimeFileResult SaveKaimeList() { return {}; }
KaimeFileResult SaveKaimeLines(const std::vector<std::string>&, const std::string&) { return {}; }
KaimeListForm MigrateKaimeList(std::vector<std::string>&) { return KaimeListForm::kCurrent; }
KaimeMemoResult LoadKaimeMemo(const std::string&, std::vector<std::string>&, std::vector<std::string>&,
                              const KaimeMemoStyle&) {
  return {};
}
std::vector<std::string> KaimeMemoLines(const KaimeTicket&, const KaimeMemoStyle&) { return {}; }
std::string KaimeStakeText(const std::string&) { return {}; }
std::string KaimeMarkText(const std::string&) { return {}; }

}  // namespace tavrin
