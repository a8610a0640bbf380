#pragma once
// A field that failed its page's validation, named so that the window and
// the CLI say the same thing about it.
#include <optional>
#include <string>

namespace tavrik {

enum class PortField { Net, Universe, FrameRate, UnicastIp };

// The first field that failed validation.
struct FieldIssue {
  int port = 0;  // position on the page (0-based)
  PortField field = PortField::Universe;
  std::string warning;  // the framework's standard text: "Please enter an integer between 0 and 40."
  std::string label;    // the field as the page names it: "DMX 1 Frame Rate", "Net"
  std::string problem;  // what is wrong with what it holds: "250 is not between 0 and 40"
};

// label: problem, the warning being the problem as a sentence.
FieldIssue fieldIssue(const std::string& label, const std::string& problem);

// The field and what is wrong with it: "DMX 1 Frame Rate: 250 is not
// between 0 and 40", as the CLI refuses a value.
std::string labelledProblem(const FieldIssue& issue);

// What the window shows of a refused field: "<label>: <warning> Nothing
// was written.", the words every refusal ends with.
std::string refusalText(const FieldIssue& issue);

// A field with a problem() (address, text, secret) as an issue under its
// own label, or nullopt.
template <class Field>
std::optional<FieldIssue> issueOf(const Field& field) {
  if (const auto problem = field.problem()) return fieldIssue(field.label(), *problem);
  return std::nullopt;
}

}  // namespace tavrik
