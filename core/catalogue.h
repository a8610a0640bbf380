#pragma once
// The catalogue of device type codes: model names and the configuration
// family each code opens. Unknown codes open the serial device server.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/opcodes.h"

namespace tavrik {

enum class ConfigFamily {
  Pavo1, Pavo2, Pavo4, Pavo8, Pavo1EM, Pavo1RdmEM, Pavo2Rdm,
  Gannet2, Gannet4, Gannet8, GannetEm, Gannet8Strip,
  Lyra, Rill, Brisa,
  WifiModule,
  SerialServer,
};

struct CatalogueEntry {
  std::uint32_t typeCode;
  std::string_view modelName;    // "Pavo-DMX8"
  ConfigFamily family;
  std::string_view dialogClass;  // "CPavo8OptionsDlg"
};

std::span<const CatalogueEntry> typeCatalogue();

// The model name, or "" for a code that is not in the catalogue.
std::string modelName(std::uint32_t typeCode);

// The family a type code opens; SerialServer for every unlisted code.
ConfigFamily familyFor(std::uint32_t typeCode);

// Which opcode lengths the device speaks: Node for the DMX, pixel-strip and
// LED bar families, WifiModule, or SerialServer.
ProtocolFamily protocolFamilyFor(std::uint32_t typeCode);

}  // namespace tavrik
