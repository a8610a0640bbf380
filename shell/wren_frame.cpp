/*
 * Runs the skinned main window: it switches between its own frame and the system's, paints the
 * frame from a cached image built by wren::paintFrame, and turns mouse events into caption-button
 * presses, moves and resizes through wren::hitTest. pressed_ and buffer_ are the shared state. A
 * change of pressed button, title, size or frame mode nulls buffer_, and the next paintEvent
 * rebuilds it, first drawing any pictures not drawn yet. A caption button runs only when the
 * release lands on the same button that was pressed.
 */
#include "shell/wren_frame.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QWindow>

#include "shell/wren_colours.h"
#include "shell/wren_frame_painter.h"
#include "shell/wren_theme.h"

namespace tavrik {
namespace {

using wren::CaptionButton;
using wren::Hit;

// Maps each resize hit to the cursor for its direction; every other hit gets the plain arrow.
Qt::CursorShape cursorFor(Hit hit) {
  switch (hit) {
    case Hit::Left:
    case Hit::Right: return Qt::SizeHorCursor;
    case Hit::Top:
    case Hit::Bottom: return Qt::SizeVerCursor;
    case Hit::TopLeft:
    case Hit::BottomRight: return Qt::SizeFDiagCursor;
    case Hit::TopRight:
    case Hit::BottomLeft: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
  }
}

// Once per application, over the style it was started with (say, -style).
void installTheme() {
  QStyle* current = QApplication::style();
  // Skipped when the current style already is the theme, so a second frame does not wrap the theme
  // around itself; the new theme is created from the current style's name.
  if (qobject_cast<CWrenTheme*>(current) == nullptr) QApplication::setStyle(new CWrenTheme(current->name()));
}

}  // namespace

// Reads the setting from the default QSettings and gives false when the value was never written.
bool systemFrameSetting() { return QSettings().value(QString::fromLatin1(kSystemFrameSetting), false).toBool(); }

CWrenFrame::CWrenFrame(QWidget* parent)
    : QMainWindow(parent), captionFont_(QFontDatabase::systemFont(QFontDatabase::TitleFont)) {
  installTheme();
  // Mouse tracking lets mouseMoveEvent run without a pressed button, so the edge cursors follow
  // the pointer.
  setMouseTracking(true);
  setSystemFrame(false);
}

void CWrenFrame::setSystemFrame(bool system) {
  // Read before the flags change, so that a window that was visible can be shown again below.
  const bool shown = isVisible();
  skinned_ = !system;
  setWindowFlag(Qt::FramelessWindowHint, skinned_);
  // The margins keep the central widget out of the caption and bevels; the system frame needs
  // none.
  setContentsMargins(skinned_ ? wren::clientInsets() : QMargins());
  if (skinned_)
    setMask(wren::windowRegion(size()));
  else
    clearMask();
  // Drops the cached frame image so that the next paint rebuilds it for the new mode.
  buffer_ = {};
  // Changing the window flags hides a shown window.
  if (shown) show();
}

void CWrenFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The client area is filled in both modes; with the skinned frame the cached image is drawn only
  // around it.
  const QRect client = skinned_ ? wren::clientRect(size()) : rect();
  p.fillRect(client, wren::kBody);
  if (!skinned_) return;
  // A null buffer means something changed since the last paint, so the pictures and the frame are
  // painted again.
  if (buffer_.isNull()) {
    drawShownPictures();
    buffer_ = wren::paintFrame({size(), windowTitle(), captionFont_, pressed_}, pictures_);
  }
  // Clipped to the window shape minus the client area, so the client part of the image, which
  // paintFrame also paints, is never shown.
  p.setClipRegion(wren::windowRegion(size()) - QRegion(client));
  p.drawImage(0, 0, buffer_);
}

// A picture is drawn when the frame first shows it: the pressed buttons'
// wait for the first press.
void CWrenFrame::drawShownPictures() {
  // Only the pictures placed for the current size and pressed button are drawn; the others stay
  // null until a later placement needs them.
  for (const wren::Placement& placed : wren::picturePlacements(size(), pressed_)) {
    QImage& picture = pictures_[static_cast<std::size_t>(placed.picture)];
    if (picture.isNull()) picture = wren::drawPicture(placed.picture);
  }
}

void CWrenFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!skinned_) return;
  // A new size needs a new window shape and a new frame image.
  setMask(wren::windowRegion(size()));
  buffer_ = {};
}

void CWrenFrame::changeEvent(QEvent* event) {
  // Activation changes leave the frame as it is.
  if (event->type() == QEvent::WindowTitleChange) repaintFrame();
  QMainWindow::changeEvent(event);
}

bool CWrenFrame::event(QEvent* event) {
  // The press no longer belongs to a button once the mouse is taken away.
  if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::WindowDeactivate) {
    // Clearing the pressed button repaints the caption so that no button stays drawn down; a
    // manual drag in progress ends as well.
    setPressed(CaptionButton::None);
    dragOffset_.reset();
  }
  return QMainWindow::event(event);
}

wren::Hit CWrenFrame::hitAt(QPoint point) const {
  // The edges resize only while the window is neither maximized nor full screen.
  return wren::hitTest(point, size(), !(isMaximized() || isFullScreen()));
}

void CWrenFrame::mousePressEvent(QMouseEvent* event) {
  // Only left presses on the skinned frame are handled here; any other press goes to QMainWindow.
  if (!skinned_ || event->button() != Qt::LeftButton) {
    QMainWindow::mousePressEvent(event);
    return;
  }
  const Hit hit = hitAt(event->position().toPoint());
  // A press on a button only marks it as pressed; the button's action runs on release.
  if (wren::buttonOf(hit) != CaptionButton::None) {
    setPressed(wren::buttonOf(hit));
  } else if (hit == Hit::Caption) {
    // Without a window manager that moves windows, the drag moves it here.
    if (!windowHandle()->startSystemMove() && !isMaximized())
      dragOffset_ = event->globalPosition().toPoint() - pos();
  } else if (wren::edgesOf(hit) != Qt::Edges()) {
    // The window system carries out the resize along the edges of the hit.
    windowHandle()->startSystemResize(wren::edgesOf(hit));
  } else {
    QMainWindow::mousePressEvent(event);
  }
}

void CWrenFrame::mouseMoveEvent(QMouseEvent* event) {
  if (!skinned_) {
    QMainWindow::mouseMoveEvent(event);
    return;
  }
  // During a manual drag the window follows the pointer, keeping the offset taken at the press,
  // and the cursor is left as it is.
  if (dragOffset_) {
    move(event->globalPosition().toPoint() - *dragOffset_);
    return;
  }
  // On the window, not the widget, so that the children keep their own.
  if (windowHandle() != nullptr) windowHandle()->setCursor(cursorFor(hitAt(event->position().toPoint())));
  QMainWindow::mouseMoveEvent(event);
}

void CWrenFrame::mouseReleaseEvent(QMouseEvent* event) {
  // A release that ends a manual drag does nothing else.
  if (dragOffset_) {
    dragOffset_.reset();
    return;
  }
  // Copied because setPressed below clears pressed_.
  const CaptionButton pressed = pressed_;
  if (!skinned_ || pressed == CaptionButton::None) {
    QMainWindow::mouseReleaseEvent(event);
    return;
  }
  setPressed(CaptionButton::None);
  // A release off the pressed button, or over another button, cancels the press without running
  // anything.
  if (wren::buttonOf(hitAt(event->position().toPoint())) == pressed) runButton(pressed);
}

void CWrenFrame::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click on the caption toggles maximized, as the maximize button does.
  if (skinned_ && event->button() == Qt::LeftButton && hitAt(event->position().toPoint()) == Hit::Caption) {
    toggleMaximized();
    return;
  }
  // A quick second click on a caption button is a press like the first.
  mousePressEvent(event);
}

void CWrenFrame::setPressed(CaptionButton button) {
  // Repeated calls with the same button, such as the reset on every ungrab or deactivation, cause
  // no repaint.
  if (pressed_ == button) return;
  pressed_ = button;
  repaintFrame();
}

void CWrenFrame::runButton(CaptionButton button) {
  switch (button) {
    case CaptionButton::Minimize: showMinimized(); break;
    case CaptionButton::Maximize: toggleMaximized(); break;
    case CaptionButton::Close: close(); break;
    case CaptionButton::None: break;
  }
}

void CWrenFrame::toggleMaximized() {
  if (isMaximized())
    showNormal();
  else
    showMaximized();
}

void CWrenFrame::repaintFrame() {
  buffer_ = {};
  // Only the frame part is invalidated, leaving the client widgets alone; with the system frame
  // only the cache is dropped.
  if (skinned_) update(QRegion(rect()) - QRegion(wren::clientRect(size())));
}

}  // namespace tavrik
