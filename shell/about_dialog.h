#pragma once
// The About box: the title, the version ("v2.7.0") and an OK button.
#include <QDialog>

namespace tavrik {

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace tavrik
