#include "nodes/ui/node_dialog_opener.h"

#include "core/device_label.h"
#include "nodes/node_family.h"
#include "nodes/ui/node_options_dlg.h"

namespace tavrik {

std::string openNodeOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport) {
  const SummaryInfo* entry = table.selected();
  if (entry == nullptr) return {};
  const NodeFamily* family = findNodeFamily(entry->typeCode());
  if (family == nullptr) return {};
  const std::string label = deviceLabel(*entry);
  NodeOptionsModel model(*family, transport, *entry);
  CNodeOptionsDlg dialog(model, showValidationWarning, askYesNo, parent);
  dialog.openDevice();
  dialog.exec();
  return dialog.outcome().paneText(label);
}

}  // namespace tavrik
