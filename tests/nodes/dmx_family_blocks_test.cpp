// The blocks of the Gannet, strip and LED bar pages, byte for byte: each
// golden block is read onto its page, a few values are edited, and the
// candidate must equal the literal expected bytes.
#include <gtest/gtest.h>

#include "fake_node.h"
#include "nodes/brisa_dmx_page.h"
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
const Bytes kKlingExpected = join({
    {0xFF, 0xFF},        // 65535, the largest width
    {0x01, 0x02},        // 513
    {0x01},
    repeat(0xA5, 43),
    {0xE0, 0x90},
    {0x5A, 0x5B},
});

TEST(DmxFamilyBlocks, KlingNetSizesAreLittleEndian) {
  KlingNetPageModel page;
  page.showBlock(blockOf(kKlingRead));
  EXPECT_EQ(page.width(), "320");
  EXPECT_EQ(page.height(), "24");
  EXPECT_EQ(page.colors(), 1);

  page.setText(KlingNetField::Width, "65535");
  page.setText(KlingNetField::Height, "513");
  const PortCandidate candidate = page.buildCandidate(blockOf(kKlingRead));
  EXPECT_FALSE(candidate.issue);
  EXPECT_TRUE(sameBytes(candidate.block, kKlingExpected));
}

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

struct StripRefusal {
  bool net;  // else Sub-Uni
  std::string text;
  std::string label, problem;
};

// Net has seven bits and Sub-Uni eight: a number beyond them is refused by
// name instead of losing its high bits.
TEST(DmxFamilyBlocks, StripNetAndSubUniOutsideTheirRangesAreRefused) {
  const std::vector<StripRefusal> cases{
      {true, "200", "Net", "200 is not between 0 and 127"},
      {true, "128", "Net", "128 is not between 0 and 127"},
      {false, "300", "Sub-Uni", "300 is not between 0 and 255"},
      {false, "x", "Sub-Uni", "\"x\" is not a whole number"},
  };
  for (const auto& c : cases) {
    StripLayoutModel strip;
    strip.showStripBlock(blockOf(stripBlock(0x01, 0x03, 0, 0)));
    const auto typed = c.net ? strip.onNetEdited(c.text) : strip.onSubUniEdited(c.text);
    ASSERT_TRUE(typed) << c.text;
    EXPECT_EQ(typed->label + ": " + typed->problem, c.label + ": " + c.problem);
    const PortCandidate built = strip.buildStripBlock(blockOf(stripBlock(0x01, 0x03, 0, 0)));
    ASSERT_TRUE(built.issue) << c.text;
    EXPECT_EQ(built.issue->problem, c.problem);
  }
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

const Bytes kLyraRead = join({
    // mode Net  Sub-Uni rate merge proto RDM unicast address
    {0x00, 0x48, 0x01, 0x28, 0x02, 0x05, 0x06, 0x01, 0xC0, 0xA8, 0x01, 0x64},
    kSlot2, kSlot3, kSlot2,
    {0x64, 0x53},
    {0xE1, 0xE2},
});
const Bytes kLyraExpected = join({
    // Output, Net 72, 35 fps, merge OFF, no unicast; protocol and RDM as read
    {0x01, 0x48, 0x01, 0x23, 0x00, 0x05, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00},
    kSlot2, kSlot3, kSlot2,
    {0x41, 0x51},
    {0xE1, 0xE2},
});

TEST(DmxFamilyBlocks, LyraStripOutputSetsItsOwnSlotZeroFields) {
  StripLayoutModel strip;
  strip.showLyraOutput(blockOf(kLyraRead));
  EXPECT_EQ(strip.net().text, "72");
  EXPECT_EQ(strip.title(), "STRIP UNIVERSE = 18434 ( 48-0-1 )");
  EXPECT_TRUE(sameBytes(strip.buildLyraOutput(blockOf(kLyraRead)).block, kLyraExpected));
}

Bytes brisaBlock(std::uint8_t a0, std::uint8_t a1, std::uint8_t mode, std::uint8_t check0, std::uint8_t check1) {
  return join({
      {a0, a1},           // DMX start address, little-endian
      {0x33, 0x44},       // carried over
      {mode},             // channel mode
      {0x02},             // run mode: "Auto mode"
      {0x1E},             // program 30
      {0x09},             // speed 9
      {0x88},             // carried over
      {0x04},             // sound 4
      repeat(0x99, 38),   // carried over
      {check0, check1},   // check word
      {0xAB, 0xCD},       // spare
  });
}

TEST(DmxFamilyBlocks, BrisaDmxBlockTakesAWholeAddressWithinItsTwoBytes) {
  const Bytes read = brisaBlock(0x01, 0x02, 0x07, 0x95, 0xBF);
  BrisaDmxPageModel page;
  page.showBlock(blockOf(read));
  EXPECT_EQ(page.address(), "513");
  EXPECT_EQ(page.selection(BrisaList::ChannelMode), 7);
  EXPECT_EQ(page.selection(BrisaList::Program), 29);
  EXPECT_EQ(page.selection(BrisaList::Speed), 8);
  EXPECT_EQ(page.selection(BrisaList::Sound), 3);
  EXPECT_TRUE(page.programEnabled());
  EXPECT_FALSE(page.soundEnabled());

  page.setAddressText("1000");
  page.select(BrisaList::ChannelMode, 5);
  EXPECT_TRUE(sameBytes(page.buildCandidate(blockOf(read)).block, brisaBlock(0xE8, 0x03, 0x05, 0x1C, 0xFE)));

  for (const auto& [text, problem] : {std::pair{"abc", "\"abc\" is not a whole number"},
                                      std::pair{"1000abc", "\"1000abc\" is not a whole number"},
                                      std::pair{"70000", "70000 is not between 0 and 65535"}}) {
    page.setAddressText(text);
    const PortCandidate refused = page.buildCandidate(blockOf(read));
    ASSERT_TRUE(refused.issue) << text;
    EXPECT_EQ(refused.issue->label + ": " + refused.issue->problem, std::string("DMX Address: ") + problem);
  }
}

}  // namespace
}  // namespace tavrik::test
