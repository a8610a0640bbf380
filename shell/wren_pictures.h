#pragma once
// The ten pictures of the skinned frame, drawn in code: the caption's left
// corner and tile, the three caption buttons up and pressed, and the two
// bottom corners. Pixels the frame should show through are transparent.
#include <array>

#include <QImage>
#include <QSize>

#include "shell/wren_geometry.h"

namespace tavrik::wren {

constexpr int kPictureCount = 10;
using PictureSet = std::array<QImage, kPictureCount>;

// 21 x 21 for the bottom corners, 22 x 19 for the top-left corner, 30 x 17
// for the caption tile, 21 x 19 for every caption button.
QSize pictureSize(Picture picture);

// One picture at its size (the UI thread only: the corner shows the
// application icon).
QImage drawPicture(Picture picture);

}  // namespace tavrik::wren
