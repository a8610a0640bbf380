// Name patterns and the address row, without a device.
#include <gtest/gtest.h>

#include "sitefile/address_rules.h"

namespace tavrik::site {
namespace {

// Each pattern must pass checkNamePattern with an empty error and expand with n as the position,
// "Pavo-DMX8" as {type} and "FOH" as {old}. A width pads with zeros when written :02 and with
// spaces when written :3, and doubled braces give a literal brace.
TEST(NamePattern, Expands) {
  struct Case {
    const char* pattern;
    std::size_t position;
    const char* expected;
  };
  const Case cases[] = {
      {"{type}-{n}", 7, "Pavo-DMX8-7"},
      {"truss {n:02}", 3, "truss 03"},
      {"truss {n:02}", 123, "truss 123"},  // a width is a minimum
      {"[{n:3}]", 5, "[  5]"},
      {"{old} #{n:03}", 12, "FOH #012"},
      {"{{{n}}}", 4, "{4}"},
      {"plain", 9, "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkNamePattern(c.pattern), "") << c.pattern;
    EXPECT_EQ(expandNamePattern(c.pattern, c.position, "Pavo-DMX8", "FOH"), c.expected) << c.pattern;
  }
}

TEST(NamePattern, RefusesWhatItCannotExpand) {
  struct Case {
    const char* pattern;
    const char* words;
  };
  const Case cases[] = {
      {"{x}", "unknown placeholder {x}"}, {"{n:00}", "unknown placeholder {n:00}"},
      {"{n:10}", "unknown placeholder"},  {"rig-{n", "unclosed { at character 5"},
      {"a}b", "a lone } at character 2"}, {"{N}", "unknown placeholder {N}"},
  };
  // Only the words must appear in the error. Positions count from 1: in "rig-{n" the brace is the
  // fifth character.
  for (const Case& c : cases) EXPECT_NE(checkNamePattern(c.pattern).find(c.words), std::string::npos) << c.pattern;
}

TEST(AddressRow, RunsOutInsteadOfWrapping) {
  const AddressRule rule{*parseAddress("192.168.1.253"), *parseAddress("255.255.255.0"), std::nullopt};
  EXPECT_EQ(addressText(*nthAddress(rule, 0)), "192.168.1.253");
  EXPECT_EQ(addressText(*nthAddress(rule, 1)), "192.168.1.254");
  EXPECT_FALSE(nthAddress(rule, 2));  // the broadcast address
  EXPECT_FALSE(nthAddress(rule, 300));  // another subnet
  // Starting from 0xFFFFFFFE, index 2 would pass the top of the 32-bit range, so no address is
  // returned.
  const AddressRule top{0xFFFFFFFEu, 0xFFFFFFFEu, std::nullopt};
  EXPECT_FALSE(nthAddress(top, 2));  // past the last address there is
  EXPECT_TRUE(isHostAddress(*parseAddress("10.0.0.1"), *parseAddress("255.255.255.254")));
}

}  // namespace
}  // namespace tavrik::site
