/*
 * Picks the addresses to send from: the configured list, or else the enumerated ones, kept to the
 * first kMaxInterfaces.
 */
#include "core/link_settings.h"

namespace tavrik {

std::vector<std::string> resolveInterfaces(const LinkSettings& settings) {
  std::vector<std::string> addresses =
      settings.interfaces.empty() ? enumerateLocalAddresses() : settings.interfaces;
  if (addresses.size() > static_cast<std::size_t>(kMaxInterfaces)) addresses.resize(kMaxInterfaces);
  return addresses;
}

}  // namespace tavrik
