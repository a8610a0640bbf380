#pragma once
// Run the serial device server and Wi-Fi module dialogs for the device
// table's selected entry; each has the shape of a family opener of the
// workbench.
#include <string>

#include "core/device_table.h"
#include "core/transport.h"

class QWidget;

namespace tavrik {

// Builds the settings through the factory, reads the device under the
// wait cursor and runs the dialog modally; returns, when it has closed, the
// information pane's line of what it wrote. Nothing happens (and "" is
// returned) when no entry is selected or it is of another family. table
// and transport are used only during the call.
std::string openServerOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport);
std::string openWifiModuleDialog(QWidget* parent, const DeviceTable& table, Transport& transport);

}  // namespace tavrik
