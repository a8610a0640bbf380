#pragma once
// Drop-down lists stored as one byte: the position of the selection. A
// byte the list has no entry for shows no selection and is kept as read.
//
// Every entry carries a stable ASCII identifier (what scripts and JSON
// use), its English text and, where the device's own software names it in
// Chinese, that Chinese text, which is taken as input too. The models hold
// the English text; the window shows it translated, the Chinese text being
// its translation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavrik {

struct ChoiceEntry {
  std::string_view id;       // "static", "wpa2", "tcp_server": never changes with a wording
  std::string_view english;  // "Static IP address"
  std::string_view chinese;  // "静态 IP 地址", or empty

  // The text the models hold and the window translates.
  constexpr std::string_view shown() const { return english; }
  bool operator==(const ChoiceEntry&) const = default;
};

// One list's entries with the texts the window shows beside them, so that
// the window takes a list of texts and the settings layer the entries.
template <std::size_t N>
struct ChoiceTable {
  std::array<ChoiceEntry, N> entries;
  std::array<std::string_view, N> shown{};

  constexpr explicit ChoiceTable(const std::array<ChoiceEntry, N>& e) : entries(e) {
    for (std::size_t i = 0; i < N; ++i) shown[i] = entries[i].shown();
  }
  // A list of plain words or numbers ("HTP", "9600"): each is its own
  // identifier.
  constexpr explicit ChoiceTable(const std::array<std::string_view, N>& texts) : entries{} {
    for (std::size_t i = 0; i < N; ++i) entries[i] = {texts[i], texts[i], {}};
    shown = texts;
  }
};

// A view of a list (or of its first entries): iterates, indexes and
// converts as the shown texts, and hands the entries to the settings layer.
class ChoiceList {
 public:
  constexpr ChoiceList() = default;
  template <std::size_t N>
  constexpr ChoiceList(const ChoiceTable<N>& table) : entries_(table.entries), shown_(table.shown) {}  // NOLINT
  constexpr ChoiceList(std::span<const ChoiceEntry> entries, std::span<const std::string_view> shown)
      : entries_(entries), shown_(shown) {}

  constexpr std::size_t size() const { return shown_.size(); }
  constexpr bool empty() const { return shown_.empty(); }
  constexpr std::string_view operator[](std::size_t i) const { return shown_[i]; }
  constexpr std::string_view front() const { return shown_.front(); }
  constexpr std::string_view back() const { return shown_.back(); }
  constexpr auto begin() const { return shown_.begin(); }
  constexpr auto end() const { return shown_.end(); }
  constexpr operator std::span<const std::string_view>() const { return shown_; }  // NOLINT: the window's texts
  constexpr std::span<const ChoiceEntry> entries() const { return entries_; }
  // The first n entries (all when the list is shorter).
  constexpr ChoiceList first(std::size_t n) const {
    const std::size_t kept = n < size() ? n : size();
    return {entries_.first(kept), shown_.first(kept)};
  }

 private:
  std::span<const ChoiceEntry> entries_;
  std::span<const std::string_view> shown_;
};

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

// The position of an entry by its exact shown text, or -1.
int findChoice(ChoiceList list, std::string_view text);

// Whether two texts are the same letters, whatever their case.
bool sameLetters(std::string_view a, std::string_view b);

// The position of the entry a typed value names, or -1: its identifier or
// its English text whatever their case, or its Chinese text. The one rule
// by which every front end takes a list value.
int entryOf(ChoiceList list, std::string_view value);

// The entry the window's text names, or nullptr (a number off the list).
const ChoiceEntry* entryShownAs(std::span<const ChoiceEntry> entries, std::string_view shown);

// The refusal of a value that is no entry, by identifier and English text:
// "must be one of static (Static IP address), dhcp (Dynamic IP address (DHCP))".
std::string notAnEntry(ChoiceList list);

}  // namespace tavrik
