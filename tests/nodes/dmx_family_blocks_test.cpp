// The blocks of the Gannet and strip pages, byte for byte: each block is
// read onto its page, a few values are edited, and the candidate must equal
// the literal expected bytes along with what the page shows. What a single
// setting writes is in the settings table, what each field decodes to in
// the family golden test.
#include <gtest/gtest.h>

#include "fake_node.h"
#include "nodes/gannet_port_page.h"
#include "nodes/kling_net_page.h"
#include "nodes/strip_layout.h"

namespace tavrik::test {
namespace {

PortBlock blockOf(const Bytes& bytes) {
  PortBlock block{};
  EXPECT_EQ(bytes.size(), block.size());
  std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
  return block;
}

Bytes repeat(std::uint8_t value, std::size_t count) { return Bytes(count, value); }

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Two Gannet ports; slots 2 and 3 are someone else's and go back as read.
const Bytes kSlot2 = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC};
const Bytes kSlot3 = {0xCC, 0xBB, 0xAA, 0x99, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11};
const Bytes kGannetRead = join({
    // dir  PA-hi PA-lo rate merge proto RDM  unicast address
    {0x01, 0x01, 0x00, 0x28, 0x01, 0x01, 0x01, 0x01, 0x0A, 0x00, 0x00, 0x01},  // Output, u 257, 40, HTP, sACN
    {0x01, 0x01, 0x01, 0x1E, 0x02, 0x01, 0x01, 0x01, 0x0A, 0x00, 0x00, 0x02},  // Output, u 258, 30, LTP, sACN
    kSlot2, kSlot3,
    {0x67, 0xED},  // check word over 0..47
    {0xE1, 0xE2},  // spare
});
const Bytes kGannetExpected = join({
    {0x01, 0x10, 0x22, 0x28, 0x01, 0x01, 0x01, 0x01, 0x0A, 0x00, 0x00, 0x01},  // u 4131: p 0x1022
    {0x01, 0x10, 0x21, 0x1E, 0x02, 0x01, 0x01, 0x01, 0x0A, 0x00, 0x00, 0x02},  // same Net/Sub-Net: p 0x1021
    kSlot2, kSlot3,
    {0xA4, 0x8A},
    {0xE1, 0xE2},
});

TEST(DmxFamilyBlocks, TwoPortGannetPageMovesNetAndSubNetAndKeepsOtherSlots) {
  GannetPortPageModel page(PortPageVariant::Gannet2NodeA);
  page.showBlock(blockOf(kGannetRead));
  EXPECT_EQ(page.port(0).title, "DMX 1 UNIVERSE = sACN:257 Art-Net:01-0-0");
  EXPECT_EQ(page.port(1).protocol, 1);
  EXPECT_FALSE(page.port(1).rdmEnabled) << "sACN has no RDM";
  EXPECT_EQ(page.port(1).merge, 2);

  EXPECT_FALSE(page.onUniverseEdited(0, "4131").issue);
  EXPECT_EQ(page.port(1).universe.text, "4130");
  EXPECT_EQ(page.port(1).title, "DMX 2 UNIVERSE = sACN:4130 Art-Net:10-2-1");
  EXPECT_EQ(page.port(0).net, "10");
  EXPECT_EQ(page.port(0).subNet, "2");
  EXPECT_EQ(page.port(0).universeDigit, "2");

  const PortCandidate candidate = page.buildCandidate(blockOf(kGannetRead));
  EXPECT_FALSE(candidate.issue);
  EXPECT_TRUE(sameBytes(candidate.block, kGannetExpected));
}

const Bytes kKlingRead = join({
    {0x40, 0x01},        // width 320, little-endian
    {0x18, 0x00},        // height 24
    {0x01},              // RGBW
    repeat(0xA5, 43),    // carried over
    {0xC8, 0x8D},        // check word
    {0x5A, 0x5B},        // spare
});
struct SizeRefusal {
  KlingNetField field;
  std::string text;
  std::string label, problem, warning;
};

// A size that does not fit its two bytes, or is no number, is refused by
// name: never cut to its low bits, never written as zero.
TEST(DmxFamilyBlocks, KlingNetSizesOutsideTheirBytesAreRefusedByName) {
  const std::vector<SizeRefusal> cases{
      {KlingNetField::Width, "70000", "Pixel width", "70000 is not between 0 and 65535",
       "Please enter an integer between 0 and 65535."},
      {KlingNetField::Height, "tall", "Pixel height", "\"tall\" is not a whole number",
       "Please enter a positive integer."},
      {KlingNetField::Height, "513 pixels", "Pixel height", "\"513 pixels\" is not a whole number",
       "Please enter a positive integer."},
  };
  for (const auto& c : cases) {
    KlingNetPageModel page;
    page.showBlock(blockOf(kKlingRead));
    page.setText(c.field, c.text);
    const PortCandidate candidate = page.buildCandidate(blockOf(kKlingRead));
    ASSERT_TRUE(candidate.issue) << c.text;
    EXPECT_EQ(candidate.issue->label, c.label);
    EXPECT_EQ(candidate.issue->problem, c.problem);
    EXPECT_EQ(candidate.issue->warning, c.warning);
  }
}

Bytes stripBlock(std::uint8_t net, std::uint8_t count, std::uint8_t check0, std::uint8_t check1) {
  return join({
      {0x11, 0x12},       // carried over
      {0x23},             // Sub-Uni 35
      {net},              // Net, seven bits
      {0x02},             // universes per port: "3"
      repeat(0xC3, 20),   // carried over
      {0x08},             // ports offered: "1" to "8"
      {count},            // number of ports
      repeat(0x3C, 21),   // carried over
      {check0, check1},   // check word
      {0x77, 0x78},       // spare
  });
}

TEST(DmxFamilyBlocks, StripBlockShowsSevenBitNetAndWritesItWithBit7Cleared) {
  const Bytes read = stripBlock(0x81, 0x03, 0x66, 0x25);
  StripLayoutModel strip;
  EXPECT_EQ(strip.title(), "STRIP UNIVERSE");
  strip.showStripBlock(blockOf(read));
  EXPECT_EQ(strip.net().text, "1");
  EXPECT_EQ(strip.subUni().text, "35");
  EXPECT_EQ(strip.title(), "STRIP UNIVERSE = 292 ( 01-2-3 )");
  EXPECT_EQ(strip.numberOfPortsList().size(), 8u);
  EXPECT_EQ(strip.numberOfPorts(), 2);
  EXPECT_EQ(strip.unisPerPort(), 2);

  // Untouched, the block still changes: the device ignores bit 7, and it
  // goes back cleared.
  EXPECT_TRUE(sameBytes(strip.buildStripBlock(blockOf(read)).block, stripBlock(0x01, 0x03, 0x2E, 0xC5)));

  strip.onNetEdited("44");
  EXPECT_EQ(strip.title(), "STRIP UNIVERSE = 11300 ( 2C-2-3 )");
  strip.setNumberOfPorts(4);
  EXPECT_TRUE(sameBytes(strip.buildStripBlock(blockOf(read)).block, stripBlock(0x2C, 0x05, 0x40, 0x43)));
}

TEST(DmxFamilyBlocks, StripNumberOfPortsOutsideWhatIsOfferedShowsNoneAndStaysAsRead) {
  for (const std::uint8_t count : {std::uint8_t{0}, std::uint8_t{9}}) {
    Bytes read = stripBlock(0x01, count, 0, 0);
    StripLayoutModel strip;
    strip.showStripBlock(blockOf(read));
    EXPECT_EQ(strip.numberOfPorts(), -1) << int(count);
    EXPECT_EQ(strip.buildStripBlock(blockOf(read)).block[26], count);
  }
  Bytes none = stripBlock(0x01, 0, 0, 0);
  none[25] = 0;
  StripLayoutModel strip;
  strip.showStripBlock(blockOf(none));
  EXPECT_TRUE(strip.numberOfPortsList().empty());
}

}  // namespace
}  // namespace tavrik::test
