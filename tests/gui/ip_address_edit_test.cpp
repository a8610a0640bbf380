// The address field lets through only what can still become a dotted quad
// of 0..255, in every field, also one made after another field has gone.
#include <memory>

#include <gtest/gtest.h>

#include "core/bytes.h"
#include "gui_app.h"
#include "widgets/ip_address_edit.h"

namespace tavrik {
namespace {

TEST(IpAddressEdit, KeepsOnlyKeysThatCanStillMakeAnAddress) {
  test::ensureApplication();
  struct Case {
    const char* typed;
    const char* shown;
    const char* address;  // "" while the text is no complete address
  } cases[] = {
      {"192.168.1.20", "192.168.1.20", "192.168.1.20"},
      {"10.0.0", "10.0.0", ""},
      {"1a.2", "1.2", ""},
      // "256" can become no octet: its 6 is refused.
      {"256.1.1.1", "25.1.1.1", "25.1.1.1"},
      {"1.2.3.4.", "1.2.3.4", "1.2.3.4"},
  };
  for (const auto& c : cases) {
    // Each field is made after the one before it is gone.
    auto field = std::make_unique<CIpAddressEdit>(QStringLiteral("Address"));
    QTest::keyClicks(field.get(), QString::fromUtf8(c.typed));
    EXPECT_EQ(field->text(), QString::fromUtf8(c.shown)) << c.typed;
    const auto address = field->address();
    EXPECT_EQ(address ? ipv4Text(*address, 0) : std::string(), c.address) << c.typed;
  }
}

}  // namespace
}  // namespace tavrik
