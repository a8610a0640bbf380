#pragma once
// The Windows backend's two halves; built only on Windows.
#include <memory>

#include "comports/driver_backend.h"

namespace tavrik::comports {

// HKEY_LOCAL_MACHINE: read-only keys, and the one write of a changed mapping.
class WindowsRegistry : public Registry, public RegistryWriter {
 public:
  std::unique_ptr<RegistryKey> openKey(const std::string& path) const override;
  WriteResult writeU32Values(const std::string& path, std::span<const NamedU32> values) override;
};

// The service control manager and the administration device.
std::unique_ptr<ServiceManager> makeWindowsServiceManager();

}  // namespace tavrik::comports
