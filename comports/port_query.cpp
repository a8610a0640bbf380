#include "comports/port_query.h"

#include <optional>

namespace tavrik::comports {

namespace {

std::uint32_t valueOrZero(const RegistryKey& key, const char* name) { return key.readU32(name).value_or(0); }

struct ParametersRead {
  PortValues values;
  std::uint32_t disabled = 0;
};

// The Parameters key's values, or nullopt when the key does not open. The
// key is closed again before the caller looks any further.
std::optional<ParametersRead> readParameters(const Registry& registry, int comNumber) {
  const auto key = registry.openKey(parametersKeyPath(comNumber));
  if (!key) return std::nullopt;
  return ParametersRead{{valueOrZero(*key, "IP"), valueOrZero(*key, "PORT"), valueOrZero(*key, "REPORT"),
                         valueOrZero(*key, "KEEPALIVE"), valueOrZero(*key, "SHARE")},
                        valueOrZero(*key, "DISABLE")};
}

// The status of a port that has a Parameters key: a disabled mapping whose
// device node is gone counts as free.
int configuredPortStatus(const Registry& registry, const ParametersRead& read, int comNumber,
                         PortValues* values) {
  if (read.disabled != 0 && !registry.openKey(deviceNodeKeyPath(comNumber))) return PORT_FREE;
  if (values != nullptr) *values = read.values;
  return read.disabled == 0 ? PORT_MAPPED : PORT_DISABLED;
}

// The status of a port without a Parameters key, from the system's serial port list.
int listedPortStatus(const Registry& registry, int comNumber) {
  const auto list = registry.openKey(kSerialCommKey);
  if (!list) return PORT_FREE;
  const std::string portName = "COM" + std::to_string(comNumber);
  for (std::uint32_t index = 0;; ++index) {
    const EnumeratedValue value = list->enumValue(index, kSerialCommBufferChars, kSerialCommBufferChars);
    if (value.status == EnumeratedValue::Status::kEnd) return PORT_FREE;
    if (value.status == EnumeratedValue::Status::kValue && value.data == portName)
      return value.name == kDriverSerialName ? PORT_FREE : PORT_IN_USE;
  }
}

}  // namespace

std::string parametersKeyPath(int comNumber) {
  return "SYSTEM\\CurrentControlSet\\Services\\Z_NSER\\Parameters\\COM" + std::to_string(comNumber);
}

std::string deviceNodeKeyPath(int comNumber) {
  return "SYSTEM\\CurrentControlSet\\Enum\\Root\\NSER_2K\\COM" + std::to_string(comNumber);
}

int QueryComPort(const ServiceManager& driver, const Registry& registry, int comNumber, PortValues* values) {
  if (!driver.adminDeviceOpen() || comNumber < kFirstComNumber || comNumber > kLastComNumber)
    return PORT_NO_DRIVER;
  if (const auto read = readParameters(registry, comNumber))
    return configuredPortStatus(registry, *read, comNumber, values);
  return listedPortStatus(registry, comNumber);
}

}  // namespace tavrik::comports
