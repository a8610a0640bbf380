// Rules of the window that need no widgets: where it opens and when a
// device may be opened.
#include <gtest/gtest.h>

#include "shell/device_texts.h"
#include "shell/window_geometry.h"

namespace tavrik {
namespace {

TEST(MainWindowRect, FiveNinthsBySixNinthsCentred) {
  struct Case {
    int screenW, screenH, x, y, w, h;
  } cases[] = {
      {1920, 1080, 427, 180, 1066, 720},
      {1600, 1000, 356, 167, 888, 666},  // both divisions truncate
      {1024, 768, 228, 128, 568, 512},
  };
  for (const auto& c : cases) {
    const WindowRect r = mainWindowRect(c.screenW, c.screenH);
    EXPECT_EQ(r.x, c.x) << c.screenW << "x" << c.screenH;
    EXPECT_EQ(r.y, c.y) << c.screenW << "x" << c.screenH;
    EXPECT_EQ(r.width, c.w) << c.screenW << "x" << c.screenH;
    EXPECT_EQ(r.height, c.h) << c.screenW << "x" << c.screenH;
  }
}

TEST(DeviceListRules, ThreeHundredRowsStillOpenThreeHundredOneDoNot) {
  EXPECT_TRUE(mayOpenWithRows(1));
  EXPECT_TRUE(mayOpenWithRows(300));
  EXPECT_FALSE(mayOpenWithRows(301));
}

}  // namespace
}  // namespace tavrik
