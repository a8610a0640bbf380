/*
 * Computes the skinned frame's layout from the window size alone. The rounded shape comes out as
 * one span per row, which windowRegion merges into bands. The rest is fixed client insets, picture
 * positions measured from the left or right edge, and the hit test that buttonOf and edgesOf turn
 * into a press's action. The offsets below are shared by picturePlacements and hitTest, so the
 * buttons react where they are drawn.
 */
#include "shell/wren_geometry.h"

#include <algorithm>
#include <cmath>

namespace tavrik::wren {
namespace {

constexpr int kLeftInset = 6;
constexpr int kTopInset = kCaptionHeight;
constexpr int kRightInset = 7;
constexpr int kBottomInset = 7;

constexpr int kTopLeftX = 1;
constexpr int kTileFirstX = 23;
constexpr int kTileStep = 30;
constexpr int kTileY = 2;
constexpr int kTileEndFromRight = 33;
constexpr int kCornerFromEdge = 23;  // the corner pictures and the close button
constexpr int kMaximizeFromRight = 44;
constexpr int kMinimizeFromRight = 65;
constexpr int kButtonY = 1;
constexpr int kTitleLeft = 30;
constexpr int kTitleEndFromRight = 70;

// First pixel of row y inside a corner ellipse of radii a and b, for a
// shape `extent` rows high.
int rowInset(int y, int extent, double a, double b) {
  // Works at the row's pixel centre; rows between the two corner zones get no inset.
  const double centre = y + 0.5;
  double dy = 0;
  if (centre < b)
    dy = b - centre;
  else if (centre > extent - b)
    dy = centre - (extent - b);
  else
    return 0;
  const double dx = a * std::sqrt(std::max(0.0, 1.0 - (dy / b) * (dy / b)));
  // dx is the ellipse's half-width at dy from its centre, and the row starts at the first pixel
  // whose centre lies inside. For example, a = b = 5.5 and y = 0 give centre 0.5 and dy 5. Then dx
  // = 5.5·sqrt(1 − (5/5.5)²) ≈ 2.29, and the inset is ceil(5.5 − 2.29 − 0.5) = ceil(2.71) = 3.
  return std::max(0, static_cast<int>(std::ceil(a - dx - 0.5)));
}

}  // namespace

std::vector<RowSpan> roundedRectRows(int width, int height, int ellipseW, int ellipseH) {
  std::vector<RowSpan> rows;
  // A zero or negative width or height gives no rows at all.
  if (width <= 0 || height <= 0) return rows;
  // As with the platform's rounded rectangles, an ellipse larger than the
  // rectangle is cut down to it.
  const double a = std::min(ellipseW, width) / 2.0;
  const double b = std::min(ellipseH, height) / 2.0;
  rows.reserve(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // The inset is capped at (width − 1) / 2 so that first never passes last, even for a very
    // narrow shape.
    const int inset = std::min(rowInset(y, height, a, b), (width - 1) / 2);
    rows.push_back({y, inset, width - 1 - inset});
  }
  return rows;
}

QRegion windowRegion(QSize size) {
  QRegion region;
  const auto rows = roundedRectRows(size.width(), size.height(), kRegionEllipse, kRegionEllipse);
  // Rows of equal span make one band.
  for (std::size_t i = 0; i < rows.size();) {
    std::size_t j = i + 1;
    while (j < rows.size() && rows[j].first == rows[i].first && rows[j].last == rows[i].last) ++j;
    // Each band covers rows i to j − 1, which all share one span; the QPoint corners are
    // inclusive.
    region += QRect(QPoint(rows[i].first, rows[i].y), QPoint(rows[i].last, rows[j - 1].y));
    i = j;
  }
  return region;
}

QMargins clientInsets() { return {kLeftInset, kTopInset, kRightInset, kBottomInset}; }

// For 800 x 600 this is the rectangle at (6, 20), 787 wide and 573 high.
QRect clientRect(QSize size) { return QRect(QPoint(0, 0), size).marginsRemoved(clientInsets()); }

std::vector<Placement> picturePlacements(QSize size, CaptionButton pressed) {
  const int w = size.width();
  const int h = size.height();
  std::vector<Placement> out = {
      {Picture::BottomLeft, {kTopLeftX, h - kCornerFromEdge}},
      {Picture::BottomRight, {w - kCornerFromEdge, h - kCornerFromEdge}},
      {Picture::TopLeft, {kTopLeftX, kTopLeftX}},
  };
  // Tiles start at 23, 53, 83 and so on while x < w − 33; a 100-wide window gets tiles at 23 and
  // 53 only, since 83 is not below 67.
  for (int x = kTileFirstX; x < w - kTileEndFromRight; x += kTileStep)
    out.push_back({Picture::CaptionTile, {x, kTileY}});
  // Chooses the pressed picture only for the one button that is pressed.
  auto button = [pressed](CaptionButton b, Picture up, Picture down) { return pressed == b ? down : up; };
  out.push_back({button(CaptionButton::Close, Picture::Close, Picture::ClosePressed),
                 {w - kCornerFromEdge, kButtonY}});
  out.push_back({button(CaptionButton::Maximize, Picture::Maximize, Picture::MaximizePressed),
                 {w - kMaximizeFromRight, kButtonY}});
  out.push_back({button(CaptionButton::Minimize, Picture::Minimize, Picture::MinimizePressed),
                 {w - kMinimizeFromRight, kButtonY}});
  return out;
}

QRect titleRect(QSize size) {
  // The width is clamped to zero for windows narrower than 100 pixels.
  return QRect(kTitleLeft, 0, std::max(0, size.width() - kTitleEndFromRight - kTitleLeft), kCaptionHeight);
}

namespace {

Hit edgeHit(QPoint p, QSize size) {
  const int w = size.width();
  const int h = size.height();
  // Each flag marks one 4-pixel band; near a corner a point can be in two bands.
  const bool left = p.x() < kResizeBorder;
  const bool right = p.x() >= w - kResizeBorder;
  const bool top = p.y() < kResizeBorder;
  const bool bottom = p.y() >= h - kResizeBorder;
  if (!left && !right && !top && !bottom) return Hit::Outside;
  // A point in a band within 16 pixels of a crossing edge resizes both ways: (10, 2) is in the top
  // band and 10 < 16, so it is TopLeft.
  const bool nearLeft = p.x() < kResizeCorner;
  const bool nearRight = p.x() >= w - kResizeCorner;
  const bool nearTop = p.y() < kResizeCorner;
  const bool nearBottom = p.y() >= h - kResizeCorner;
  if ((top && nearLeft) || (left && nearTop)) return Hit::TopLeft;
  if ((top && nearRight) || (right && nearTop)) return Hit::TopRight;
  if ((bottom && nearLeft) || (left && nearBottom)) return Hit::BottomLeft;
  if ((bottom && nearRight) || (right && nearBottom)) return Hit::BottomRight;
  if (left) return Hit::Left;
  if (right) return Hit::Right;
  // With left and right ruled out, the point is in the top band or the bottom band.
  return top ? Hit::Top : Hit::Bottom;
}

}  // namespace

Hit hitTest(QPoint point, QSize size, bool resizable) {
  if (!QRect(QPoint(0, 0), size).contains(point)) return Hit::Outside;
  // Edges are tested first so that the resize bands win over the caption and buttons along the
  // top.
  if (resizable) {
    const Hit edge = edgeHit(point, size);
    if (edge != Hit::Outside) return edge;
  }
  if (clientRect(size).contains(point)) return Hit::Client;
  // Below the caption but outside the client area lie the inert bevels.
  if (point.y() >= kCaptionHeight) return Hit::Frame;
  const int w = size.width();
  // The buttons are tested from the right, so each one reaches from its drawn left edge to the
  // next button. On an 800-wide window, x 778–799 is close, 757–777 is maximize and 736–756 is
  // minimize.
  if (point.x() > w - kCornerFromEdge) return Hit::CloseButton;
  if (point.x() > w - kMaximizeFromRight) return Hit::MaximizeButton;
  if (point.x() > w - kMinimizeFromRight) return Hit::MinimizeButton;
  return Hit::Caption;
}

CaptionButton buttonOf(Hit hit) {
  switch (hit) {
    case Hit::MinimizeButton: return CaptionButton::Minimize;
    case Hit::MaximizeButton: return CaptionButton::Maximize;
    case Hit::CloseButton: return CaptionButton::Close;
    default: return CaptionButton::None;
  }
}

Qt::Edges edgesOf(Hit hit) {
  switch (hit) {
    case Hit::Left: return Qt::LeftEdge;
    case Hit::Right: return Qt::RightEdge;
    case Hit::Top: return Qt::TopEdge;
    case Hit::Bottom: return Qt::BottomEdge;
    case Hit::TopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case Hit::TopRight: return Qt::TopEdge | Qt::RightEdge;
    case Hit::BottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case Hit::BottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
  }
}

}  // namespace tavrik::wren
