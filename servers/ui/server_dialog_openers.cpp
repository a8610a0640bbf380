#include "servers/ui/server_dialog_openers.h"

#include "servers/ui/rt5350_options_dlg.h"
#include "servers/ui/server_options_dlg.h"

namespace tavrik {

void openServerOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport) {
  if (table.selected() == nullptr) return;
  ServerOptionsModel model(transport, table);
  COptionsDlg dialog(model, parent);
  dialog.openDevice();
  dialog.exec();
}

void openWifiModuleDialog(QWidget* parent, const DeviceTable& table, Transport& transport) {
  if (table.selected() == nullptr) return;
  WifiModuleModel model(transport, table);
  CRT5350OptionsDlg dialog(model, parent);
  dialog.openDevice();
  dialog.exec();
}

}  // namespace tavrik
