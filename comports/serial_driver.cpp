#include "comports/serial_driver.h"

namespace tavrik::comports {

namespace {
std::string inFolder(const std::string& folder, const char* file) { return folder + "\\" + file; }

// The companion service needs the driver: it is created and started only
// once the driver's service opens.
void installCompanion(ServiceControl& control, const std::string& folder) {
  control.createService(companionServiceSpec(folder));
  if (auto companion = control.openService(kCompanionService)) companion->start();
}
}  // namespace

ServiceSpec driverServiceSpec(const std::string& folder) {
  return {kDriverService, kDriverDisplayName, ServiceType::kKernelDriver, inFolder(folder, kDriverFile),
          kDriverLoadOrderGroup};
}

// A service process is started from its command line: unquoted, a folder
// with a space ("C:\Program Files\...") would run "C:\Program.exe" instead.
ServiceSpec companionServiceSpec(const std::string& folder) {
  return {kCompanionService, kCompanionDisplayName, ServiceType::kOwnProcess,
          "\"" + inFolder(folder, kCompanionFile) + "\"", ""};
}

bool InstallSerialDriver(ServiceManager& manager) {
  if (manager.adminDeviceOpen()) return true;
  const std::string folder = manager.executableFolder();
  if (auto control = manager.openControl()) {
    control->createService(driverServiceSpec(folder));
    if (auto driver = control->openService(kDriverService)) {
      driver->start();
      installCompanion(*control, folder);
    }
  }
  return manager.openAdminDevice();
}

}  // namespace tavrik::comports
