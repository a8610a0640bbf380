/*
 * Sets the wait cursor on construction and restores the previous cursor on destruction; Qt keeps
 * override cursors as a stack, so nested guards unwind in order.
 */
#include "shell/wait_cursor.h"

#include <QApplication>

namespace tavrik {

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace tavrik
