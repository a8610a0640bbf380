// Systems without the serial-redirector driver: the driver is absent, so
// every port query says so and the COM mapping list stays empty.
#include "comports/driver_backend.h"

namespace tavrik::comports {

std::unique_ptr<DriverBackend> systemDriverBackend() { return memoryDriverBackend(MemoryRegistry(), false); }

}  // namespace tavrik::comports
