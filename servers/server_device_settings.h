#pragma once
// The serial device server's settings behind the one device-settings
// interface, over its option dialog's model and named values. The family
// has no factory-settings command.
#include "servers/server_options_model.h"
#include "settings/device_settings.h"

namespace tavrik {

// Information, network, wireless, serial port, operation mode.
std::vector<BlockShape> serverBlockShapes();

class ServerDeviceSettings : public DeviceSettings {
 public:
  // transport must outlive the settings.
  ServerDeviceSettings(const SummaryInfo& device, Transport& transport);

  std::vector<BlockShape> blockShapes() const override { return serverBlockShapes(); }
  OperationReport read() override { return model_.open(); }
  std::vector<NamedValue> information() const override;
  std::vector<NamedValue> values() const override;
  std::vector<ValueDescription> describe() const override;
  bool knows(std::string_view name) const override;
  std::optional<std::string> set(std::string_view name, std::string_view value) override;
  OperationReport apply() override { return model_.ApplyChanges(); }
  bool hasRestoreDefaults() const override { return false; }
  // Nothing is sent: the report says the family refuses it.
  OperationReport restoreDefaults() override;

  ServerOptionsModel& model() { return model_; }

 private:
  std::vector<BlockBinding> blockBindings();

  ServerOptionsModel model_;
};

// The information under the names every family uses (see DeviceSettings).
std::vector<NamedValue> informationOf(const DeviceInfo& info);

}  // namespace tavrik
