#include "shell/family_dialogs.h"

#include "nodes/ui/node_dialog_opener.h"
#include "servers/ui/server_dialog_openers.h"

namespace tavrik {

// Each family's dialog library adds its registration call here.
void registerFamilyDialogs(FamilyRegistry& registry) {
  registry.add(SettingsFamily::Node, openNodeOptionsDialog);
  registry.add(SettingsFamily::SerialServer, openServerOptionsDialog);
  registry.add(SettingsFamily::WifiModule, openWifiModuleDialog);
}

}  // namespace tavrik
