/*
 * Sizes the window as integer fractions of the screen, then centres it by halving the leftover
 * space on each axis.
 */
#include "shell/window_geometry.h"

namespace tavrik {

WindowRect mainWindowRect(int screenWidth, int screenHeight) {
  WindowRect r;
  r.width = screenWidth * 5 / 9;
  r.height = screenHeight * 6 / 9;
  r.x = (screenWidth - r.width) / 2;
  r.y = (screenHeight - r.height) / 2;
  return r;
}

}  // namespace tavrik
