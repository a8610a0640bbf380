#pragma once
// A named value as a script reads and gives it: typed JSON from the text
// the settings layer holds (numbers as numbers, check boxes as booleans,
// list values as identifiers with their English text), English texts for
// plain lines, and back from such JSON to the text set() takes.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "settings/value_description.h"

namespace tavrik::cli {

// The kind's word in `names` and in JSON: "number", "list", "switch", ...
const char* kindName(ValueKind kind);

// The value as JSON; device texts are the device's Latin-1 bytes.
nlohmann::ordered_json typedJson(const std::string& value, const ValueDescription& description);

// The value on a plain line: a list value by its English text; every
// other value as held.
std::string plainText(const std::string& value, const ValueDescription& description);

// What show --json printed for one value, as set() takes it: nullopt for a
// value to leave as it is (null, a list value off the list), else the text
// (a device text as its Latin-1 bytes). A JSON type the kind cannot hold
// gives nullopt and the reason in *problem.
std::optional<std::string> valueFromJson(const nlohmann::json& value, const ValueDescription& description,
                                         std::string* problem);

// What the range or the list of a kind allows, in one line for `names`:
// "0 to 255", "static (Static IP address), dhcp (...)", "at most 31 bytes".
std::string allowedText(const ValueDescription& description);

}  // namespace tavrik::cli
