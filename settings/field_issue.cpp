#include "settings/field_issue.h"

namespace tavrik {

FieldIssue fieldIssue(const std::string& label, const std::string& problem) {
  FieldIssue issue;
  issue.label = label;
  issue.problem = problem;
  issue.warning = problem + ".";
  return issue;
}

}  // namespace tavrik
