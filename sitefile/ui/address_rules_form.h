#pragma once
// The rules of "Address Devices…": first address with mask and optional
// gateway, first universe, name pattern; each one on or off by its check
// box. What the user typed is checked by the plan engine's own words.
#include <optional>

#include <QWidget>

#include "sitefile/address_rules.h"

class QCheckBox;
class QLineEdit;

namespace tavrik::site {

class CAddressRulesForm : public QWidget {
  Q_OBJECT
 public:
  explicit CAddressRulesForm(QWidget* parent = nullptr);

  // The rules as typed, or nullopt with what is wrong ("First address: not
  // an IPv4 address: 10.0.0") in *problem. No rule on is no problem.
  std::optional<PlanRules> rules(QString* problem) const;

  QCheckBox* addressBox() const { return address_; }
  QCheckBox* universeBox() const { return universe_; }
  QCheckBox* nameBox() const { return name_; }
  QLineEdit* firstEdit() const { return first_; }
  QLineEdit* maskEdit() const { return mask_; }
  QLineEdit* gatewayEdit() const { return gateway_; }
  QLineEdit* universeEdit() const { return firstUniverse_; }
  QLineEdit* patternEdit() const { return pattern_; }

 signals:
  // Any rule or its check box changed.
  void changed();

 private:
  QLineEdit* addEdit(const QString& text, const QString& tip);
  void showRulesOn();
  std::string addressProblem(PlanRules& rules) const;
  std::string namePatternProblem(PlanRules& rules) const;

  QCheckBox* address_;
  QCheckBox* universe_;
  QCheckBox* name_;
  QCheckBox* useGateway_;
  QLineEdit* first_;
  QLineEdit* mask_;
  QLineEdit* gateway_;
  QLineEdit* firstUniverse_;
  QLineEdit* pattern_;
};

}  // namespace tavrik::site
