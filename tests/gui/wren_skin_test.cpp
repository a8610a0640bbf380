// The skinned frame drawn offscreen and checked pixel by pixel, its caption
// buttons driven with the mouse, and the command-bar theme's drawing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>

#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include "core/socket_layer.h"
#include "gui_app.h"
#include "shell/main_frame.h"
#include "shell/wren_colours.h"
#include "shell/wren_frame.h"
#include "shell/wren_frame_painter.h"
#include "shell/wren_theme.h"

namespace tavrik {
namespace {

using wren::CaptionButton;
using wren::Picture;

// One flat colour per picture, so that each is recognised where it lands.
QColor solidColour(int picture) { return QColor::fromHsv(picture * 36, 255, 160).toRgb(); }

// Each picture gets an image of its own size filled with its own hue, 36 degrees apart. A sampled
// pixel then tells which picture landed there.
wren::PictureSet solidPictures() {
  wren::PictureSet set;
  for (int i = 0; i < wren::kPictureCount; ++i) {
    QImage image(wren::pictureSize(static_cast<Picture>(i)), QImage::Format_ARGB32_Premultiplied);
    image.fill(solidColour(i));
    set[static_cast<std::size_t>(i)] = image;
  }
  return set;
}

QColor solidColour(Picture picture) { return solidColour(static_cast<int>(picture)); }

// Painted offscreen with the default font and no window.
QImage frameImage(QSize size, const wren::PictureSet& pictures, const QString& title = {},
                  CaptionButton pressed = CaptionButton::None) {
  return wren::paintFrame({size, title, QFont(), pressed}, pictures);
}

// Both ends of the rect are included, since QRect's right and bottom are its last pixels.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& match) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += match(image.pixelColor(x, y)) ? 1 : 0;
  return n;
}

// Creates the application once for the suite; every fixture below inherits this.
class WrenSkinTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::ensureApplication(); }
};

TEST_F(WrenSkinTest, FrameLinesBevelsAndOutlineAtTheirPixels) {
  // No pictures, so every line shows along its whole length.
  const QImage image = frameImage(QSize(200, 100), wren::PictureSet{});
  const QColor white(255, 255, 255);
  struct Case {
    int x, y;
    QColor colour;
  } cases[] = {
      {100, 19, wren::kCaptionLine}, {0, 19, wren::kCaptionLine},  {199, 19, wren::kCaptionLine},
      {10, 1, wren::kHighlight},     {189, 1, wren::kHighlight},   {9, 1, wren::kBody},
      {1, 20, white},                {1, 93, white},               {1, 94, wren::kBody},
      {5, 50, wren::kBevelShadow},   {197, 50, wren::kBevelOuterRight},
      {194, 50, white},              {193, 50, wren::kBevelShadow},
      {5, 97, wren::kBevelOuterBottom}, {193, 97, wren::kBevelOuterBottom}, {194, 97, wren::kBody},
      {100, 94, white},              {100, 93, wren::kBevelShadow},
      {0, 50, wren::kOutline},       {198, 50, wren::kOutline},    {199, 50, wren::kOutline},
      {100, 98, wren::kOutline},     {100, 99, wren::kOutline},    {3, 50, wren::kBody},
      {100, 50, wren::kBody},        {0, 0, wren::kOutline},       {100, 0, wren::kOutline},
  };
  for (const auto& c : cases) EXPECT_EQ(image.pixelColor(c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(WrenSkinTest, PicturesLandAtTheirPlacesAndThePressedButtonShowsItsPressedPicture) {
  // At 300 x 120, Close covers 277..297 across and 1..19 down, with Maximize and Minimize 21
  // pixels further left each. The bottom corners start at y = 120 - 23.
  const QSize size(300, 120);
  const QImage up = frameImage(size, solidPictures());
  struct Case {
    QPoint at;  // a point inside the picture
    Picture picture;
  } cases[] = {
      {{2, 2}, Picture::TopLeft},          {{22, 19}, Picture::TopLeft},
      {{25, 10}, Picture::CaptionTile},    {{287, 10}, Picture::Close},
      {{277, 1}, Picture::Close},          {{297, 19}, Picture::Close},
      {{266, 10}, Picture::Maximize},      {{245, 10}, Picture::Minimize},
      {{1, 97}, Picture::BottomLeft},      {{21, 117}, Picture::BottomLeft},
      {{277, 97}, Picture::BottomRight},   {{297, 117}, Picture::BottomRight},
  };
  for (const auto& c : cases) EXPECT_EQ(up.pixelColor(c.at), solidColour(c.picture)) << c.at.x() << "," << c.at.y();

  // Only the pressed button swaps its picture; its neighbour stays as it was.
  const QImage closeDown = frameImage(size, solidPictures(), {}, CaptionButton::Close);
  EXPECT_EQ(closeDown.pixelColor(287, 10), solidColour(Picture::ClosePressed));
  EXPECT_EQ(closeDown.pixelColor(266, 10), solidColour(Picture::Maximize));
  const QImage maxDown = frameImage(size, solidPictures(), {}, CaptionButton::Maximize);
  EXPECT_EQ(maxDown.pixelColor(266, 10), solidColour(Picture::MaximizePressed));
  const QImage minDown = frameImage(size, solidPictures(), {}, CaptionButton::Minimize);
  EXPECT_EQ(minDown.pixelColor(245, 10), solidColour(Picture::MinimizePressed));
}

TEST_F(WrenSkinTest, NoCaptionTileAtFiftySixPixelsOrLess) {
  // Buttons left out, or they would hide the one tile a 57-pixel frame has.
  wren::PictureSet pictures = solidPictures();
  for (Picture button : {Picture::Close, Picture::Maximize, Picture::Minimize})
    pictures[static_cast<std::size_t>(button)] = QImage();
  // Counts tile-coloured pixels over the whole image, so it finds a tile wherever one lands.
  auto tilePixels = [&](int width) {
    const QImage image = frameImage(QSize(width, 80), pictures);
    return countPixels(image, image.rect(), [](QColor c) { return c == solidColour(Picture::CaptionTile); });
  };
  EXPECT_EQ(tilePixels(40), 0);
  EXPECT_EQ(tilePixels(56), 0);
  EXPECT_GT(tilePixels(57), 0);
}

TEST_F(WrenSkinTest, TitleIsWhiteAndCutShortOfTheButtons) {
  const QSize size(200, 80);
  // Any pixel with every channel above 200 counts as title text.
  auto isWhite = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
  const QImage shortTitle = frameImage(size, solidPictures(), QStringLiteral("Tavrik"));
  // The title rect starts at x 30, past the top-left picture.
  EXPECT_GT(countPixels(shortTitle, QRect(30, 2, 60, 17), isWhite), 0);
  const QImage longTitle =
      frameImage(size, solidPictures(), QStringLiteral("Tavrik - a title far longer than the caption has room for"));
  // The ellipsis ends the text near the rectangle's right end; nothing goes past it.
  EXPECT_GT(countPixels(longTitle, QRect(115, 2, 15, 17), isWhite), 0);
  // For a width of 200 the title rect ends at 200 - 70 = 130. No text may appear from there on,
  // nor left of 30.
  EXPECT_EQ(countPixels(longTitle, QRect(130, 0, 70, 20), isWhite), 0);
  EXPECT_EQ(countPixels(longTitle, QRect(0, 0, 30, 20), isWhite), 0);
}

TEST_F(WrenSkinTest, EveryPictureHasItsSizeAndCaptionButtonsDifferWhenPressed) {
  // These sizes are what the placement tests rely on, for example 30 across for a caption tile and
  // 21 x 19 for each button.
  const std::pair<Picture, QSize> sizes[] = {
      {Picture::BottomLeft, {21, 21}},  {Picture::BottomRight, {21, 21}},    {Picture::TopLeft, {22, 19}},
      {Picture::CaptionTile, {30, 17}}, {Picture::Close, {21, 19}},          {Picture::Maximize, {21, 19}},
      {Picture::Minimize, {21, 19}},    {Picture::ClosePressed, {21, 19}},   {Picture::MaximizePressed, {21, 19}},
      {Picture::MinimizePressed, {21, 19}},
  };
  for (const auto& [picture, size] : sizes)
    EXPECT_EQ(wren::drawPicture(picture).size(), size) << static_cast<int>(picture);
  const std::pair<Picture, Picture> pairs[] = {{Picture::Close, Picture::ClosePressed},
                                               {Picture::Maximize, Picture::MaximizePressed},
                                               {Picture::Minimize, Picture::MinimizePressed}};
  // Each button's pressed picture must differ from its up picture, or a press would not show.
  for (const auto& [up, down] : pairs)
    EXPECT_NE(wren::drawPicture(up), wren::drawPicture(down));
}

// A real frame of 300 x 200, shown and exposed, driven with left-button events in its own
// coordinates. `shown` reads a pixel from a grab of the frame as it is at that moment.
class WrenFrameTest : public WrenSkinTest {
 protected:
  void SetUp() override {
    frame.resize(300, 200);
    frame.move(100, 100);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  }
  void press(QPoint at) { QTest::mousePress(&frame, Qt::LeftButton, {}, at); }
  void release(QPoint at) { QTest::mouseRelease(&frame, Qt::LeftButton, {}, at); }
  QColor shown(QPoint at) { return frame.grab().toImage().pixelColor(at); }

  CWrenFrame frame;
  // Each point lies inside its button: Close 277..297, Maximize 256..276, Minimize 235..255.
  const QPoint closeButton{288, 10};
  const QPoint maximizeButton{266, 10};
  const QPoint minimizeButton{245, 10};
};

TEST_F(WrenFrameTest, CloseReleasedOutsideItDoesNotCloseReleasedOverItCloses) {
  const QImage pressedPicture = wren::drawPicture(Picture::ClosePressed);
  const QImage upPicture = wren::drawPicture(Picture::Close);
  press(closeButton);
  EXPECT_EQ(frame.pressedButton(), CaptionButton::Close);
  // The expected pixel is taken from the drawn picture at the point's offset from Close's origin
  // (277,1).
  EXPECT_EQ(shown(closeButton), pressedPicture.pixelColor(closeButton - QPoint(277, 1)));
  // Releasing on the caption clears the press, restores the up picture and leaves the window open.
  release({150, 10});
  EXPECT_EQ(frame.pressedButton(), CaptionButton::None);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(shown(closeButton), upPicture.pixelColor(closeButton - QPoint(277, 1)));

  // Released over another button: neither acts.
  press(closeButton);
  release(maximizeButton);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_FALSE(frame.isMaximized());

  press(closeButton);
  release(closeButton);
  EXPECT_FALSE(frame.isVisible());
}

TEST_F(WrenFrameTest, MaximizeTogglesAndMinimizeMinimizes) {
  press(maximizeButton);
  release(maximizeButton);
  EXPECT_TRUE(frame.isMaximized());
  // Maximizing changes the width, so the Maximize button is found again at width - 34, which is
  // 266 at the original 300.
  const QPoint maximizeNow(frame.width() - 34, 10);
  press(maximizeNow);
  release(maximizeNow);
  EXPECT_FALSE(frame.isMaximized());
  press(minimizeButton);
  release(minimizeButton);
  EXPECT_TRUE(frame.isMinimized());
}

TEST_F(WrenFrameTest, ShapeInsetsAndPaintedFrameFollowTheSize) {
  EXPECT_TRUE(frame.windowFlags() & Qt::FramelessWindowHint);
  // The margins are the client-area insets: 6 and 20, and 7 on the right and bottom.
  EXPECT_EQ(frame.contentsMargins(), QMargins(6, 20, 7, 7));
  EXPECT_EQ(frame.mask(), wren::windowRegion(QSize(300, 200)));
  EXPECT_EQ(shown({150, 19}), wren::kCaptionLine);
  frame.resize(420, 260);
  // The mask and the painted lines follow a resize. The outer right bevel sits at width - 3: 417
  // here, 197 at a width of 200.
  EXPECT_EQ(frame.mask(), wren::windowRegion(QSize(420, 260)));
  EXPECT_EQ(shown({400, 19}), wren::kCaptionLine);
  EXPECT_EQ(shown({417, 100}), wren::kBevelOuterRight);
}

// With the system frame, the skin's flag, margins and mask all go, and a press where Close was is
// no longer a caption-button press. Switching back restores the mask for the current size.
TEST_F(WrenFrameTest, SystemFrameDropsTheSkin) {
  frame.setSystemFrame(true);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_FALSE(frame.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(frame.contentsMargins(), QMargins());
  EXPECT_TRUE(frame.mask().isEmpty());
  press(closeButton);
  EXPECT_EQ(frame.pressedButton(), CaptionButton::None);
  release(closeButton);
  EXPECT_TRUE(frame.isVisible());
  frame.setSystemFrame(false);
  EXPECT_EQ(frame.mask(), wren::windowRegion(frame.size()));
}

TEST_F(WrenFrameTest, CaptionDragMovesTheWindowWhereTheWindowSystemCannot) {
  const QPoint start = frame.pos();
  press({150, 10});
  QTest::mouseMove(&frame, {180, 30});
  release({180, 30});
  // The window moves by the same (30, 20) that the mouse moved.
  EXPECT_EQ(frame.pos(), start + QPoint(30, 20));
}

// A transport that never answers: the main window needs one to exist.
class SilentTransport : public Transport {
 public:
  // Every request fails with -1.
  int SendRequest(std::span<const std::uint8_t>, std::span<std::uint8_t>, int) override { return -1; }
};

// The main window's menu bar starts at the client area's corner (6, 20) and is 13 narrower than
// the window. Showing the window leaves a CWrenTheme as the application style.
TEST_F(WrenSkinTest, MainWindowCommandBarsSitInsideTheFrame) {
  DeviceTable table;
  SilentTransport transport;
  FamilyRegistry families;
  CMainFrame main(Workbench{.table = table,
                            .transport = transport,
                            .sockets = systemSocketLayer(),
                            .settings = {},
                            .families = families});
  main.resize(600, 400);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  EXPECT_EQ(main.menuBar()->geometry().topLeft(), QPoint(6, 20));
  EXPECT_EQ(main.menuBar()->width(), 600 - 13);
  EXPECT_NE(qobject_cast<CWrenTheme*>(QApplication::style()), nullptr);
}

// The theme's drawing, into an image.
class WrenThemeTest : public WrenSkinTest {
 protected:
  // Filled with magenta first, so any pixel the theme leaves unpainted can be told apart.
  QImage draw(const std::function<void(QPainter&)>& paint, QSize size = {100, 30}) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter p(&image);
    paint(p);
    return image;
  }
  CWrenTheme theme;
};

// The status bar panel has a body fill with light left and top edges and dark right and bottom
// edges. The popup frame has an outer grip-shadow line, then white at the left and top, dark one
// pixel in from the right and bottom, and body inside.
TEST_F(WrenThemeTest, BarBackgroundsAndPopupBorder) {
  QStyleOption option;
  option.rect = QRect(0, 0, 100, 30);
  const QImage docked = draw([&](QPainter& p) { theme.drawPrimitive(QStyle::PE_PanelStatusBar, &option, &p); });
  const QImage popup = draw([&](QPainter& p) { theme.drawPrimitive(QStyle::PE_FrameMenu, &option, &p); });
  const QColor white(255, 255, 255);
  struct Case {
    const QImage& image;
    int x, y;
    QColor colour;
  } cases[] = {
      {docked, 50, 15, wren::kBody},         {docked, 0, 15, wren::kBarEdgeLight},
      {docked, 50, 0, wren::kBarEdgeLight},  {docked, 99, 15, wren::kBarEdgeDark},
      {docked, 50, 29, wren::kBarEdgeDark},  {popup, 0, 15, wren::kGripShadow},
      {popup, 99, 29, wren::kGripShadow},    {popup, 1, 15, white},
      {popup, 50, 1, white},                 {popup, 98, 15, wren::kPopupEdgeDark},
      {popup, 50, 28, wren::kPopupEdgeDark}, {popup, 50, 15, wren::kBody},
  };
  for (const auto& c : cases) EXPECT_EQ(c.image.pixelColor(c.x, c.y), c.colour) << c.x << "," << c.y;
}

// A separator on a horizontal bar is a shadow line at x 2 from y 4 to 25, four pixels short of
// each end, and nothing at x 3. The pixel metrics match the 6- and 8-pixel rects drawn here.
TEST_F(WrenThemeTest, SeparatorsAreInsetLinesAndGrippersRidges) {
  QStyleOption option;
  option.state = QStyle::State_Horizontal;  // a bar docked top or bottom
  option.rect = QRect(0, 0, 6, 30);
  const QImage upright =
      draw([&](QPainter& p) { theme.drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &p); });
  EXPECT_EQ(upright.pixelColor(2, 4), wren::kBevelShadow);
  EXPECT_EQ(upright.pixelColor(2, 25), wren::kBevelShadow);
  EXPECT_NE(upright.pixelColor(2, 3), wren::kBevelShadow);
  EXPECT_NE(upright.pixelColor(2, 26), wren::kBevelShadow);
  EXPECT_NE(upright.pixelColor(3, 15), wren::kBevelShadow);

  option.rect = QRect(0, 0, 8, 30);
  const QImage gripper =
      draw([&](QPainter& p) { theme.drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &p); });
  // Ridges from y = 7, every 5 pixels: light stroke, grey stroke below.
  for (int y : {7, 12, 17, 22}) {
    EXPECT_EQ(gripper.pixelColor(4, y), QColor(255, 255, 255)) << y;
    EXPECT_EQ(gripper.pixelColor(4, y + 1), wren::kGripShadow) << y;
  }
  EXPECT_EQ(gripper.pixelColor(4, 6), QColor(Qt::magenta));
  EXPECT_EQ(theme.pixelMetric(QStyle::PM_ToolBarHandleExtent), 8);
  EXPECT_EQ(theme.pixelMetric(QStyle::PM_ToolBarSeparatorExtent), 6);

  QStyleOptionMenuItem separator;
  // A menu separator is 8 high whatever height its contents ask for. Its dark line at y 3 and
  // white line at y 4 start at x 14.
  separator.menuItemType = QStyleOptionMenuItem::Separator;
  separator.rect = QRect(0, 0, 100, 8);
  EXPECT_EQ(theme.sizeFromContents(QStyle::CT_MenuItem, &separator, QSize(80, 3), nullptr).height(), 8);
  const QImage popupLine = draw([&](QPainter& p) { theme.drawControl(QStyle::CE_MenuItem, &separator, &p); });
  EXPECT_EQ(popupLine.pixelColor(14, 3), wren::kPopupEdgeDark);
  EXPECT_EQ(popupLine.pixelColor(14, 4), QColor(255, 255, 255));
  EXPECT_EQ(popupLine.pixelColor(13, 3), QColor(Qt::magenta));
}

// A 20 x 20 bottom-right grip may paint only where x + y >= 22, the sixteen-pixel triangle in the
// corner. Both colours must each cover more than 16 pixels, and (19,17) must be white.
TEST_F(WrenThemeTest, SizeGripStrokesFillTheBottomRightSixteenPixels) {
  QStyleOptionSizeGrip option;
  option.corner = Qt::BottomRightCorner;
  option.rect = QRect(0, 0, 20, 20);
  const QImage grip = draw([&](QPainter& p) { theme.drawControl(QStyle::CE_SizeGrip, &option, &p); }, {20, 20});
  int light = 0;
  int grey = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const QColor c = grip.pixelColor(x, y);
      if (c == QColor(255, 255, 255)) ++light;
      if (c == wren::kGripShadow) ++grey;
      // Nothing outside the corner's sixteen pixels.
      if (c != QColor(Qt::magenta)) {
        EXPECT_GE(x + y, 19 + 19 - 16) << x << "," << y;
      }
    }
  }
  EXPECT_GT(light, 16);
  EXPECT_GT(grey, 16);
  EXPECT_EQ(grip.pixelColor(19, 19 - 2), QColor(255, 255, 255));
}

// The icons read late look as the base style draws them, in either layout
// direction and at sizes between and beyond its pictures' (the overflow
// arrows are read apart from the style), and the others come straight from it.
TEST_F(WrenThemeTest, StandardIconsAreTheBaseStylesReadLateOrAtOnce) {
  // A fresh instance of the base style, made from its name, gives the icons to compare against.
  const std::unique_ptr<QStyle> base(QStyleFactory::create(theme.baseStyle()->name()));
  ASSERT_NE(base, nullptr);
  for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    QGuiApplication::setLayoutDirection(direction);
    for (const auto icon : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                            QStyle::SP_LineEditClearButton, QStyle::SP_MessageBoxWarning}) {
      const QIcon ours = theme.standardIcon(icon);
      const QIcon expectedIcon = base->standardIcon(icon);
      EXPECT_FALSE(ours.isNull()) << icon;
      // Sizes from 6 to 48 at ratios 1 and 2 cover sizes between and beyond the base style's
      // pictures. The pixels, the device pixel ratio and the actual size must all match.
      for (const int side : {6, 8, 12, 16, 24, 32, 48}) {
        for (const qreal ratio : {1.0, 2.0}) {
          const QPixmap drawn = ours.pixmap(QSize(side, side), ratio);
          const QPixmap expected = expectedIcon.pixmap(QSize(side, side), ratio);
          EXPECT_EQ(drawn.toImage(), expected.toImage())
              << icon << " at " << side << " x" << ratio << ", direction " << direction;
          EXPECT_EQ(drawn.devicePixelRatio(), expected.devicePixelRatio()) << icon;
        }
        EXPECT_EQ(ours.actualSize(QSize(side, side)), expectedIcon.actualSize(QSize(side, side))) << icon;
      }
    }
  }
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace tavrik
