/*
 * Converts between stored bytes or words and list selections, and matches typed values to list
 * entries; -1 means no selection throughout.
 */
#include "settings/choice_list.h"

#include <algorithm>
#include <cctype>

namespace tavrik {

// A byte past the last entry, such as 5 on a four-entry list, shows no selection.
int selectionFromByte(ChoiceList list, std::uint8_t byte) {
  return byte < list.size() ? byte : -1;
}

std::uint8_t byteFromSelection(int selection, std::uint8_t asRead) {
  return selection < 0 ? asRead : static_cast<std::uint8_t>(selection);
}

int selectionFromWord(ChoiceList list, std::uint32_t word) {
  return word < list.size() ? static_cast<int>(word) : -1;
}

std::uint32_t wordFromSelection(int selection, std::uint32_t asRead) {
  return selection < 0 ? asRead : static_cast<std::uint32_t>(selection);
}

int clampSelection(ChoiceList list, int index) {
  // Negative and past-the-end indexes both become -1, such as 3 on the three-entry cipher list.
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? index : -1;
}

int findChoice(ChoiceList list, std::string_view text) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The shown English text is compared exactly, case included.
    if (list[i] == text) return static_cast<int>(i);
  }
  return -1;
}

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Case is folded one byte at a time with std::tolower, and any other bytes must be
           // equal.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

int entryOf(ChoiceList list, std::string_view value) {
  const auto entries = list.entries();
  // Identifiers first: an identifier is never another entry's text.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (sameLetters(entries[i].id, value)) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ChoiceEntry& e = entries[i];
    // The Chinese text must match exactly and is tried only for entries that have one.
    if (sameLetters(e.english, value) || (!e.chinese.empty() && e.chinese == value)) return static_cast<int>(i);
  }
  return -1;
}

const ChoiceEntry* entryShownAs(std::span<const ChoiceEntry> entries, std::string_view shown) {
  const auto it = std::find_if(entries.begin(), entries.end(), [shown](const ChoiceEntry& e) { return e.shown() == shown; });
  return it == entries.end() ? nullptr : &*it;
}

std::string notAnEntry(ChoiceList list) {
  std::string ids;
  for (const ChoiceEntry& e : list.entries()) {
    ids += (ids.empty() ? "" : ", ") + std::string(e.id);
    // The English text is added only when it differs from the id beyond case, so for hex and HEX
    // only "hex" appears.
    if (!sameLetters(e.id, e.english)) ids.append(" (").append(e.english).append(")");
  }
  return "must be one of " + ids;
}

}  // namespace tavrik
