#pragma once
// The workbench's command line: where device traffic goes, the built-in
// demonstration fleet, and a hidden screenshot run.
#include <array>
#include <optional>
#include <string>

#include <QString>
#include <QStringList>

#include "core/link_settings.h"

namespace tavrik {

struct AppOptions {
  LinkSettings settings;
  bool demo = false;       // play the built-in fleet on loopback and talk only to it
  bool systemFrame = false;  // the system's window frame, not the skinned one
  QString screenshotDir;   // non-empty: take the screenshots into it and quit
  QString comRegistry;     // non-empty: the driver's registry from this sample file, driver running
  bool helpRequested = false;
  bool versionRequested = false;
  std::optional<std::string> firmwareKey;  // --firmware-key; checked when Upgrade is pressed, never shown
};

// Parses arguments (arguments[0] is the program). nullopt on a bad option
// or value, with a one-line reason in *error.
std::optional<AppOptions> parseAppOptions(const QStringList& arguments, QString* error);

// The usage text for --help.
QString appUsage();

// View > "Refresh every N seconds": the choices (0: off, the default) and
// the one saved with the window's settings. A saved value that is not a
// choice reads as off.
inline constexpr std::array<int, 5> kRefreshChoices{0, 5, 10, 30, 60};
int refreshSecondsSetting();
void saveRefreshSeconds(int seconds);

}  // namespace tavrik
