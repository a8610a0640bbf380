#pragma once
// Shows the wait cursor for as long as the guard lives: a device exchange
// blocks the window, and the cursor says so. Header-only, so that the family
// dialogs can use it without linking the shell.
#include <QApplication>

namespace tavrik {

class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Runs exchange under the wait cursor and returns its result.
template <class Exchange>
auto withWaitCursor(Exchange&& exchange) {
  const WaitCursor wait;
  return exchange();
}

}  // namespace tavrik
