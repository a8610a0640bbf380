// Port page rules: SyncSubNet, titles, unicast, validation and slots.
#include <gtest/gtest.h>

#include "fake_node.h"
#include "nodes/port_page.h"

namespace tavrik::test {
namespace {

// A block whose slots hold the given modes and universes, 40 fps, merge OFF.
PortBlock blockOf(std::vector<std::pair<std::uint8_t, std::uint8_t>> modeAndUniverse) {
  // Slots past the given list stay zero, frame rate included, and the block is not sealed.
  PortBlock b{};
  for (std::size_t slot = 0; slot < modeAndUniverse.size(); ++slot) {
    auto r = portRecord(b, slot);
    r[portrec::kMode] = modeAndUniverse[slot].first;
    r[portrec::kSubUni] = modeAndUniverse[slot].second;
    r[portrec::kFrameRate] = 40;
  }
  return b;
}

// Collects each port's numeric universe, which can exceed 255 when out-of-range text was taken.
std::vector<std::uint32_t> universes(const PortPageModel& page) {
  std::vector<std::uint32_t> u;
  for (int p = 0; p < page.portCount(); ++p) u.push_back(page.port(p).universe.value);
  return u;
}

// Mode bytes as the golden blocks label them: 0 is Input and 1 is Output.
constexpr std::uint8_t kIn = 0;
constexpr std::uint8_t kOut = 1;

// A fresh page with no block shown has Output mode, no merge selection (-1) and universe text 0.
// Its unicast stays disabled, since unicast belongs to Input ports.
TEST(PortPage, CreationSelectsOutputWithoutMerge) {
  PortPageModel page(PortPageVariant::Pavo2NodeA);
  EXPECT_EQ(page.port(1).mode, 1);
  EXPECT_EQ(page.port(1).merge, -1);
  EXPECT_EQ(page.port(1).universe.text, "0");
  EXPECT_FALSE(page.port(1).unicastEnabled);
}

struct SyncCase {
  const char* what;
  std::vector<std::pair<std::uint8_t, std::uint8_t>> before;
  int port;
  bool modeChange;  // else a universe edit
  std::string universeText;
  std::vector<std::uint32_t> after;
};

class SyncSubNet : public ::testing::TestWithParam<SyncCase> {};

// Shows a block on the eight-port NodeA page, then either switches one port to Output or edits its
// universe, and compares all four values. The last check shows that a synced port's text is
// rewritten too.
TEST_P(SyncSubNet, PortsOfTheSameModeShareTheSubNet) {
  const SyncCase& c = GetParam();
  PortPageModel page(PortPageVariant::Pavo8NodeA);
  page.showBlock(blockOf(c.before));
  if (c.modeChange) {
    page.onModeChanged(c.port, kOut);
  } else {
    page.onUniverseEdited(c.port, c.universeText);
  }
  EXPECT_EQ(universes(page), c.after) << c.what;
  EXPECT_EQ(page.port(3).universe.text, std::to_string(c.after[3]));
}

// All Output: 49 (0x31) on port 0 sets Sub-Net 3, so 0x13 becomes 0x33 and the others follow, each
// keeping its low nibble. Only ports of the same mode follow, so the Input ports keep 0x14 and
// 0x15. Switching port 2 to Output copies its Sub-Net 5, giving 0x52 and 0x53.
INSTANTIATE_TEST_SUITE_P(
    Cases, SyncSubNet,
    ::testing::Values(
        SyncCase{"all Output", {{kOut, 0x12}, {kOut, 0x13}, {kOut, 0x14}, {kOut, 0x15}}, 0, false, "49",
                 {0x31, 0x33, 0x34, 0x35}},
        SyncCase{"only the same mode", {{kOut, 0x12}, {kOut, 0x13}, {kIn, 0x14}, {kIn, 0x15}}, 0, false, "49",
                 {0x31, 0x33, 0x14, 0x15}},
        SyncCase{"Input to Output copies its Sub-Net", {{kOut, 0x12}, {kOut, 0x13}, {kIn, 0x54}, {kIn, 0x25}}, 2,
                 true, "", {0x52, 0x53, 0x54, 0x25}},
        // Out of range: nothing synced or cut to its byte; Apply refuses it.
        SyncCase{"300 stays as typed", {{kOut, 0x00}, {kOut, 0x01}, {kOut, 0x02}, {kOut, 0x03}}, 1, false, "300",
                 {0x00, 300, 0x02, 0x03}}));

// A title shows the universe and its split. 42 is 0x2A, so Sub-Net 2 and universe A, and 255 is
// F-F on NodeB's last port, DMX 8. On the universe page the Net joins in: Net 1 with universe 35
// (0x23) gives 256 + 35 = 291, shown as 01-2-3. Net 300 keeps 44 (0x2C), which gives 44 * 256 + 35
// = 11299.
TEST(PortPage, TitlesShowPortAddressArithmetic) {
  PortPageModel multi(PortPageVariant::Pavo8NodeA);
  multi.onUniverseEdited(0, "42");
  EXPECT_EQ(multi.port(0).title, "DMX 1 UNIVERSE = 42 ( 2-A )");
  PortPageModel second(PortPageVariant::Pavo8NodeB);
  second.showBlock(blockOf({{kOut, 0}, {kOut, 0}, {kOut, 0}, {kOut, 0xFF}}));
  EXPECT_EQ(second.port(3).title, "DMX 8 UNIVERSE = 255 ( F-F )");

  PortPageModel universe(PortPageVariant::Pavo1EMNodeA);
  universe.onNetEdited("1");
  universe.onUniverseEdited(0, "35");
  EXPECT_EQ(universe.port(0).title, "UNIVERSE = 291 ( 01-2-3 )");
  universe.onNetEdited("300");  // warned about; the title shows its low eight bits, 44
  EXPECT_EQ(universe.port(0).title, "UNIVERSE = 11299 ( 2C-2-3 )");
}

// The universe page rebuilds slot 0 with the mode forced to Output and the typed Net. Its frame
// rate, unicast and protocol come from the read block, and slots 1 to 3 (bytes 12 to 47) are
// copied unchanged.
TEST(PortPage, UniversePageWritesOutputAndNetAndCarriesHiddenFields) {
  PortBlock read = blockOf({{kIn, 0x10}, {kIn, 0x99}});
  auto r0 = portRecord(read, 0);
  r0[portrec::kFrameRate] = 33;
  r0[portrec::kUnicast] = 1;
  r0[portrec::kProtocol] = 4;
  PortPageModel page(PortPageVariant::Pavo1EMNodeA);
  page.showBlock(read);
  page.onNetEdited("100");
  const PortCandidate c = page.buildCandidate(read);
  ASSERT_FALSE(c.issue);
  const auto w = portRecord(c.block, 0);
  EXPECT_EQ(w[portrec::kMode], 1);
  EXPECT_EQ(w[portrec::kNet], 100);
  EXPECT_EQ(w[portrec::kFrameRate], 33);
  EXPECT_EQ(w[portrec::kUnicast], 1);
  EXPECT_EQ(w[portrec::kProtocol], 4);
  EXPECT_TRUE(std::equal(read.begin() + 12, read.begin() + 48, c.block.begin() + 12)) << "slots 1..3";
}

// The one-port page shows and writes slot 1: the title reads slot 1's universe 1, and the edit
// lands there. Slot 0, slots 2 and 3 and the spare byte are copied from the read block.
TEST(PortPage, OnePortPageEditsSlotOne) {
  PortBlock read = blockOf({{kIn, 0x77}, {kOut, 0x01}, {kIn, 0x33}, {kOut, 0x44}});
  read[portblock::kSpare] = 0x5A;
  PortPageModel page(PortPageVariant::Pavo1NodeA);
  page.showBlock(read);
  EXPECT_EQ(page.port(0).title, "DMX 1 UNIVERSE = 1 ( 0-1 )");
  page.onUniverseEdited(0, "5");
  const PortCandidate c = page.buildCandidate(read);
  EXPECT_EQ(portRecord(c.block, 1)[portrec::kSubUni], 5);
  EXPECT_TRUE(std::equal(read.begin(), read.begin() + 12, c.block.begin())) << "slot 0";
  EXPECT_TRUE(std::equal(read.begin() + 24, read.begin() + 48, c.block.begin() + 24)) << "slots 2, 3";
  EXPECT_EQ(c.block[portblock::kSpare], 0x5A);
}

// Unicast can be ticked only on an Input port, and the address only once unicast is ticked. Slot 0
// is Output yet holds unicast 1 and an address byte, and the candidate keeps both as read.
TEST(PortPage, UnicastIsOnlyForInputPortsButItsBytesAreKept) {
  PortBlock read = blockOf({{kOut, 0}, {kIn, 1}});
  portRecord(read, 0)[portrec::kUnicast] = 1;
  portRecord(read, 0)[portrec::kUnicastIp + 3] = 9;
  PortPageModel page(PortPageVariant::Pavo2NodeA);
  page.showBlock(read);
  EXPECT_FALSE(page.port(0).unicastEnabled);
  EXPECT_FALSE(page.port(0).addressEnabled);
  EXPECT_TRUE(page.port(1).unicastEnabled);
  EXPECT_FALSE(page.port(1).addressEnabled);
  page.onUnicastClicked(1, true);
  EXPECT_TRUE(page.port(1).addressEnabled);
  const PortCandidate c = page.buildCandidate(read);
  EXPECT_EQ(portRecord(c.block, 0)[portrec::kUnicast], 1);
  EXPECT_EQ(portRecord(c.block, 0)[portrec::kUnicastIp + 3], 9);
}

// port and field locate the expected first failure. warning is the dialog text, while label and
// problem are the report's wording.
struct ValidationCase {
  const char* what;
  int port;
  PortField field;
  std::string text;
  std::string warning;
  std::uint32_t valueAfter;  // a number is taken even out of range
  std::string label;
  std::string problem;
};

class Validation : public ::testing::TestWithParam<ValidationCase> {};

// Port 3's rate is set to 99 after the case's field, so validate() must stop at the first failure
// in port order. A number out of range is still stored (41). Text that is not a whole number
// leaves the 40 that blockOf set.
TEST_P(Validation, ReportsTheFirstFailingField) {
  const ValidationCase& c = GetParam();
  PortPageModel page(PortPageVariant::Pavo8NodeA);
  page.showBlock(blockOf({{kOut, 1}, {kOut, 2}, {kOut, 3}, {kOut, 4}}));
  if (c.field == PortField::FrameRate) {
    page.setFrameRateText(c.port, c.text);
  } else {
    page.onUniverseEdited(c.port, c.text);
  }
  page.setFrameRateText(3, "99");  // later field: never reached
  const auto issue = page.validate();
  ASSERT_TRUE(issue) << c.what;
  EXPECT_EQ(issue->port, c.port);
  EXPECT_EQ(issue->field, c.field);
  EXPECT_EQ(issue->warning, c.warning);
  EXPECT_EQ(issue->label, c.label);
  EXPECT_EQ(issue->problem, c.problem);
  const auto& port = page.port(c.port);
  EXPECT_EQ(c.field == PortField::FrameRate ? port.frameRate.value : port.universe.value, c.valueAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Validation,
    ::testing::Values(
        ValidationCase{"frame rate 41", 1, PortField::FrameRate, "41", "Please enter an integer between 0 and 40.", 41,
                       "DMX 2 Frame Rate", "41 is not between 0 and 40"},
        ValidationCase{"empty frame rate", 0, PortField::FrameRate, "", "Please enter a positive integer.", 40,
                       "DMX 1 Frame Rate", "\"\" is not a whole number"},
        ValidationCase{"negative frame rate", 2, PortField::FrameRate, "-1", "Please enter a positive integer.", 40,
                       "DMX 3 Frame Rate", "\"-1\" is not a whole number"},
        ValidationCase{"fraction", 2, PortField::FrameRate, "2.5", "Please enter a positive integer.", 40,
                       "DMX 3 Frame Rate", "\"2.5\" is not a whole number"}));

// The Net has seven bits in the Port-Address: above 127 is refused like
// any other out-of-range field, and a valid build shows what it built.
TEST(PortPage, UniversePageNetIsCheckedFrom0To127) {
  // onNetEdited returns its issue at once, and buildCandidate reports it again. Surrounding spaces
  // and leading zeros are accepted: " 0127" becomes 127 and the text is rewritten as "127", and "7
  // " is trimmed the same way.
  PortPageModel page(PortPageVariant::Pavo1EMNodeA);
  const auto issue = page.onNetEdited("128");
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->field, PortField::Net);
  EXPECT_EQ(issue->warning, "Please enter an integer between 0 and 127.");
  EXPECT_EQ(issue->label, "Net");
  EXPECT_EQ(issue->problem, "128 is not between 0 and 127");
  EXPECT_TRUE(page.buildCandidate(PortBlock{}).issue);

  page.onNetEdited(" 0127");
  page.onUniverseEdited(0, "7 ");
  const PortCandidate c = page.buildCandidate(PortBlock{});
  ASSERT_FALSE(c.issue);
  EXPECT_EQ(portRecord(c.block, 0)[portrec::kNet], 127);
  EXPECT_EQ(page.net().text, "127");
  EXPECT_EQ(page.port(0).universe.text, "7");
}

// A blank universe returns the positive-integer warning from the edit itself. 256 is then stored
// although it is out of range, so the candidate carries the issue along with the block it built.
TEST(PortPage, BlankUniverseFieldIsReportedOnTheNextEdit) {
  PortPageModel page(PortPageVariant::Pavo1NodeA);
  const auto issue = page.onUniverseEdited(0, "");
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->warning, "Please enter a positive integer.");
  page.onUniverseEdited(0, " 256 ");
  const PortCandidate c = page.buildCandidate(PortBlock{});
  ASSERT_TRUE(c.issue);
  EXPECT_EQ(c.issue->warning, "Please enter an integer between 0 and 255.");
  EXPECT_EQ(c.issue->label, "DMX 1 Universe");
  EXPECT_EQ(c.issue->problem, "256 is not between 0 and 255");
  EXPECT_EQ(portRecord(c.block, 1)[portrec::kSubUni], 0) << "its low eight bits";
}

}  // namespace
}  // namespace tavrik::test
