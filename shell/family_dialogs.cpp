#include "shell/family_dialogs.h"

namespace tavrik {

// Each family's dialog library adds its registration call here.
void registerFamilyDialogs(FamilyRegistry& /*registry*/) {}

}  // namespace tavrik
