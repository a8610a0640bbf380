/*
 * Holds the table of DMX node families, keyed by type code, with each family's basic page variant,
 * port tab pages and storage options, and looks families up by type code. Each page row gives a
 * tab its page variant, the port block number it edits, its title and a value name. dialogClassOf
 * finds the dialog class in the type catalogue, and tabTitlesOf puts "Basic Settings" before the
 * port tab titles.
 */
#include "nodes/node_family.h"

#include <algorithm>
#include <array>

#include "core/catalogue.h"
#include "core/user_text.h"

namespace tavrik {

namespace {

using P = PortPageVariant;
using B = BasicPageVariant;

// Node A edits port block 1 and node B port block 2, each on its own page variant.
constexpr std::array kPavo8Pages{
    PortPageRow{P::Pavo8NodeA, 1, TAVRIK_TEXT("ModelText", "NodeA Settings"), "nodeA"},
    PortPageRow{P::Pavo8NodeB, 2, TAVRIK_TEXT("ModelText", "NodeB Settings"), "nodeB"},
};
// The four-port family reuses the Pavo8 node A variant on block 1.
constexpr std::array kFourPortPage{PortPageRow{P::Pavo8NodeA, 1, TAVRIK_TEXT("ModelText", "NodeA Settings"), "nodeA"}};
constexpr std::array kTwoPortPage{PortPageRow{P::Pavo2NodeA, 1, TAVRIK_TEXT("ModelText", "NodeA Settings"), "nodeA"}};
constexpr std::array kOnePortPage{PortPageRow{P::Pavo1NodeA, 1, TAVRIK_TEXT("ModelText", "NodeA Settings"), "nodeA"}};
constexpr std::array kUniversePage{PortPageRow{P::Pavo1EMNodeA, 1, TAVRIK_TEXT("ModelText", "Universe Settings"), "universe"}};

constexpr std::array kGannet2Pages{PortPageRow{P::Gannet2NodeA, 1, TAVRIK_TEXT("ModelText", "NodeA Settings"), "nodeA"}};
constexpr std::array kGannet4Pages{PortPageRow{P::Gannet4NodeA, 1, TAVRIK_TEXT("ModelText", "NodeA Settings"), "nodeA"}};
// Both pages use the four-port Gannet variant, block 1 for node A and block 2 for node B.
constexpr std::array kGannet8Pages{
    PortPageRow{P::Gannet4NodeA, 1, TAVRIK_TEXT("ModelText", "NodeA Settings"), "nodeA"},
    PortPageRow{P::Gannet4NodeA, 2, TAVRIK_TEXT("ModelText", "NodeB Settings"), "nodeB"},
};
// The Gannet-EM pairs a one-port DMX page on block 1 with the Kling-Net page on block 2.
constexpr std::array kGannetEmPages{
    PortPageRow{P::Gannet1NodeA, 1, TAVRIK_TEXT("ModelText", "DMX Settings"), "dmx"},
    PortPageRow{P::EmKlingNet, 2, TAVRIK_TEXT("ModelText", "Kling-Net Settings"), "klingnet"},
};
constexpr std::array kRillPages{PortPageRow{P::RillNodeA, 1, TAVRIK_TEXT("ModelText", "DMX Settings"), "dmx"}};
constexpr std::array kBrisaPages{
    PortPageRow{P::BrisaNodeA, 1, TAVRIK_TEXT("ModelText", "Universe Settings"), "universe"},
    PortPageRow{P::BrisaNodeB, 2, TAVRIK_TEXT("ModelText", "DMX Settings"), "dmx"},
};
// A family with no tab pages reads only the port blocks of its strip storage.
constexpr std::span<const PortPageRow> kNoPages;

using S = StripStorage;
constexpr int kStripPauseMs = 100;

// Type codes must be unique, because findNodeFamily returns the first match.
constexpr std::array kFamilies{
    NodeFamily{0x90000001, B::Pavo4, kOnePortPage, false},
    NodeFamily{0x90000002, B::Pavo4, kTwoPortPage, false},
    NodeFamily{0x90000004, B::Pavo4, kFourPortPage, false},
    NodeFamily{0x90000008, B::Pavo8, kPavo8Pages, true},
    NodeFamily{0x90000011, B::Pavo1EM, kUniversePage, false},
    NodeFamily{0x90000021, B::Pavo1RdmEM, kUniversePage, false},
    NodeFamily{0x90000032, B::Pavo1RdmEM, kTwoPortPage, false},
    //         type code   basic page        tab pages     NodeB MAC strip  large top left pause
    NodeFamily{0x80000002, B::Pavo4, kGannet2Pages, false},
    NodeFamily{0x80000004, B::Pavo4, kGannet4Pages, false, S::None, true, 60, 80},
    NodeFamily{0x80000008, B::Pavo8, kGannet8Pages, false, S::None, true, 80, 0},
    NodeFamily{0x90000031, B::Pavo4, kGannetEmPages, false},
    NodeFamily{0x80000009, B::StripMirrored, kGannet8Pages, false, S::StripBlock, true, 80, 0, kStripPauseMs},
    NodeFamily{0xA0000001, B::StripSingle, kNoPages, false, S::LyraBlocks},
    NodeFamily{0xA0000002, B::StripSingle, kRillPages, false, S::StripBlock},
    NodeFamily{0xFF000001, B::Brisa, kBrisaPages, false},
};

}  // namespace

std::span<const NodeFamily> nodeFamilies() { return kFamilies; }

const NodeFamily* findNodeFamily(std::uint32_t typeCode) {
  const auto it = std::find_if(kFamilies.begin(), kFamilies.end(),
                               [typeCode](const NodeFamily& f) { return f.typeCode == typeCode; });
  // An unknown type code gives nullptr, not a default family.
  return it == kFamilies.end() ? nullptr : &*it;
}

std::string_view dialogClassOf(const NodeFamily& family) {
  for (const auto& entry : typeCatalogue()) {
    if (entry.typeCode == family.typeCode) return entry.dialogClass;
  }
  // A family with no catalogue entry gets an empty class name.
  return {};
}

std::vector<std::string_view> tabTitlesOf(const NodeFamily& family) {
  // The basic page is always the first tab, so the port tabs follow it in table order.
  std::vector<std::string_view> titles{TAVRIK_TEXT("ModelText", "Basic Settings")};
  for (const auto& row : family.portPages) titles.push_back(row.tabTitle);
  return titles;
}

}  // namespace tavrik
