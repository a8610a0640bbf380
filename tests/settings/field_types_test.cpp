// The field types that carry their own rules: an address kept as typed and
// refused until complete, a device text kept byte for byte until edited and
// never cut, a secret kept as read.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "settings/ipv4_field.h"
#include "settings/secret_field.h"
#include "settings/text_field.h"

namespace tavrik {
namespace {

TEST(Ipv4Field, KeepsWhatIsTypedAndRefusesAnythingButACompleteAddress) {
  struct Case {
    const char* typed;
    const char* problem;  // "" when complete
  } cases[] = {
      {"10.7.0.17", ""},
      {"10.7.0", "\"10.7.0\" is not a complete address"},
      {"10.7.0.", "\"10.7.0.\" is not a complete address"},
      {"", "\"\" is not a complete address"},
      {"10.7.0.256", "\"10.7.0.256\" is not an address (four numbers 0 to 255, as 192.168.1.10)"},
      {"ten.0.0.1", "\"ten.0.0.1\" is not an address (four numbers 0 to 255, as 192.168.1.10)"},
  };
  // Each case starts from a shown address, so the value kept after a refused text can be told
  // apart from the typed one.
  for (const auto& c : cases) {
    Ipv4Field field("Local IP");
    field.show({192, 168, 1, 9});
    field.type(c.typed);
    // The text stays exactly as typed, even when it is refused.
    EXPECT_EQ(field.text(), c.typed);
    // Incomplete forms (too few parts, a trailing dot, empty) and malformed ones (a part above
    // 255, letters) get different messages.
    EXPECT_EQ(field.problem().value_or(""), c.problem) << c.typed;
    // *c.problem is true for any non-empty message, and in that case value() must still be the
    // shown 192.168.1.9.
    const Ipv4 expected = *c.problem ? Ipv4{192, 168, 1, 9} : Ipv4{10, 7, 0, 17};
    EXPECT_EQ(field.value(), expected) << "the last complete address stays: " << c.typed;
  }
}

TEST(Ipv4Field, TheNodeDialogsWordsNameTheField) {
  // The label goes in front of the problem, and "Nothing was written." follows it.
  EXPECT_EQ(incompleteAddressRefusal("NodeA Local IP", "192.168.1."),
            "NodeA Local IP: \"192.168.1.\" is not a complete address. Nothing was written.");
}

using Field8 = std::array<std::uint8_t, 8>;

TEST(TextField, GoesBackByteForByteUntilEditedAndIsNeverCut) {
  const Field8 afterNul{'a', 'b', 0, 0x11, 0x22, 0x33, 0x44, 0x55};
  const Field8 full{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};  // no NUL at all
  // Typing the read text back ("ab") counts as untouched, so bytes after the NUL survive; a real
  // edit zero-fills the rest of the field.
  struct Case {
    const char* name;
    Field8 asRead;
    const char* typed;  // nullptr: untouched
    Field8 put;
    const char* problem;
  } cases[] = {
      {"untouched, bytes after the NUL", afterNul, nullptr, afterNul, ""},
      {"untouched, filled without a NUL", full, nullptr, full, ""},
      {"typed back as read", afterNul, "ab", afterNul, ""},
      {"edited", afterNul, "xyz", {'x', 'y', 'z', 0, 0, 0, 0, 0}, ""},
      {"seven fit", afterNul, "1234567", {'1', '2', '3', '4', '5', '6', '7', 0}, ""},
      {"eight are refused", afterNul, "12345678", afterNul, "holds at most 7 characters (8 given)"},
  };
  for (const auto& c : cases) {
    // A width of 8 holds at most 7 characters plus the NUL.
    TextField field("Name", 8);
    field.show(c.asRead, 0);
    if (c.typed) field.type(c.typed);
    EXPECT_EQ(field.problem().value_or(""), c.problem) << c.name;
    // out starts as the block read, so a refused field that puts nothing leaves it unchanged, as
    // the last case expects.
    Field8 out = c.asRead;
    if (!field.problem()) field.put(out, 0);
    EXPECT_EQ(out, c.put) << c.name;
  }
}

TEST(SecretField, KeepsItsBytesAsReadUntilEdited) {
  const Field8 asRead{'s', 'e', 'c', 0, 0x77, 0x77, 0x77, 0x77};
  // put writes all 8 bytes as read, including those after the NUL, while reveal() shows only the
  // text before the NUL.
  SecretField secret("Passphrase", 8);
  secret.show(asRead, 0);
  EXPECT_EQ(secret.reveal(), "sec");
  EXPECT_FALSE(secret.edited());
  Field8 out{};
  secret.put(out, 0);
  EXPECT_EQ(out, asRead);
}

}  // namespace
}  // namespace tavrik
