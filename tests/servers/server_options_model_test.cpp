// The serial device server dialog model against a recording fake: the read
// chain and its request form, and Apply writing only the changed blocks
// that were read, with no OP_APPLY.
#include <gtest/gtest.h>

#include "core/bytes.h"
#include "fake_server.h"
#include "servers/server_options_model.h"

namespace tavrik {
namespace {

using test::Bytes;
using test::FakeServer;

// The type code the test table is built with; the last test shows that a code outside the known
// ones gives the same model behaviour.
constexpr std::uint32_t kSorrel = 0x11510080;
constexpr std::uint32_t kUnknown = 0x12345678;

// Each test gets a fresh fake whose five read bodies have the sizes the model reads, so the read
// chain succeeds unless a test sets a fault before open().
class ServerOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bytes info(68, 0);
    info[4] = 'V';
    device.bodies[OP_READ_INFO] = info;
    Bytes network(56, 0);
    putText(network, 0, 32, "server");
    device.bodies[OP_READ_NETWORK] = network;
    Bytes wireless(228, 0);
    putText(wireless, 0, 36, "ssid");
    putU32BE(wireless, 152, 1);
    device.bodies[OP_READ_PORTS1] = wireless;
    // Values kept off the selectable lists must go back exactly as read, and a page nobody touched
    // must not count as edited because of them.
    Bytes serial(16, 0);
    putU32BE(serial, 0, 1);   // baud code off the list
    putU32BE(serial, 12, 7);  // parity off the list
    device.bodies[OP_READ_PORTS2] = serial;
    Bytes mode(360, 0);
    // Mode word 1 with port 4001 at offset 12 gives the mode page a TCP server port, which the
    // opening test reads back as text.
    putU32BE(mode, 0, 1);
    putU16BE(mode, 12, 4001);
    device.bodies[OP_READ_PORTS3] = mode;
  }

  FakeServer device;
  DeviceTable table = test::tableWith(kSorrel);
};

TEST_F(ServerOptionsTest, OpeningReadsFiveBlocksWithTwentyByteRequests) {
  ServerOptionsModel model(device, *table.selected());
  EXPECT_FALSE(model.open().failed());
  // The info read comes first, then the four block reads in page order; a read that fails cuts
  // this list short, as the unread-block test shows.
  EXPECT_EQ(device.opcodes(), (std::vector<int>{22, 3, 4, 5, 6}));
  for (const Bytes& request : device.requests) {
    ASSERT_EQ(request.size(), 20u);
    EXPECT_EQ(request[3], 20);  // length field, and no check word after the key
    // Bytes 8 to 19 carry the selected entry's 12-byte key, so every read is addressed by the
    // table row the model was built with.
    EXPECT_TRUE(test::sameBytes(std::span(request).subspan(8, 12), test::exampleKey(kSorrel)));
  }
  EXPECT_EQ(model.networkPage().deviceName().text(), "server");
  EXPECT_EQ(model.modePage().tcpServerPort().text(), "4001");
}

TEST_F(ServerOptionsTest, ApplyWithoutEditsSendsNothingEvenForValuesOffTheirLists) {
  ServerOptionsModel model(device, *table.selected());
  model.open();
  // Clearing after open() leaves only what ApplyChanges sends, so an empty list proves that
  // nothing was written.
  device.requests.clear();
  EXPECT_TRUE(model.ApplyChanges().outcomes.empty());
  EXPECT_TRUE(device.requests.empty());
}

TEST_F(ServerOptionsTest, OnlyTheSerialPageChangedSendsOneRequest) {
  ServerOptionsModel model(device, *table.selected());
  model.open();
  device.requests.clear();
  model.serialPage().setParity(2);
  const OperationReport report = model.ApplyChanges();
  ASSERT_EQ(device.requests.size(), 1u);
  const Bytes& request = device.requests[0];
  // 36 bytes are the 20-byte request head plus the 16-byte serial block, so body offset 0 lands at
  // 20 and offset 12 lands at 32.
  EXPECT_EQ(request.size(), 36u);
  EXPECT_EQ(request[0], 9);
  EXPECT_EQ(getU32BE(request, 20), 1u);  // the baud code goes back as read
  EXPECT_EQ(getU32BE(request, 32), 2u);
  EXPECT_FALSE(report.failed());
  device.requests.clear();
  // A second Apply with no new edit compares against the copy that followed the accepted write, so
  // it sends nothing.
  model.ApplyChanges();
  EXPECT_TRUE(device.requests.empty());  // the copy follows the accepted write
}

TEST_F(ServerOptionsTest, EveryChangedBlockIsWrittenInOrderWithoutApplyCommand) {
  ServerOptionsModel model(device, *table.selected());
  model.open();
  device.requests.clear();
  model.networkPage().deviceName().type("renamed");
  model.wirelessPage().ssid().type("other");
  model.serialPage().setBaudRate(10);
  model.modePage().onModeChanged(3);
  model.ApplyChanges();
  // There is one write per changed page, in block order, and no separate apply opcode after them.
  EXPECT_EQ(device.opcodes(), (std::vector<int>{7, 8, 9, 10}));
  // Each length is the block as read plus 20: 56+20=76, 228+20=248, 16+20=36 and 360+20=380.
  const std::vector<std::size_t> lengths{76, 248, 36, 380};
  for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_EQ(device.requests[i].size(), lengths[i]);
}

TEST_F(ServerOptionsTest, ARefusedWriteIsSentAgainAndKeepsConfirmOpen) {
  ServerOptionsModel model(device, *table.selected());
  model.open();
  // Only the mode write is refused; the network write in the same Confirm goes through and is
  // counted as written.
  device.faults[OP_WRITE_PORTS3] = FakeServer::Fault::Refuse;
  model.modePage().tcpServerPort().type("80");
  model.networkPage().deviceName().type("renamed");
  const ConfirmResult first = model.confirm();
  // close stays false while a block the user changed has failed, so the dialog stays open for
  // another Confirm.
  EXPECT_FALSE(first.close);
  EXPECT_EQ(first.report.summary(), "operation mode: refused");
  device.requests.clear();
  device.faults.clear();
  const ConfirmResult second = model.confirm();
  EXPECT_TRUE(second.close);
  EXPECT_EQ(device.opcodes(), (std::vector<int>{10}));  // the network block went through the first time
}

TEST_F(ServerOptionsTest, ABlockThatWasNotReadIsNeverWritten) {
  // The unanswered wireless read ends the read chain, so the serial and mode blocks are never
  // requested.
  device.faults[OP_READ_PORTS1] = FakeServer::Fault::Silent;
  ServerOptionsModel model(device, *table.selected());
  const OperationReport opened = model.open();
  EXPECT_EQ(device.opcodes(), (std::vector<int>{22, 3, 4}));
  EXPECT_EQ(opened.summary(), "wireless: no answer");
  // -1 is what the serial page holds when its block was never read.
  EXPECT_EQ(model.serialPage().baudRate(), -1);
  device.requests.clear();
  model.wirelessPage().ssid().type("typed anyway");
  model.serialPage().setBaudRate(3);
  model.networkPage().deviceName().type("renamed");
  const ConfirmResult result = model.confirm();
  // Only the network block, which was read, is written; edits on unread pages are reported as not
  // read and are never sent.
  EXPECT_EQ(device.opcodes(), (std::vector<int>{7}));
  EXPECT_EQ(result.report.summary(), "wireless: not read; serial port: not read; operation mode: not read");
  EXPECT_TRUE(result.close);  // nothing the user could write failed
}

TEST_F(ServerOptionsTest, AnUnknownTypeCodeIsServedTheSameWay) {
  DeviceTable unknown = test::tableWith(kUnknown);
  ServerOptionsModel model(device, *unknown.selected());
  // open succeeds whatever the type code is, and the tab titles do not depend on the device.
  EXPECT_FALSE(model.open().failed());
  EXPECT_EQ(ServerOptionsModel::tabTitles()[3], "Operation mode");
}

}  // namespace
}  // namespace tavrik
