#pragma once
// The Wi-Fi module's settings behind the one device-settings interface,
// over its option dialog's model and named values.
#include "servers/wifi_module_model.h"
#include "settings/model_settings.h"

namespace tavrik {

// Information, network.
std::vector<BlockShape> wifiModuleBlockShapes();

class WifiModuleSettings : public ModelSettings<WifiModuleModel> {
 public:
  // transport must outlive the settings.
  WifiModuleSettings(const SummaryInfo& device, Transport& transport);

  std::vector<BlockShape> blockShapes() const override { return wifiModuleBlockShapes(); }
  std::vector<NamedValue> information() const override;
  std::vector<NamedValue> values() const override;
  std::vector<ValueDescription> describe() const override;
  bool knows(std::string_view name) const override;
  std::optional<std::string> set(std::string_view name, std::string_view value) override;
  bool hasRestoreDefaults() const override { return true; }
  OperationReport restoreDefaults() override { return model_.restoreDefaults(); }

 private:
  std::vector<BlockBinding> blockBindings();
};

}  // namespace tavrik
