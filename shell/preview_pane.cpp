/*
 * The pane paints its own caption band and keeps a CPreviewEdit laid out beneath it. The edit's
 * focusChanged signal triggers a repaint so the band switches between highlight and button
 * colours. Double-clicking the band toggles between the 25-pixel captioned band and the 5-pixel
 * bare one, and the edit is re-laid each time. showMessage keeps the edit's first line and
 * overwrites everything after it, using messageStart.
 */
#include "shell/preview_pane.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCursor>

#include "shell/pane_text.h"

namespace tavrik {

CPreviewEdit::CPreviewEdit(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(false);
  // Remembered so that a later language change can tell whether the first line is still the
  // heading as it was put there.
  heading_ = heading();
  // The trailing line break gives messageStart a break from the start, so the first message lands
  // on the second line.
  setPlainText(heading_ + QLatin1Char('\n'));
}

QString CPreviewEdit::heading() { return tr("--Information--"); }

void CPreviewEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    const QString text = toPlainText();
    const QString next = heading();
    // Rewritten only when the first line still equals the remembered heading and the new
    // translation differs; a first line the user edited stays as it is.
    if (text.section(QLatin1Char('\n'), 0, 0) == heading_ && next != heading_) {
      QTextCursor cursor(document());
      cursor.setPosition(0);
      // The selection covers exactly the old heading's characters, so the line break and the
      // message after it survive the insert.
      cursor.setPosition(static_cast<int>(heading_.size()), QTextCursor::KeepAnchor);
      cursor.insertText(next);
      heading_ = next;
    }
  }
  QTextEdit::changeEvent(event);
}

void CPreviewEdit::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  emit focusChanged();
}

void CPreviewEdit::focusOutEvent(QFocusEvent* event) {
  QTextEdit::focusOutEvent(event);
  emit focusChanged();
}

CPreviewPane::CPreviewPane(QWidget* parent) : QWidget(parent), edit_(new CPreviewEdit(this)) {
  // qOverload picks the no-argument update(), since QWidget::update is overloaded.
  connect(edit_, &CPreviewEdit::focusChanged, this, qOverload<>(&QWidget::update));
  // Leaves at least 40 pixels of text area under a full caption band.
  setMinimumHeight(kCaptionHeight + 40);
  layoutEdit();
}

void CPreviewPane::showMessage(const QString& message) {
  QTextCursor cursor = edit_->textCursor();
  // With "--Information--\nold", the selection runs from 16 to the end and "old" is replaced.
  // Without a break, the message goes in at the caret and replaces whatever the user had selected.
  if (const auto start = messageStart(edit_->toPlainText())) {
    cursor.setPosition(static_cast<int>(*start));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  cursor.insertText(message);
  edit_->setTextCursor(cursor);
}

void CPreviewPane::setCaptionShown(bool shown) {
  captionShown_ = shown;
  // The edit is re-laid before the repaint because the band height follows captionShown_.
  layoutEdit();
  update();
}

void CPreviewPane::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const QRect band(0, 0, width(), bandHeight());
  const bool focused = edit_->hasFocus();
  p.fillRect(band, focused ? palette().highlight() : palette().button());
  // A raised three-dimensional frame around the band.
  p.setPen(palette().light().color());
  p.drawLine(band.topLeft(), band.topRight());
  p.drawLine(band.topLeft(), band.bottomLeft());
  p.setPen(palette().dark().color());
  p.drawLine(band.bottomLeft(), band.bottomRight());
  p.drawLine(band.topRight(), band.bottomRight());
  // A hidden caption still gets the filled, framed 5-pixel band, but no text.
  if (!captionShown_) return;
  p.setPen(focused ? palette().highlightedText().color() : palette().buttonText().color());
  const int textTop = 4;
  // With the 25-pixel band, the text gets 21 pixels of height.
  const int textHeight = band.height() - textTop;
  QFont bold = font();
  bold.setBold(true);
  p.setFont(bold);
  p.drawText(QRect(4, textTop, 71, textHeight), Qt::AlignLeft | Qt::AlignTop,
             tr("Info:  "));
  // The bold label gets 71 pixels starting at x=4; the description runs from x=75 to the right
  // edge in the normal font.
  p.setFont(font());
  p.drawText(QRect(75, textTop, width() - 75, textHeight), Qt::AlignLeft | Qt::AlignTop,
             tr("Operation result information"));
}

void CPreviewPane::changeEvent(QEvent* event) {
  // Repainting re-reads the tr() texts drawn in paintEvent.
  if (event->type() == QEvent::LanguageChange) update();
  QWidget::changeEvent(event);
}

void CPreviewPane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutEdit();
}

void CPreviewPane::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only double-clicks inside the current band toggle the caption.
  if (event->position().y() < bandHeight()) setCaptionShown(!captionShown_);
  QWidget::mouseDoubleClickEvent(event);
}

void CPreviewPane::layoutEdit() {
  // std::max keeps the edit's height at zero when the pane is shorter than the band.
  edit_->setGeometry(0, bandHeight(), width(), std::max(0, height() - bandHeight()));
}

}  // namespace tavrik
