#pragma once
// The main window's own frame: no system border, a rounded shape, a
// 20-pixel caption with its title and minimize, maximize and close buttons,
// grey bevels around the client area. The caption drags the window and the
// edges resize it, both through the window system. Installs the command-bar
// theme (CWrenTheme) for the application.
//
// Some window managers and remote desktops handle frameless windows badly:
// setSystemFrame(true) gives the window the system's frame back.
#include <optional>

#include <QImage>
#include <QMainWindow>

#include "shell/wren_geometry.h"
#include "shell/wren_pictures.h"

namespace tavrik {

// The settings value that asks for the system frame.
inline constexpr char kSystemFrameSetting[] = "Window/SystemFrame";

// True when the per-user settings ask for the system frame.
bool systemFrameSetting();

class CWrenFrame : public QMainWindow {
  Q_OBJECT
 public:
  explicit CWrenFrame(QWidget* parent = nullptr);

  // Switches between the skinned frame (the default) and the system's;
  // best called before the window is first shown.
  void setSystemFrame(bool system);

  wren::CaptionButton pressedButton() const { return pressed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  wren::Hit hitAt(QPoint point) const;
  void setPressed(wren::CaptionButton button);
  void runButton(wren::CaptionButton button);
  void toggleMaximized();
  void repaintFrame();
  void drawShownPictures();

  bool skinned_ = true;
  wren::PictureSet pictures_;  // a null picture is not drawn yet
  QFont captionFont_;
  wren::CaptionButton pressed_ = wren::CaptionButton::None;
  QImage buffer_;  // the painted frame; null when it must be painted again
  // Where a caption drag started, when the window system cannot move windows.
  std::optional<QPoint> dragOffset_;
};

}  // namespace tavrik
