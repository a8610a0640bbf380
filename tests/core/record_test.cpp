/*
 * Checks the 88-byte device record (SummaryInfo): how its accessors read the type code, key, MAC,
 * IPv4 address, universe, name and description from fixed byte ranges, and how fromBytes pads
 * short input and cuts long input. The DeviceTable tests cover ordering by address, selection that
 * reads null outside the table, and merging by MAC. The catalogue test maps type codes to model
 * names and families. recordAt builds records that differ only in address and in the MAC's last
 * byte, which the table tests use as a tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/device_table.h"
#include "core/summary_info.h"
#include "tests/core/golden_record.h"

namespace tavrik {
namespace {

// Only the four address bytes and the last MAC byte are set and the rest keep their default, so
// two records with the same tag count as the same MAC when merging.
SummaryInfo recordAt(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d, std::uint8_t tag = 0) {
  SummaryInfo info;
  info.bytes[record::kIp] = a;
  info.bytes[record::kIp + 1] = b;
  info.bytes[record::kIp + 2] = c;
  info.bytes[record::kIp + 3] = d;
  info.bytes[record::kMac + 5] = tag;
  return info;
}

TEST(SummaryInfo, TextForms) {
  SummaryInfo info;
  const std::uint8_t head[] = {0x08, 0x00, 0x00, 0x90, 0xAB, 0xCD, 0x00, 0x0A, 0xFF, 0x10, 0x20, 0x3B,
                               192,  168,  1,    200};
  // The 16 bytes hold the type code, two further key bytes, the MAC and the IPv4 address, in that
  // order, as the expectations below read them.
  std::copy(std::begin(head), std::end(head), info.bytes.begin());
  info.bytes[record::kNet] = 0x01;
  info.bytes[record::kSubUni] = 0x23;
  info.bytes[record::kUniCount] = 200;

  // The type code is the first four bytes read little-endian: 08 00 00 90 gives 0x90000008.
  EXPECT_EQ(info.typeCode(), 0x90000008u);
  EXPECT_EQ(info.macText(), "00:0A:FF:10:20:3B");
  EXPECT_EQ(info.ipText(), "192.168.1.200");
  // Net 0x01 and sub-net/universe 0x23 form 0x123 = 291, shown one-based as 292 with the three
  // parts 01-2-3.
  EXPECT_EQ(info.universeText(), " 292 ( 01-2-3 )");
  EXPECT_EQ(info.uniCountText(), "200");
  // The key is the first 12 bytes: type code, the two key bytes and the MAC.
  EXPECT_EQ(info.keyHex(), "08000090abcd000aff10203b");
  EXPECT_EQ(SummaryInfo{}.universeText(), " 1 ( 00-0-0 )");

  info.bytes[record::kNet] = 0x7F;
  info.bytes[record::kSubUni] = 0xFF;
  // The top case: 0x7FFF = 32767, plus one gives 32768.
  EXPECT_EQ(info.universeText(), " 32768 ( 7F-F-F )");
}

TEST(SummaryInfo, GoldenRecordReadsEveryFieldFromItsOwnBytes) {
  // Each expected value comes from its own range of the golden record, so an accessor reading the
  // wrong offset fails here.
  const SummaryInfo info = SummaryInfo::fromBytes(test::kGoldenRecord);
  EXPECT_EQ(info.typeCode(), 0x90000008u);
  EXPECT_EQ(info.keyHex(), "080000905a17001a2b3c4d5e");
  EXPECT_EQ(info.macText(), "00:1A:2B:3C:4D:5E");
  EXPECT_EQ(info.ipText(), "192.168.1.20");
  EXPECT_EQ(info.name(), "Stage-Left");
  EXPECT_EQ(info.universeText(), " 292 ( 01-2-3 )");
  EXPECT_EQ(info.uniCountText(), "4");
  EXPECT_EQ(info.description(), "Truss 3 DMX");
}

TEST(SummaryInfo, TextFieldsStopAtNulOrFieldEnd) {
  SummaryInfo info;
  std::fill_n(info.bytes.begin() + record::kName, 32, std::uint8_t{'N'});
  // Description follows the universe bytes; a full name must not run into them.
  info.bytes[record::kNet] = 'X';
  const std::string desc = "Stage left";
  std::copy(desc.begin(), desc.end(), info.bytes.begin() + record::kDescription);
  // The name takes all 32 bytes and stops at its field end, not at the 'X' that follows.
  EXPECT_EQ(info.name(), std::string(32, 'N'));
  EXPECT_EQ(info.description(), "Stage left");

  // The description is the record's last field: 32 bytes without NUL end at byte 87.
  std::fill_n(info.bytes.begin() + record::kDescription, 32, std::uint8_t{'D'});
  EXPECT_EQ(info.description(), std::string(32, 'D'));
}

TEST(SummaryInfo, ShortInputReadsAsZero) {
  const std::vector<std::uint8_t> data(32, 0x11);
  const SummaryInfo info = SummaryInfo::fromBytes(data);
  // Input shorter than the record fills only its front, and bytes 32 up to kSize - 1 read zero.
  EXPECT_EQ(info.bytes[31], 0x11);
  for (std::size_t i = 32; i < record::kSize; ++i) ASSERT_EQ(info.bytes[i], 0) << i;

  std::vector<std::uint8_t> longer(100, 0x22);
  // Longer input is cut to the record size, and byte 87, the last, still takes the input's value.
  EXPECT_EQ(SummaryInfo::fromBytes(longer).bytes[87], 0x22);
}

std::vector<std::string> ipsOf(const DeviceTable& table) {
  std::vector<std::string> ips;
  // The MAC's last byte is appended so that entries with equal addresses can be told apart and
  // their order checked.
  for (const auto& e : table.entries()) ips.push_back(e.ipText() + "#" + std::to_string(e.bytes[record::kMac + 5]));
  return ips;
}

TEST(DeviceTable, SortsByAddressReadLittleEndianAndStable) {
  DeviceTable table;
  table.append(recordAt(192, 168, 1, 2));
  table.append(recordAt(10, 0, 0, 200));
  table.append(recordAt(1, 2, 3, 200, 1));
  table.append(recordAt(192, 168, 2, 1));
  table.append(recordAt(1, 2, 3, 100));
  table.append(recordAt(10, 0, 0, 3));
  table.append(recordAt(1, 2, 3, 200, 2));
  table.append(recordAt(10, 0, 0, 9));
  table.append(recordAt(192, 168, 1, 10));
  table.sort();
  EXPECT_EQ(ipsOf(table), (std::vector<std::string>{
                              "192.168.2.1#0", "192.168.1.2#0", "10.0.0.3#0", "10.0.0.9#0", "192.168.1.10#0",
                              "1.2.3.100#0", "10.0.0.200#0", "1.2.3.200#1", "1.2.3.200#2"}));
}

TEST(DeviceTable, SelectionOutsideTheTableSelectsNothing) {
  DeviceTable table;
  table.append(recordAt(10, 0, 0, 1));
  table.setSelectedIndex(0);
  ASSERT_NE(table.selected(), nullptr);
  // Index 1 of a one-entry table leaves no selection, and so does -1.
  table.setSelectedIndex(1);
  EXPECT_EQ(table.selected(), nullptr);
  table.setSelectedIndex(-1);
  EXPECT_EQ(table.selected(), nullptr);

  table.setSelectedIndex(0);
  // Replacing the selected entry keeps the selection, which then shows the new record.
  table.replace(0, recordAt(10, 0, 0, 2));
  table.replace(5, recordAt(10, 0, 0, 3));  // ignored
  EXPECT_EQ(table.selected()->ipText(), "10.0.0.2");
  table.clear();
  // clear sets the selection index back to -1.
  EXPECT_EQ(table.selectedIndex(), -1);
  EXPECT_EQ(table.selected(), nullptr);
}

TEST(DeviceTable, MergeReplacesAKnownMacInPlaceAndAppendsTheRest) {
  DeviceTable table;
  table.append(recordAt(10, 0, 0, 1, 1));
  table.append(recordAt(10, 0, 0, 2, 2));
  table.setSelectedIndex(1);
  DeviceTable found;
  found.append(recordAt(172, 16, 0, 3, 3));
  found.append(recordAt(172, 16, 0, 2, 2));  // MAC ...:02 moved to another address
  found.append(recordAt(172, 16, 0, 4, 4));
  // Only tags 3 and 4 are new, so merge returns 2. Tag 2 keeps its slot at index 1 but takes the
  // new address, and the new devices follow in the order they were found.
  EXPECT_EQ(table.merge(found), 2u);
  EXPECT_EQ(ipsOf(table), (std::vector<std::string>{"10.0.0.1#1", "172.16.0.2#2", "172.16.0.3#3", "172.16.0.4#4"}));
  // The in-place replacement leaves the selection on the same device.
  EXPECT_EQ(table.selectedIndex(), 1);
  EXPECT_EQ(table.merge(found), 0u) << "a second merge of the same devices adds nothing";
  EXPECT_EQ(table.size(), 4u);
}

TEST(Catalogue, NamesFamiliesAndDefault) {
  EXPECT_EQ(typeCatalogue().size(), 17u);
  const struct {
    std::uint32_t code;
    const char* name;
    ConfigFamily family;
    ProtocolFamily protocol;
  } cases[] = {
      {0x90000008, "Pavo-DMX8", ConfigFamily::Pavo8, ProtocolFamily::Node},
      {0x90000021, "Pavo-RDM-EM", ConfigFamily::Pavo1RdmEM, ProtocolFamily::Node},
      {0x90000031, "Gannet-EM", ConfigFamily::GannetEm, ProtocolFamily::Node},
      {0x80000009, "Gannet8-Strip", ConfigFamily::Gannet8Strip, ProtocolFamily::Node},
      {0xA0000002, "RILL-DMX-STRIP", ConfigFamily::Rill, ProtocolFamily::Node},
      {0xFF000001, "BrisaHub", ConfigFamily::Brisa, ProtocolFamily::Node},
      {0x80005350, "PAVO-WIFI-MODULE", ConfigFamily::WifiModule, ProtocolFamily::WifiModule},
      {0x11510080, "SORREL-10", ConfigFamily::SerialServer, ProtocolFamily::SerialServer},
      {0x12345678, "", ConfigFamily::SerialServer, ProtocolFamily::SerialServer},
  };
  // The unknown code 0x12345678 gets an empty name and the serial server families.
  for (const auto& c : cases) {
    EXPECT_EQ(modelName(c.code), c.name) << std::hex << c.code;
    EXPECT_EQ(familyFor(c.code), c.family) << std::hex << c.code;
    EXPECT_EQ(protocolFamilyFor(c.code), c.protocol) << std::hex << c.code;
  }
}

}  // namespace
}  // namespace tavrik
