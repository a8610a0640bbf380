/*
 * Creates the page model for a tab page variant. Any variant with a Gannet layout gets the Gannet
 * model, EmKlingNet and BrisaNodeB get their own pages, and every other variant gets an Art-Net
 * port page.
 */
#include "nodes/block_pages.h"

#include "nodes/brisa_dmx_page.h"
#include "nodes/gannet_port_page.h"
#include "nodes/kling_net_page.h"

namespace tavrik {

std::unique_ptr<BlockPage> makeTabPage(PortPageVariant variant) {
  if (gannetPageLayout(variant)) return std::make_unique<GannetPortPageModel>(variant);
  switch (variant) {
    case PortPageVariant::EmKlingNet: return std::make_unique<KlingNetPageModel>();
    case PortPageVariant::BrisaNodeB: return std::make_unique<BrisaDmxPageModel>();
    default: break;
  }
  return std::make_unique<ArtNetPortPage>(variant);
}

}  // namespace tavrik
