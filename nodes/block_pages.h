#pragma once
// The tab page models of the DMX families as BlockPages, made from a family
// row's page variant: the Art-Net port pages, the Gannet port pages, the
// Kling-Net page and the LED bar pages.
#include <memory>

#include "nodes/block_page.h"
#include "nodes/port_page.h"

namespace tavrik {

// An Art-Net port page (PortPageModel) bound to its port block.
class ArtNetPortPage : public BlockPage {
 public:
  explicit ArtNetPortPage(PortPageVariant variant) : model_(variant) {}
  PortPageModel& model() { return model_; }
  const PortPageModel& model() const { return model_; }
  void showBlock(const PortBlock& block) override { model_.showBlock(block); }
  PortCandidate buildCandidate(const PortBlock& lastRead) override { return model_.buildCandidate(lastRead); }
  std::vector<OutputUniverse> outputs() const override { return model_.outputs(); }

 private:
  PortPageModel model_;
};

// The page model of a tab page variant, as created with its page.
std::unique_ptr<BlockPage> makeTabPage(PortPageVariant variant);

}  // namespace tavrik
