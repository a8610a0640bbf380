#include "nodes/ui/node_dialog_opener.h"

#include "nodes/node_family.h"
#include "nodes/ui/node_options_dlg.h"

namespace tavrik {

void openNodeOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport) {
  const SummaryInfo* entry = table.selected();
  if (entry == nullptr) return;
  const NodeFamily* family = findNodeFamily(entry->typeCode());
  if (family == nullptr) return;
  NodeOptionsModel model(*family, transport, table);
  CNodeOptionsDlg dialog(model, showValidationWarning, parent);
  dialog.openDevice();
  dialog.exec();
}

}  // namespace tavrik
