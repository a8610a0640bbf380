#pragma once
// The workbench's command numbers and their texts. The numbers are kept as
// each action's data so that a command can be found the way the menus and
// the toolbar name it.

#include <QtGlobal>

namespace tavrik::command {

constexpr int kExit = 57665;
constexpr int kBroadcastSearch = 32776;
constexpr int kIpSearch = 32777;
constexpr int kClearAllDevices = 32781;
constexpr int kImport = 32782;
constexpr int kExport = 32783;
constexpr int kAdd = 32784;
constexpr int kWebConfig = 32785;
constexpr int kConfig = 32786;
constexpr int kModify = 32787;
constexpr int kFirmwareUpgrade = 32789;
constexpr int kViewComMapping = 32790;  // switches the main view's list
constexpr int kRestoreSettings = 32791;  // a site file's settings onto the selected device
constexpr int kFilter = 32800;          // focuses the device list's filter field
constexpr int kViewToolbar = 59392;
constexpr int kViewStatusBar = 59393;
constexpr int kAbout = 57664;

// A command's status-bar prompt and its tooltip (the two parts of its
// string): source texts, translated in kTextsContext where shown.
inline constexpr char kTextsContext[] = "tavrik::Commands";

struct Texts {
  const char* prompt;
  const char* tooltip;
};

constexpr Texts kSearchTexts{QT_TRANSLATE_NOOP("tavrik::Commands", "Search"),
                  QT_TRANSLATE_NOOP("tavrik::Commands", "Search")};
constexpr Texts kIpSearchTexts{QT_TRANSLATE_NOOP("tavrik::Commands", "IP Search"),
                  QT_TRANSLATE_NOOP("tavrik::Commands", "IP Search")};
constexpr Texts kClearAllTexts{QT_TRANSLATE_NOOP("tavrik::Commands", "Clear All Devices"),
                  QT_TRANSLATE_NOOP("tavrik::Commands", "Clear All Devices")};
constexpr Texts kImportTexts{QT_TRANSLATE_NOOP("tavrik::Commands", "Import Devie infomation"),
                  QT_TRANSLATE_NOOP("tavrik::Commands", "Import")};
constexpr Texts kExportTexts{QT_TRANSLATE_NOOP("tavrik::Commands", "Export Devie infomation"),
                  QT_TRANSLATE_NOOP("tavrik::Commands", "Export")};
constexpr Texts kWebConfigTexts{QT_TRANSLATE_NOOP("tavrik::Commands", "Web Config"),
                  QT_TRANSLATE_NOOP("tavrik::Commands", "Web Config")};
constexpr Texts kConfigTexts{QT_TRANSLATE_NOOP("tavrik::Commands", "Config"),
                  QT_TRANSLATE_NOOP("tavrik::Commands", "Config")};
constexpr Texts kAddTexts{QT_TRANSLATE_NOOP("tavrik::Commands", "Add"),
                  QT_TRANSLATE_NOOP("tavrik::Commands", "Add")};
constexpr Texts kModifyTexts{QT_TRANSLATE_NOOP("tavrik::Commands", "Modify"),
                  QT_TRANSLATE_NOOP("tavrik::Commands", "Modify")};

}  // namespace tavrik::command
