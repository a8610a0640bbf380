#include "settings/field_issue.h"

namespace tavrik {

FieldIssue fieldIssue(const std::string& label, const std::string& problem) {
  FieldIssue issue;
  issue.label = label;
  issue.problem = problem;
  issue.warning = problem + ".";
  return issue;
}

std::string refusalText(const FieldIssue& issue) { return issue.label + ": " + issue.warning + " Nothing was written."; }

}  // namespace tavrik
