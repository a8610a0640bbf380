// The service control manager and the driver's administration device.
#include <windows.h>

#include <vector>

#include "comports/serial_driver.h"
#include "comports/windows_backend.h"

namespace tavrik::comports {

namespace {

// Owns a service handle opened with full access; start passes the service no arguments.
class ScService : public Service {
 public:
  explicit ScService(SC_HANDLE handle) : handle_(handle) {}
  ~ScService() override { CloseServiceHandle(handle_); }
  ScService(const ScService&) = delete;
  ScService& operator=(const ScService&) = delete;

  bool start() override { return StartServiceA(handle_, 0, nullptr) != FALSE; }

 private:
  SC_HANDLE handle_;
};

// Owns the service control manager's handle for the object's lifetime.
class ScControl : public ServiceControl {
 public:
  explicit ScControl(SC_HANDLE manager) : manager_(manager) {}
  ~ScControl() override { CloseServiceHandle(manager_); }
  ScControl(const ScControl&) = delete;
  ScControl& operator=(const ScControl&) = delete;

  bool createService(const ServiceSpec& service) override {
    const DWORD type =
        service.type == ServiceType::kKernelDriver ? SERVICE_KERNEL_DRIVER : SERVICE_WIN32_OWN_PROCESS;
    const char* group = service.loadOrderGroup.empty() ? nullptr : service.loadOrderGroup.c_str();
    SC_HANDLE created = CreateServiceA(manager_, service.name.c_str(), service.displayName.c_str(),
                                       SERVICE_ALL_ACCESS, type, SERVICE_AUTO_START, SERVICE_ERROR_NORMAL,
                                       service.binaryPath.c_str(), group, nullptr, nullptr, nullptr, nullptr);
    if (created == nullptr) return false;
    // The new handle is closed at once, since only success is reported.
    CloseServiceHandle(created);
    return true;
  }

  std::unique_ptr<Service> openService(const std::string& name) override {
    // Null when the service cannot be opened with full access.
    SC_HANDLE service = OpenServiceA(manager_, name.c_str(), SERVICE_ALL_ACCESS);
    if (service == nullptr) return nullptr;
    return std::make_unique<ScService>(service);
  }

 private:
  SC_HANDLE manager_;
};

class WindowsServiceManager : public ServiceManager {
 public:
  WindowsServiceManager() = default;
  ~WindowsServiceManager() override {
    if (admin_ != INVALID_HANDLE_VALUE) CloseHandle(admin_);
  }
  WindowsServiceManager(const WindowsServiceManager&) = delete;
  WindowsServiceManager& operator=(const WindowsServiceManager&) = delete;

  // Returns the running executable's folder without the trailing separator, or "." when the call
  // fails or the path has no separator.
  std::string executableFolder() const override {
    // The path may be longer than MAX_PATH: grow the buffer until it fits.
    std::vector<char> path(MAX_PATH);
    for (;;) {
      const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
      if (length == 0) return ".";
      // A length equal to the buffer size means the path was cut, so the buffer doubles, 260 to
      // 520 and on, until it fits.
      if (length < path.size()) {
        const std::string full(path.data(), length);
        const auto slash = full.find_last_of("\\/");
        return slash == std::string::npos ? "." : full.substr(0, slash);
      }
      path.resize(path.size() * 2);
    }
  }

  std::unique_ptr<ServiceControl> openControl() override {
    SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (manager == nullptr) return nullptr;
    return std::make_unique<ScControl>(manager);
  }

  bool openAdminDevice() override {
    // Any earlier handle is closed before reopening, so at most one stays open; a failure leaves
    // admin_ invalid, which adminDeviceOpen reports.
    if (admin_ != INVALID_HANDLE_VALUE) CloseHandle(admin_);
    admin_ = CreateFileA(kAdminDevice, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                         nullptr);
    return admin_ != INVALID_HANDLE_VALUE;
  }

  bool adminDeviceOpen() const override { return admin_ != INVALID_HANDLE_VALUE; }

 private:
  // INVALID_HANDLE_VALUE marks that the administration device is not open.
  HANDLE admin_ = INVALID_HANDLE_VALUE;
};

}  // namespace

std::unique_ptr<ServiceManager> makeWindowsServiceManager() { return std::make_unique<WindowsServiceManager>(); }

}  // namespace tavrik::comports
