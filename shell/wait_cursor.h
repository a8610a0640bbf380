#pragma once
// Shows the wait cursor for as long as the guard lives: a device exchange
// blocks the window, and the cursor says so.

namespace tavrik {

class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace tavrik
