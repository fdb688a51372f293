// Secrets the program keeps for the user (the betting service's P-ARS
// number): in the desktop's secret store (libsecret) when one answers,
// otherwise only for the run. Keys and values are the program's text.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace sys {

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // Whether stored values outlive the program.
  virtual bool Persistent() const = 0;
  // The value kept under key; empty when none.
  virtual std::optional<std::string> Lookup(const std::string& key) = 0;
  // Keeps value under key; an empty value removes the key. False when the
  // store refused it.
  virtual bool Store(const std::string& key, const std::string& value) = 0;
};

// The store in use: the desktop's when the program was built with libsecret
// and a secret service answers on the session bus (asked once, at the first
// call), else one that keeps nothing across runs.
SecretStore& Secrets();

// Replaces the store in use (tests; nullptr goes back to the choice above).
void UseSecretStore(std::unique_ptr<SecretStore> store);

// A store that keeps values for the run only.
std::unique_ptr<SecretStore> MakeRunOnlySecretStore();

}  // namespace sys
