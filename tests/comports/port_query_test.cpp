// The port query over an in-memory registry: every status, the values of a
// mapped port, the walk of the system's serial port list.
#include <gtest/gtest.h>

#include "comports/memory_registry.h"
#include "comports/port_query.h"
#include "fake_driver.h"

namespace tavrik::comports {
namespace {

// The port's decimal number is appended to this prefix and to the node prefix below to name its
// keys.
const std::string kParameters = "SYSTEM\\CurrentControlSet\\Services\\Z_NSER\\Parameters\\COM";
const std::string kNodes = "SYSTEM\\CurrentControlSet\\Enum\\Root\\NSER_2K\\COM";
const std::string kSerialComm = "HARDWARE\\DEVICEMAP\\SERIALCOMM";

class PortQueryTest : public ::testing::Test {
 protected:
  // COM3 has every value, COM7 is disabled with its device node present, COM8 is disabled without
  // one, COM12 has only PORT, and COM14 has IP stored as a string.
  void SetUp() override {
    driver.deviceOpen = true;
    const std::string com3 = kParameters + "3";
    registry.setU32(com3, "IP", 0x0201A8C0);  // 192.168.1.2
    registry.setU32(com3, "PORT", 4);
    registry.setU32(com3, "REPORT", 5);
    registry.setU32(com3, "KEEPALIVE", 6);
    registry.setU32(com3, "SHARE", 7);
    registry.setU32(com3, "DISABLE", 0);
    registry.setU32(kParameters + "7", "IP", 0x0A01A8C0);
    registry.setU32(kParameters + "7", "DISABLE", 1);
    registry.addKey(kNodes + "7");
    registry.setU32(kParameters + "8", "DISABLE", 1);  // its device node is gone
    registry.setU32(kParameters + "12", "PORT", 2);     // the other values are absent
    registry.setString(kParameters + "14", "IP", "not a number");
    // The system's list: another device's port, the driver's own, and
    // names and data of every length around the 63-character buffers.
    registry.setString(kSerialComm, "\\Device\\Serial0", "COM1");
    registry.setString(kSerialComm, std::string(63, 'N'), "COM2");  // name too long: skipped
    registry.setString(kSerialComm, std::string(62, 'M'), "COM11");  // just fits
    registry.setString(kSerialComm, "\\Device\\Long", "COM16" + std::string(60, ' '));  // data too long
    registry.setString(kSerialComm, "\\Device\\Serial1", "COM4");
    registry.setString(kSerialComm, "NET2SER", "COM6");
    registry.setString(kSerialComm, "\\Device\\Late", "COM6");  // the first match decides
    registry.setString(kSerialComm, "\\Device\\Serial2", "COM3");  // a Parameters key comes first
    registry.setString(kSerialComm, "\\Device\\Lower", "com5");
    registry.setString(kSerialComm, "\\Device\\Serial3", "COM100");
    registry.setString(kSerialComm, "NET2SER0", "COM9");  // the driver's name compares whole
  }

  // Queries through the fake driver, whose admin device SetUp marks open.
  int query(int n, PortValues* values = nullptr) { return QueryComPort(driver, registry, n, values); }

  test::FakeServiceManager driver;
  MemoryRegistry registry;
};

TEST_F(PortQueryTest, StatusOfEveryKindOfPort) {
  const struct {
    int com;
    int status;
    const char* why;
  } cases[] = {
      {3, PORT_MAPPED, "Parameters key, not disabled (and listed under another device)"},
      {12, PORT_MAPPED, "Parameters key without a DISABLE value"},
      {7, PORT_DISABLED, "disabled, device node present"},
      {8, PORT_FREE, "disabled, device node gone"},
      {1, PORT_IN_USE, "listed under another device"},
      {4, PORT_IN_USE, "listed after a name too long for the buffer"},
      {11, PORT_IN_USE, "a 62-character name fits the 63-character buffer"},
      {2, PORT_FREE, "listed only under a name too long to read"},
      {16, PORT_FREE, "listed only with data too long to read"},
      {6, PORT_FREE, "listed first under NET2SER"},
      {9, PORT_IN_USE, "listed under NET2SER0, which is not NET2SER"},
      {5, PORT_FREE, "only com5 is listed: the data compares exactly"},
      {10, PORT_FREE, "COM100 is not COM10"},
      {14, PORT_MAPPED, "a string where a number belongs reads as absent"},
      {1024, PORT_FREE, "the last number"},
      {0, PORT_NO_DRIVER, "below the range"},
      {1025, PORT_NO_DRIVER, "above the range"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(query(c.com), c.status) << "COM" << c.com << ": " << c.why;
    // Whatever path a query takes, including early returns, it must close every key it opened.
    EXPECT_EQ(registry.openKeys(), 0) << "COM" << c.com << " left a key open";
  }
}

TEST_F(PortQueryTest, MappedAndDisabledPortsGiveTheirValues) {
  PortValues values;
  ASSERT_EQ(query(3, &values), PORT_MAPPED);
  EXPECT_EQ(values.ip, 0x0201A8C0u);
  EXPECT_EQ(values.port, 4u);
  EXPECT_EQ(values.report, 5u);
  EXPECT_EQ(values.keepAlive, 6u);
  EXPECT_EQ(values.share, 7u);

  // Prefilled with 9s, so that zeros afterwards show that absent values are written as 0, not left
  // as they were.
  PortValues sparse{9, 9, 9, 9, 9};
  ASSERT_EQ(query(12, &sparse), PORT_MAPPED);
  EXPECT_EQ(sparse.ip, 0u);
  EXPECT_EQ(sparse.port, 2u);
  EXPECT_EQ(sparse.report + sparse.keepAlive + sparse.share, 0u);

  // A disabled port still gives its values, here the IP of COM7.
  PortValues disabled;
  ASSERT_EQ(query(7, &disabled), PORT_DISABLED);
  EXPECT_EQ(disabled.ip, 0x0A01A8C0u);
}

// Numbers outside 1 to 1024 answer PORT_NO_DRIVER before any key is opened. opensSoFar counts
// opens over the registry's life, so the count must not move.
TEST_F(PortQueryTest, OutOfRangeNumbersTouchNoKey) {
  for (int n : {0, -1, 1025, 100000}) {
    const int before = registry.opensSoFar();
    EXPECT_EQ(query(n), PORT_NO_DRIVER) << n;
    EXPECT_EQ(registry.opensSoFar(), before) << n;
  }
}

// With the admin device closed, every port answers PORT_NO_DRIVER and the registry is never
// opened.
TEST_F(PortQueryTest, WithoutTheDriverEveryPortReportsIt) {
  driver.deviceOpen = false;
  for (int n : {1, 3, 5, 7, 1024}) EXPECT_EQ(query(n), PORT_NO_DRIVER) << n;
  EXPECT_EQ(registry.opensSoFar(), 0);
}

// With no Parameters keys and no SERIALCOMM key at all, COM1 is free rather than an error.
TEST(PortQuery, WithoutASerialPortListEveryUnconfiguredPortIsFree) {
  test::FakeServiceManager driver;
  driver.deviceOpen = true;
  MemoryRegistry registry;
  EXPECT_EQ(QueryComPort(driver, registry, 1, nullptr), PORT_FREE);
}

}  // namespace
}  // namespace tavrik::comports
