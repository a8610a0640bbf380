// The skinned frame's geometry without a window: its rounded shape, the
// client area, where the pictures go and what each point of the frame does.
#include <gtest/gtest.h>

#include "shell/wren_geometry.h"

namespace tavrik::wren {
namespace {

// For a 100 x 60 shape, row 0 runs from x 3 to 96 and column 0 from y 3 to 56. Each far corner
// mirrors the near one: (97,0) is out like (2,0). Both x 100 and y 60 lie outside.
TEST(WrenGeometry, WindowShapeCutsEachCornerAlongAnElevenPixelEllipse) {
  const QRegion region = windowRegion(QSize(100, 60));
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {
      {0, 0, false},  {2, 0, false},  {3, 0, true},   {96, 0, true},   {97, 0, false},
      {0, 2, false},  {0, 3, true},   {1, 1, false},  {2, 1, true},    {0, 5, true},
      {0, 56, true},  {0, 57, false}, {99, 59, false}, {96, 59, true}, {97, 59, false},
      {50, 30, true}, {99, 30, true}, {100, 30, false}, {50, 60, false},
  };
  for (const auto& c : cases) EXPECT_EQ(region.contains(QPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
}

// One row per pixel line: 30 rows for a height of 30. Each row's first x mirrors its last about
// the width, with 39 - last, and row i matches row 29 - i. The first five rows step in from 4 to
// 0.
TEST(WrenGeometry, RoundedRowsAreSymmetricAndClampTheEllipseToSmallShapes) {
  const auto rows = roundedRectRows(40, 30, 14, 14);
  ASSERT_EQ(rows.size(), 30u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].first, 39 - rows[i].last) << i;
    EXPECT_EQ(rows[i].first, rows[rows.size() - 1 - i].first) << i;
  }
  const int firstRows[] = {4, 3, 2, 1, 0};
  for (int y = 0; y < 5; ++y) EXPECT_EQ(rows[static_cast<std::size_t>(y)].first, firstRows[y]) << y;
  // A shape smaller than its corner ellipse is an ellipse of its own size.
  const auto tiny = roundedRectRows(3, 3, 11, 11);
  // A 3 x 3 shape with an 11-pixel ellipse still gives three rows, with a full middle row from 0
  // to 2. A zero width gives no rows.
  ASSERT_EQ(tiny.size(), 3u);
  EXPECT_EQ(tiny[1].first, 0);
  EXPECT_EQ(tiny[1].last, 2);
  EXPECT_LE(tiny[0].first, tiny[0].last);
  EXPECT_TRUE(roundedRectRows(0, 10, 11, 11).empty());
}

TEST(WrenGeometry, ClientAreaStartsBelowTheCaptionInsideTheBevels) {
  // The client area is inset 6 on the left and 20 at the top, and is 13 narrower and 27 shorter
  // than the frame: 200 x 100 gives 187 x 73, and 1066 x 720 gives 1053 x 693.
  EXPECT_EQ(clientRect(QSize(200, 100)), QRect(6, 20, 187, 73));
  EXPECT_EQ(clientRect(QSize(1066, 720)), QRect(6, 20, 1053, 693));
}

TEST(WrenGeometry, PicturesSitAtTheirPlacesAndThePressedButtonSwapsItsPicture) {
  // For 200 x 100 the placements come in order: bottom corners, top-left corner, caption tiles,
  // then the buttons from Close leftwards. Bottom corners sit at y = 100 - 23. The buttons sit at
  // x = 200 - 23, 200 - 44 and 200 - 65. Tiles start at 23 and step by 30.
  const auto placed = picturePlacements(QSize(200, 100), CaptionButton::Maximize);
  const std::vector<std::pair<Picture, QPoint>> expected = {
      {Picture::BottomLeft, {1, 77}},       {Picture::BottomRight, {177, 77}},
      {Picture::TopLeft, {1, 1}},           {Picture::CaptionTile, {23, 2}},
      {Picture::CaptionTile, {53, 2}},      {Picture::CaptionTile, {83, 2}},
      {Picture::CaptionTile, {113, 2}},     {Picture::CaptionTile, {143, 2}},
      {Picture::Close, {177, 1}},           {Picture::MaximizePressed, {156, 1}},
      {Picture::Minimize, {135, 1}},
  };
  ASSERT_EQ(placed.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(placed[i].picture, expected[i].first) << i;
    EXPECT_EQ(placed[i].at, expected[i].second) << i;
  }
  // Pressing Close or Minimize yields exactly one of that button's pressed picture.
  for (CaptionButton pressed : {CaptionButton::Close, CaptionButton::Minimize}) {
    const auto down = picturePlacements(QSize(200, 100), pressed);
    const Picture want = pressed == CaptionButton::Close ? Picture::ClosePressed : Picture::MinimizePressed;
    EXPECT_EQ(std::count_if(down.begin(), down.end(), [&](const Placement& p) { return p.picture == want; }), 1);
  }
}

TEST(WrenGeometry, CaptionTilesStopShortOfTheButtonsAndVanishAtFiftySixPixels) {
  // Only the x of each caption tile is kept.
  auto tiles = [](int width) {
    std::vector<int> xs;
    for (const Placement& p : picturePlacements(QSize(width, 100), CaptionButton::None))
      if (p.picture == Picture::CaptionTile) xs.push_back(p.at.x());
    return xs;
  };
  EXPECT_TRUE(tiles(56).empty());
  EXPECT_TRUE(tiles(20).empty());
  // The cases fit a tile at x being placed only when width - x is at least 34. 57 - 23 = 34 gives
  // one tile, 86 - 53 = 33 holds back the second, and 87 - 53 = 34 lets it in.
  EXPECT_EQ(tiles(57), std::vector<int>{23});
  EXPECT_EQ(tiles(86), std::vector<int>{23});
  EXPECT_EQ(tiles(87), (std::vector<int>{23, 53}));
}

TEST(WrenGeometry, TitleSitsBetweenTheCornerAndTheButtons) {
  // The title runs from x 30 to 400 - 70 = 330. At a width of 90 its end would fall before its
  // start, so the rect is empty.
  EXPECT_EQ(titleRect(QSize(400, 300)), QRect(30, 0, 300, 20));
  EXPECT_TRUE(titleRect(QSize(90, 300)).isEmpty());
}

// For 400 x 300, the resize bands are 4 pixels deep (0..3 and 396..399). Corners reach 16 pixels
// along each edge: (15,2) is TopLeft, (16,2) is Top, and (398,285) is BottomRight. Between the
// bands and the client area, x 4 and 5 are Frame. The client area spans (6,20) to (392,292), which
// agrees with clientRect.
TEST(WrenGeometry, HitTestTable) {
  const QSize size(400, 300);
  struct Case {
    int x, y;
    bool resizable;
    Hit hit;
  } cases[] = {
      // The caption and its buttons: x > width - 23, - 44, - 65.
      {200, 10, true, Hit::Caption},         {200, 19, true, Hit::Caption},
      {378, 10, true, Hit::CloseButton},     {377, 10, true, Hit::MaximizeButton},
      {357, 10, true, Hit::MaximizeButton},  {356, 10, true, Hit::MinimizeButton},
      {336, 10, true, Hit::MinimizeButton},  {335, 10, true, Hit::Caption},
      {10, 10, true, Hit::Caption},
      // The client area and the border around it.
      {200, 20, true, Hit::Client},          {6, 150, true, Hit::Client},
      {392, 292, true, Hit::Client},         {5, 150, true, Hit::Frame},
      {393, 150, true, Hit::Frame},          {200, 293, true, Hit::Frame},
      // Resizing edges and corners.
      {0, 150, true, Hit::Left},             {3, 150, true, Hit::Left},
      {4, 150, true, Hit::Frame},            {399, 150, true, Hit::Right},
      {396, 150, true, Hit::Right},          {200, 0, true, Hit::Top},
      {200, 3, true, Hit::Top},              {200, 4, true, Hit::Caption},
      {200, 299, true, Hit::Bottom},         {200, 296, true, Hit::Bottom},
      {0, 0, true, Hit::TopLeft},            {15, 2, true, Hit::TopLeft},
      {16, 2, true, Hit::Top},               {2, 15, true, Hit::TopLeft},
      {398, 1, true, Hit::TopRight},         {385, 2, true, Hit::TopRight},
      {1, 298, true, Hit::BottomLeft},       {398, 298, true, Hit::BottomRight},
      {398, 285, true, Hit::BottomRight},    {398, 283, true, Hit::Right},
      // Maximized: no resizing, the caption reaches the edges.
      {0, 0, false, Hit::Caption},           {399, 0, false, Hit::CloseButton},
      {0, 150, false, Hit::Frame},           {200, 299, false, Hit::Frame},
      // Off the window.
      {-1, 10, true, Hit::Outside},          {400, 10, true, Hit::Outside},
      {200, 300, false, Hit::Outside},
  };
  // Each failure names the point and whether the window was resizable.
  for (const auto& c : cases)
    EXPECT_EQ(hitTest(QPoint(c.x, c.y), size, c.resizable), c.hit) << c.x << "," << c.y << " resizable "
                                                                  << c.resizable;
}

// Only the three caption-button hits map to a button, and only edge and corner hits map to Qt
// edges. The caption maps to neither.
TEST(WrenGeometry, HitsMapToButtonsAndEdges) {
  EXPECT_EQ(buttonOf(Hit::MinimizeButton), CaptionButton::Minimize);
  EXPECT_EQ(buttonOf(Hit::MaximizeButton), CaptionButton::Maximize);
  EXPECT_EQ(buttonOf(Hit::CloseButton), CaptionButton::Close);
  EXPECT_EQ(buttonOf(Hit::Caption), CaptionButton::None);
  EXPECT_EQ(edgesOf(Hit::TopRight), Qt::TopEdge | Qt::RightEdge);
  EXPECT_EQ(edgesOf(Hit::BottomLeft), Qt::BottomEdge | Qt::LeftEdge);
  EXPECT_EQ(edgesOf(Hit::Left), Qt::Edges(Qt::LeftEdge));
  EXPECT_EQ(edgesOf(Hit::Caption), Qt::Edges());
}

}  // namespace
}  // namespace tavrik::wren
