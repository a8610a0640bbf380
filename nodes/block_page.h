#pragma once
// A page (or the part of a page) that edits one 52-byte port block: the
// option dialog model reads the block into it and asks it for a candidate
// at Apply, whatever the block's layout (port records, Kling-Net sizes,
// strip layout, LED bar settings).
#include "nodes/port_block.h"
#include <vector>

#include "nodes/port_page.h"
#include "nodes/shared_universe.h"

namespace tavrik {

class BlockPage {
 public:
  virtual ~BlockPage() = default;

  // Shows a block read from the device.
  virtual void showBlock(const PortBlock& block) = 0;

  // Validates, then builds the candidate over a copy of lastRead, sealed
  // with its check word; issue names the first field that failed.
  virtual PortCandidate buildCandidate(const PortBlock& lastRead) = 0;

  // The page's ports set to output, with the universe each carries as the
  // page now holds it; none for a page without DMX outputs.
  virtual std::vector<OutputUniverse> outputs() const { return {}; }
};

}  // namespace tavrik
