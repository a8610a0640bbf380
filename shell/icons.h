#pragma once
// The toolbar's and the application's icons, drawn in code so that they
// stay sharp at 24 x 24 and need no image files.
#include <QIcon>

namespace tavrik {

enum class ToolIcon { Search, IpSearch, Config, Import, Export, ClearAll, WebConfig };

// The toolbar icon, drawn at whatever size it is shown (24 x 24, twice that
// on dense screens).
QIcon toolIcon(ToolIcon which);

// The application icon (window, caption strip, About box).
QIcon appIcon();

}  // namespace tavrik
