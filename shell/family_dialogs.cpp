/*
 * Wraps each family's four-argument opener into a three-argument FamilyOpener that captures worker
 * by reference, so worker must outlive the registry's entries.
 */
#include "shell/family_dialogs.h"

#include "nodes/ui/node_dialog_opener.h"
#include "servers/ui/server_dialog_openers.h"

namespace tavrik {

// Each family's dialog library adds its registration call here.
void registerFamilyDialogs(FamilyRegistry& registry, ExchangeWorker& worker) {
  using Opener = std::string (*)(QWidget*, const DeviceTable&, Transport&, ExchangeWorker&);
  // Returns a lambda per opener so each family gets its own function pointer with the same worker.
  const auto on = [&worker](Opener opener) {
    return [opener, &worker](QWidget* parent, const DeviceTable& table, Transport& transport) {
      return opener(parent, table, transport, worker);
    };
  };
  // A family added twice keeps only the later opener.
  registry.add(SettingsFamily::Node, on(openNodeOptionsDialog));
  registry.add(SettingsFamily::SerialServer, on(openServerOptionsDialog));
  registry.add(SettingsFamily::WifiModule, on(openWifiModuleDialog));
}

}  // namespace tavrik
