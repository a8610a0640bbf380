/*
 * Maps a device's 32-bit type code to its entry in a fixed table of 17, and from it to a model
 * name, a configuration family and a protocol family. Every lookup scans the table in order for
 * the code. An unknown code gives an empty model name and falls back to the serial-server
 * families.
 */
#include "core/catalogue.h"

#include <array>

namespace tavrik {

namespace {

using CF = ConfigFamily;

// Each entry holds a type code, a model name, a configuration family and an options dialog name;
// no type code appears twice, so the first match is the only one.
constexpr std::array<CatalogueEntry, 17> kCatalogue = {{
    {0x90000001, "Pavo-DMX1", CF::Pavo1, "CPavo1OptionsDlg"},
    {0x90000002, "Pavo-DMX2", CF::Pavo2, "CPavo2OptionsDlg"},
    {0x90000004, "Pavo-DMX4", CF::Pavo4, "CPavo4OptionsDlg"},
    {0x90000008, "Pavo-DMX8", CF::Pavo8, "CPavo8OptionsDlg"},
    {0x90000011, "Pavo-DMX-EM", CF::Pavo1EM, "CPavo1EMOptionsDlg"},
    {0x90000021, "Pavo-RDM-EM", CF::Pavo1RdmEM, "CPavo1RdmEMOptionsDlg"},
    {0x90000032, "Pavo-RDM-2", CF::Pavo2Rdm, "CPavo2RdmOptionsDlg"},
    {0x80000002, "Gannet-2", CF::Gannet2, "CGannet2OptionsDlg"},
    {0x80000004, "Gannet-4", CF::Gannet4, "CGannet4OptionsDlg"},
    {0x80000008, "Gannet-8", CF::Gannet8, "CGannet8OptionsDlg"},
    {0x90000031, "Gannet-EM", CF::GannetEm, "CGannetEmOptionsDlg"},
    {0x80000009, "Gannet8-Strip", CF::Gannet8Strip, "CGannet8StripOptionsDlg"},
    {0xA0000001, "LED-STRIP-LYRA", CF::Lyra, "CLyraOptionsDlg"},
    {0xA0000002, "RILL-DMX-STRIP", CF::Rill, "CRillOptionsDlg"},
    {0xFF000001, "BrisaHub", CF::Brisa, "CBrisaOptionsDlg"},
    {0x80005350, "PAVO-WIFI-MODULE", CF::WifiModule, "CRT5350OptionsDlg"},
    {0x11510080, "SORREL-10", CF::SerialServer, "COptionsDlg"},
}};

// Linear scan; null when no entry has the code.
const CatalogueEntry* find(std::uint32_t typeCode) {
  for (const CatalogueEntry& entry : kCatalogue) {
    if (entry.typeCode == typeCode) return &entry;
  }
  return nullptr;
}

}  // namespace

std::span<const CatalogueEntry> typeCatalogue() { return kCatalogue; }

std::string modelName(std::uint32_t typeCode) {
  const CatalogueEntry* entry = find(typeCode);
  return entry ? std::string(entry->modelName) : std::string();
}

ConfigFamily familyFor(std::uint32_t typeCode) {
  const CatalogueEntry* entry = find(typeCode);
  // An unknown code is treated as a serial server.
  return entry ? entry->family : ConfigFamily::SerialServer;
}

ProtocolFamily protocolFamilyFor(std::uint32_t typeCode) {
  // Only the wifi-module and serial-server families get their own protocol family; every other
  // configuration family maps to Node, and an unknown code reaches SerialServer through familyFor.
  switch (familyFor(typeCode)) {
    case ConfigFamily::WifiModule:
      return ProtocolFamily::WifiModule;
    case ConfigFamily::SerialServer:
      return ProtocolFamily::SerialServer;
    default:
      return ProtocolFamily::Node;
  }
}

}  // namespace tavrik
