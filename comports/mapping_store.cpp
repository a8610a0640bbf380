#include "comports/mapping_store.h"

#include "comports/port_query.h"
#include "core/bytes.h"

namespace tavrik::comports {

StoreOutcome storeMapping(RegistryWriter& writer, const ComMappingEntry& entry) {
  const int com = static_cast<int>(entry.comNumber);
  const NamedU32 values[] = {{"IP", entry.address}, {"PORT", entry.portIndex}};
  const std::string port = "COM" + std::to_string(com);
  switch (writer.writeU32Values(parametersKeyPath(com), values)) {
    case WriteResult::kWritten:
      return {true, port + " -> " + ipv4Text(addressBytes(entry.address), 0) + ", port index " +
                        std::to_string(entry.portIndex) + ": stored in the driver's configuration.\n"};
    case WriteResult::kDenied:
      return {false, "The mapping of " + port +
                         " was not stored: changing the driver's configuration needs administrator rights."};
    case WriteResult::kFailed:
      break;
  }
  return {false, "The mapping of " + port + " was not stored: the driver's configuration cannot be written."};
}

}  // namespace tavrik::comports
