#pragma once
// Storing a changed mapping as the "IP" and "PORT" values of the port's
// Parameters key, so that the driver finds it on its next start.
#include <string>

#include "comports/com_mapping_table.h"
#include "comports/registry.h"

namespace tavrik::comports {

struct StoreOutcome {
  bool stored = false;
  std::string message;  // for the information pane when stored, else for one message box
};

// Writes entry's address and port index through writer.
StoreOutcome storeMapping(RegistryWriter& writer, const ComMappingEntry& entry);

}  // namespace tavrik::comports
