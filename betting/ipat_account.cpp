#include "betting/ipat_account.h"

#include "core/settings.h"
#include "sys/secret_store.h"
#include "sys/text.h"

namespace tavrin {

namespace {

constexpr std::size_t kIPatValueBytes = 20;

bool ValidAccount(std::int32_t account) { return account == 1 || account == 2; }

}  // namespace

std::string PArsSecretKey(std::int32_t account) { return "IPatPArsNo" + std::to_string(account); }

bool LoadIPatSecrets() {
  bool moved = false;
  for (std::int32_t account = 1; account <= 2; ++account) {
    std::string& pars = IPatPArsNo[account];
    if (!pars.empty()) {
      sys::Secrets().Store(PArsSecretKey(account), pars);
      moved = true;
    } else if (auto kept = sys::Secrets().Lookup(PArsSecretKey(account))) {
      pars = sys::SjisSafeLeft(*kept, kIPatValueBytes);
    }
  }
  return moved;
}

bool StoreIPatAccount(std::int32_t account, const std::string& inetId, const std::string& kanyushaNo,
                      const std::string& parsNo) {
  if (!ValidAccount(account)) return false;
  IPatINetID[account] = sys::SjisSafeLeft(inetId, kIPatValueBytes);
  IPatKanyushaNo[account] = sys::SjisSafeLeft(kanyushaNo, kIPatValueBytes);
  IPatPArsNo[account] = sys::SjisSafeLeft(parsNo, kIPatValueBytes);
  return sys::Secrets().Store(PArsSecretKey(account), IPatPArsNo[account]);
}

}  // namespace tavrin
