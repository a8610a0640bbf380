#include "shell/el_view.h"

#include "comports/ui/com_mapping_list_ctrl.h"
#include "shell/device_list.h"

namespace tavrik {

CELView::CELView(CConfigurationListCtrl* devices, comports::CComMappingListCtrl* comPorts, QWidget* parent,
                 QWidget* devicePage)
    : QStackedWidget(parent), devices_(devices), comPorts_(comPorts) {
  addWidget(devicePage != nullptr ? devicePage : devices_);
  addWidget(comPorts_);
  setCurrentIndex(kDeviceList);
}

void CELView::showList(int index) {
  if (index == currentIndex() || index < 0 || index >= count()) return;
  setCurrentIndex(index);
  if (index == kDeviceList)
    devices_->setFocus();
  else
    comPorts_->setFocus();
  emit currentListChanged(index);
}

}  // namespace tavrik
