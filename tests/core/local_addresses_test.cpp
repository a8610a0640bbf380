// The computer's own address list (read only: nothing is sent), on every
// platform's backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/bytes.h"
#include "core/link_settings.h"
#include "core/local_subnets.h"

namespace tavrik {
namespace {

TEST(LocalAddresses, AreDottedIpv4AndIncludeLoopback) {
  const std::vector<std::string> addresses = enumerateLocalAddresses();
  for (const std::string& address : addresses) {
    std::array<std::uint8_t, 4> bytes{};
    // Each entry must parse into four bytes as a dotted IPv4 address.
    EXPECT_TRUE(parseIpv4(address, bytes)) << address;
  }
  EXPECT_NE(std::find(addresses.begin(), addresses.end(), "127.0.0.1"), addresses.end())
      << "the loopback adapter is up wherever these tests run";
}

TEST(LocalAddresses, AnEmptyListMeansTheComputersOwnAndAtMostTwentyAreUsed) {
  const std::vector<std::string> own = enumerateLocalAddresses();
  // Default LinkSettings name no interfaces, so the computer's own addresses are used, in the same
  // order, cut to kMaxInterfaces.
  const std::vector<std::string> used = resolveInterfaces(LinkSettings{});
  ASSERT_EQ(used.size(), std::min<std::size_t>(own.size(), kMaxInterfaces));
  EXPECT_TRUE(std::equal(used.begin(), used.end(), own.begin()));

  LinkSettings many;
  // Twenty-five listed addresses keep only the first 20, in the order given.
  for (int i = 1; i <= 25; ++i) many.interfaces.push_back("127.0.0." + std::to_string(i));
  const std::vector<std::string> first = resolveInterfaces(many);
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(first.front(), "127.0.0.1");
  EXPECT_EQ(first.back(), "127.0.0.20");
}

TEST(LocalAddresses, TheSubnetsHoldLoopbackWithItsMask) {
  const std::vector<Subnet> subnets = enumerateLocalSubnets();
  const auto loopback = std::find_if(subnets.begin(), subnets.end(),
                                     [](const Subnet& s) { return s.address == 0x7F000001u; });
  ASSERT_NE(loopback, subnets.end());
  EXPECT_TRUE(inSubnet(0x7F000001u, *loopback));
  EXPECT_FALSE(inSubnet(0x0A000001u, *loopback));
#ifndef _WIN32  // Wine's adapter list may give loopback another prefix
  EXPECT_EQ(loopback->mask, 0xFF000000u);
  EXPECT_TRUE(inSubnet(0x7F0000FEu, *loopback));
#endif
}

}  // namespace
}  // namespace tavrik
