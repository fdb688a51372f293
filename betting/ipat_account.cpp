/*
 * Holds the account values in arrays indexed by account number and copies the P-ARS numbers to and
 * from the secret store. At start-up the numbers read from the settings are moved first and the
 * gaps are then filled from the store. StoreIPatAccount later replaces an account's values in both
 * places.
 */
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

ClearIPatSecrets MoveClearIPatSecrets() {
  ClearIPatSecrets result;
  for (std::int32_t account = 1; account <= 2; ++account) {
    if (IPatPArsNo[account].empty()) continue;
    result.found = true;
    sys::SecretStore& store = sys::Secrets();
    const bool stored = store.Store(PArsSecretKey(account), IPatPArsNo[account]);
    // Store runs before this test, so one failure does not keep the other account's number from
    // being stored.
    result.kept = result.kept && stored && store.Persistent();
  }
  return result;
}

std::string ClearIPatSecretsLostText() {
  return "設定ファイルに、Ｐ-ＡＲＳ番号がそのままの文字で書かれていました。\n"
         "番号を安全にしまえるパスワード保管庫が使えないため、設定ファイルからは消します。\n"
         "番号は、今回起動している間だけ使えます。\n"
         "次回からは、「ＩＰＡＴ（インターネット投票）の設定」で、起動のたびに入力してください。";
}

void LookupIPatPArs(std::int32_t account) {
  // A number already in memory wins over the stored one, and the account check guards the array
  // index.
  if (!ValidAccount(account) || !IPatPArsNo[account].empty()) return;
  if (auto kept = sys::Secrets().Lookup(PArsSecretKey(account)))
    IPatPArsNo[account] = sys::SjisSafeLeft(*kept, kIPatValueBytes);
}

bool LoadIPatSecrets() {
  // Moving comes first so that a number from the settings replaces the stored one before any
  // lookup.
  const bool moved = MoveClearIPatSecrets().found;
  for (std::int32_t account = 1; account <= 2; ++account) LookupIPatPArs(account);
  return moved;
}

bool StoreIPatAccount(std::int32_t account, const std::string& inetId, const std::string& kanyushaNo,
                      const std::string& parsNo) {
  // A bad account also gives false, with nothing changed.
  if (!ValidAccount(account)) return false;
  IPatINetID[account] = sys::SjisSafeLeft(inetId, kIPatValueBytes);
  IPatKanyushaNo[account] = sys::SjisSafeLeft(kanyushaNo, kIPatValueBytes);
  IPatPArsNo[account] = sys::SjisSafeLeft(parsNo, kIPatValueBytes);
  return sys::Secrets().Store(PArsSecretKey(account), IPatPArsNo[account]);
}

}  // namespace tavrin
