/*
 * Builds the Wi-Fi module dialog on the shared shell: an information panel without the serial
 * number row, one "Basic Settings" tab bound to the model's page, and the Confirm, Apply, Cancel
 * and Default buttons. The tab's refresh is handed to the shell through addPage.
 */
#include "servers/ui/rt5350_options_dlg.h"

#include <QTabWidget>

#include "servers/ui/gen_basic_setting_dlg.h"
#include "servers/ui/server_info_panel.h"

namespace tavrik {

namespace {

std::vector<ShellButton> moduleButtons() {
  using Role = ShellButton::Role;
  return {{Role::Stretch, {}},
          {Role::Confirm, CRT5350OptionsDlg::tr("Confirm")},
          {Role::Apply, CRT5350OptionsDlg::tr("Apply")},
          {Role::Cancel, CRT5350OptionsDlg::tr("Cancel")},
          {Role::Default, CRT5350OptionsDlg::tr("Default")}};
}

}  // namespace

CRT5350OptionsDlg::CRT5350OptionsDlg(WifiModuleSettings& settings, QuestionSink ask, WarningSink warn, QWidget* parent)
    : COptionsDialogShell(settings, tr("Parameter settings"), moduleButtons(), std::move(warn), std::move(ask), parent),
      model_(settings.model()) {
  // false hides the serial number row.
  info_ = new CServerInfoPanel(false, this);
  setInformationPanel(info_);
  auto* page = new CGenBasicSettingDlg(model_.page(), tabs());
  addPage(page, tr("Basic Settings"), [page] { page->refresh(); });
}

// Fills the panel from the model's decoded device information.
void CRT5350OptionsDlg::showInformation() { info_->showInfo(model_.info()); }

}  // namespace tavrik
