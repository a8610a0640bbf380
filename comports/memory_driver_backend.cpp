/*
 * Builds the in-memory backend: one MemoryRegistry serving as both the registry and its writer,
 * paired with a service manager that has no service control. Its administration device opens only
 * when the backend was told the driver runs. The sample backend loads its registry from a file and
 * always runs the driver.
 */
#include "comports/driver_backend.h"
#include "comports/registry_file.h"

namespace tavrik::comports {

namespace {

// No service control manager: nothing is installed, and the administration
// device opens only when the stand-in says the driver runs.
class PortableServiceManager : public ServiceManager {
 public:
  explicit PortableServiceManager(bool driverRunning) : driverRunning_(driverRunning) {}

  std::string executableFolder() const override { return "."; }
  // No service control exists, so nothing can be installed or started through it.
  std::unique_ptr<ServiceControl> openControl() override { return nullptr; }
  bool openAdminDevice() override {
    // The open succeeds only with driverRunning; otherwise adminOpen_ is set back to false.
    adminOpen_ = driverRunning_;
    return adminOpen_;
  }
  bool adminDeviceOpen() const override { return adminOpen_; }

 private:
  bool driverRunning_;
  bool adminOpen_ = false;
};

class MemoryDriverBackend : public DriverBackend {
 public:
  MemoryDriverBackend(MemoryRegistry registry, bool driverRunning)
      : services_(driverRunning), registry_(std::move(registry)) {}

  ServiceManager& services() override { return services_; }
  const Registry& registry() const override { return registry_; }
  // The same object answers reads and writes, so a write shows up in every later openKey.
  RegistryWriter& writer() override { return registry_; }

 private:
  PortableServiceManager services_;
  MemoryRegistry registry_;
};

}  // namespace

std::unique_ptr<DriverBackend> memoryDriverBackend(MemoryRegistry registry, bool driverRunning) {
  return std::make_unique<MemoryDriverBackend>(std::move(registry), driverRunning);
}

std::unique_ptr<DriverBackend> sampleDriverBackend(const std::string& path, std::string* error) {
  auto registry = loadRegistryFile(path, error);
  if (!registry) return nullptr;
  // A sample file always gets a running driver, so queries see its ports rather than
  // PORT_NO_DRIVER.
  return memoryDriverBackend(std::move(*registry), true);
}

}  // namespace tavrik::comports
