#pragma once
// Where the configuration families' dialogs are registered with the
// workbench at start-up.
#include "shell/family_registry.h"

namespace tavrik {

// Registers every family dialog that is built into the program. A family
// left out opens nothing.
void registerFamilyDialogs(FamilyRegistry& registry);

}  // namespace tavrik
