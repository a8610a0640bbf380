#pragma once
// The operating system's service control manager and the driver's
// administration device, behind interfaces: a Windows backend, a portable
// one that reports the driver absent, and fakes in tests.
#include <memory>
#include <string>

namespace tavrik::comports {

enum class ServiceType { kKernelDriver, kOwnProcess };

// One service to create: always started automatically with normal error control.
struct ServiceSpec {
  std::string name;
  std::string displayName;
  ServiceType type = ServiceType::kOwnProcess;
  std::string binaryPath;
  std::string loadOrderGroup;  // empty: none
};

// An open service; closing it is destroying it.
class Service {
 public:
  virtual ~Service() = default;
  // Starts the service; false when it does not start (already running included).
  virtual bool start() = 0;
};

// The service control manager, opened with full access; closed on destruction.
class ServiceControl {
 public:
  virtual ~ServiceControl() = default;
  // Creates the service described; false when it exists already or cannot be created.
  virtual bool createService(const ServiceSpec& service) = 0;
  // Opens the service called name; nullptr when it does not open.
  virtual std::unique_ptr<Service> openService(const std::string& name) = 0;
};

class ServiceManager {
 public:
  virtual ~ServiceManager() = default;

  // The folder holding the workbench's executable, without a trailing separator.
  virtual std::string executableFolder() const = 0;

  // Opens the service control manager; nullptr when it does not open.
  virtual std::unique_ptr<ServiceControl> openControl() = 0;

  // Opens the administration device and keeps the handle for the life of
  // the object, valid or not. True when it opened.
  virtual bool openAdminDevice() = 0;

  // True while the administration device is open: the sign that the driver runs.
  virtual bool adminDeviceOpen() const = 0;
};

}  // namespace tavrik::comports
