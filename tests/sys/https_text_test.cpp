/*
 * Checks that FetchHttpsText gives nothing for addresses of other schemes, and that an https
 * address really starts a TLS handshake. The second test runs a one-shot loopback server in its
 * own thread.
 */
#include "sys/https_text.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

TEST(HttpsTextTest, OnlyHttpsAddressesAreFetched) {
  for (const char* url : {"http://127.0.0.1:1/ver.html", "file:///etc/hostname", "ftp://127.0.0.1:1/x", ""})
    EXPECT_FALSE(sys::FetchHttpsText(url, 100)) << url;
}

// A server on this machine that speaks no TLS: the fetch reaches it with a
// TLS greeting (a handshake record) and then fails.
TEST(HttpsTextTest, AnHttpsAddressIsAskedForOverTls) {
  const int server = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(server, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(server, 1), 0);
  // The port was left 0, so the system chose a free one at bind; this reads it back for the
  // address below.
  ASSERT_EQ(getsockname(server, reinterpret_cast<sockaddr*>(&address), &length), 0);
  int firstByte = -1;
  std::thread answer([server, &firstByte] {
    pollfd waiting{server, POLLIN, 0};
    // The waits have limits, so join returns even when nobody connects.
    if (poll(&waiting, 1, 5000) != 1 || !(waiting.revents & POLLIN)) return;
    const int client = accept(server, nullptr, nullptr);
    if (client < 0) return;
    pollfd reading{client, POLLIN, 0};
    unsigned char byte = 0;
    if (poll(&reading, 1, 5000) == 1 && read(client, &byte, 1) == 1) firstByte = byte;
    close(client);
  });
  const std::string url = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ver.html";
  EXPECT_FALSE(sys::FetchHttpsText(url, 3000));
  shutdown(server, SHUT_RDWR);  // a server never reached stops waiting
  answer.join();
  close(server);
  // Read after join, so the thread is done writing it; it is still -1 if no byte came.
  EXPECT_EQ(firstByte, 0x16);
}
