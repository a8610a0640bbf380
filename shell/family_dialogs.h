#pragma once
// Where the configuration families' dialogs are registered with the
// workbench at start-up.
#include "core/exchange_worker.h"
#include "shell/family_registry.h"

namespace tavrik {

// Registers every family dialog that is built into the program, each
// running its exchanges on worker. A family left out opens nothing.
void registerFamilyDialogs(FamilyRegistry& registry, ExchangeWorker& worker);

}  // namespace tavrik
