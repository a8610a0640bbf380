#include "nodes/node_family.h"

#include <algorithm>
#include <array>

#include "core/catalogue.h"

namespace tavrik {

namespace {

using P = PortPageVariant;
using B = BasicPageVariant;

constexpr std::array kPavo8Pages{
    PortPageRow{P::Pavo8NodeA, 1, "NodeA Settings", "nodeA"},
    PortPageRow{P::Pavo8NodeB, 2, "NodeB Settings", "nodeB"},
};
constexpr std::array kFourPortPage{PortPageRow{P::Pavo8NodeA, 1, "NodeA Settings", "nodeA"}};
constexpr std::array kTwoPortPage{PortPageRow{P::Pavo2NodeA, 1, "NodeA Settings", "nodeA"}};
constexpr std::array kOnePortPage{PortPageRow{P::Pavo1NodeA, 1, "NodeA Settings", "nodeA"}};
constexpr std::array kUniversePage{PortPageRow{P::Pavo1EMNodeA, 1, "Universe Settings", "universe"}};

constexpr std::array kFamilies{
    NodeFamily{0x90000001, B::Pavo4, kOnePortPage, false},
    NodeFamily{0x90000002, B::Pavo4, kTwoPortPage, false},
    NodeFamily{0x90000004, B::Pavo4, kFourPortPage, false},
    NodeFamily{0x90000008, B::Pavo8, kPavo8Pages, true},
    NodeFamily{0x90000011, B::Pavo1EM, kUniversePage, false},
    NodeFamily{0x90000021, B::Pavo1RdmEM, kUniversePage, false},
    NodeFamily{0x90000032, B::Pavo1RdmEM, kTwoPortPage, false},
};

}  // namespace

std::span<const NodeFamily> nodeFamilies() { return kFamilies; }

const NodeFamily* findNodeFamily(std::uint32_t typeCode) {
  const auto it = std::find_if(kFamilies.begin(), kFamilies.end(),
                               [typeCode](const NodeFamily& f) { return f.typeCode == typeCode; });
  return it == kFamilies.end() ? nullptr : &*it;
}

std::string_view dialogClassOf(const NodeFamily& family) {
  for (const auto& entry : typeCatalogue()) {
    if (entry.typeCode == family.typeCode) return entry.dialogClass;
  }
  return {};
}

std::vector<std::string_view> tabTitlesOf(const NodeFamily& family) {
  std::vector<std::string_view> titles{"Basic Settings"};
  for (const auto& row : family.portPages) titles.push_back(row.tabTitle);
  return titles;
}

}  // namespace tavrik
