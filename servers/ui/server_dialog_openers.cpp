/*
 * Both openers return "" when the table has no selection. Otherwise they build the settings for
 * the selected entry through the factory and pass them to runOptionsDialog, typed with the
 * concrete settings and dialog classes. The Wi-Fi opener also passes the yes/no question sink used
 * before Default.
 */
#include "servers/ui/server_dialog_openers.h"

#include "factory/device_settings_factory.h"
#include "servers/ui/rt5350_options_dlg.h"
#include "servers/ui/server_options_dlg.h"

namespace tavrik {

std::string openServerOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport,
                                    ExchangeWorker& worker) {
  if (table.selected() == nullptr) return {};
  std::shared_ptr<DeviceSettings> settings = makeDeviceSettings(*table.selected(), transport);
  // COptionsDlg takes no question sink in its constructor, so only the warning sink is passed.
  return runOptionsDialog<ServerDeviceSettings, COptionsDlg>(settings, worker, parent,
                                                             WarningSink(showValidationWarning));
}

std::string openWifiModuleDialog(QWidget* parent, const DeviceTable& table, Transport& transport,
                                 ExchangeWorker& worker) {
  if (table.selected() == nullptr) return {};
  std::shared_ptr<DeviceSettings> settings = makeDeviceSettings(*table.selected(), transport);
  return runOptionsDialog<WifiModuleSettings, CRT5350OptionsDlg>(settings, worker, parent, QuestionSink(askYesNo),
                                                                  WarningSink(showValidationWarning));
}

}  // namespace tavrik
