// Windows: the system's service control manager and HKEY_LOCAL_MACHINE.
#include "comports/windows_backend.h"

namespace tavrik::comports {

namespace {

// Pairs the Windows service manager with one WindowsRegistry that serves as both the reader and
// the writer.
class WindowsDriverBackend : public DriverBackend {
 public:
  ServiceManager& services() override { return *services_; }
  const Registry& registry() const override { return registry_; }
  RegistryWriter& writer() override { return registry_; }

 private:
  // Created when the backend is constructed and owned for its lifetime.
  std::unique_ptr<ServiceManager> services_ = makeWindowsServiceManager();
  WindowsRegistry registry_;
};

}  // namespace

std::unique_ptr<DriverBackend> systemDriverBackend() { return std::make_unique<WindowsDriverBackend>(); }

}  // namespace tavrik::comports
