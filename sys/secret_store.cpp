/*
 * Keeps text values by key in one store shared by the whole program. Secrets() picks it at the
 * first use, libsecret if built in and answering, a map in memory otherwise, and UseSecretStore()
 * swaps it. A swap destroys the old store, so a reference from Secrets() must not be kept across
 * one.
 */
#include "sys/secret_store.h"

#include <cstdlib>
#include <map>

#include "sys/text.h"

#ifdef TAVRIN_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace sys {

namespace {

class RunOnlyStore : public SecretStore {
 public:
  bool Persistent() const override { return false; }
  std::optional<std::string> Lookup(const std::string& key) override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  bool Store(const std::string& key, const std::string& value) override {
    // Erasing makes a later Lookup return nullopt instead of an empty string, as in the libsecret
    // store.
    if (value.empty()) values_.erase(key);
    else values_[key] = value;
    return true;
  }

 private:
  std::map<std::string, std::string> values_;
};

#ifdef TAVRIN_HAVE_LIBSECRET
const SecretSchema* Schema() {
  // Static, so that one schema lives for the whole run. The entry with a null name ends the
  // attribute list.
  static const SecretSchema schema = {"jp.tavrin.Secret",
                                      SECRET_SCHEMA_NONE,
                                      {{"key", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// The desktop's store; values are kept as UTF-8.
class LibsecretStore : public SecretStore {
 public:
  // Whether a secret service answers on the session bus: looking up a key
  // that is never stored comes back without an error.
  static bool Answers() {
    GError* error = nullptr;
    gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "key", "Tavrin service probe", nullptr);
    if (value) secret_password_free(value);
    const bool answered = error == nullptr;
    if (error) g_error_free(error);
    return answered;
  }
  bool Persistent() const override { return true; }
  std::optional<std::string> Lookup(const std::string& key) override {
    GError* error = nullptr;
    gchar* value = secret_password_lookup_sync(Schema(), nullptr, &error, "key", SjisToUtf8(key).c_str(), nullptr);
    // A failed lookup and a missing key look the same to the caller: both end as nullopt.
    if (error) g_error_free(error);
    if (!value) return std::nullopt;
    std::string text = Utf8ToSjis(value);
    secret_password_free(value);
    return text;
  }
  bool Store(const std::string& key, const std::string& value) override {
    GError* error = nullptr;
    const std::string k = SjisToUtf8(key);
    gboolean done;
    if (value.empty()) {
      secret_password_clear_sync(Schema(), nullptr, &error, "key", k.c_str(), nullptr);
      // Judged by the error, since the call's own result is also false when nothing matched;
      // removing an absent key thus succeeds.
      done = error == nullptr;
    } else {
      // The label is for display. Lookup finds the item by its "key" attribute, so both must
      // convert the key alike.
      done = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, ("Tavrin " + k).c_str(),
                                        SjisToUtf8(value).c_str(), nullptr, &error, "key", k.c_str(), nullptr);
    }
    if (error) g_error_free(error);
    return done;
  }
};
#endif

std::unique_ptr<SecretStore> DefaultStore() {
#ifdef TAVRIN_HAVE_LIBSECRET
  // A session bus without a secret service keeps nothing either.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // An unset or empty bus address skips the probe.
  if (bus && *bus && LibsecretStore::Answers()) return std::make_unique<LibsecretStore>();
#endif
  return MakeRunOnlySecretStore();
}

std::unique_ptr<SecretStore>& Current() {
  static std::unique_ptr<SecretStore> store;
  return store;
}

}  // namespace

SecretStore& Secrets() {
  // Null means not chosen yet, which is why UseSecretStore(nullptr) makes the next call choose,
  // and probe, again.
  if (!Current()) Current() = DefaultStore();
  return *Current();
}

void UseSecretStore(std::unique_ptr<SecretStore> store) { Current() = std::move(store); }

std::unique_ptr<SecretStore> MakeRunOnlySecretStore() { return std::make_unique<RunOnlyStore>(); }

}  // namespace sys
