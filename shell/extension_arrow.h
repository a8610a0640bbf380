#pragma once
// The tool bar's overflow arrow as the Fusion style shows it: Qt's own
// pictures, read as PNG without asking the image plugins first. Reading them
// as an icon file loads every image plugin (and the JPEG library) to ask
// whether it knows the format: a cost in the first frame whenever the
// window is too narrow for its tool bar.
#include <QIcon>
#include <QStyle>

namespace tavrik {

// The arrow for which (SP_ToolBarHorizontalExtensionButton or
// SP_ToolBarVerticalExtensionButton) in the application's layout
// direction; a null icon when this Qt does not carry the pictures.
QIcon fusionExtensionArrow(QStyle::StandardPixmap which);

}  // namespace tavrik
