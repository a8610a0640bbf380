#include "nodes/ui/node_dialog_opener.h"

#include "factory/device_settings_factory.h"
#include "nodes/ui/node_options_dlg.h"

namespace tavrik {

std::string openNodeOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport) {
  if (table.selected() == nullptr) return {};
  const auto settings = makeDeviceSettings(*table.selected(), transport);
  return runOptionsDialog<NodeDeviceSettings, CNodeOptionsDlg>(*settings, parent, WarningSink(showValidationWarning),
                                                               QuestionSink(askYesNo));
}

}  // namespace tavrik
