#pragma once
// The modify dialog: a listed mapping's device server address and port index.
#include <optional>

#include "comports/com_mapping_table.h"
#include "comports/ui/com_mapping_form.h"

class QLineEdit;

namespace tavrik::comports {

class CSettingDlg : public ComMappingForm {
  Q_OBJECT
 public:
  // Shows "COM%d" read-only; the fields start from start, or empty.
  CSettingDlg(int comNumber, const std::optional<MappingFields>& start, WarningSink warnings,
              QWidget* parent = nullptr);

  QLineEdit* comPortText() const { return comPort_; }

 private:
  QLineEdit* comPort_;
};

}  // namespace tavrik::comports
