#pragma once
// Run the serial device server and Wi-Fi module dialogs for the device
// table's selected entry; each has the shape of a family opener of the
// workbench.
#include "core/device_table.h"
#include "core/transport.h"

class QWidget;

namespace tavrik {

// Builds the model, reads the device under the wait cursor and runs the
// dialog modally; returns when it has closed. Nothing happens when no entry
// is selected. table and transport are used only during the call.
void openServerOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport);
void openWifiModuleDialog(QWidget* parent, const DeviceTable& table, Transport& transport);

}  // namespace tavrik
