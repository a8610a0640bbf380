#pragma once
// Installing and starting the serial-redirector driver and its companion
// service, which ship beside the workbench as separate programs.
#include "comports/service_manager.h"

namespace tavrik::comports {

inline constexpr const char* kDriverService = "Z_NSER";
inline constexpr const char* kDriverDisplayName = "Network Serial Kernel Service";
inline constexpr const char* kDriverFile = "Z_NSER.SYS";
inline constexpr const char* kDriverLoadOrderGroup = "Extended Base";
inline constexpr const char* kCompanionService = "znser_service";
inline constexpr const char* kCompanionDisplayName = "Network Serial Port Win32 Service";
inline constexpr const char* kCompanionFile = "nser_service.exe";
inline constexpr const char* kAdminDevice = "\\\\.\\Z_NSERAdmin";

// The two services as they are created, with their binaries in folder (the
// companion's path quoted, as a service command line needs).
ServiceSpec driverServiceSpec(const std::string& folder);
ServiceSpec companionServiceSpec(const std::string& folder);

// Creates and starts both services (failures ignored, as they also mean
// "already there" or "already running") and opens the administration
// device. Does nothing while the device is open already. Returns whether
// the device is open afterwards; start-up does not look at it.
bool InstallSerialDriver(ServiceManager& manager);

}  // namespace tavrik::comports
