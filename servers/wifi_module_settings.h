#pragma once
// The Wi-Fi module's settings behind the one device-settings interface,
// over its option dialog's model and named values.
#include "servers/wifi_module_model.h"
#include "settings/device_settings.h"

namespace tavrik {

// Information, network.
std::vector<BlockShape> wifiModuleBlockShapes();

class WifiModuleSettings : public DeviceSettings {
 public:
  // transport must outlive the settings.
  WifiModuleSettings(const SummaryInfo& device, Transport& transport);

  std::vector<BlockShape> blockShapes() const override { return wifiModuleBlockShapes(); }
  OperationReport read() override { return model_.open(); }
  std::vector<NamedValue> information() const override;
  std::vector<NamedValue> values() const override;
  std::vector<ValueDescription> describe() const override;
  bool knows(std::string_view name) const override;
  std::optional<std::string> set(std::string_view name, std::string_view value) override;
  OperationReport apply() override { return model_.ApplyChanges(); }
  bool hasRestoreDefaults() const override { return true; }
  OperationReport restoreDefaults() override { return model_.restoreDefaults(); }

  WifiModuleModel& model() { return model_; }

 private:
  std::vector<BlockBinding> blockBindings();

  WifiModuleModel model_;
};

}  // namespace tavrik
