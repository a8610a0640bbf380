/*
 * Builds the rule form of the address dialog: four check boxes, each enabling its own edits, over
 * line edits that start with example values. Every toggle and keystroke emits changed, so a
 * listener can call rules() again. rules() checks the rules that are on in the order address,
 * universe, name, stops at the first problem and returns it as "<field>: <words>" with no rules at
 * all. Rules that are off stay unset in the returned PlanRules.
 */
#include "sitefile/ui/address_rules_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "settings/device_text.h"
#include "widgets/model_text.h"

namespace tavrik::site {

namespace {

// A checked value: "" when it parsed, else "<field>: <the engine's words>",
// both in the language in use (the words alone: read with the field's name,
// they would be taken for another template's pieces).
std::string fieldProblem(const QString& field, const std::string& problem) {
  // An empty problem gives "", so callers treat an empty result as success; field "Mask" with the
  // engine's words W gives the translated "Mask: W".
  return problem.empty() ? "" : CAddressRulesForm::tr("%1: %2").arg(field, modelText(problem)).toStdString();
}

// Spaces around the value are dropped before it reaches a parser; the name pattern does not come
// through here and keeps its spaces.
std::string typed(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

}  // namespace

CAddressRulesForm::CAddressRulesForm(QWidget* parent) : QWidget(parent) {
  address_ = new QCheckBox(tr("&IP addresses from"), this);
  first_ = addEdit(QStringLiteral("192.168.1.101"), tr("The first device's address; the next ones follow"));
  mask_ = addEdit(QStringLiteral("255.255.255.0"), tr("The subnet mask every device takes"));
  useGateway_ = new QCheckBox(tr("&Gateway"), this);
  gateway_ = addEdit(QString(), tr("Left as each device holds it unless checked"));
  universe_ = new QCheckBox(tr("&Universes from"), this);
  firstUniverse_ = addEdit(QStringLiteral("1"), tr("As the device list numbers them; each device takes "
                                                              "as many in a row as it has outputs"));
  name_ = new QCheckBox(tr("&Names as"), this);
  pattern_ = addEdit(QStringLiteral("{type}-{n:02}"),
                     tr("{n} position from 1, {n:02} padded, {type} the model, {old} the name it holds"));
  // Each box both re-enables its fields and announces a change, because unchecking a rule changes
  // what rules() returns even when no text changed.
  for (QCheckBox* box : {address_, useGateway_, universe_, name_}) {
    connect(box, &QCheckBox::toggled, this, &CAddressRulesForm::showRulesOn);
    connect(box, &QCheckBox::toggled, this, &CAddressRulesForm::changed);
  }
  // Run once here so the edits' enabled state matches the boxes, which start unchecked, leaving
  // every rule's fields disabled at first.
  showRulesOn();

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(address_, 0, 0);
  grid->addWidget(first_, 0, 1);
  grid->addWidget(new QLabel(tr("Mask"), this), 0, 2);
  grid->addWidget(mask_, 0, 3);
  grid->addWidget(useGateway_, 0, 4);
  grid->addWidget(gateway_, 0, 5);
  grid->addWidget(universe_, 1, 0);
  grid->addWidget(firstUniverse_, 1, 1);
  grid->addWidget(name_, 2, 0);
  grid->addWidget(pattern_, 2, 1, 1, 5);
}

// The edit is parented to the form but placed nowhere; the constructor's grid positions it.
QLineEdit* CAddressRulesForm::addEdit(const QString& text, const QString& tip) {
  auto* edit = new QLineEdit(text, this);
  edit->setToolTip(tip);
  connect(edit, &QLineEdit::textChanged, this, &CAddressRulesForm::changed);
  return edit;
}

// A rule's fields take input while its box is checked.
void CAddressRulesForm::showRulesOn() {
  // The gateway box follows the address box, and the gateway edit needs both boxes checked.
  for (QWidget* w : std::initializer_list<QWidget*>{first_, mask_, useGateway_}) w->setEnabled(address_->isChecked());
  gateway_->setEnabled(address_->isChecked() && useGateway_->isChecked());
  firstUniverse_->setEnabled(universe_->isChecked());
  pattern_->setEnabled(name_->isChecked());
}

// Parses first address, mask, then the gateway only if its box is checked, and returns the first
// failure; for example a first address of "10.0.0" fails before the mask is read. Only after every
// part passes is rules.address set.
std::string CAddressRulesForm::addressProblem(PlanRules& rules) const {
  std::string problem;
  const auto first = parseAddress(typed(first_), &problem);
  if (!first) return fieldProblem(tr("First address"), problem);
  const auto mask = parseAddress(typed(mask_), &problem);
  if (!mask) return fieldProblem(tr("Mask"), problem);
  AddressRule rule{*first, *mask, std::nullopt};
  if (useGateway_->isChecked()) {
    rule.gateway = parseAddress(typed(gateway_), &problem);
    if (!rule.gateway) return fieldProblem(tr("Gateway"), problem);
  }
  // The mask and first-address checks run only once all parts parsed, since firstAddressProblem
  // takes the whole rule.
  if (problem = fieldProblem(tr("Mask"), maskProblem(rule.mask)); !problem.empty()) return problem;
  if (problem = fieldProblem(tr("First address"), firstAddressProblem(rule)); !problem.empty()) return problem;
  rules.address = rule;
  return "";
}

// Typed as the window's text fields take device texts: UTF-8 that Latin-1 holds.
std::string CAddressRulesForm::namePatternProblem(PlanRules& rules) const {
  std::string problem;
  // The untrimmed text is converted, so leading or trailing spaces in the pattern are kept in
  // names.
  const auto pattern = deviceTextFromUtf8(pattern_->text().toStdString(), &problem);
  if (!pattern) return fieldProblem(tr("Name pattern"), problem);
  if (problem = fieldProblem(tr("Name pattern"), checkNamePattern(*pattern)); !problem.empty()) return problem;
  rules.namePattern = *pattern;
  return "";
}

// problem must point to a QString and is always written, "" on success; with no box checked the
// result is an empty PlanRules and no problem.
std::optional<PlanRules> CAddressRulesForm::rules(QString* problem) const {
  PlanRules rules;
  std::string said;
  if (address_->isChecked()) said = addressProblem(rules);
  if (said.empty() && universe_->isChecked()) {
    std::string why;
    rules.firstUniverse = parseFirstUniverse(typed(firstUniverse_), &why);
    said = fieldProblem(tr("First universe"), why);
  }
  if (said.empty() && name_->isChecked()) said = namePatternProblem(rules);
  *problem = QString::fromStdString(said);
  // Whatever earlier rules had filled in is dropped along with the failing one.
  if (!said.empty()) return std::nullopt;
  return rules;
}

}  // namespace tavrik::site
