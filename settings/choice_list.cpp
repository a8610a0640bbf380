#include "settings/choice_list.h"

namespace tavrik {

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
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? index : -1;
}

int findChoice(ChoiceList list, std::string_view text) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == text) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace tavrik
