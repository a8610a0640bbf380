#pragma once
// The wireless page: mode, network name and security above
// one security sub-page (CWepSettings, CWapSettings, CWap2Settings), of
// which the chosen security's alone is visible. Keys and passphrases are
// masked until their show box is ticked.
#include <array>

#include <QWidget>

#include "servers/wireless_page.h"

class QComboBox;
class QLineEdit;
class QStackedWidget;

namespace tavrik {

class CWirelessSettingDlg : public QWidget {
  Q_OBJECT
 public:
  // model must outlive the page.
  explicit CWirelessSettingDlg(WirelessPageModel& model, QWidget* parent = nullptr);

  void refresh();

 private:
  struct WpaControls {
    QComboBox* cipher = nullptr;
    QLineEdit* passphrase = nullptr;
  };

  QWidget* makeWepPage();
  QWidget* makeWpaPage(SecuritySubPage page, const char* className, const QString& prefix);
  QComboBox* addChoice(const QString& name, ChoiceList list);

  WirelessPageModel& model_;
  QComboBox* mode_ = nullptr;
  QLineEdit* ssid_ = nullptr;
  QComboBox* security_ = nullptr;
  QStackedWidget* subPages_ = nullptr;
  QComboBox* keySize_ = nullptr;
  QComboBox* defaultKey_ = nullptr;
  QComboBox* keyFormat_ = nullptr;
  std::array<QLineEdit*, serverwireless::kKeyCount> keys_{};
  std::array<WpaControls, 2> wpa_;  // WPA-Personal, WPA2-Personal
};

}  // namespace tavrik
