#include "shell/wren_theme.h"

#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include "shell/deferred_icon.h"
#include "shell/extension_arrow.h"
#include "shell/wren_colours.h"

namespace tavrik {
namespace {

using namespace wren;

constexpr int kGripperFirstDown = 7;    // first ridge from a horizontal bar's top
constexpr int kGripperFirstAcross = 4;  // first ridge from a vertical bar's left
constexpr int kGripperRidgeStep = 5;
constexpr int kSeparatorInset = 4;
constexpr int kPopupSeparatorX = 14;
constexpr int kSizeGripArea = 16;
constexpr int kSizeGripStep = 4;
constexpr int kSizeGripStrokes = 4;

// Top and left lines in one colour, bottom and right in the other.
void drawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
}

// A docked bar: body colour with a light top-left and a dark bottom-right
// edge. A floating bar or a popup: a grey border with a raised edge inside.
void paintBarBackground(QPainter& p, const QRect& r, bool popup) {
  p.fillRect(r, kBody);
  if (!popup) {
    drawEdge(p, r, kBarEdgeLight, kBarEdgeDark);
    return;
  }
  drawEdge(p, r, kGripShadow, kGripShadow);
  drawEdge(p, r.adjusted(1, 1, -1, -1), kBevelLight, kPopupEdgeDark);
}

// One ridge of a gripper: a light diagonal stroke with a grey one beside it.
void paintRidge(QPainter& p, QPoint from, QPoint to, QPoint shadowOffset) {
  p.setPen(kBevelLight);
  p.drawLine(from, to);
  p.setPen(kGripShadow);
  p.drawLine(from + shadowOffset, to + shadowOffset);
}

// Ridges every few pixels down the leading edge of a horizontal bar (grey
// below each light stroke), or across the top of a vertical one (grey to
// the right).
void paintGripper(QPainter& p, const QRect& r, bool horizontalBar) {
  if (horizontalBar) {
    for (int y = r.top() + kGripperFirstDown; y + 3 <= r.bottom(); y += kGripperRidgeStep)
      paintRidge(p, {r.left() + 2, y + 2}, {r.left() + 4, y}, {0, 1});
  } else {
    for (int x = r.left() + kGripperFirstAcross; x + 3 <= r.right(); x += kGripperRidgeStep)
      paintRidge(p, {x, r.top() + 4}, {x + 2, r.top() + 2}, {1, 0});
  }
}

// A horizontal bar's separator is an upright line, a vertical bar's a level one.
void paintBarSeparator(QPainter& p, const QRect& r, bool horizontalBar) {
  if (horizontalBar)
    p.fillRect(QRect(r.center().x(), r.top() + kSeparatorInset, 1, r.height() - 2 * kSeparatorInset),
               kBevelShadow);
  else
    p.fillRect(QRect(r.left() + kSeparatorInset, r.center().y(), r.width() - 2 * kSeparatorInset, 1),
               kBevelShadow);
}

void paintPopupSeparator(QPainter& p, const QRect& r) {
  const int y = r.top() + r.height() / 2 - 1;
  const int x = r.left() + kPopupSeparatorX;
  p.fillRect(QRect(x, y, r.right() - x + 1, 1), kPopupEdgeDark);
  p.fillRect(QRect(x, y + 1, r.right() - x + 1, 1), kBevelLight);
}

// Diagonal strokes across the bottom-right corner: light, then grey just
// below-right of it, every few pixels.
void paintSizeGrip(QPainter& p, const QRect& r) {
  const QPoint corner = r.bottomRight();
  for (int i = 0; i < kSizeGripStrokes; ++i) {
    const int d = kSizeGripArea - 2 - i * kSizeGripStep;
    p.setPen(kBevelLight);
    p.drawLine(corner.x() - d, corner.y(), corner.x(), corner.y() - d);
    p.setPen(kGripShadow);
    p.drawLine(corner.x() - d + 1, corner.y(), corner.x(), corner.y() - d + 1);
  }
}

bool isFloating(const QWidget* widget) { return widget != nullptr && widget->isWindow(); }

}  // namespace

CWrenTheme::CWrenTheme(const QString& baseStyle) : QProxyStyle(baseStyle) {}

void CWrenTheme::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  switch (element) {
    case PE_PanelMenuBar:
    case PE_PanelStatusBar:
      paintBarBackground(*painter, option->rect, false);
      return;
    case PE_PanelMenu:
      painter->fillRect(option->rect, kBody);
      return;
    case PE_FrameMenu:
      paintBarBackground(*painter, option->rect, true);
      return;
    case PE_IndicatorToolBarHandle:
      paintGripper(*painter, option->rect, option->state & State_Horizontal);
      return;
    case PE_IndicatorToolBarSeparator:
      paintBarSeparator(*painter, option->rect, option->state & State_Horizontal);
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void CWrenTheme::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  switch (element) {
    case CE_ToolBar:
      paintBarBackground(*painter, option->rect, isFloating(widget));
      return;
    case CE_MenuBarEmptyArea:
      painter->fillRect(option->rect, kBody);
      return;
    case CE_SizeGrip:
      paintSizeGrip(*painter, option->rect);
      return;
    case CE_MenuItem:
    case CE_MenuBarItem: {
      const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
      if (item != nullptr && item->menuItemType == QStyleOptionMenuItem::Separator) {
        paintPopupSeparator(*painter, option->rect);
        return;
      }
      // The base style fills items with the window colour: make it the bars'.
      if (item != nullptr) {
        QStyleOptionMenuItem onBody = *item;
        onBody.palette.setColor(QPalette::Window, kBody);
        QProxyStyle::drawControl(element, &onBody, painter, widget);
        return;
      }
      break;
    }
    default:
      break;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

int CWrenTheme::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_ToolBarHandleExtent: return kGripperExtent;
    case PM_ToolBarSeparatorExtent: return kSeparatorExtent;
    case PM_MenuBarPanelWidth: return 1;
    case PM_MenuPanelWidth: return 2;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

QSize CWrenTheme::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
  QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (type == CT_MenuItem && item != nullptr && item->menuItemType == QStyleOptionMenuItem::Separator)
    s.setHeight(kPopupSeparatorHeight);
  return s;
}

// The overflow arrows and the clear button are built at start-up and seldom
// shown. The option and widget are not kept (a later read could not trust
// them): those icons take only the layout direction from them, the
// application's.
QIcon CWrenTheme::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton &&
      icon != SP_LineEditClearButton)
    return QProxyStyle::standardIcon(icon, option, widget);
  return deferredIcon([theme = QPointer<const CWrenTheme>(this), icon] {
    return theme ? theme->baseIcon(icon) : QIcon();
  });
}

// Fusion's overflow arrows are Qt's pictures, which can be read more cheaply
// than the style reads them; other styles may draw their own.
QIcon CWrenTheme::baseIcon(StandardPixmap icon) const {
  const bool fusion = baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
  if (fusion && icon != SP_LineEditClearButton) {
    const QIcon arrow = fusionExtensionArrow(icon);
    if (!arrow.isNull()) return arrow;
  }
  return QProxyStyle::standardIcon(icon, nullptr, nullptr);
}

}  // namespace tavrik
