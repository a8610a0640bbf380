// Page rules of the Gannet, strip and LED bar pages: universe arithmetic
// and titles, SyncNetSubNet, the RDM switch, the four-port page's reset,
// the run mode rule and the strip basic page's NodeB bytes.
#include <algorithm>

#include <gtest/gtest.h>

#include "fake_node.h"
#include "nodes/basic_page.h"
#include "nodes/brisa_dmx_page.h"
#include "nodes/gannet_port_page.h"
#include "nodes/port_page.h"
#include "nodes/strip_layout.h"

namespace tavrik::test {
namespace {

// Indices into the direction and protocol lists; kKlingNet is a third protocol value, outside the
// two-entry Gannet list.
constexpr int kInput = 0;
constexpr int kOutput = 1;
constexpr int kArtNet = 0;
constexpr int kSacn = 1;
constexpr int kKlingNet = 2;

TEST(GannetPages, UniverseIsStoredAsPortAddressHighByteFirstAndTitled) {
  struct Case {
    const char* universe;
    std::uint8_t high, low;
    const char* title;
  };
  const Case cases[] = {
      {"1", 0x00, 0x00, "DMX 1 UNIVERSE = sACN:1 Art-Net:00-0-0"},
      {"16", 0x00, 0x0F, "DMX 1 UNIVERSE = sACN:16 Art-Net:00-0-F"},
      {"17", 0x00, 0x10, "DMX 1 UNIVERSE = sACN:17 Art-Net:00-1-0"},
      {"256", 0x00, 0xFF, "DMX 1 UNIVERSE = sACN:256 Art-Net:00-F-F"},
      {"63999", 0xF9, 0xFE, "DMX 1 UNIVERSE = sACN:63999 Art-Net:F9-F-E"},
  };
  // Universe N is stored as Port-Address N-1, high byte at 1 and low byte at 2; the title shows
  // the high byte as the Net and the low byte's two nibbles as Sub-Net and universe. For 17: 16 is
  // 0x0010, bytes 0x00 0x10, title 00-1-0.
  for (const Case& c : cases) {
    GannetPortPageModel page(PortPageVariant::Gannet1NodeA);
    page.onUniverseEdited(0, c.universe);
    EXPECT_EQ(page.port(0).title, c.title);
    // Built over an all-zero block, so only the fields the page writes can differ from zero.
    const PortBlock block = page.buildCandidate(PortBlock{}).block;
    EXPECT_EQ(block[1], c.high) << c.universe;
    EXPECT_EQ(block[2], c.low) << c.universe;

    // A fresh page reading the built block must show the typed text again.
    GannetPortPageModel reread(PortPageVariant::Gannet1NodeA);
    reread.showBlock(block);
    EXPECT_EQ(reread.port(0).universe.text, c.universe);
  }
}

// Four ports with the given directions and universes, as read.
GannetPortPageModel fourPorts(std::array<int, 4> directions, std::array<int, 4> universes) {
  PortBlock block{};
  for (int i = 0; i < 4; ++i) {
    // Port i's record starts at i*12: direction at offset 0 and the Port-Address low byte at 2, so
    // universes here stay within 1 to 256.
    block[static_cast<std::size_t>(i * 12)] = static_cast<std::uint8_t>(directions[i]);
    block[static_cast<std::size_t>(i * 12 + 2)] = static_cast<std::uint8_t>(universes[i] - 1);
  }
  GannetPortPageModel page(PortPageVariant::Gannet4NodeA);
  page.showBlock(block);
  return page;
}

TEST(GannetPages, SyncNetSubNetMovesPortsOfTheSameDirectionOnly) {
  struct Case {
    const char* what;
    std::array<int, 4> directions;
    int port;
    const char* typed;
    std::array<const char*, 4> after;
  };
  const Case cases[] = {
      {"16 into port 1 takes port 2 from 18 to 2", {kOutput, kOutput, kInput, kInput}, 0, "16", {"16", "2", "20", "21"}},
      {"33 into port 1 takes port 2 from 18 to 34", {kOutput, kOutput, kOutput, kInput}, 0, "33", {"33", "34", "36", "21"}},
      {"an input port moves the other input", {kOutput, kOutput, kInput, kInput}, 2, "290", {"17", "18", "290", "293"}},
  };
  // Typing into one port gives its Net and Sub-Net to every port of the same direction, each
  // keeping its own low nibble. Case 2: 33 is p 0x20, so port 3 at 20 (p 0x13) becomes p 0x23,
  // shown 36, while the input at 21 keeps its value. Case 3: 290 is p 0x121, so the other input at
  // 21 (p 0x14) becomes p 0x124, shown 293.
  for (const Case& c : cases) {
    GannetPortPageModel page = fourPorts(c.directions, {17, 18, 20, 21});
    page.onUniverseEdited(c.port, c.typed);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page.port(i).universe.text, c.after[static_cast<std::size_t>(i)]) << c.what;
  }
}

TEST(GannetPages, DirectionChangeCopiesThePortsNetAndSubNetToItsNewDirection) {
  GannetPortPageModel page = fourPorts({kOutput, kOutput, kInput, kInput}, {17, 18, 0x31, 0x32});
  // Port 3, an input at p 0x30, turns output: ports 1 and 2 (p 0x10, 0x11) take its Net and
  // Sub-Net 0x03 and become 49 and 50.
  page.onDirectionChanged(2, kOutput);
  EXPECT_EQ(page.port(0).universe.text, "49");  // p 0x030 | 0x0
  EXPECT_EQ(page.port(1).universe.text, "50");
  EXPECT_EQ(page.port(2).universe.text, "49");
  EXPECT_EQ(page.port(3).universe.text, "50") << "the other direction is untouched";
}

TEST(GannetPages, FourPortPageResetsAnOutOfRangeUniverseAndTheOthersReport) {
  // 0 and 64000 lie outside 1 to 63999; the four-port page puts "1" (p 0) back and syncs the
  // others from it, so port 2 at p 0x11 becomes p 0x01, shown 2.
  for (const char* typed : {"0", "64000"}) {
    GannetPortPageModel page = fourPorts({kOutput, kOutput, kOutput, kOutput}, {17, 18, 19, 20});
    const GannetEdit edit = page.onUniverseEdited(0, typed);
    EXPECT_TRUE(edit.universeReset) << typed;
    EXPECT_EQ(page.port(0).universe.text, "1");
    EXPECT_EQ(page.port(1).universe.text, "2") << "SyncNetSubNet ran with universe 1";
  }
  GannetPortPageModel two(PortPageVariant::Gannet2NodeA);
  // The two-port page does not reset: it keeps the bad text, reports the range and builds no
  // block.
  const GannetEdit edit = two.onUniverseEdited(0, "64000");
  EXPECT_FALSE(edit.universeReset);
  ASSERT_TRUE(edit.issue);
  EXPECT_EQ(edit.issue->warning, "Please enter an integer between 1 and 63999.");
  EXPECT_TRUE(two.buildCandidate(PortBlock{}).issue) << "the block is not written with it";
}

// A field cleared to type a new universe must not get its old number back
// between keys, or the next digit lands after it ("17" became "11417").
TEST(GannetPages, UniverseTypedKeyByKeyIsKeptAsTyped) {
  GannetPortPageModel page = fourPorts({kOutput, kOutput, kOutput, kOutput}, {114, 115, 116, 117});
  // An empty field is reported under the port's label but left empty, so the next key starts a
  // fresh number.
  const GannetEdit cleared = page.onUniverseEdited(0, "");
  EXPECT_EQ(page.port(0).universe.text, "");
  ASSERT_TRUE(cleared.issue);
  EXPECT_EQ(cleared.issue->label, "DMX 1 Universe");
  page.onUniverseEdited(0, "1");
  // 17 is p 0x10; port 2 at 115 (p 0x72) keeps its low nibble 2.
  page.onUniverseEdited(0, "17");
  EXPECT_EQ(page.port(0).universe.text, "17");
  EXPECT_EQ(page.port(1).universe.text, "19") << "the others follow the finished number (p 0x12)";

  // The plain port page must keep typed text the same way.
  PortPageModel pavo(PortPageVariant::Pavo8NodeA);
  pavo.onUniverseEdited(0, "");
  EXPECT_EQ(pavo.port(0).universe.text, "");
  pavo.onUniverseEdited(0, "4");
  pavo.onUniverseEdited(0, "49");
  EXPECT_EQ(pavo.port(0).universe.text, "49");
  EXPECT_EQ(pavo.port(1).universe.text, "48") << "Sub-Net 3 shared";
}

TEST(GannetPages, RdmSwitchOnlyForOutputPortsSpeakingArtNet) {
  struct Case {
    int direction, protocol;
    bool enabled;
  };
  const Case cases[] = {
      {kOutput, kArtNet, true}, {kOutput, kSacn, false}, {kInput, kArtNet, false},
      {kInput, kSacn, false},   {kOutput, kKlingNet, false},
  };
  // RDM is enabled only for an output speaking Art-Net, unicast only for an input; the protocol is
  // set before the direction.
  for (const Case& c : cases) {
    GannetPortPageModel page(PortPageVariant::Gannet1NodeA);
    page.onProtocolChanged(0, c.protocol);
    page.onDirectionChanged(0, c.direction);
    EXPECT_EQ(page.port(0).rdmEnabled, c.enabled) << c.direction << "/" << c.protocol;
    EXPECT_EQ(page.port(0).unicastEnabled, c.direction == kInput);
  }
}

TEST(GannetPages, ProtocolOutsideTheListShowsNoneAndGoesBackAsRead) {
  PortBlock block{};
  block[5] = kKlingNet;
  GannetPortPageModel page(PortPageVariant::Gannet4NodeA);
  page.showBlock(block);
  // Byte 5 holds 2, outside the two-entry list: no selection is shown and the byte is rebuilt
  // unchanged.
  EXPECT_EQ(page.port(0).protocol, -1);
  EXPECT_EQ(page.buildCandidate(block).block[5], kKlingNet);
  EXPECT_EQ(page.protocolList().size(), 2u);
}

TEST(GannetPages, RillKeepsItsProtocol) {
  PortBlock block{};
  block[0] = kOutput;
  block[5] = kSacn;
  GannetPortPageModel page(PortPageVariant::RillNodeA);
  page.showBlock(block);
  // The Rill page ignores a protocol change, so it stays sACN and RDM stays off whatever the
  // direction.
  page.onProtocolChanged(0, kArtNet);
  EXPECT_EQ(page.port(0).protocol, kSacn);
  EXPECT_FALSE(page.port(0).rdmEnabled);
  page.onDirectionChanged(0, kInput);
  EXPECT_FALSE(page.port(0).rdmEnabled);
  EXPECT_TRUE(page.port(0).unicastEnabled);
}

TEST(DmxFamilyTitles, BrisaAndStripUniverseLines) {
  struct Case {
    const char* net;
    const char* universe;
    const char* brisa;
    const char* strip;
  };
  const Case cases[] = {
      {"0", "0", "UNIVERSE = 1 ( 00-0-0 )", "STRIP UNIVERSE = 1 ( 00-0-0 )"},
      {"2", "21", "UNIVERSE = 534 ( 02-1-5 )", "STRIP UNIVERSE = 534 ( 02-1-5 )"},
      {"1", "255", "UNIVERSE = 512 ( 01-F-F )", "STRIP UNIVERSE = 512 ( 01-F-F )"},
      {"1", "35", "UNIVERSE = 292 ( 01-2-3 )", "STRIP UNIVERSE = 292 ( 01-2-3 )"},
      {"200", "0", "UNIVERSE = 51201 ( C8-0-0 )", "STRIP UNIVERSE = 51201 ( C8-0-0 )"},
  };
  // Both titles show Net*256 + Sub-Uni + 1 and the Net and Sub-Uni in hex: Net 2 with 21 gives 534
  // and 02-1-5 since 21 is 0x15; Net 200 with 0 gives 51201 and C8-0-0.
  for (const Case& c : cases) {
    PortPageModel brisa(PortPageVariant::BrisaNodeA);
    brisa.onNetEdited(c.net);
    brisa.onUniverseEdited(0, c.universe);
    EXPECT_EQ(brisa.port(0).title, c.brisa);
    StripLayoutModel strip;
    strip.onNetEdited(c.net);
    strip.onSubUniEdited(c.universe);
    EXPECT_EQ(strip.title(), c.strip);
  }
}

TEST(BrisaPages, UniversePageWritesOutputAndNetAndUniverse) {
  PortBlock read{};
  read[0] = kInput;
  read[3] = 44;  // a frame rate out of range, hidden: not the user's to fix
  PortPageModel page(PortPageVariant::BrisaNodeA);
  // Byte 0 reads as input, yet the page writes output; Net goes to byte 1, the universe to byte 2.
  page.showBlock(read);
  EXPECT_FALSE(page.onNetEdited("1"));
  page.onUniverseEdited(0, "255");
  const PortCandidate candidate = page.buildCandidate(read);
  EXPECT_FALSE(candidate.issue);
  EXPECT_EQ(candidate.block[0], kOutput);
  EXPECT_EQ(candidate.block[1], 0x01);
  EXPECT_EQ(candidate.block[2], 0xFF);
  EXPECT_EQ(candidate.block[3], 44);
}

TEST(BrisaPages, RunModeRule) {
  struct Case {
    int run;
    bool program, sound;
  };
  // Run mode 2 enables the program list, 3 the sound list; 0 and 1 enable neither.
  for (const Case& c : {Case{0, false, false}, Case{1, false, false}, Case{2, true, false}, Case{3, false, true}}) {
    BrisaDmxPageModel page;
    page.select(BrisaList::RunMode, c.run);
    EXPECT_EQ(page.programEnabled(), c.program) << c.run;
    EXPECT_EQ(page.soundEnabled(), c.sound) << c.run;
  }
  PortBlock block{};
  block[6] = 0;  // no program: shown without a selection, written back as read
  BrisaDmxPageModel page;
  page.showBlock(block);
  EXPECT_EQ(page.selection(BrisaList::Program), -1);
  EXPECT_EQ(page.buildCandidate(block).block[6], 0);
}

NetworkBlock networkWithNodeB() {
  NetworkBlock read{};
  read[35] = 3;  // Custom IP
  // Bytes 36 to 83 hold their own offsets, so the test can tell which group each rebuilt group was
  // copied from.
  for (std::size_t i = 36; i < 84; ++i) read[i] = static_cast<std::uint8_t>(i);
  read[34] = 1;
  return read;
}

TEST(StripBasicPage, GannetStripMirrorsNodeAIntoNodeB) {
  const NetworkBlock read = networkWithNodeB();
  BasicPageModel page(BasicPageVariant::StripMirrored);
  page.showBlock(read);
  page.setAddress(NodeId::A, AddressField::Address, {192, 168, 7, 9});
  const NetworkBlock built = page.buildCandidate(read);
  // The edited address lands at 48, NodeA's static group; NodeB's static group (72..83) must equal
  // it, and NodeB's current group (60..71) takes NodeA's current group as read (36..47).
  EXPECT_TRUE(sameBytes(std::span(built).subspan(72, 12), std::span(built).subspan(48, 12)));
  EXPECT_TRUE(sameBytes(std::span(built).subspan(60, 12), std::span(read).subspan(36, 12)));
  EXPECT_EQ(built[48], 192);
  EXPECT_EQ(built[34], 1) << "the RDM byte is carried over";
}

TEST(StripBasicPage, OneInterfaceControllersSendNodeBAsZerosAndTakeRdmFromTheList) {
  const NetworkBlock read = networkWithNodeB();
  BasicPageModel page(BasicPageVariant::StripSingle);
  page.showBlock(read);
  EXPECT_EQ(page.rdm(), 1);
  page.setRdm(0);
  const NetworkBlock built = page.buildCandidate(read);
  // NodeB's groups 60..83 and the spare bytes 86 and 87 go out as zeros, and byte 34 takes the RDM
  // list's choice rather than the read value.
  EXPECT_TRUE(std::all_of(built.begin() + 60, built.begin() + 84, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(built[86], 0);
  EXPECT_EQ(built[87], 0);
  EXPECT_EQ(built[34], 0);
  EXPECT_TRUE(sameBytes(page.buildCandidate(built), built)) << "a second build changes nothing";
}

}  // namespace
}  // namespace tavrik::test
