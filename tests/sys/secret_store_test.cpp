// The store of the betting service's P-ARS numbers: the desktop's only when
// a secret service answers on the session bus, else one for the run, which
// says so.
#include "sys/secret_store.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "sys/fs.h"

namespace {

// CTest runs this suite as every other (no session bus) and once more on a
// session bus of its own without a secret service (dbus-run-session): a bus
// alone once made the store promise the password vault and then fail.
TEST(SecretStore, WithoutASecretServiceValuesLastForTheRunAndItSaysSo) {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") &&
      sys::FileExists("/usr/share/dbus-1/services/org.freedesktop.secrets.service"))
    GTEST_SKIP() << "a secret service could start on this bus";
  sys::UseSecretStore(nullptr);
  sys::SecretStore& store = sys::Secrets();
  EXPECT_FALSE(store.Persistent());
  EXPECT_TRUE(store.Store("IPatPArsNo1", "P1234"));
  EXPECT_EQ(store.Lookup("IPatPArsNo1"), "P1234");
  EXPECT_TRUE(store.Store("IPatPArsNo1", ""));
  EXPECT_EQ(store.Lookup("IPatPArsNo1"), std::nullopt);
  sys::UseSecretStore(nullptr);
}

}  // namespace
