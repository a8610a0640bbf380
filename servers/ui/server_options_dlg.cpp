/*
 * Builds the server dialog on the shared shell: an information panel with the serial number row,
 * four pages each bound to its sub-model, and the Confirm, Apply and Cancel buttons. Each page's
 * refresh is registered through addPage. Tab switches are reported to the model with selectTab.
 */
#include "servers/ui/server_options_dlg.h"

#include <QTabWidget>

#include "servers/ui/network_setting_dlg.h"
#include "servers/ui/op_mode_setting_dlg.h"
#include "servers/ui/serial_setting_dlg.h"
#include "servers/ui/server_info_panel.h"
#include "servers/ui/wireless_setting_dlg.h"
#include "widgets/page_controls.h"
#include "widgets/model_text.h"

namespace tavrik {

namespace {

std::vector<ShellButton> serverButtons() {
  using Role = ShellButton::Role;
  return {{Role::Stretch, {}},
          {Role::Confirm, COptionsDlg::tr("Confirm")},
          {Role::Apply, COptionsDlg::tr("Apply")},
          {Role::Cancel, COptionsDlg::tr("Cancel")}};
}

template <class Page>
std::function<void()> refresherOf(Page* page) {
  // The raw page pointer stays valid because the page is a child of the dialog's tab widget.
  return [page] { page->refresh(); };
}

}  // namespace

COptionsDlg::COptionsDlg(ServerDeviceSettings& settings, WarningSink warn, QWidget* parent)
    : COptionsDialogShell(settings, tr("Parameter settings"), serverButtons(), std::move(warn), askYesNo, parent),
      model_(settings.model()) {
  info_ = new CServerInfoPanel(true, this);
  setInformationPanel(info_);
  addPages();
  // The connection is made after the pages are added, so tab changes made while adding pages are
  // not reported to the model.
  connect(tabs(), &QTabWidget::currentChanged, this, [this](int index) { model_.selectTab(index); });
}

void COptionsDlg::addPages() {
  // The titles are used by index in the same order the pages are added (network, wireless, serial,
  // mode). That order is also the order of the tab indices sent to selectTab.
  const auto titles = ServerOptionsModel::tabTitles();
  auto* network = new CNetworkSettingDlg(model_.networkPage(), tabs());
  auto* wireless = new CWirelessSettingDlg(model_.wirelessPage(), tabs());
  auto* serial = new CSerialSettingDlg(model_.serialPage(), tabs());
  auto* mode = new COpModeSettingDlg(model_.modePage(), tabs());
  addPage(network, modelText(titles[0]), refresherOf(network));
  addPage(wireless, modelText(titles[1]), refresherOf(wireless));
  addPage(serial, modelText(titles[2]), refresherOf(serial));
  addPage(mode, modelText(titles[3]), refresherOf(mode));
}

void COptionsDlg::showInformation() { info_->showInfo(model_.info()); }

}  // namespace tavrik
