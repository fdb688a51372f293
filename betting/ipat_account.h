// The betting-service account values kept in the settings (IPatINetID,
// IPatKanyushaNo, IPatPArsNo of accounts 1 and 2). The P-ARS numbers stay
// out of the settings file: they live in the secret store (sys/secret_store.h).
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The secret store's key of account's P-ARS number.
std::string PArsSecretKey(std::int32_t account);

// What became of the P-ARS numbers an older settings file held in the
// clear: found, the file is to be written again without them; kept, every
// one is in a store that outlives the run (else they last for this run only,
// and the user is to be told before the file is written).
struct ClearIPatSecrets {
  bool found = false;
  bool kept = true;
};

// After the settings file was read: a P-ARS number an older file held in the
// clear moves into the secret store. Asks the store nothing otherwise, so
// start-up never waits on it.
ClearIPatSecrets MoveClearIPatSecrets();
// The text that tells, once, that numbers found in the clear cannot be kept
// beyond this run.
std::string ClearIPatSecretsLostText();
// Account's P-ARS number taken from the secret store unless one is known.
void LookupIPatPArs(std::int32_t account);
// Both: the clear numbers moved, then the others looked up.
bool LoadIPatSecrets();

// Sets account's three values (each cut at 20 bytes without splitting a
// character) and keeps its P-ARS number in the secret store. False when the
// store refused the number (it is then kept for the run only).
bool StoreIPatAccount(std::int32_t account, const std::string& inetId, const std::string& kanyushaNo,
                      const std::string& parsNo);

}  // namespace tavrin
