/*
 * Puts the device page at index 0 from construction and inserts the COM mapping list at index 1
 * only on the first comMappingList call, so the factory runs once. showList switches pages, gives
 * the shown list the focus and signals only on a real change.
 */
#include "shell/el_view.h"

#include "comports/ui/com_mapping_list_ctrl.h"
#include "shell/device_list.h"

namespace tavrik {

CELView::CELView(CConfigurationListCtrl* devices, ComListFactory makeComList, QWidget* parent, QWidget* devicePage)
    : QStackedWidget(parent), devices_(devices), makeComList_(std::move(makeComList)) {
  addWidget(devicePage != nullptr ? devicePage : devices_);
  setCurrentIndex(kDeviceList);
}

comports::CComMappingListCtrl* CELView::comMappingList() {
  if (comPorts_ == nullptr) {
    comPorts_ = makeComList_(this);
    insertWidget(kComMappingList, comPorts_);
  }
  return comPorts_;
}

void CELView::showList(int index) {
  // The same page again, or an unknown index, changes nothing and emits no signal.
  if (index == currentIndex() || (index != kDeviceList && index != kComMappingList)) return;
  if (index == kDeviceList) {
    setCurrentIndex(index);
    devices_->setFocus();
  } else {
    // Goes through comMappingList so the first switch builds the list.
    setCurrentWidget(comMappingList());
    comPorts_->setFocus();
  }
  emit currentListChanged(index);
}

}  // namespace tavrik
