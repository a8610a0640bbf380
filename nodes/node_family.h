#pragma once
// The node families as rows of data: which basic page, which port pages on
// which port blocks, in which tab order. Later DMX families add rows.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "nodes/basic_page.h"
#include "nodes/port_page.h"
#include "nodes/strip_layout.h"

namespace tavrik {

struct PortPageRow {
  PortPageVariant page;
  int blockNumber;              // port block 1..3 the page edits
  std::string_view tabTitle;    // "NodeA Settings"
  std::string_view valuePrefix; // "nodeA": the page's names in the named-value layer
};

struct NodeFamily {
  std::uint32_t typeCode;
  BasicPageVariant basicPage;
  std::span<const PortPageRow> portPages;  // in tab order; read and written in this order
  bool keepsNodeBMac;  // two network nodes: "NodeB MAC：" stays visible
  StripStorage strip = StripStorage::None;  // blocks of the basic page's strip group, after the tabs'
  bool largeFrame = false;  // 591 by 362 dialog units, for the four-port pages
  int basicPageTop = 0;     // the basic page sits this many pixels down, under an empty panel
  int basicPageLeft = 0;    // and this many pixels right of the page rectangle's edge
  int pauseAfterWriteMs = 0;  // the device needs this long after each block written
};

std::span<const NodeFamily> nodeFamilies();

// The row for a type code, or nullptr when no node family claims it.
const NodeFamily* findNodeFamily(std::uint32_t typeCode);

// The option dialog class the catalogue names for the family ("CPavo8OptionsDlg").
std::string_view dialogClassOf(const NodeFamily& family);

// "Basic Settings", then the port pages' titles.
std::vector<std::string_view> tabTitlesOf(const NodeFamily& family);

}  // namespace tavrik
