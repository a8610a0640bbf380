#pragma once
// What the main window works with: the application-wide device table, the
// device transport and sockets, where traffic goes, the family dialogs, and
// the outside effects (message boxes, the browser, the file chooser) that
// tests replace.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "comports/driver_backend.h"
#include "core/device_table.h"
#include "core/link_settings.h"
#include "core/local_subnets.h"
#include "core/search_session.h"
#include "core/exchange_worker.h"
#include "core/socket_layer.h"
#include "core/transport.h"
#include "shell/family_registry.h"
#include "shell/messages.h"
#include "shell/web_config.h"
#include "widgets/file_chooser.h"

namespace tavrik {

struct Workbench {
  DeviceTable& table;
  Transport& transport;
  SocketLayer& sockets;
  LinkSettings settings;
  const FamilyRegistry& families;
  MessageSink messages = showMessageBox;
  UrlOpener openUrl = openUrlInBrowser;
  int searchSeconds = SearchSession::kDefaultSeconds;
  std::optional<std::string> firmwareKey = std::nullopt;  // --firmware-key, over the environment and the setting
  // The serial-redirector driver's services and registry; none: the driver is absent.
  comports::DriverBackend* comPorts = nullptr;
  QuestionSink ask = askYesNo;
  // This computer's subnets, for the device list's "not reachable" mark.
  std::function<std::vector<Subnet>()> localSubnets = enumerateLocalSubnets;
  // Where the dialogs run their exchanges, so that Query refuses a device a
  // dialog is busy with; none: the window runs its own.
  ExchangeWorker* worker = nullptr;
  FileChooser chooseFile = chooseFileToOpen;  // the site file Import and Restore read
};

}  // namespace tavrik
