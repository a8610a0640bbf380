/*
 * Builds the shared wording for a refused field, so the CLI and the window describe it with the
 * same templates.
 */
#include "settings/field_issue.h"

#include "core/user_text.h"

namespace tavrik {

namespace {
const UserTemplate kWarning{TAVRIK_TEXT("ModelText", "%1."), {Piece::Word}};
const UserTemplate kLabelled{TAVRIK_TEXT("ModelText", "%1: %2"), {Piece::Word, Piece::Word}};
const UserTemplate kRefusal{TAVRIK_TEXT("ModelText", "%1: %2 Nothing was written."), {Piece::Word, Piece::Word}};
}  // namespace

FieldIssue fieldIssue(const std::string& label, const std::string& problem) {
  FieldIssue issue;
  issue.label = label;
  issue.problem = problem;
  // The warning is the problem made a sentence: "250 is not between 0 and 40."
  issue.warning = kWarning({problem});
  return issue;
}

std::string labelledProblem(const FieldIssue& issue) { return kLabelled({issue.label, issue.problem}); }

// The refusal uses the warning, so its period comes before "Nothing was written."
std::string refusalText(const FieldIssue& issue) { return kRefusal({issue.label, issue.warning}); }

}  // namespace tavrik
