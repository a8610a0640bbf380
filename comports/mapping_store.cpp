/*
 * Writes one entry's IP and PORT as 32-bit values to the port's Parameters key in a single writer
 * call. It turns the write result into the user message: the stored summary, a note on
 * administrator rights, or a general failure.
 */
#include "comports/mapping_store.h"

#include "comports/port_query.h"
#include "core/bytes.h"
#include "core/user_text.h"

namespace tavrik::comports {

namespace {

const UserTemplate kStored{
    TAVRIK_TEXT("ModelText", "%1 -> %2, port index %3: stored in the driver's configuration.\n")};
const UserTemplate kDenied{TAVRIK_TEXT(
    "ModelText", "The mapping of %1 was not stored: changing the driver's configuration needs administrator rights.")};
const UserTemplate kNotWritten{
    TAVRIK_TEXT("ModelText", "The mapping of %1 was not stored: the driver's configuration cannot be written.")};

}  // namespace

StoreOutcome storeMapping(RegistryWriter& writer, const ComMappingEntry& entry) {
  const int com = static_cast<int>(entry.comNumber);
  const NamedU32 values[] = {{"IP", entry.address}, {"PORT", entry.portIndex}};
  const std::string port = "COM" + std::to_string(com);
  switch (writer.writeU32Values(parametersKeyPath(com), values)) {
    case WriteResult::kWritten:
      // The summary shows the address rebuilt as dotted text from the stored 32-bit value, with
      // the port index in decimal.
      return {true, kStored({port, ipv4Text(addressBytes(entry.address), 0), std::to_string(entry.portIndex)})};
    case WriteResult::kDenied:
      return {false, kDenied({port})};
    case WriteResult::kFailed:
      break;
  }
  // kFailed, and any result the switch does not return for, gives the general failure text.
  return {false, kNotWritten({port})};
}

}  // namespace tavrik::comports
