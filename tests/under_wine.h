#pragma once
// Whether a test program runs under Wine rather than on Windows or Linux,
// for the few checks that Wine's socket emulation cannot show.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace tavrik::test {

// Wine's ntdll exports wine_get_version; Windows' does not.
inline bool underWine() {
#ifdef _WIN32
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
  return false;
#endif
}

// Why the checks of each socket's own local address are skipped there.
inline constexpr const char* kWineBindsToTheWildcard =
    "Wine binds a UDP socket to the wildcard address (so that it hears broadcasts as Windows does) and "
    "reports the address it was asked for: it sends from 127.0.0.1 whatever loopback address was asked "
    "for, and takes an address that is not local";

}  // namespace tavrik::test
