#pragma once
// Loads an in-memory registry from text in the registry editor's export
// form, reduced to what the driver's configuration needs:
//
//   Windows Registry Editor Version 5.00        (optional first line)
//   ; a comment
//   [HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Z_NSER\Parameters\COM3]
//   "IP"=dword:0201a8c0                         (32-bit, eight hex digits)
//   [HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM]
//   "\\Device\\Serial0"="COM1"                  (string; \\ and \" escaped)
//
// Only keys under HKEY_LOCAL_MACHINE are accepted.
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

#include "comports/memory_registry.h"

namespace tavrik::comports {

// Bounds a hostile or mistaken file cannot pass; the driver's whole
// configuration takes a few hundred kilobytes.
constexpr std::size_t kMaxRegistryFileBytes = std::size_t{4} << 20;
constexpr std::size_t kMaxRegistryLineChars = 4096;

// The registry the text describes; nullopt with "line N: reason" in *error
// at the first line it cannot take (or one longer than kMaxRegistryLineChars).
std::optional<MemoryRegistry> parseRegistryText(std::istream& text, std::string* error);

// The same from a file; a file that cannot be read is an error too, and so
// is a folder, a FIFO, a device or a file larger than kMaxRegistryFileBytes.
std::optional<MemoryRegistry> loadRegistryFile(const std::string& path, std::string* error);

}  // namespace tavrik::comports
