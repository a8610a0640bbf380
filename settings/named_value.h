#pragma once
// One visible, editable setting of a dialog under its stable name, as the
// CLI and the site file list it.
#include <string>

namespace tavrik {

struct NamedValue {
  std::string name;
  std::string value;  // "" for a list without a selection
  bool enabled;       // false: shown but greyed out, cannot be set now
};
}  // namespace tavrik
