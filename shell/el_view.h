#pragma once
// The main view: the device list (on its page, under its filter field) and
// the COM mapping list, one of them current (shown, with the keyboard focus
// on the list) and stretched over the view.
#include <QStackedWidget>

namespace tavrik {

class CConfigurationListCtrl;
namespace comports {
class CComMappingListCtrl;
}

class CELView : public QStackedWidget {
  Q_OBJECT
 public:
  static constexpr int kDeviceList = 0;
  static constexpr int kComMappingList = 1;

  // Takes both lists; the device list starts current. devicePage: the
  // widget that holds the device list (the list itself when null).
  CELView(CConfigurationListCtrl* devices, comports::CComMappingListCtrl* comPorts, QWidget* parent = nullptr,
          QWidget* devicePage = nullptr);

  // Makes list kDeviceList or kComMappingList current.
  void showList(int index);
  int currentList() const { return currentIndex(); }

  CConfigurationListCtrl* deviceList() const { return devices_; }
  comports::CComMappingListCtrl* comMappingList() const { return comPorts_; }

 signals:
  void currentListChanged(int index);

 private:
  CConfigurationListCtrl* devices_;
  comports::CComMappingListCtrl* comPorts_;
};

}  // namespace tavrik
