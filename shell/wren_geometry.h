#pragma once
// Where the skinned frame puts things: its rounded shape, the client area,
// the caption pictures and the title, and what a point of the frame is for.
// Plain functions of the window's size, so that they are testable without a
// window. All coordinates are relative to the window's top-left corner.
#include <vector>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace tavrik::wren {

constexpr int kCaptionHeight = 20;
// The window's shape: a rounded rectangle with corner ellipses of 11 x 11.
constexpr int kRegionEllipse = 11;
// The painted body: a rounded rectangle with corner ellipses of 14 x 14.
constexpr int kBodyEllipse = 14;
// Width of the band along each edge that resizes the window.
constexpr int kResizeBorder = 4;
// Length along an edge, from a corner, that resizes in both directions.
constexpr int kResizeCorner = 16;

// The caption button that is pressed; the numbers are the button's order.
enum class CaptionButton { None = 0, Minimize = 1, Maximize = 2, Close = 3 };

// The ten pictures of the frame.
enum class Picture {
  BottomLeft,
  BottomRight,
  TopLeft,
  CaptionTile,
  Close,
  Maximize,
  Minimize,
  ClosePressed,
  MaximizePressed,
  MinimizePressed,
};

// One row of a shape: pixels first to last, both included.
struct RowSpan {
  int y = 0;
  int first = 0;
  int last = 0;
};

// The rows of a rounded rectangle of width x height at the origin whose
// corners are quarters of an ellipseW x ellipseH ellipse (pixel centres
// inside the ellipse belong to the shape). Empty for an empty size.
std::vector<RowSpan> roundedRectRows(int width, int height, int ellipseW, int ellipseH);

// The window's rounded shape at size.
QRegion windowRegion(QSize size);

// Client insets: the caption strip and bevels stay outside the client area.
QMargins clientInsets();
QRect clientRect(QSize size);

struct Placement {
  Picture picture;
  QPoint at;
};

// Every picture drawn at size, in drawing order: the corners, the caption
// tiles (from x = 23 in steps of 30 while x < width - 33), then the three
// buttons, each in its pressed form while it is the pressed button.
std::vector<Placement> picturePlacements(QSize size, CaptionButton pressed);

// The rectangle the title is drawn in: (30, 0) to (width - 70, 20).
QRect titleRect(QSize size);

// What a point of the window is for.
enum class Hit {
  Outside,
  Client,
  Frame,  // the border around the client area, which does nothing
  Caption,
  MinimizeButton,
  MaximizeButton,
  CloseButton,
  Left,
  Right,
  Top,
  Bottom,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
};

// Resizing edges first (only when resizable, that is neither maximized nor
// full screen), then the client area, then the top 20 pixels: the close
// button when x > width - 23, the maximize button when x > width - 44, the
// minimize button when x > width - 65, the caption otherwise.
Hit hitTest(QPoint point, QSize size, bool resizable);

// The caption button of a hit, or None.
CaptionButton buttonOf(Hit hit);

// The window edges that a resize hit moves; none for any other hit.
Qt::Edges edgesOf(Hit hit);

}  // namespace tavrik::wren
