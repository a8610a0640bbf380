#include "shell/family_dialogs.h"

#include "core/catalogue.h"
#include "nodes/node_family.h"
#include "nodes/ui/node_dialog_opener.h"
#include "servers/ui/server_dialog_openers.h"

namespace tavrik {

// Each family's dialog library adds its registration call here.
void registerFamilyDialogs(FamilyRegistry& registry) {
  for (const NodeFamily& family : nodeFamilies())
    registry.add(familyFor(family.typeCode), openNodeOptionsDialog);
  registry.add(ConfigFamily::SerialServer, openServerOptionsDialog);
  registry.add(ConfigFamily::WifiModule, openWifiModuleDialog);
}

}  // namespace tavrik
