/*
 * Shows a list setting's value: the selected entry's text, else a held number marked as not
 * listed, else empty.
 */
#include "settings/named_setting.h"

namespace tavrik {

std::string entryText(ChoiceList list, int selection, std::optional<std::uint32_t> held) {
  if (selection >= 0) return std::string(list[static_cast<std::size_t>(selection)]);
  return held ? std::to_string(*held) + " (not in list)" : std::string();
}

}  // namespace tavrik
