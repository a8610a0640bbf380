#pragma once
// The serial device server's settings behind the one device-settings
// interface, over its option dialog's model and named values. The family
// has no factory-settings command.
#include "servers/server_options_model.h"
#include "settings/model_settings.h"

namespace tavrik {

// Information, network, wireless, serial port, operation mode.
std::vector<BlockShape> serverBlockShapes();

class ServerDeviceSettings : public ModelSettings<ServerOptionsModel> {
 public:
  // transport must outlive the settings.
  ServerDeviceSettings(const SummaryInfo& device, Transport& transport);

  std::vector<BlockShape> blockShapes() const override { return serverBlockShapes(); }
  std::vector<NamedValue> information() const override;
  std::vector<NamedValue> values() const override;
  std::vector<ValueDescription> describe() const override;
  bool knows(std::string_view name) const override;
  std::optional<std::string> set(std::string_view name, std::string_view value) override;
  bool hasRestoreDefaults() const override { return false; }
  // Nothing is sent: the report says the family refuses it.
  OperationReport restoreDefaults() override;

 private:
  std::vector<BlockBinding> blockBindings();
};

// The information under the names every family uses (see DeviceSettings).
std::vector<NamedValue> informationOf(const DeviceInfo& info);

}  // namespace tavrik
