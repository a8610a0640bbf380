#pragma once
// The skin's colours, shared by the frame, its pictures and the command-bar
// theme.
#include <QColor>

namespace tavrik::wren {

inline const QColor kBody(230, 230, 230);  // frame body, command bar background
inline const QColor kOutline(0, 0, 0);
inline const QColor kCaptionLine(11, 11, 12);
inline const QColor kHighlight(149, 169, 214);
inline const QColor kBevelLight(255, 255, 255);
inline const QColor kBevelShadow(161, 161, 161);
inline const QColor kBevelOuterRight(196, 196, 196);
inline const QColor kBevelOuterBottom(184, 184, 184);
inline const QColor kGripShadow(153, 153, 153);
inline const QColor kFloatingTitle(68, 100, 172);
inline const QColor kCaptionText(255, 255, 255);
inline const QColor kBarEdgeLight(245, 245, 245);
inline const QColor kBarEdgeDark(196, 196, 196);
inline const QColor kPopupEdgeDark(206, 206, 206);

}  // namespace tavrik::wren
