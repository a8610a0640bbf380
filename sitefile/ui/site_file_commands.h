#pragma once
// The window's site file commands: Export, Import and "Restore settings…"
// on the selected device. Each asks for its file, runs, and tells the user
// what it did through report (the information pane) or message (a box).
#include <functional>

#include <QString>

#include "core/device_table.h"
#include "core/transport.h"

class QWidget;

namespace tavrik::site {

struct SiteFileContext {
  QWidget* parent;
  const DeviceTable& table;
  Transport& transport;
  std::function<void(QWidget* parent, const QString& text)> message;  // a failure the user must see
  std::function<void(const QString& text)> report;                    // a line for the information pane
};

void exportSiteFile(const SiteFileContext& context);
void importSiteFile(const SiteFileContext& context);
// row: the selected row of the device list, or -1.
void restoreDeviceSettings(const SiteFileContext& context, int row);

}  // namespace tavrik::site
