#pragma once
// Start-up of the workbench, in order: the socket layer, the settings, the
// driver step, the local addresses once, then the main window.
#include <QStringList>

#include "comports/driver_backend.h"
#include "shell/app_options.h"

namespace tavrik {

// The serial-redirector driver step: installs and starts the driver's
// services through driver and opens its administration device. Returns 1
// when the device is open, else 0; start-up does not examine the result.
int installDriverServices(comports::DriverBackend& driver, int flags);

// The settings' recent-file list (kRecentFileCount entries, unused but kept).
QStringList loadRecentFiles();

// Runs the workbench with options until its window closes (QApplication
// must exist). Returns the program's exit status: 1 when the socket layer
// or the demonstration fleet cannot start.
int runWorkbench(const AppOptions& options);

}  // namespace tavrik
