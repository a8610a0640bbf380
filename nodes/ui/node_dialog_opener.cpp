/*
 * Opens the node options dialog for the table's selected entry: builds its settings through the
 * factory and runs the dialog on the worker, with sinks for warnings and yes/no questions.
 */
#include "nodes/ui/node_dialog_opener.h"

#include "factory/device_settings_factory.h"
#include "nodes/ui/node_options_dlg.h"

namespace tavrik {

std::string openNodeOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport,
                                  ExchangeWorker& worker) {
  // With nothing selected it returns "" before building any settings.
  if (table.selected() == nullptr) return {};
  std::shared_ptr<DeviceSettings> settings = makeDeviceSettings(*table.selected(), transport);
  return runOptionsDialog<NodeDeviceSettings, CNodeOptionsDlg>(settings, worker, parent, WarningSink(showValidationWarning),
                                                               QuestionSink(askYesNo));
}

}  // namespace tavrik
