#pragma once
// A key or passphrase field: masked until its "Show" box is ticked.
#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace tavrik {

class CSecretEdit : public QWidget {
  Q_OBJECT
 public:
  explicit CSecretEdit(QWidget* parent = nullptr);

  QLineEdit* edit() const { return edit_; }

 private:
  QLineEdit* edit_ = nullptr;
  QCheckBox* show_ = nullptr;
};

}  // namespace tavrik
