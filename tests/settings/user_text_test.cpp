#include "core/user_text.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "settings/field_issue.h"
#include "settings/number_field.h"

namespace tavrik {
namespace {

// The window finds the pieces of a filled template again; a wrong split
// would translate a label as a warning or lose a number.
TEST(UserText, AFilledTemplateGivesBackItsPieces) {
  struct Case {
    const char* pattern;
    const char* text;
    std::optional<std::vector<std::string>> args;
  } cases[] = {
      {"%1 is not between %2 and %3", "250 is not between 0 and 40", {{"250", "0", "40"}}},
      {"%1: %2 Nothing was written.", "Local IP address: \"10.7.0\" is not a complete address. Nothing was written.",
       {{"Local IP address", "\"10.7.0\" is not a complete address."}}},
      // Placeholders in another order than their numbers.
      {"%2 of %1", "3 of 7", {{"7", "3"}}},
      // A placeholder used twice holds the same text both times.
      {"%1 and %1", "a and a", {{"a"}}},
      {"%1 and %1", "a and b", std::nullopt},
      // An empty piece is no filling.
      {"Written: %1", "Written: ", std::nullopt},
      {"Written: %1", "Nothing changed", std::nullopt},
      {"Nothing changed", "Nothing changed", {{}}},
      // Fixed parts that recur inside a piece, touch each other or overlap
      // at the ends: each placeholder still holds a character at least.
      {"%1 of %2 of %3", "a of b of c of d", {{"a", "b", "c of d"}}},
      {"%1%2", "ab", {{"a", "b"}}},
      {"%1%2", "a", std::nullopt},
      {"%1ab%2b", "xabyb", {{"x", "y"}}},
      {"%1ab%2b", "xabb", std::nullopt},
      {"ab%1ba", "abxba", {{"x"}}},
      {"ab%1ba", "aba", std::nullopt},
      {"%1 and %2", "a or b", std::nullopt},
      {"Written: %1.", "Written: a", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(matchText(c.pattern, c.text), c.args) << c.pattern << " / " << c.text;
    if (c.args) {
      EXPECT_EQ(fillText(c.pattern, *c.args), c.text) << c.pattern;
    }
  }
}

TEST(UserText, APieceHoldingAPlaceholderIsNotFilledAgain) {
  EXPECT_EQ(fillText("%1: %2", {"100%2", "x"}), "100%2: x");
  EXPECT_EQ(fillText("%1 of %3", {"a"}), "a of %3");
}

// What the models say is known to the window as the filling of a template,
// so that it can be translated; the generic joins come after the specific
// texts, which would otherwise be cut in the wrong places.
TEST(UserText, TheModelsTemplatesAreKnownMostSpecificFirst) {
  NumberField field{"250"};
  const auto issue = takeNumber(field, NumberRule{"Net", 0, 40});
  ASSERT_TRUE(issue);
  const std::vector<const UserTemplate*> templates = userTemplates();
  const auto matching = std::find_if(templates.begin(), templates.end(), [&](const UserTemplate* t) {
    return matchText(t->pattern(), refusalText(*issue)).has_value();
  });
  ASSERT_NE(matching, templates.end());
  EXPECT_EQ((*matching)->pattern(), "%1: %2 Nothing was written.");
  EXPECT_EQ(matchText((*matching)->pattern(), refusalText(*issue))->at(1), "Please enter an integer between 0 and 40.");
}

// A number piece holds digits only: a refusal naming its field is cut at
// the field's name, not taken for a number warning with the name inside
// its first number.
TEST(UserText, ANumberPieceHoldsNoLabel) {
  const auto issue = checkNumber("250", NumberRule{"Net", 0, 40});
  ASSERT_TRUE(issue);
  const std::string refusal = labelledProblem(*issue);
  ASSERT_EQ(refusal, "Net: 250 is not between 0 and 40");
  const std::vector<const UserTemplate*> templates = userTemplates();
  const auto first = std::find_if(templates.begin(), templates.end(),
                                  [&](const UserTemplate* t) { return t->match(refusal).has_value(); });
  ASSERT_NE(first, templates.end());
  EXPECT_EQ((*first)->pattern(), "%1: %2");
  EXPECT_EQ(*(*first)->match(refusal), (std::vector<std::string>{"Net", "250 is not between 0 and 40"}));
}

}  // namespace
}  // namespace tavrik
