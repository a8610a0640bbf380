// Worked examples of the node blocks, byte for byte.
#include <gtest/gtest.h>

#include "fake_node.h"
#include "nodes/basic_page.h"
#include "settings/device_info_block.h"
#include "nodes/node_exchange.h"
#include "nodes/port_page.h"
#include "tests/nodes/pavo_golden.h"

namespace tavrik::test {
namespace {

// Device "Node1", holds 0, RDM 0, IP type 3 (Custom IP), NodeA current
// 2.0.0.1 / 255.0.0.0 / 0.0.0.0, NodeA static 192.168.1.20 / 255.255.255.0 /
// 192.168.1.1, NodeB all zero.
const Bytes kNetworkExample = {
    'N', 'o', 'd', 'e', '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // name (32)
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,            //
    0x00, 0x00, 0x00, 0x03,                                    // DMX hold, display hold, RDM, IP type
    2, 0, 0, 1, 255, 0, 0, 0, 0, 0, 0, 0,                      // NodeA current
    192, 168, 1, 20, 255, 255, 255, 0, 192, 168, 1, 1,         // NodeA static
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                        // NodeB current
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                        // NodeB static
    0x8D, 0x07,                                                // check word over 0..83
    0x00, 0x00,                                                // spare
};

// Every field non-zero and each hold, RDM and IP type byte a different
// value, so that no two offsets can be swapped unseen: "Node-7", DMX hold 5
// ("10 seconds"), display hold 3 ("1 minutes"), RDM 1 ("On"), IP type 3
// ("Custom IP"), and four distinct address groups.
const Bytes kGoldenNetwork = {
    'N', 'o', 'd', 'e', '-', '7', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //  0 name (32)
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              //
    0x05,                                                        // 32 DMX hold
    0x03,                                                        // 33 display hold
    0x01,                                                        // 34 RDM switch
    0x03,                                                        // 35 IP type
    10, 0, 0, 5, 255, 0, 0, 0, 10, 0, 0, 1,                      // 36 NodeA current
    192, 168, 1, 20, 255, 255, 255, 0, 192, 168, 1, 1,           // 48 NodeA static
    10, 0, 1, 5, 255, 0, 0, 0, 10, 0, 1, 1,                      // 60 NodeB current
    172, 16, 0, 9, 255, 255, 0, 0, 172, 16, 0, 1,                // 72 NodeB static
    0xC5, 0x25,                                                  // 84 check word over 0..83
    0x00, 0x00,                                                  // 86 spare, written as zero
};

// (mode, Net, universe, frame rate, merge, protocol, RDM, unicast, address)
const Bytes kPortExample = {
    0x01, 0x00, 0x00, 0x28, 0x01, 0x00, 0x00, 0x00, 0, 0, 0, 0,  // Output, 0x00, 40, HTP
    0x01, 0x00, 0x01, 0x28, 0x01, 0x00, 0x00, 0x00, 0, 0, 0, 0,  // Output, 0x01, 40, HTP
    0x00, 0x00, 0x02, 0x28, 0x00, 0x00, 0x00, 0x01, 192, 168, 1, 100,  // Input, unicast
    0x00, 0x00, 0x03, 0x28, 0x00, 0x00, 0x00, 0x00, 0, 0, 0, 0,  // Input
    0xA1, 0x4A,                                                  // check word over 0..47
    0x00, 0x00,                                                  // spare
};

const Bytes kWritePorts1Request = {
    0x08, 0x00, 0x00, 0x48, 0x00, 0x00, 0x00, 0x00,                    // header, length 72
    0x08, 0x00, 0x00, 0x90, 0x00, 0x00, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E,  // key
    0x01, 0x00, 0x00, 0x28, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x01, 0x28, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x02, 0x28, 0x00, 0x00, 0x00, 0x01, 0xC0, 0xA8, 0x01, 0x64,
    0x00, 0x00, 0x03, 0x28, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0xA1, 0x4A, 0x00, 0x00,
};

TEST(GoldenBlocks, BasicPageBuildsTheNetworkExample) {
  NetworkBlock read{};
  const Bytes current{2, 0, 0, 1, 255, 0, 0, 0};
  std::copy(current.begin(), current.end(), read.begin() + netblock::kNodeACurrent);
  read[netblock::kIpType] = 2;

  BasicPageModel page(BasicPageVariant::Pavo4);
  page.showBlock(read);
  page.setDeviceName("Node1");
  page.setDmxHold(0);
  page.setDisplayHold(0);
  page.onIpTypeChanged(3);
  page.setAddress(NodeId::A, AddressField::Address, {192, 168, 1, 20});
  page.setAddress(NodeId::A, AddressField::Mask, {255, 255, 255, 0});
  page.setAddress(NodeId::A, AddressField::Gateway, {192, 168, 1, 1});
  // The NodeB fields hold the NodeB current addresses shown at reading: zeros.

  EXPECT_TRUE(sameBytes(page.buildCandidate(read), kNetworkExample));
}

NetworkBlock asNetworkBlock(const Bytes& bytes) {
  NetworkBlock block{};
  std::copy(bytes.begin(), bytes.end(), block.begin());
  return block;
}

TEST(GoldenBlocks, EveryBasicPageShowsTheGoldenNetworkBlockAndRebuildsItUnchanged) {
  const NetworkBlock golden = asNetworkBlock(kGoldenNetwork);
  for (const auto variant : {BasicPageVariant::Pavo8, BasicPageVariant::Pavo1RdmEM}) {
    SCOPED_TRACE(basicPageLayout(variant).className);
    BasicPageModel page(variant);
    page.showBlock(golden);
    EXPECT_EQ(page.deviceName(), "Node-7");
    EXPECT_EQ(page.dmxHold(), 5);
    EXPECT_EQ(page.ipType(), 3);
    EXPECT_EQ(page.node(NodeId::A).fields[0], (Ipv4{192, 168, 1, 20}));
    EXPECT_EQ(page.node(NodeId::A).fields[2], (Ipv4{192, 168, 1, 1}));
    EXPECT_TRUE(sameBytes(page.buildCandidate(golden), kGoldenNetwork));
  }
  BasicPageModel eightPort(BasicPageVariant::Pavo8);
  eightPort.showBlock(golden);
  EXPECT_EQ(eightPort.displayHold(), 3);
  EXPECT_EQ(eightPort.node(NodeId::B).fields[0], (Ipv4{172, 16, 0, 9}));
  EXPECT_EQ(eightPort.node(NodeId::B).fields[1], (Ipv4{255, 255, 0, 0}));
  eightPort.onIpTypeChanged(2);  // DHCP: the fields show the current addresses
  EXPECT_EQ(eightPort.node(NodeId::A).fields[0], (Ipv4{10, 0, 0, 5}));
  EXPECT_EQ(eightPort.node(NodeId::B).fields[2], (Ipv4{10, 0, 1, 1}));
  BasicPageModel rdm(BasicPageVariant::Pavo1RdmEM);
  rdm.showBlock(golden);
  EXPECT_EQ(rdm.rdm(), 1);
}

TEST(GoldenBlocks, PortPageBuildsTheExampleAndItsWriteRequest) {
  PortPageModel page(PortPageVariant::Pavo8NodeA);
  page.showBlock(PortBlock{});
  for (int p = 0; p < 4; ++p) {
    page.onModeChanged(p, p < 2 ? 1 : 0);
    page.onUniverseEdited(p, std::to_string(p));
    page.setFrameRateText(p, "40");
    page.setMerge(p, p < 2 ? 1 : 0);
  }
  page.onUnicastClicked(2, true);
  page.setUnicastIp(2, {192, 168, 1, 100});

  const PortCandidate candidate = page.buildCandidate(PortBlock{});
  ASSERT_FALSE(candidate.issue);
  EXPECT_TRUE(sameBytes(candidate.block, kPortExample));

  FakeNode node;
  EXPECT_EQ(WritePortBlock(node, exampleKey(), 1, candidate.block), ExchangeResult::Ok);
  ASSERT_EQ(node.requests.size(), 1u);
  EXPECT_TRUE(sameBytes(node.requests[0], kWritePorts1Request));
}

TEST(GoldenBlocks, DeviceInfoDecodesEveryField) {
  const DeviceInfo info = decodeDeviceInfo(golden::asBlock<infoblock::kSize>(golden::pavoInfoReply()));
  EXPECT_EQ(info.serialText, "123456");
  EXPECT_EQ(info.firmwareVersion, "V1.2.3");
  EXPECT_EQ(info.hardwareVersion, "HW2-revB-0123456") << "16 bytes, no NUL";
  EXPECT_EQ(info.moduleName, "Pavo-DMX8");
  EXPECT_EQ(info.nodeAMac, "00-1A-2B-3C-4D-5E");
  EXPECT_EQ(info.nodeBMac, "AB-CD-EF-01-02-0F");
}

}  // namespace
}  // namespace tavrik::test
