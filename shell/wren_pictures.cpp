#include "shell/wren_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "shell/icons.h"
#include "shell/wren_colours.h"

namespace tavrik::wren {
namespace {

// The caption's glass, from its top row to its bottom row.
const QColor kCaptionTop(104, 134, 200);
const QColor kCaptionBottom(40, 64, 128);
const QColor kCloseFace(196, 64, 52);
constexpr qreal kCornerRadius = 6;
constexpr int kIconSize = 15;

QImage blank(Picture picture) {
  QImage image(pictureSize(picture), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QLinearGradient captionGradient(qreal top, qreal bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, kCaptionTop);
  g.setColorAt(1, kCaptionBottom);
  return g;
}

// A rectangle with one rounded corner (the others square), as a path.
enum class Round { None, TopLeft, TopRight, BottomLeft, BottomRight };
QPainterPath cornerPath(const QRectF& r, Round corner) {
  QPainterPath rounded;
  rounded.addRoundedRect(r, kCornerRadius, kCornerRadius);
  if (corner == Round::None) {
    QPainterPath square;
    square.addRect(r);
    return square;
  }
  // The rounded rectangle, with three corners squared off again.
  QPainterPath squares;
  const QPointF c = r.center();
  if (corner != Round::TopLeft) squares.addRect(QRectF(r.topLeft(), c));
  if (corner != Round::TopRight) squares.addRect(QRectF(QPointF(c.x(), r.top()), QPointF(r.right(), c.y())));
  if (corner != Round::BottomLeft) squares.addRect(QRectF(QPointF(r.left(), c.y()), QPointF(c.x(), r.bottom())));
  if (corner != Round::BottomRight) squares.addRect(QRectF(c, r.bottomRight()));
  return rounded.united(squares);
}

// The caption strip's 19 rows: highlight, glass, dark line. The close
// button and the left corner round the window's top corners.
void paintCaptionBack(QPainter& p, const QSize& size, Round corner) {
  const QRectF r(0, 0, size.width(), size.height());
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipPath(cornerPath(r, corner));
  p.fillRect(r, captionGradient(1, size.height() - 1));
  p.fillRect(QRectF(0, 0, size.width(), 1), kHighlight);
  p.fillRect(QRectF(0, size.height() - 1, size.width(), 1), kCaptionLine);
  p.setClipping(false);
}

void paintGlyph(QPainter& p, Picture picture, QPointF offset) {
  p.setPen(QPen(kCaptionText, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.translate(offset);
  switch (picture) {
    case Picture::Minimize:
    case Picture::MinimizePressed:
      p.drawLine(QPointF(7, 12), QPointF(13, 12));
      break;
    case Picture::Maximize:
    case Picture::MaximizePressed:
      p.drawRect(QRectF(6.5, 5.5, 7, 7));
      p.drawLine(QPointF(6.5, 6), QPointF(13.5, 6));
      break;
    default:
      p.setRenderHint(QPainter::Antialiasing);
      p.drawLine(QPointF(7, 5.5), QPointF(14, 12.5));
      p.drawLine(QPointF(14, 5.5), QPointF(7, 12.5));
      break;
  }
  p.resetTransform();
}

bool isPressed(Picture picture) {
  return picture == Picture::ClosePressed || picture == Picture::MaximizePressed ||
         picture == Picture::MinimizePressed;
}

bool isClose(Picture picture) { return picture == Picture::Close || picture == Picture::ClosePressed; }

// A caption button: the caption's back, a rounded face, a white glyph. A
// pressed button's face is darker and its glyph moves a pixel down-right.
QImage drawButton(Picture picture) {
  QImage image = blank(picture);
  QPainter p(&image);
  paintCaptionBack(p, image.size(), isClose(picture) ? Round::TopRight : Round::None);
  const QRectF face(2.5, 2.5, 15, 14);
  const bool down = isPressed(picture);
  QColor fill;
  if (isClose(picture))
    fill = down ? kCloseFace.darker(150) : kCloseFace;
  else
    fill = down ? QColor(0, 0, 0, 72) : QColor(255, 255, 255, 48);
  p.setPen(QPen(QColor(255, 255, 255, 110), 1));
  p.setBrush(fill);
  p.drawRoundedRect(face, 3, 3);
  p.setRenderHint(QPainter::Antialiasing, false);
  paintGlyph(p, picture, down ? QPointF(1, 1) : QPointF(0, 0));
  return image;
}

QImage drawTopLeft() {
  QImage image = blank(Picture::TopLeft);
  QPainter p(&image);
  paintCaptionBack(p, image.size(), Round::TopLeft);
  appIcon().paint(&p, QRect(5, 2, kIconSize, kIconSize));
  return image;
}

QImage drawTile() {
  QImage image = blank(Picture::CaptionTile);
  QPainter p(&image);
  // The tile spans the rows between the highlight and the dark line, the
  // buttons' glass rows.
  p.fillRect(image.rect(), captionGradient(0, image.height()));
  return image;
}

// A bottom corner: body colour inside a rounded corner, the outer bevel
// following the curve, and the client's square inner bevels. `right` mirrors
// the picture for the bottom-right corner.
QImage drawBottomCorner(Picture picture, bool right) {
  QImage image = blank(picture);
  QPainter p(&image);
  const int size = image.width();  // the outer bevel is its last row (and column)
  if (right) {
    p.translate(size, 0);
    p.scale(-1, 1);
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipPath(cornerPath(QRectF(0, 0, size, size), Round::BottomLeft));
  p.fillRect(image.rect(), kBody);
  p.setClipping(false);
  const qreal edge = 0.5;  // the middle of the outermost pixels
  const qreal curveStart = size - kCornerRadius;
  p.setPen(QPen(right ? kBevelOuterRight : kBevelLight, 1));
  p.drawLine(QPointF(edge, 0), QPointF(edge, curveStart));
  QPainterPath curve;
  curve.moveTo(edge, curveStart);
  curve.quadTo(edge, size - edge, kCornerRadius, size - edge);
  curve.lineTo(size, size - edge);
  p.setPen(QPen(kBevelOuterBottom, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The client's square inner bevels: shadow next to it, light outside it
  // below (and, on the right, beside it).
  constexpr int kInner = 4;     // window x 5, mirrored width - 7
  constexpr int kShadowY = 16;  // window y height - 7
  p.fillRect(QRect(kInner, 0, 1, kShadowY + 1), kBevelShadow);
  p.fillRect(QRect(kInner, kShadowY, size - kInner, 1), kBevelShadow);
  p.fillRect(QRect(kInner, kShadowY + 1, size - kInner, 1), kBevelLight);
  if (right) p.fillRect(QRect(kInner - 1, 0, 1, kShadowY + 2), kBevelLight);
  return image;
}

}  // namespace

QSize pictureSize(Picture picture) {
  switch (picture) {
    case Picture::BottomLeft:
    case Picture::BottomRight: return {21, 21};
    case Picture::TopLeft: return {22, 19};
    case Picture::CaptionTile: return {30, 17};
    default: return {21, 19};
  }
}

QImage drawPicture(Picture picture) {
  switch (picture) {
    case Picture::BottomLeft: return drawBottomCorner(picture, false);
    case Picture::BottomRight: return drawBottomCorner(picture, true);
    case Picture::TopLeft: return drawTopLeft();
    case Picture::CaptionTile: return drawTile();
    default: return drawButton(picture);
  }
}

}  // namespace tavrik::wren
