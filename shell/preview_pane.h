#pragma once
// The information pane at the bottom of the main window: a caption band
// ("Info:  " / "Operation result information") over an editable text area
// whose first line is "--Information--" and whose rest is the latest message.
#include <QTextEdit>
#include <QWidget>

namespace tavrik {

// The pane's text area; it tells the pane when it gains or loses the focus
// so that the band's colours follow it.
class CPreviewEdit : public QTextEdit {
  Q_OBJECT
 public:
  explicit CPreviewEdit(QWidget* parent = nullptr);

 signals:
  void focusChanged();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // An untouched first line follows the language.
  void changeEvent(QEvent* event) override;

 private:
  static QString heading();
  QString heading_;  // the first line as put there
};

class CPreviewPane : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kCaptionHeight = 25;
  static constexpr int kHiddenCaptionHeight = 5;

  explicit CPreviewPane(QWidget* parent = nullptr);

  // Replaces everything after the first line break with message; with no
  // line break at all, inserts message at the caret.
  void showMessage(const QString& message);

  // Shows or hides the caption texts (the band shrinks to 5 pixels).
  void setCaptionShown(bool shown);
  bool captionShown() const { return captionShown_; }

  CPreviewEdit* edit() const { return edit_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int bandHeight() const { return captionShown_ ? kCaptionHeight : kHiddenCaptionHeight; }
  void layoutEdit();

  CPreviewEdit* edit_;
  bool captionShown_ = true;
};

}  // namespace tavrik
