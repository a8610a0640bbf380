#include "settings/field_issue.h"

#include "settings/user_text.h"

namespace tavrik {

namespace {
const UserTemplate kWarning{TAVRIK_TEXT("ModelText", "%1.")};
const UserTemplate kRefusal{TAVRIK_TEXT("ModelText", "%1: %2 Nothing was written.")};
}  // namespace

FieldIssue fieldIssue(const std::string& label, const std::string& problem) {
  FieldIssue issue;
  issue.label = label;
  issue.problem = problem;
  issue.warning = kWarning({problem});
  return issue;
}

std::string refusalText(const FieldIssue& issue) { return kRefusal({issue.label, issue.warning}); }

}  // namespace tavrik
