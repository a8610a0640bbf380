// One universe, said both ways: counted from 1 and as Net-Sub-Universe.
#include <gtest/gtest.h>

#include "core/summary_info.h"
#include "core/universe_text.h"

namespace tavrik {
namespace {

TEST(UniverseText, BothNumbersAreSaidForTheSameUniverse) {
  struct Case {
    std::uint32_t portAddress;
    const char* number;
    const char* tooltip;
  };
  // In each case the Port-Address splits into Net (bits 8 to 15, two hex digits), Sub-Net (bits 4
  // to 7) and Universe (bits 0 to 3, one hex digit each), and the number shown is the address plus
  // one. For example, 0x123 is 291, so it shows as 292, split as 01-2-3.
  const Case cases[] = {
      {0, "1 ( 00-0-0 )",
       "Universe 1 (counted from 1, as the device list shows it) is Art-Net Port-Address 0 (counted from 0): "
       "Net 0, Sub-Net 0, Universe 0, written 00-0-0."},
      {0x123, "292 ( 01-2-3 )",
       "Universe 292 (counted from 1, as the device list shows it) is Art-Net Port-Address 291 (counted from 0): "
       "Net 1, Sub-Net 2, Universe 3, written 01-2-3."},
      {0xA5C, "2653 ( 0A-5-C )",
       "Universe 2653 (counted from 1, as the device list shows it) is Art-Net Port-Address 2652 (counted from 0): "
       "Net 10, Sub-Net 5, Universe 12, written 0A-5-C."},
      {0xFFFF, "65536 ( FF-F-F )",
       "Universe 65536 (counted from 1, as the device list shows it) is Art-Net Port-Address 65535 (counted from 0): "
       "Net 255, Sub-Net 15, Universe 15, written FF-F-F."},
      {0x7FFF, "32768 ( 7F-F-F )",
       "Universe 32768 (counted from 1, as the device list shows it) is Art-Net Port-Address 32767 (counted from 0): "
       "Net 127, Sub-Net 15, Universe 15, written 7F-F-F."},
  };
  for (const Case& c : cases) {
    // Labels any failing expectation with the case's Port-Address, so a failure names the case it
    // came from.
    SCOPED_TRACE(c.portAddress);
    EXPECT_EQ(universeNumberText(c.portAddress), c.number);
    EXPECT_EQ(universeTooltip(c.portAddress), c.tooltip);
  }
}

// The device list column must give the same text as universeNumberText when the address comes from
// the record's bytes.
TEST(UniverseText, TheDeviceListColumnSaysTheSame) {
  SummaryInfo info;
  info.bytes[48] = 0x01;  // Net
  info.bytes[49] = 0x23;  // Sub-Uni
  // Byte 48 supplies the high byte and byte 49 the low byte, so 0x01 and 0x23 make 0x123.
  EXPECT_EQ(info.portAddress(), 0x123u);
  // The column text equals universeNumberText(0x123) with one leading space.
  EXPECT_EQ(info.universeText(), " 292 ( 01-2-3 )");
}

}  // namespace
}  // namespace tavrik
