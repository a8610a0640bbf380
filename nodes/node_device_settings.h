#pragma once
// The DMX node families' settings behind the one device-settings
// interface, over the option dialog's model and its named page values.
#include <memory>

#include "core/sleeper.h"
#include "nodes/node_family.h"
#include "nodes/node_options_model.h"
#include "settings/model_settings.h"

namespace tavrik {

// The blocks a node family reads: information, network, then the port
// blocks of its tab pages and of its strip group.
std::vector<BlockShape> nodeBlockShapes(const NodeFamily& family);

class NodeDeviceSettings : public ModelSettings<NodeOptionsModel> {
 public:
  // transport must outlive the settings.
  NodeDeviceSettings(const NodeFamily& family, const SummaryInfo& device, Transport& transport,
                     Sleeper& sleeper = threadSleeper());

  std::vector<BlockShape> blockShapes() const override { return nodeBlockShapes(model_.family()); }
  std::vector<NamedValue> information() const override;
  std::vector<NamedValue> values() const override;
  std::vector<ValueDescription> describe() const override;
  bool knows(std::string_view name) const override;
  std::optional<std::string> set(std::string_view name, std::string_view value) override;
  // The outputs that carry one universe, as the window warns of them.
  std::vector<std::string> warnings() const override;
  bool hasRestoreDefaults() const override { return true; }
  OperationReport restoreDefaults() override { return model_.restoreDefaults(); }

 private:
  // Information, network, then each port block in the model's order.
  std::vector<BlockBinding> blockBindings();
  BlockBinding portBinding(int index);
};

}  // namespace tavrik
