#include "settings/named_setting.h"

#include <cctype>

namespace tavrik {

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string entryText(ChoiceList list, int selection, std::optional<std::uint32_t> held) {
  if (selection >= 0) return std::string(list[static_cast<std::size_t>(selection)]);
  return held ? std::to_string(*held) + " (not in list)" : std::string();
}

int entryOf(ChoiceList list, std::string_view value) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (sameLetters(list[i], value)) return static_cast<int>(i);
  }
  return -1;
}

std::string notAnEntry(ChoiceList list) {
  std::string entries;
  for (const auto entry : list) entries += (entries.empty() ? "\"" : ", \"") + std::string(entry) + "\"";
  return "must be one of " + entries;
}

}  // namespace tavrik
