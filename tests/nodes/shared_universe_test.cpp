// Outputs of one device that carry the same universe: the rule that names
// them, and the universes the port pages report as their outputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nodes/gannet_port_page.h"
#include "nodes/port_page.h"
#include "nodes/shared_universe.h"

namespace tavrik {
namespace {

TEST(SharedUniverse, OutputsThatCarryOneUniverseAreNamedTogether) {
  struct Case {
    const char* what;
    std::vector<OutputUniverse> outputs;
    std::string warning;
  };
  const Case cases[] = {
      {"none", {}, ""},
      {"all different", {{"DMX 1", 0x010}, {"DMX 2", 0x011}, {"DMX 3", 0x110}}, ""},
      {"one Sub-Uni on two Nets is two universes", {{"DMX 1", 0x031}, {"DMX 2", 0x131}}, ""},
      {"two", {{"DMX 1", 0x031}, {"DMX 2", 0x032}, {"DMX 5", 0x031}}, "DMX 1 and DMX 5 both output universe 50 ( 00-3-1 )"},
      {"three", {{"DMX 1", 0x7FFF}, {"DMX 2", 0x7FFF}, {"DMX 3", 0x7FFF}},
       "DMX 1, DMX 2 and DMX 3 all output universe 32768 ( 7F-F-F )"},
      {"two pairs, in order of their first output",
       {{"DMX 1", 0x200}, {"DMX 2", 0x001}, {"DMX 3", 0x001}, {"DMX 4", 0x200}},
       "DMX 1 and DMX 4 both output universe 513 ( 02-0-0 ); DMX 2 and DMX 3 both output universe 2 ( 00-0-1 )"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sharedUniverseWarning(c.outputs), c.warning);
  }
}

std::vector<std::uint32_t> addresses(const std::vector<OutputUniverse>& outputs) {
  std::vector<std::uint32_t> result;
  for (const auto& o : outputs) result.push_back(o.portAddress);
  return result;
}

// A four-port page on Net 2: each output's Port-Address takes the Net of its
// record, and an input is no output.
TEST(SharedUniverse, ArtNetPortPageReportsItsOutputsWithTheirNet) {
  PortBlock block{};
  const std::uint8_t records[4][3] = {
      // mode, Net, Sub-Uni
      {0x01, 0x02, 0x10},
      {0x01, 0x02, 0x11},
      {0x00, 0x02, 0x12},
      {0x01, 0x03, 0x13},
  };
  for (int slot = 0; slot < 4; ++slot)
    for (int i = 0; i < 3; ++i) block[static_cast<std::size_t>(slot * 12 + i)] = records[slot][i];
  PortPageModel page(PortPageVariant::Pavo8NodeA);
  page.showBlock(block);
  const auto outputs = page.outputs();
  EXPECT_EQ(addresses(outputs), (std::vector<std::uint32_t>{0x210, 0x211, 0x313}));
  EXPECT_EQ(outputs[2].port, "DMX 4");
  EXPECT_EQ(sharedUniverseWarning(outputs), "");

  page.onUniverseEdited(1, "16");
  EXPECT_EQ(sharedUniverseWarning(page.outputs()), "DMX 1 and DMX 2 both output universe 529 ( 02-1-0 )");
  page.onModeChanged(1, 0);  // "Input"
  EXPECT_EQ(sharedUniverseWarning(page.outputs()), "");
}

TEST(SharedUniverse, GannetPortPageCountsItsUniversesFromOne) {
  GannetPortPageModel page(PortPageVariant::Gannet4NodeA);
  EXPECT_EQ(sharedUniverseWarning(page.outputs()), "DMX 1, DMX 2, DMX 3 and DMX 4 all output universe 1 ( 00-0-0 )")
      << "a new page: every port an output on universe 1";
  page.onUniverseEdited(1, "2");
  page.onUniverseEdited(2, "3");
  page.onUniverseEdited(3, "300");  // Net 1, Sub-Net 2: the other outputs follow
  EXPECT_EQ(addresses(page.outputs()), (std::vector<std::uint32_t>{0x120, 0x121, 0x122, 0x12B}));
  EXPECT_EQ(sharedUniverseWarning(page.outputs()), "");
  page.onDirectionChanged(0, 0);  // "Input"
  page.onUniverseEdited(1, "3");  // back to Net 0, Sub-Net 0, with DMX 3 on 0x002
  EXPECT_EQ(sharedUniverseWarning(page.outputs()), "DMX 2 and DMX 3 both output universe 3 ( 00-0-2 )");
}

}  // namespace
}  // namespace tavrik
