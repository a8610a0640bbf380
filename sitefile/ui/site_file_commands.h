#pragma once
// The window's site file commands: Export, Import and "Restore settings…"
// on the selected device. Each asks for its file, runs, and tells the user
// what it did through report (the information pane) or message (a box).
#include <functional>

#include <QString>

#include "core/device_table.h"
#include "core/transport.h"
#include "sitefile/site_export.h"
#include "widgets/file_chooser.h"
#include "widgets/question_sink.h"

class QWidget;

namespace tavrik::site {

struct SiteFileContext {
  QWidget* parent;
  const DeviceTable& table;
  Transport& transport;
  std::function<void(QWidget* parent, const QString& text)> message;  // a failure the user must see
  std::function<void(const QString& text)> report;                    // a line for the information pane
  QuestionSink ask = askYesNo;                                        // a yes/no question before a write
  // Import's fresh search: runs one without blocking and hands what answered
  // to its argument when it ends (never, when it could not start: the
  // search says why).
  std::function<void(std::function<void(const DeviceTable& found)>)> freshSearch = {};
  FileChooser chooseFile = chooseFileToOpen;  // the file Import and Restore read
};

void exportSiteFile(const SiteFileContext& context);
// The end of an export: writes result to path unless it was cancelled, or
// a device could not be read whole and the user says no; says what it did
// (or why not) through report or message. True when the file was written.
bool writeExport(const SiteFileContext& context, const ExportResult& result, const QString& path, bool secrets);
// Import: asks for a file, runs context.freshSearch and compares the file
// with the devices that answered it.
void importSiteFile(const SiteFileContext& context);
// row: the selected row of the device list, or -1.
void restoreDeviceSettings(const SiteFileContext& context, int row);

}  // namespace tavrik::site
