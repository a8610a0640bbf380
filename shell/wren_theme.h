#pragma once
// The command bars' flat grey look: menu bar, toolbars and status bar on
// the frame's body colour with light and dark edges, ridged grippers, thin
// separators, a striped resize grip, and popup menus with a grey border.
// Everything else is drawn by the base style.
#include <QProxyStyle>

namespace tavrik {

class CWrenTheme : public QProxyStyle {
  Q_OBJECT
 public:
  // On top of the style named baseStyle (a QStyleFactory key), or of the
  // platform's default style when the name is empty or unknown.
  explicit CWrenTheme(const QString& baseStyle = {});

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  // The base style's icons; the seldom shown ones read when first shown.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

  // The base style's icon, without an option or a widget.
  QIcon baseIcon(StandardPixmap icon) const;

  static constexpr int kGripperExtent = 8;
  static constexpr int kSeparatorExtent = 6;
  static constexpr int kPopupSeparatorHeight = 8;
};

}  // namespace tavrik
