// The ranged number rule: the bounds themselves are taken, anything beyond
// them or not a number is refused by name, and nothing is cut to fit.
#include <gtest/gtest.h>

#include "settings/number_field.h"

namespace tavrik {
namespace {

// The bounds are inclusive, surrounding spaces are accepted, and a sign or trailing letters make
// the text not a whole number.
struct RuleCase {
  std::string text;
  std::string refusal;  // "label: problem", or "" when taken
};

class RangedNumber : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RangedNumber, IsTakenOrRefusedByName) {
  // Both 1 and 63999 are taken, while 0 and 64000 are refused as out of range.
  const NumberRule rule{"DMX 1 Universe", 1, 63999};
  // checkNumber returns nothing when the text is taken, else an issue whose label and problem are
  // joined here as "label: problem".
  const auto issue = checkNumber(GetParam().text, rule);
  EXPECT_EQ(issue ? issue->label + ": " + issue->problem : "", GetParam().refusal);
}

// 4294967296 is 2^32; it is refused as not a whole number rather than wrapped to a small value.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangedNumber,
    ::testing::Values(RuleCase{"1", ""}, RuleCase{" 63999 ", ""},
                      RuleCase{"0", "DMX 1 Universe: 0 is not between 1 and 63999"},
                      RuleCase{"64000", "DMX 1 Universe: 64000 is not between 1 and 63999"},
                      RuleCase{"4294967296", "DMX 1 Universe: \"4294967296\" is not a whole number"},
                      RuleCase{"-1", "DMX 1 Universe: \"-1\" is not a whole number"},
                      RuleCase{"12abc", "DMX 1 Universe: \"12abc\" is not a whole number"},
                      RuleCase{"", "DMX 1 Universe: \"\" is not a whole number"}));

TEST(RangedNumber, FieldTakesANumberAsTheFrameworkDoesAndKeepsItsValueOnText) {
  NumberField field{"70000", 5};
  // takeNumber stores the parsed 70000 in value even while refusing it; keeping only 16 bits would
  // give 4464, which the test rules out.
  const auto refused = takeNumber(field, NumberRule{"Pixel width", 0, 65535});
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->warning, "Please enter an integer between 0 and 65535.");
  EXPECT_EQ(field.value, 70000u) << "taken whole, never cut to 4464; the caller writes nothing";
  field.text = "wide";
  // Non-numeric text gets a different warning and leaves value as it was last parsed.
  const auto notANumber = takeNumber(field, NumberRule{"Pixel width", 0, 65535});
  ASSERT_TRUE(notANumber);
  EXPECT_EQ(notANumber->warning, "Please enter a positive integer.");
  EXPECT_EQ(field.value, 70000u);
}

}  // namespace
}  // namespace tavrik
