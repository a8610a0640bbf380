#include "servers/ui/server_dialog_openers.h"

#include "core/device_label.h"
#include "servers/ui/rt5350_options_dlg.h"
#include "servers/ui/server_options_dlg.h"

namespace tavrik {

std::string openServerOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport) {
  if (table.selected() == nullptr) return {};
  const std::string label = deviceLabel(*table.selected());
  ServerOptionsModel model(transport, *table.selected());
  COptionsDlg dialog(model, showValidationWarning, parent);
  dialog.openDevice();
  dialog.exec();
  return dialog.outcome().paneText(label);
}

std::string openWifiModuleDialog(QWidget* parent, const DeviceTable& table, Transport& transport) {
  if (table.selected() == nullptr) return {};
  const std::string label = deviceLabel(*table.selected());
  WifiModuleModel model(transport, *table.selected());
  CRT5350OptionsDlg dialog(model, askYesNo, showValidationWarning, parent);
  dialog.openDevice();
  dialog.exec();
  return dialog.outcome().paneText(label);
}

}  // namespace tavrik
