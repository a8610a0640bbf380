/*
 * Finds the first refused field in a report, brings its tab forward, focuses the widget whose
 * accessible name is the field's label, and shows the warning.
 */
#include "servers/ui/field_refusal.h"

#include <algorithm>

namespace tavrik {

namespace {

// Prefers a match that is visible within the page. Failing that, it returns the first hidden
// match, or null when no descendant carries the label.
QWidget* fieldNamed(QWidget* page, const QString& label) {
  const auto fields = page->findChildren<QWidget*>();
  QWidget* found = nullptr;
  for (QWidget* field : fields) {
    if (field->accessibleName() != label) continue;
    if (field->isVisibleTo(page)) return field;
    if (found == nullptr) found = field;
  }
  return found;
}

}  // namespace

bool showFieldRefusal(QTabWidget* tabs, const OperationReport& report, const WarningSink& warn) {
  const auto refused = std::find_if(report.outcomes.begin(), report.outcomes.end(),
                                    [](const BlockOutcome& o) { return o.outcome == Outcome::Invalid && o.issue; });
  if (refused == report.outcomes.end()) return false;
  const FieldIssue& issue = *refused->issue;
  // The outcome's page is used directly as the tab index.
  tabs->setCurrentIndex(refused->page);
  if (QWidget* field = fieldNamed(tabs->widget(refused->page), QString::fromStdString(issue.label))) field->setFocus();
  warn(tabs->window(), QString::fromStdString(issue.label + ": " + issue.warning + " Nothing was written."));
  return true;
}

}  // namespace tavrik
