#pragma once
// Paints the skinned frame of a window into an image of the window's size:
// body and outline, caption and highlight lines, bevels, the pictures and
// the title. The client area is painted over too; the window shows only
// the frame part of the image.
#include <QFont>
#include <QImage>
#include <QString>

#include "shell/wren_geometry.h"
#include "shell/wren_pictures.h"

namespace tavrik::wren {

struct FrameLook {
  QSize size;
  QString title;
  QFont captionFont;
  CaptionButton pressed = CaptionButton::None;
};

// The frame at look.size with pictures drawn where picturePlacements puts them.
QImage paintFrame(const FrameLook& look, const PictureSet& pictures);

}  // namespace tavrik::wren
