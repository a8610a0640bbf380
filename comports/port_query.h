#pragma once
// The port query: what the driver's registry configuration says about one
// COM number.
#include <string>

#include "comports/port_status.h"
#include "comports/registry.h"
#include "comports/service_manager.h"

namespace tavrik::comports {

// Name under which the driver lists its own ports in the system's serial port list.
inline constexpr const char* kDriverSerialName = "NET2SER";
// The system's list of serial ports: value name = owning device, data = "COMn".
inline constexpr const char* kSerialCommKey = "HARDWARE\\DEVICEMAP\\SERIALCOMM";
// Buffer size, in characters with the terminating NUL, of the serial port list walk.
constexpr std::size_t kSerialCommBufferChars = 63;

// "SYSTEM\CurrentControlSet\Services\Z_NSER\Parameters\COMn".
std::string parametersKeyPath(int comNumber);
// "SYSTEM\CurrentControlSet\Enum\Root\NSER_2K\COMn", the port's device node.
std::string deviceNodeKeyPath(int comNumber);

// The status of COM comNumber (PORT_*). For PORT_MAPPED and PORT_DISABLED
// *values receives the Parameters key's values (absent ones 0); otherwise
// it is left as it is. values may be null. Touches no registry key when
// the administration device is closed or comNumber lies outside 1..1024.
int QueryComPort(const ServiceManager& driver, const Registry& registry, int comNumber, PortValues* values);

}  // namespace tavrik::comports
