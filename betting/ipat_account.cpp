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

bool MoveClearIPatSecrets() {
  bool moved = false;
  for (std::int32_t account = 1; account <= 2; ++account) {
    if (IPatPArsNo[account].empty()) continue;
    sys::Secrets().Store(PArsSecretKey(account), IPatPArsNo[account]);
    moved = true;
  }
  return moved;
}

void LookupIPatPArs(std::int32_t account) {
  if (!ValidAccount(account) || !IPatPArsNo[account].empty()) return;
  if (auto kept = sys::Secrets().Lookup(PArsSecretKey(account)))
    IPatPArsNo[account] = sys::SjisSafeLeft(*kept, kIPatValueBytes);
}

bool LoadIPatSecrets() {
  const bool moved = MoveClearIPatSecrets();
  for (std::int32_t account = 1; account <= 2; ++account) LookupIPatPArs(account);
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
