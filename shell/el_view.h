#pragma once
// The main view: the device list (on its page, under its filter field) and
// the COM mapping list, one of them current (shown, with the keyboard focus
// on the list) and stretched over the view. The COM mapping list is built
// when it is first asked for: most sessions never show it, and building it
// reads the driver's whole configuration.
#include <functional>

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
  // Builds the COM mapping list, parented to the view it is given.
  using ComListFactory = std::function<comports::CComMappingListCtrl*(QWidget* parent)>;

  // Takes the device list; the device list starts current. devicePage: the
  // widget that holds the device list (the list itself when null).
  // makeComList runs once, when the COM mapping list is first needed.
  CELView(CConfigurationListCtrl* devices, ComListFactory makeComList, QWidget* parent = nullptr,
          QWidget* devicePage = nullptr);

  // Makes list kDeviceList or kComMappingList current.
  void showList(int index);
  int currentList() const { return currentIndex(); }

  CConfigurationListCtrl* deviceList() const { return devices_; }
  // The COM mapping list, built now if it has not been yet.
  comports::CComMappingListCtrl* comMappingList();

 signals:
  void currentListChanged(int index);

 private:
  CConfigurationListCtrl* devices_;
  ComListFactory makeComList_;
  comports::CComMappingListCtrl* comPorts_ = nullptr;
};

}  // namespace tavrik
