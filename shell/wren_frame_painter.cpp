#include "shell/wren_frame_painter.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "shell/wren_colours.h"

namespace tavrik::wren {
namespace {

constexpr int kHighlightY = 1;
constexpr int kHighlightX = 10;
constexpr int kBevelTop = kCaptionHeight;
constexpr int kBevelLeft = 5;

// The rounded rectangle (0, 0)-(width - 1, height - 1): black outline,
// body inside. A pixel is inside when it and its four neighbours are in the
// shape, so the outline is one pixel all round.
// Rows of the same span one under another (all but the corners' rows) are
// filled as one rectangle.
void paintBody(QImage& image) {
  const auto rows = roundedRectRows(image.width() - 1, image.height() - 1, kBodyEllipse, kBodyEllipse);
  QPainter p(&image);
  QRect run;  // rows of one span not filled yet
  for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
    const int first = std::max({rows[i].first + 1, rows[i - 1].first, rows[i + 1].first});
    const int last = std::min({rows[i].last - 1, rows[i - 1].last, rows[i + 1].last});
    const QRect row = first <= last ? QRect(first, rows[i].y, last - first + 1, 1) : QRect();
    if (!run.isNull() && !row.isNull() && row.left() == run.left() && row.right() == run.right() &&
        row.top() == run.bottom() + 1) {
      run.setBottom(row.top());
      continue;
    }
    if (!run.isNull()) p.fillRect(run, kBody);
    run = row;
  }
  if (!run.isNull()) p.fillRect(run, kBody);
}

void paintLines(QPainter& p, QSize size) {
  const int w = size.width();
  const int h = size.height();
  p.fillRect(QRect(0, kCaptionHeight - 1, w, 1), kCaptionLine);
  p.fillRect(QRect(kHighlightX, kHighlightY, std::max(0, w - 2 * kHighlightX), 1), kHighlight);
  const int sideLength = std::max(0, h - 26);
  const struct {
    int x;
    QColor colour;
  } sides[] = {{1, kBevelLight},          {kBevelLeft, kBevelShadow}, {w - 3, kBevelOuterRight},
               {w - 6, kBevelLight},      {w - 7, kBevelShadow}};
  for (const auto& side : sides) p.fillRect(QRect(side.x, kBevelTop, 1, sideLength), side.colour);
  const int bottomLength = std::max(0, w - 11);
  const struct {
    int y;
    QColor colour;
  } bottoms[] = {{h - 3, kBevelOuterBottom}, {h - 6, kBevelLight}, {h - 7, kBevelShadow}};
  for (const auto& bottom : bottoms) p.fillRect(QRect(kBevelLeft, bottom.y, bottomLength, 1), bottom.colour);
}

void paintTitle(QPainter& p, const FrameLook& look) {
  const QRect r = titleRect(look.size);
  if (r.isEmpty()) return;
  p.setFont(look.captionFont);
  p.setPen(kCaptionText);
  // Measured for the image drawn on, as drawn: metrics for the screen would
  // load the font a second time when the two resolutions differ.
  const QString shown = p.fontMetrics().elidedText(look.title, Qt::ElideRight, r.width());
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

}  // namespace

QImage paintFrame(const FrameLook& look, const PictureSet& pictures) {
  QImage image(look.size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(kOutline);
  paintBody(image);
  QPainter p(&image);
  paintLines(p, look.size);
  for (const Placement& placed : picturePlacements(look.size, look.pressed))
    p.drawImage(placed.at, pictures[static_cast<std::size_t>(placed.picture)]);
  paintTitle(p, look);
  return image;
}

}  // namespace tavrik::wren
