// Basic page rules: lists, showing, the IP type rule and building.
#include <gtest/gtest.h>

#include "fake_node.h"
#include "nodes/basic_page.h"

namespace tavrik::test {
namespace {

const Ipv4 kCurrentA{10, 0, 0, 5};
const Ipv4 kStaticA{192, 168, 1, 20};
const Ipv4 kCurrentB{10, 0, 1, 5};
const Ipv4 kStaticB{172, 16, 0, 9};

NetworkBlock blockWithIpType(std::uint8_t ipType) {
  NetworkBlock b{};
  b[netblock::kIpType] = ipType;
  std::copy(kCurrentA.begin(), kCurrentA.end(), b.begin() + netblock::kNodeACurrent);
  std::copy(kStaticA.begin(), kStaticA.end(), b.begin() + netblock::kNodeAStatic);
  std::copy(kCurrentB.begin(), kCurrentB.end(), b.begin() + netblock::kNodeBCurrent);
  std::copy(kStaticB.begin(), kStaticB.end(), b.begin() + netblock::kNodeBStatic);
  return b;
}

Ipv4 ipAt(const NetworkBlock& b, std::size_t off) { return {b[off], b[off + 1], b[off + 2], b[off + 3]}; }

TEST(BasicPage, CreationShowsFirstIpTypeWithDisabledEmptyAddresses) {
  BasicPageModel page(BasicPageVariant::Pavo8);
  EXPECT_EQ(page.ipType(), 0);
  EXPECT_EQ(page.dmxHold(), -1);
  EXPECT_EQ(page.displayHold(), -1);
  EXPECT_FALSE(page.node(NodeId::A).enabled);
  EXPECT_EQ(page.node(NodeId::A).fields[0], (Ipv4{0, 0, 0, 0}));
}

TEST(BasicPage, ListsDifferOnlyInTheLastDmxHoldEntryOfTheRdmPage) {
  EXPECT_EQ(BasicPageModel(BasicPageVariant::Pavo4).dmxHoldList().back(), "off");
  EXPECT_EQ(BasicPageModel(BasicPageVariant::Pavo1RdmEM).dmxHoldList().back(), "Off");
  EXPECT_TRUE(BasicPageModel(BasicPageVariant::Pavo4).rdmList().empty());
  EXPECT_EQ(BasicPageModel::ipTypeList()[3], "Custom IP");
  EXPECT_EQ(BasicPageModel::displayHoldList().size(), 5u);
}

struct IpTypeCase {
  BasicPageVariant variant;
  std::uint8_t ipType;
  Ipv4 nodeA;
  bool aEnabled;
  Ipv4 nodeB;
  bool bEnabled;
};

class IpTypeRule : public ::testing::TestWithParam<IpTypeCase> {};

TEST_P(IpTypeRule, LoadsAndEnablesTheAddressFields) {
  const IpTypeCase& c = GetParam();
  BasicPageModel page(c.variant);
  page.showBlock(blockWithIpType(c.ipType));
  EXPECT_EQ(page.node(NodeId::A).fields[0], c.nodeA);
  EXPECT_EQ(page.node(NodeId::A).enabled, c.aEnabled);
  EXPECT_EQ(page.node(NodeId::B).fields[0], c.nodeB);
  EXPECT_EQ(page.node(NodeId::B).enabled, c.bEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, IpTypeRule,
    ::testing::Values(IpTypeCase{BasicPageVariant::Pavo8, 3, kStaticA, true, kStaticB, true},
                      IpTypeCase{BasicPageVariant::Pavo8, 2, kCurrentA, false, kCurrentB, false},
                      // Single-interface pages leave the hidden NodeB fields disabled on current.
                      IpTypeCase{BasicPageVariant::Pavo4, 3, kStaticA, true, kCurrentB, false},
                      IpTypeCase{BasicPageVariant::Pavo1RdmEM, 1, kCurrentA, false, kCurrentB, false},
                      // No such IP type: no selection, the fields keep what showing put there.
                      IpTypeCase{BasicPageVariant::Pavo4, 9, kCurrentA, false, kCurrentB, false}));

TEST(BasicPage, CustomIpAfterDhcpRestoresTheStaticsAsRead) {
  BasicPageModel page(BasicPageVariant::Pavo4);
  page.showBlock(blockWithIpType(3));
  page.setAddress(NodeId::A, AddressField::Address, {1, 2, 3, 4});
  page.onIpTypeChanged(2);
  EXPECT_EQ(page.node(NodeId::A).fields[0], kCurrentA);
  page.onIpTypeChanged(3);
  EXPECT_EQ(page.node(NodeId::A).fields[0], kStaticA);
}

TEST(BasicPage, DhcpWritesCurrentAddressesAsStaticsAndKeepsCurrentBytes) {
  const NetworkBlock read = blockWithIpType(2);
  BasicPageModel page(BasicPageVariant::Pavo4);
  page.showBlock(read);
  const NetworkBlock built = page.buildCandidate(read);
  EXPECT_EQ(ipAt(built, netblock::kNodeAStatic), kCurrentA);
  EXPECT_EQ(ipAt(built, netblock::kNodeBStatic), kCurrentB);
  EXPECT_TRUE(std::equal(read.begin() + 36, read.begin() + 48, built.begin() + 36));
  EXPECT_TRUE(std::equal(read.begin() + 60, read.begin() + 72, built.begin() + 60));
  EXPECT_NE(built, read) << "the statics changed, so Apply writes the block";
}

TEST(BasicPage, LongNameIsCutTo31BytesAndHoldOutsideTheListBecomes255) {
  NetworkBlock read{};
  read[netblock::kDmxHold] = 9;
  BasicPageModel page(BasicPageVariant::Pavo4);
  page.showBlock(read);
  EXPECT_EQ(page.dmxHold(), -1);
  page.setDeviceName(std::string(40, 'n'));
  const NetworkBlock built = page.buildCandidate(read);
  EXPECT_TRUE(std::all_of(built.begin(), built.begin() + 31, [](std::uint8_t c) { return c == 'n'; }));
  EXPECT_EQ(built[31], 0);
  EXPECT_EQ(built[netblock::kDmxHold], 255);
}

TEST(BasicPage, RdmByteComesFromTheRdmListOnlyOnTheRdmPage) {
  for (const std::uint8_t rdm : {std::uint8_t{1}, std::uint8_t{7}}) {
    NetworkBlock read{};
    read[netblock::kRdm] = rdm;
    BasicPageModel plain(BasicPageVariant::Pavo1EM);
    plain.showBlock(read);
    EXPECT_EQ(plain.buildCandidate(read)[netblock::kRdm], rdm) << "carried over";
    BasicPageModel rdmPage(BasicPageVariant::Pavo1RdmEM);
    rdmPage.showBlock(read);
    EXPECT_EQ(rdmPage.buildCandidate(read)[netblock::kRdm], rdm == 1 ? 1 : 255);
  }
}

}  // namespace
}  // namespace tavrik::test
