#pragma once
// Run the serial device server and Wi-Fi module dialogs for the device
// table's selected entry; each has the shape of a family opener of the
// workbench.
#include <string>

#include "core/device_table.h"
#include "core/exchange_worker.h"
#include "core/transport.h"

class QWidget;

namespace tavrik {

// Builds the settings through the factory and runs the dialog modally, its
// exchanges on worker; returns, when it has closed, the information pane's
// line of what it wrote, or that the device is busy with another job.
// Nothing happens (and "" is returned) when no entry is selected or it is
// of another family. table is used only during the call; transport must
// outlive worker, whose job may end after the dialog closed.
std::string openServerOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport,
                                    ExchangeWorker& worker);
std::string openWifiModuleDialog(QWidget* parent, const DeviceTable& table, Transport& transport,
                                 ExchangeWorker& worker);

}  // namespace tavrik
