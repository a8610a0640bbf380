#pragma once
// Runs the option dialog of an Art-Net node family for the device table's
// selected entry; it has the shape of a family opener of the workbench.
#include <string>

#include "core/device_table.h"
#include "core/exchange_worker.h"
#include "core/transport.h"

class QWidget;

namespace tavrik {

// Builds the settings of the selected entry through the factory and runs
// the dialog modally, its exchanges on worker; returns, when it has closed,
// the information pane's line of what it wrote, or that the device is busy
// with another job. Does nothing (and returns "") when no entry is selected
// or its type code is no node family. table is used only during the call;
// transport must outlive worker, whose job may end after the dialog closed.
std::string openNodeOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport,
                                  ExchangeWorker& worker);

}  // namespace tavrik
