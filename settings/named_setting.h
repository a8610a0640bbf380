#pragma once
// A dialog's setting under its stable name, bound to the family's model:
// how it shows, how it is set (by the handler the widget would run), what
// it holds, and whether its control takes input now. Each family keeps a
// table of them in page and field order; the device-settings interface
// lists, describes and finds values through it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/choice_list.h"
#include "settings/named_value.h"
#include "settings/value_description.h"

namespace tavrik {

template <class Model>
struct NamedSetting {
  std::string name;
  std::function<std::string(const Model&)> get;
  // Why the value is refused, or nullopt when taken.
  std::function<std::optional<std::string>(Model&, const std::string&)> set;
  std::function<ValueDescription(const Model&)> description;  // without the name
  std::function<bool(const Model&)> enabled = [](const Model&) { return true; };
  std::string whyDisabled;
};

template <class Model>
using SettingTable = std::vector<NamedSetting<Model>>;

template <class Model>
std::vector<NamedValue> valuesOf(const SettingTable<Model>& table, const Model& model) {
  std::vector<NamedValue> values;
  for (const auto& s : table) values.push_back({s.name, s.get(model), s.enabled(model)});
  return values;
}

template <class Model>
std::vector<ValueDescription> descriptionsOf(const SettingTable<Model>& table, const Model& model) {
  std::vector<ValueDescription> descriptions;
  for (const auto& s : table) {
    descriptions.push_back(s.description(model));
    descriptions.back().name = s.name;
  }
  return descriptions;
}

// The setting of that name, or nullptr.
template <class Model>
const NamedSetting<Model>* findSetting(const SettingTable<Model>& table, std::string_view name) {
  const auto it = std::find_if(table.begin(), table.end(), [name](const auto& s) { return s.name == name; });
  return it == table.end() ? nullptr : &*it;
}

// A list's value: the selected entry; a held number the list has no entry
// for as "7 (not in list)", so that it is not mistaken for an empty one;
// "" before the block is read (held nullopt).
std::string entryText(ChoiceList list, int selection, std::optional<std::uint32_t> held);

// A list setting: shows the selection, takes an entry by its text and
// hands its position to select.
template <class Model>
NamedSetting<Model> choiceSetting(std::string name, std::function<ChoiceList(const Model&)> list,
                                  std::function<int(const Model&)> selection, std::function<void(Model&, int)> select,
                                  std::function<std::optional<std::uint32_t>(const Model&)> held) {
  NamedSetting<Model> s;
  s.name = std::move(name);
  s.get = [list, selection, held](const Model& m) { return entryText(list(m), selection(m), held(m)); };
  s.set = [list, select](Model& m, const std::string& value) -> std::optional<std::string> {
    const int entry = entryOf(list(m), value);
    if (entry < 0) return notAnEntry(list(m));
    select(m, entry);
    return std::nullopt;
  };
  s.description = [list](const Model& m) { return describe(list(m)); };
  return s;
}

}  // namespace tavrik
