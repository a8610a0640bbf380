// Installing the driver's two services and opening its administration device.
#include <gtest/gtest.h>

#include "comports/serial_driver.h"
#include "fake_driver.h"

namespace tavrik::comports {
namespace {

using test::FakeServiceManager;
using Calls = std::vector<std::string>;

// The recorded order is fixed. Each service is created, opened and started before the next one is
// created. Handles close in reverse order, with the manager last, and the administration device is
// opened only after that.
TEST(InstallSerialDriver, CreatesAndStartsBothServicesThenOpensTheDevice) {
  FakeServiceManager manager;
  EXPECT_TRUE(InstallSerialDriver(manager));
  EXPECT_EQ(manager.calls, (Calls{"open manager", "create Z_NSER", "open Z_NSER", "start Z_NSER",
                                  "create znser_service", "open znser_service", "start znser_service",
                                  "close znser_service", "close Z_NSER", "close manager", "open admin device"}));
  // created keeps the spec passed to each create, in call order, so index 0 is the driver and
  // index 1 the companion.
  ASSERT_EQ(manager.created.size(), 2u);
  const ServiceSpec& driver = manager.created[0];
  EXPECT_EQ(driver.displayName, "Network Serial Kernel Service");
  EXPECT_EQ(driver.type, ServiceType::kKernelDriver);
  EXPECT_EQ(driver.binaryPath, "C:\\Program Files\\Tavrik\\Z_NSER.SYS");
  EXPECT_EQ(driver.loadOrderGroup, "Extended Base");
  const ServiceSpec& companion = manager.created[1];
  EXPECT_EQ(companion.displayName, "Network Serial Port Win32 Service");
  EXPECT_EQ(companion.type, ServiceType::kOwnProcess);
  // Quoted: the folder has a space, and a service's command line splits there.
  EXPECT_EQ(companion.binaryPath, "\"C:\\Program Files\\Tavrik\\nser_service.exe\"");
  EXPECT_EQ(companion.loadOrderGroup, "");
}

// If the driver service cannot be opened after it is created, the companion is never created. The
// manager is still closed and the device is still tried; the result is false here because the
// device does not open either.
TEST(InstallSerialDriver, WithoutTheDriverServiceTheCompanionIsLeftAlone) {
  FakeServiceManager manager;
  manager.driverServiceOpens = false;
  manager.deviceOpens = false;
  EXPECT_FALSE(InstallSerialDriver(manager));
  EXPECT_EQ(manager.calls,
            (Calls{"open manager", "create Z_NSER", "open Z_NSER", "close manager", "open admin device"}));
}

TEST(InstallSerialDriver, WithoutTheServiceManagerTheDeviceIsStillTried) {
  FakeServiceManager manager;
  manager.controlOpens = false;  // no rights: a driver installed earlier may still run
  // The result is true even though the manager failed, because the device still opens.
  EXPECT_TRUE(InstallSerialDriver(manager));
  EXPECT_EQ(manager.calls, (Calls{"open manager", "open admin device"}));
}

// With the device already open, a second call makes no calls at all and still returns true.
TEST(InstallSerialDriver, DoesNothingWhileTheDeviceIsOpen) {
  FakeServiceManager manager;
  ASSERT_TRUE(InstallSerialDriver(manager));
  // The log is cleared, so the check below sees only the second call.
  manager.calls.clear();
  EXPECT_TRUE(InstallSerialDriver(manager));
  EXPECT_TRUE(manager.calls.empty());
}

}  // namespace
}  // namespace tavrik::comports
