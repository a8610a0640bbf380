#include "shell/icons.h"

#include <cmath>

#include <QApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

namespace tavrik {
namespace {

// Every icon is drawn on a 24 x 24 grid; the painter scales it.
constexpr int kGrid = 24;

const QColor kInk(0x1f, 0x3a, 0x5f);
const QColor kGlass(0xbf, 0xdd, 0xf5);
const QColor kHandle(0x6b, 0x4a, 0x2b);

void drawMagnifier(QPainter& p, QPointF centre, qreal radius) {
  p.setPen(QPen(kHandle, 3.6, Qt::SolidLine, Qt::RoundCap));
  const qreal d = radius * 0.72;
  p.drawLine(centre + QPointF(d, d), QPointF(21.5, 21.5));
  p.setPen(QPen(kInk, 2.2));
  p.setBrush(kGlass);
  p.drawEllipse(centre, radius, radius);
}

void drawSearch(QPainter& p) { drawMagnifier(p, {9.5, 9.5}, 6.8); }

// "IP" in strokes rather than a font's letters: text would load a font of
// its own at start-up for two letters.
void drawIpSearch(QPainter& p) {
  drawMagnifier(p, {10, 10}, 8.2);
  p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(7.2, 7), QPointF(7.2, 13));
  QPainterPath letterP;
  letterP.moveTo(9.8, 13);
  letterP.lineTo(9.8, 7.8);
  letterP.lineTo(11.6, 7.8);
  letterP.arcTo(QRectF(10.2, 7.8, 2.8, 2.8), 90, -180);
  letterP.lineTo(9.8, 10.6);
  p.drawPath(letterP);
}

// A gear of eight teeth around a hole. The outline is traced tooth by tooth
// (uniting shapes would cost more than the rest of the tool bar's icons).
void drawConfig(QPainter& p) {
  constexpr int kTeeth = 8;
  constexpr qreal kBody = 7.5;
  constexpr qreal kTip = 11;
  constexpr qreal kHalfWidth = 2.4;
  constexpr qreal kCorner = 1;
  const QPointF c(12, 12);
  const qreal foot = std::sqrt(kBody * kBody - kHalfWidth * kHalfWidth);
  const qreal footAngle = qRadiansToDegrees(std::asin(kHalfWidth / kBody));
  QPainterPath gear;
  for (int i = 0; i < kTeeth; ++i) {
    const qreal turn = i * 360.0 / kTeeth;  // clockwise from the top
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(turn);
    // In the tooth's own frame it points up: y = -distance from the centre.
    const auto at = [&t](qreal x, qreal y) { return t.map(QPointF(x, y)); };
    if (i == 0)
      gear.moveTo(at(-kHalfWidth, -foot));
    gear.lineTo(at(-kHalfWidth, -kTip + kCorner));
    gear.quadTo(at(-kHalfWidth, -kTip), at(-kHalfWidth + kCorner, -kTip));
    gear.lineTo(at(kHalfWidth - kCorner, -kTip));
    gear.quadTo(at(kHalfWidth, -kTip), at(kHalfWidth, -kTip + kCorner));
    gear.lineTo(at(kHalfWidth, -foot));
    // Along the body to the next tooth (Qt's angles run anticlockwise from
    // three o'clock).
    const qreal from = 90 - (turn + footAngle);
    gear.arcTo(QRectF(c.x() - kBody, c.y() - kBody, 2 * kBody, 2 * kBody), from,
               -(360.0 / kTeeth - 2 * footAngle));
  }
  gear.closeSubpath();
  gear.addEllipse(c, 3, 3);  // the hole: the path is filled odd-even
  p.setPen(QPen(QColor(0x3c, 0x3c, 0x46), 1.2));
  p.setBrush(QColor(0x9a, 0xa4, 0xb0));
  p.drawPath(gear);
}

void drawTray(QPainter& p) {
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPolygonF tray;
  tray << QPointF(3, 14) << QPointF(3, 21) << QPointF(21, 21) << QPointF(21, 14);
  p.drawPolyline(tray);
}

// An arrow along the vertical centre line from y0 to y1 (the head at y1).
void drawArrow(QPainter& p, qreal y0, qreal y1, const QColor& colour) {
  const qreal dir = y1 > y0 ? 1 : -1;
  p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, y0), QPointF(12, y1 - dir * 3));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  QPolygonF head;
  head << QPointF(12, y1) << QPointF(6.5, y1 - dir * 6) << QPointF(17.5, y1 - dir * 6);
  p.drawPolygon(head);
}

void drawImport(QPainter& p) {
  drawTray(p);
  drawArrow(p, 1.5, 18, QColor(0x1e, 0x8a, 0x3c));
}

void drawExport(QPainter& p) {
  drawTray(p);
  drawArrow(p, 18, 1.5, QColor(0xc2, 0x6a, 0x10));
}

void drawClearAll(QPainter& p) {
  const QColor red(0xb3, 0x26, 0x26);
  p.setPen(QPen(red, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0xf4, 0xd4, 0xd4));
  QPolygonF bin;
  bin << QPointF(5.5, 7.5) << QPointF(18.5, 7.5) << QPointF(17, 22) << QPointF(7, 22);
  p.drawPolygon(bin);
  p.drawLine(QPointF(3, 5), QPointF(21, 5));
  p.drawLine(QPointF(9.5, 5), QPointF(10, 2.5));
  p.drawLine(QPointF(10, 2.5), QPointF(14, 2.5));
  p.drawLine(QPointF(14, 2.5), QPointF(14.5, 5));
  for (qreal x : {9.5, 12.0, 14.5}) p.drawLine(QPointF(x, 10.5), QPointF(x, 19));
}

void drawWebConfig(QPainter& p) {
  const QPointF c(12, 12);
  p.setPen(QPen(QColor(0x10, 0x5a, 0x9c), 1.6));
  p.setBrush(QColor(0xcf, 0xe8, 0xfb));
  p.drawEllipse(c, 10, 10);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 4.5, 10);
  p.drawLine(QPointF(12, 2), QPointF(12, 22));
  p.drawLine(QPointF(2, 12), QPointF(22, 12));
  p.drawLine(QPointF(4, 7), QPointF(20, 7));
  p.drawLine(QPointF(4, 17), QPointF(20, 17));
}

void drawApp(QPainter& p) {
  QLinearGradient g(0, 0, 0, kGrid);
  g.setColorAt(0, QColor(0x2e, 0x6d, 0xb4));
  g.setColorAt(1, QColor(0x17, 0x3d, 0x70));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
  // A hub and three devices: what the workbench finds on the network.
  const QPointF hub(12, 13.5);
  const QPointF leaves[] = {{5.5, 6}, {18.5, 6}, {12, 20.5}};
  p.setPen(QPen(Qt::white, 1.6));
  for (const auto& leaf : leaves) p.drawLine(hub, leaf);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xc8, 0x3d));
  p.drawEllipse(hub, 3.2, 3.2);
  p.setBrush(Qt::white);
  for (const auto& leaf : leaves) p.drawEllipse(leaf, 2.3, 2.3);
}

using Drawer = void (*)(QPainter&);

// Draws an icon at the size it is asked for, when it is asked for, and keeps
// each size and mode drawn: start-up paints only the sizes the window
// shows, and painting the caption strip draws nothing again.
class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(Drawer draw) : draw_(draw) {}

  QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
    const QString key = QStringLiteral("tavrik-icon-%1-%2-%3x%4")
                            .arg(reinterpret_cast<quintptr>(draw_))
                            .arg(static_cast<int>(mode))
                            .arg(size.width())
                            .arg(size.height());
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn)) return drawn;
    drawn = draw(size);
    // Disabled and selected looks come from the style, as for image icons.
    if (mode != QIcon::Normal) {
      QStyleOption option;
      option.palette = QGuiApplication::palette();
      drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    QPixmapCache::insert(key, drawn);
    return drawn;
  }

 private:
  QPixmap draw(QSize size) const {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    if (size.isEmpty()) return pixmap;
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(static_cast<qreal>(size.width()) / kGrid, static_cast<qreal>(size.height()) / kGrid);
    draw_(p);
    return pixmap;
  }

  Drawer draw_;
};

Drawer drawerFor(ToolIcon which) {
  switch (which) {
    case ToolIcon::Search: return drawSearch;
    case ToolIcon::IpSearch: return drawIpSearch;
    case ToolIcon::Config: return drawConfig;
    case ToolIcon::Import: return drawImport;
    case ToolIcon::Export: return drawExport;
    case ToolIcon::ClearAll: return drawClearAll;
    case ToolIcon::WebConfig: return drawWebConfig;
  }
  return drawSearch;
}

}  // namespace

QIcon toolIcon(ToolIcon which) { return QIcon(new DrawnIconEngine(drawerFor(which))); }

QIcon appIcon() { return QIcon(new DrawnIconEngine(drawApp)); }

}  // namespace tavrik
