/*
 * Paints a fixed-height strip: a button-coloured background, the application icon at the left, and
 * the text drawn left-aligned and vertically centred after the icon in an 18-pixel font.
 */
#include "shell/caption_strip.h"

#include <QPainter>

#include "shell/icons.h"

namespace tavrik {

CaptionStrip::CaptionStrip(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  setFixedHeight(kHeight);
}

void CaptionStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().button());
  // With kHeight 22 the icon is 18 pixels square and sits 2 pixels from the top and bottom.
  const int iconSize = kHeight - 4;
  appIcon().paint(&p, QRect(3, 2, iconSize, iconSize));
  QFont f = font();
  f.setPixelSize(kFontPixels);
  p.setFont(f);
  p.setPen(palette().buttonText().color());
  // The text starts 8 pixels past the icon's left edge (x = 26), leaving about 5 pixels of space
  // after the icon.
  p.drawText(QRect(iconSize + 8, 0, width() - iconSize - 8, kHeight), Qt::AlignLeft | Qt::AlignVCenter,
             text_);
}

void CaptionStrip::setText(const QString& text) {
  text_ = text;
  // update() schedules a repaint so the new text is shown.
  update();
}

}  // namespace tavrik
