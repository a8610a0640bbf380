/*
 * Checks the fleet file reader. parseFleet turns JSON text into devices appended to a Fleet and
 * returns an empty string on success, or on failure a message naming the device position and field
 * at fault. loadFleetFile reads a path first and refuses missing files, directories and sources
 * too large to be a fleet file. A failed parse leaves the fleet's device list as it was. Blocks
 * given in the file become the device's defaults, so restoreDefaults goes back to them.
 */
#include "sim/fleet_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrik::sim {
namespace {

// Two devices. The first sets every optional field, one block given as a list of hex strings, and
// two faults. The second gives only type, MAC and IP, with the type lacking 0x and the MAC using
// dashes, so both spellings must be read.
const char* kGood = R"({"devices": [
  {"type": "0x90000008", "mac": "02:54:56:00:00:01", "ip": "192.168.0.50", "keyBytes": "5A01",
   "name": "Truss A", "description": "Front of house", "net": 1, "subUni": 35, "uniCount": 8,
   "blocks": {"ports2": ["01 00 10 28 01 00 00 00 00 00 00 00", "01 00 11 28 01 00 00 00 00 00 00 00",
                         "01 00 12 28 01 00 00 00 00 00 00 00", "01 00 13 28 01 00 00 00 00 00 00 00",
                         "12 34 00 00"]},
   "faults": {"writeStatus1": true, "delayMs": 50}},
  {"type": "12345678", "mac": "02-54-56-00-00-02", "ip": "10.0.0.9"}
]})";

TEST(FleetFile, ReadsDevicesBlocksAndFaults) {
  Fleet fleet;
  ASSERT_EQ(parseFleet(kGood, &fleet), "");
  ASSERT_EQ(fleet.devices.size(), 2u);
  const SimDevice& a = fleet.devices[0];
  // The key text is the type code low byte first (08 00 00 90), then the key bytes 5A01, then the
  // six MAC bytes.
  EXPECT_EQ(a.record.keyHex(), "080000905a0102545600000" "1");
  EXPECT_EQ(a.record.ipText(), "192.168.0.50");
  EXPECT_EQ(a.record.name(), "Truss A");
  // Net 1 and subUni 35, which is 0x23, show as 01-2-3.
  EXPECT_EQ(a.record.universeText(), " 292 ( 01-2-3 )");
  EXPECT_EQ(a.blocks.at(OP_READ_PORTS2)[2], 0x10);
  // The list's strings are joined in order: four strings of 12 bytes fill offsets 0 to 47, so the
  // fifth string starts at 48.
  EXPECT_EQ(a.blocks.at(OP_READ_PORTS2)[48], 0x12);
  // The write goes to a copy, so a's own block stays as the file gave it for the comparison after
  // restoreDefaults.
  SimDevice written = a;
  const Block fromFile = a.blocks.at(OP_READ_PORTS2);
  ASSERT_TRUE(written.storeWritten(OP_READ_PORTS2, Block(fromFile.size(), 0x77)));
  written.restoreDefaults();
  EXPECT_EQ(written.blocks.at(OP_READ_PORTS2), fromFile) << "restore-defaults returns to the file's block";
  EXPECT_TRUE(a.faults.writeStatus1);
  EXPECT_EQ(a.faults.delayMs, 50);
  EXPECT_EQ(fleet.devices[1].family(), ProtocolFamily::SerialServer);
  // A device given no blocks in the file still gets its family's default blocks, here a 360-byte
  // PORTS3 block.
  EXPECT_EQ(fleet.devices[1].blocks.at(OP_READ_PORTS3).size(), 360u);
}

TEST(FleetFile, RejectsBadFilesWithAMessageNamingTheFault) {
  // A valid device body, spliced into the cases that test one field at a time.
  const std::string dev = R"("type": "0x90000001", "mac": "02:54:56:00:00:01", "ip": "10.7.0.1")";
  struct Case {
    std::string json;
    std::string message;  // a part the message must hold
  };
  // The top level may be an object with a devices list or a bare list, and device positions in
  // messages count from 1. IP octets above 255 or with leading zeros both fail.
  const Case cases[] = {
      {"{\"devices\": [", "not valid JSON"},
      {"84e881", "not valid JSON"},  // a number beyond any double: found by fuzzing
      {"{\"device\": []}", "missing \"devices\""},
      {"{\"devices\": 3}", "must be a list"},
      {"[{" + dev + ", \"colour\": 1}]", "device 1: colour: unknown field"},
      {R"([{"mac": "02:54:56:00:00:01", "ip": "10.7.0.1"}])", "device 1: type: missing"},
      {R"([{"type": "0xZZ", "mac": "02:54:56:00:00:01", "ip": "10.7.0.1"}])", "device 1: type: expected"},
      {R"([{"type": "1", "mac": "02:54:56:00:00", "ip": "10.7.0.1"}])", "device 1: mac: expected six"},
      {R"([{"type": "1", "mac": "02:54:56:00:00:01", "ip": "10.7.0.300"}])", "device 1: ip: expected"},
      {R"([{"type": "1", "mac": "02:54:56:00:00:01", "ip": "10.007.0.3"}])", "device 1: ip: expected"},
      {"[{" + dev + ", \"net\": 256}]", "device 1: net: must be a number from 0 to 255"},
      {"[{" + dev + ", \"name\": 5}]", "device 1: name: must be text"},
      {"[{" + dev + R"(, "blocks": {"network": "00 11"}}])", "device 1: blocks.network: holds 2 bytes, expected 88"},
      {"[{" + dev + R"(, "blocks": {"network": "0g"}}])", "blocks.network: must be hex text"},
      {"[{" + dev + R"(, "blocks": {"firmware": "00"}}])", "blocks.firmware: unknown block"},
      {R"([{"type": "0x80005350", "mac": "02:54:56:00:00:01", "ip": "10.7.0.1", "blocks": {"ports1": "00"}}])",
       "this device type has no such block"},
      {"[{" + dev + R"(, "faults": {"mute": true}}])", "faults.mute: unknown fault"},
      {"[{" + dev + R"(, "faults": {"silent": 1}}])", "faults.silent: must be true or false"},
      {"[{" + dev + R"(, "faults": {"delayMs": -5}}])", "faults.delayMs: must be a number"},
      {"[{" + dev + "}, {" + dev + "}]", "device 2: same type, key bytes and MAC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Parsing into a non-empty fleet checks that a bad file appends nothing beside devices already
    // there.
    Fleet fleet = Fleet::builtIn();
    const std::size_t before = fleet.devices.size();
    const std::string error = parseFleet(c.json, &fleet);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(fleet.devices.size(), before) << "a bad file leaves the fleet as it was";
  }
}

TEST(FleetFile, MissingFileIsAMessage) {
  Fleet fleet;
  EXPECT_NE(loadFleetFile("/nonexistent/fleet.json", &fleet).find("cannot open"), std::string::npos);
}

// A path that is no fleet file at all, or a source without end, is refused
// with its reason and without reading it all.
TEST(FleetFile, RefusesADirectoryAndAnEndlessSource) {
  Fleet fleet;
  // The temporary directory exists wherever the test runs, and it must be refused as a directory
  // rather than read.
  EXPECT_NE(loadFleetFile(std::filesystem::temp_directory_path().string(), &fleet).find("is a directory"),
            std::string::npos);
  // Runs only where /dev/zero exists. Reading it never ends, so the refusal must come from a size
  // bound rather than from reaching the end.
  if (std::filesystem::exists("/dev/zero")) {
    EXPECT_NE(loadFleetFile("/dev/zero", &fleet).find("too large for a fleet file"), std::string::npos);
  }
  EXPECT_TRUE(fleet.devices.empty());
}

TEST(FleetFile, RefusesMoreDevicesThanAFleetHolds) {
  std::string json = "[";
  // This builds kMaxFleetDevices + 1 entries, each the number 1. The count is refused before any
  // entry is checked as a device, or the message would name device 1 instead.
  for (std::size_t i = 0; i <= kMaxFleetDevices; ++i) json += i ? ",1" : "1";
  json += "]";
  Fleet fleet;
  EXPECT_NE(parseFleet(json, &fleet).find("at most 65000"), std::string::npos);
}

}  // namespace
}  // namespace tavrik::sim
