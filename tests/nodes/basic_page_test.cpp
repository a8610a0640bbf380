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

TEST(BasicPage, ListsDifferOnlyInTheLastDmxHoldEntryOfTheRdmAndStripPages) {
  EXPECT_EQ(BasicPageModel(BasicPageVariant::Pavo4).dmxHoldList().back(), "off");
  EXPECT_EQ(BasicPageModel(BasicPageVariant::Pavo1RdmEM).dmxHoldList().back(), "Off");
  EXPECT_EQ(BasicPageModel(BasicPageVariant::StripMirrored).dmxHoldList().back(), "Off");
  EXPECT_EQ(BasicPageModel(BasicPageVariant::StripSingle).dmxHoldList().back(), "Off");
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

// Static addresses the page does not let the user see or edit go back as
// read: all of them while the IP type is automatic or DHCP (the fields show
// the current ones), and NodeB's on the pages that hide its group.
struct StaticsCase {
  BasicPageVariant variant;
  std::uint8_t ipType;
  Ipv4 staticA;  // written at 48
  Ipv4 staticB;  // written at 72
};

class StaticAddresses : public ::testing::TestWithParam<StaticsCase> {};

TEST_P(StaticAddresses, AreWrittenFromTheFieldsOnlyWhileTheFieldsCanBeEdited) {
  const StaticsCase& c = GetParam();
  const NetworkBlock read = blockWithIpType(c.ipType);
  BasicPageModel page(c.variant);
  page.showBlock(read);
  if (page.node(NodeId::A).enabled) page.setAddress(NodeId::A, AddressField::Address, {1, 1, 1, 1});
  if (page.node(NodeId::B).enabled) page.setAddress(NodeId::B, AddressField::Address, {2, 2, 2, 2});
  const NetworkBlock built = page.buildCandidate(read);
  EXPECT_EQ(ipAt(built, 48), c.staticA);
  EXPECT_EQ(ipAt(built, 72), c.staticB);
  EXPECT_TRUE(std::equal(read.begin() + 36, read.begin() + 48, built.begin() + 36));
  EXPECT_TRUE(std::equal(read.begin() + 60, read.begin() + 72, built.begin() + 60));
}

INSTANTIATE_TEST_SUITE_P(
    Variants, StaticAddresses,
    ::testing::Values(StaticsCase{BasicPageVariant::Pavo8, 2, kStaticA, kStaticB},
                      StaticsCase{BasicPageVariant::Pavo4, 0, kStaticA, kStaticB},
                      StaticsCase{BasicPageVariant::Pavo8, 3, Ipv4{1, 1, 1, 1}, Ipv4{2, 2, 2, 2}},
                      StaticsCase{BasicPageVariant::Pavo1RdmEM, 3, Ipv4{1, 1, 1, 1}, kStaticB},
                      // No such IP type: the fields stay disabled on the current addresses.
                      StaticsCase{BasicPageVariant::Pavo4, 9, kStaticA, kStaticB}));

TEST(BasicPage, UntouchedAutomaticPageRebuildsTheBlockAsRead) {
  NetworkBlock read = blockWithIpType(1);
  sealNetworkBlock(read);
  BasicPageModel page(BasicPageVariant::Pavo8);
  page.showBlock(read);
  EXPECT_EQ(page.buildCandidate(read), read) << "nothing edited, nothing to write";
}

TEST(BasicPage, LongNameIsCutTo31Bytes) {
  BasicPageModel page(BasicPageVariant::Pavo4);
  page.showBlock(NetworkBlock{});
  page.setDeviceName(std::string(40, 'n'));
  const NetworkBlock built = page.buildCandidate(NetworkBlock{});
  EXPECT_TRUE(std::all_of(built.begin(), built.begin() + 31, [](std::uint8_t c) { return c == 'n'; }));
  EXPECT_EQ(built[31], 0);
}

// A list byte the list has no entry for (a newer firmware's value) shows no
// selection and goes back exactly as read, on every page, hidden lists too;
// an entry the user picks replaces it.
TEST(BasicPage, ListBytesOutsideTheirListsGoBackAsRead) {
  NetworkBlock read{};
  read[32] = 9;    // DMX hold
  read[33] = 200;  // display hold
  read[34] = 7;    // RDM switch
  read[35] = 4;    // IP type
  for (const auto variant : {BasicPageVariant::Pavo4, BasicPageVariant::Pavo1EM, BasicPageVariant::Pavo1RdmEM}) {
    SCOPED_TRACE(basicPageLayout(variant).className);
    BasicPageModel page(variant);
    page.showBlock(read);
    EXPECT_EQ(page.dmxHold(), -1);
    EXPECT_EQ(page.displayHold(), -1);
    EXPECT_EQ(page.ipType(), -1);
    const NetworkBlock built = page.buildCandidate(read);
    EXPECT_EQ(built[32], 9);
    EXPECT_EQ(built[33], 200);
    EXPECT_EQ(built[34], 7);
    EXPECT_EQ(built[35], 4);
  }
  BasicPageModel page(BasicPageVariant::Pavo4);
  page.showBlock(read);
  page.setDmxHold(1);
  EXPECT_EQ(page.buildCandidate(read)[32], 1);
}

TEST(BasicPage, RdmByteComesFromTheRdmListOnlyOnTheRdmPage) {
  NetworkBlock read{};
  read[netblock::kRdm] = 1;
  BasicPageModel plain(BasicPageVariant::Pavo1EM);
  plain.showBlock(read);
  EXPECT_EQ(plain.rdm(), -1) << "no RDM list";
  EXPECT_EQ(plain.buildCandidate(read)[netblock::kRdm], 1) << "carried over";
  BasicPageModel rdmPage(BasicPageVariant::Pavo1RdmEM);
  rdmPage.showBlock(read);
  EXPECT_EQ(rdmPage.rdm(), 1);
  rdmPage.setRdm(0);
  EXPECT_EQ(rdmPage.buildCandidate(read)[netblock::kRdm], 0);
}

}  // namespace
}  // namespace tavrik::test
