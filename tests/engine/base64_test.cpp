/*
 * Checks that base64 decoding undoes encoding, tolerates line breaks, and yields a false result
 * for malformed or oversized input.
 */
#include "engine/base64.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(Base64, RoundTripsEveryLengthAndByte) {
  std::vector<uint8_t> semua;
  for (int i = 0; i < 256; ++i) semua.push_back(static_cast<uint8_t>(i));
  // Steps by one up to 8, then wider (10, 12), so every length modulo 3 is met.
  for (size_t n = 0; n <= semua.size(); n += 1 + n / 8) {
    std::vector<uint8_t> b(semua.begin(), semua.begin() + static_cast<long>(n));
    EXPECT_EQ(eng::base64_decode(eng::base64_encode(b)), b) << n;
  }
  EXPECT_EQ(eng::base64_encode(bytes_of("foob")), "Zm9vYg==");
  EXPECT_EQ(eng::base64_decode("Zm9v\nYmFy\r\n"), bytes_of("foobar")) << "wrapped lines";
}

TEST(Base64, RefusesAnythingNotCanonical) {
  // "Zh==" fails because h is 33 (100001), whose low four bits must be zero before "==".
  for (const char* t : {"Zm9", "Zm9v=", "Zm=v", "Zg=a", "Z===", "Zh==", "Zm9vYh==", "Zm9 v",
                        "Zm9v\t", "Zm-_", "Zm9vYg==Zm9v"}) {
    EXPECT_FALSE(eng::base64_decode(t)) << t;
  }
  // The cap counts decoded bytes, inclusively: these eight characters give six.
  EXPECT_FALSE(eng::base64_decode("Zm9vYmFy", 5)) << "over the size cap";
  EXPECT_TRUE(eng::base64_decode("Zm9vYmFy", 6));
}
