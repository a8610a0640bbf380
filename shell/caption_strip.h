#pragma once
// The strip above the device list: the application icon and "Device List"
// in an 18-pixel font, in the caption colours.
#include <QWidget>

namespace tavrik {

class CaptionStrip : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 22;
  static constexpr int kFontPixels = 18;

  explicit CaptionStrip(const QString& text, QWidget* parent = nullptr);

  const QString& text() const { return text_; }
  void setText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace tavrik
