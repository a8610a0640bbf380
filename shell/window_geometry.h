#pragma once
// Where the main window opens: 5/9 of the screen's width and 6/9 of its
// height, centred. Plain arithmetic so that the rule is testable alone.

namespace tavrik {

struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The main window's rectangle on a screen of the given size, in integer
// arithmetic (1920 x 1080 gives 1066 x 720 at 427, 180).
WindowRect mainWindowRect(int screenWidth, int screenHeight);

}  // namespace tavrik
