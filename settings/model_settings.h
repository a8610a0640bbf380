#pragma once
// The device-settings interface over a family's option dialog model: the
// read chain is the model's open() and Apply its ApplyChanges(), as in the
// dialog, so a family adds only its values, information and blocks.
#include <utility>

#include "settings/device_settings.h"

namespace tavrik {

template <class Model>
class ModelSettings : public DeviceSettings {
 public:
  using DeviceSettings::apply;
  using DeviceSettings::read;
  OperationReport read(StepGate& gate) override { return model_.open(gate); }
  OperationReport apply(StepGate& gate) override { return model_.ApplyChanges(gate); }

  // The dialog's model, for the window that shows it.
  Model& model() { return model_; }

 protected:
  // args: what the model is built from.
  template <class... Args>
  explicit ModelSettings(const SummaryInfo& device, Args&&... args)
      : DeviceSettings(device), model_(std::forward<Args>(args)...) {}

  mutable Model model_;  // a page's build may keep what it parsed
};

}  // namespace tavrik
