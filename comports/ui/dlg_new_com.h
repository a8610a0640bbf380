#pragma once
// The add dialog: a free COM number, the device server's address and the
// port index of a new mapping.
#include <vector>

#include "comports/ui/com_mapping_form.h"

class QComboBox;

namespace tavrik::comports {

class CDlgNewCom : public ComMappingForm {
  Q_OBJECT
 public:
  // Offers "COM%d" of each of freePorts in order, the first chosen; the
  // address starts empty and the port index at "1".
  CDlgNewCom(const std::vector<int>& freePorts, WarningSink warnings, QWidget* parent = nullptr);

  // The chosen COM number; 0 when none is offered.
  int comNumber() const;
  QComboBox* comPortChoice() const { return choice_; }

 protected:
  // Without a free port there is nothing to add: OK stays disabled.
  bool hasComPort() const override;

 private:
  QComboBox* choice_;
};

}  // namespace tavrik::comports
