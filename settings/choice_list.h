#pragma once
// Drop-down lists stored as one byte: the position of the selection. A
// byte the list has no entry for shows no selection and is kept as read.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tavrik {

using ChoiceList = std::span<const std::string_view>;

// The selection a stored byte shows: its position, or -1 when the list has
// no such entry.
int selectionFromByte(ChoiceList list, std::uint8_t byte);

// The byte a page writes back for a list: the position of the user's
// selection, or, while the list shows none (the device holds a value the list
// does not have), the byte exactly as read, so that an untouched setting is
// never replaced.
std::uint8_t byteFromSelection(int selection, std::uint8_t asRead);

// The same for lists stored as a 32-bit position: the selection a stored
// word shows (-1 off the list), and the word written back, the word as
// read while the list shows no selection.
int selectionFromWord(ChoiceList list, std::uint32_t word);
std::uint32_t wordFromSelection(int selection, std::uint32_t asRead);

// A selection the list can hold: index itself, or -1 when out of the list.
int clampSelection(ChoiceList list, int index);

// The position of an entry by its exact text, or -1.
int findChoice(ChoiceList list, std::string_view text);

}  // namespace tavrik
