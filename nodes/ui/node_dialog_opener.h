#pragma once
// Runs the option dialog of an Art-Net node family for the device table's
// selected entry; it has the shape of a family opener of the workbench.
#include <string>

#include "core/device_table.h"
#include "core/transport.h"

class QWidget;

namespace tavrik {

// Builds the settings of the selected entry through the factory, reads the
// device under the wait cursor and runs the dialog modally; returns, when
// it has closed, the information pane's line of what it wrote. Does nothing (and
// returns "") when no entry is selected or its type code is no node family.
// table and transport are used only during the call.
std::string openNodeOptionsDialog(QWidget* parent, const DeviceTable& table, Transport& transport);

}  // namespace tavrik
