#include "sys/https_text.h"

#include <gtest/gtest.h>

TEST(HttpsTextTest, OnlyHttpsAddressesAreFetched) {
  for (const char* url : {"http://127.0.0.1:1/ver.html", "file:///etc/hostname", "ftp://127.0.0.1:1/x", ""})
    EXPECT_FALSE(sys::FetchHttpsText(url, 100)) << url;
}
