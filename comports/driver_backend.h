#pragma once
// Where the driver's services and registry come from: the operating
// system's (Windows) or an in-memory stand-in (every other system, tests,
// and a sample configuration loaded from a file).
#include <memory>
#include <string>

#include "comports/memory_registry.h"
#include "comports/registry.h"
#include "comports/service_manager.h"

namespace tavrik::comports {

class DriverBackend {
 public:
  virtual ~DriverBackend() = default;
  virtual ServiceManager& services() = 0;
  virtual const Registry& registry() const = 0;
  virtual RegistryWriter& writer() = 0;
};

// The system's own: the service control manager and HKEY_LOCAL_MACHINE on
// Windows; elsewhere an empty in-memory registry and a driver that is absent.
std::unique_ptr<DriverBackend> systemDriverBackend();

// registry in memory, with a driver that runs (its administration device
// opens) when driverRunning. Writes change the memory only.
std::unique_ptr<DriverBackend> memoryDriverBackend(MemoryRegistry registry, bool driverRunning);

// The registry of a sample file with a running driver; nullptr and a
// reason in *error when the file cannot be read or parsed.
std::unique_ptr<DriverBackend> sampleDriverBackend(const std::string& path, std::string* error);

}  // namespace tavrik::comports
