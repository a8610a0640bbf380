#pragma once
// The visible, editable values of the serial device server and Wi-Fi
// module dialogs under stable names ("serial.baud_rate", "wireless.ssid",
// "basic.subnet_mask"), for the CLI and tests. Lists are their entries'
// texts, numbers decimal, addresses dotted. Setting a value runs the
// handler the widget would run, so the page rules apply. Fields of a page
// the window hides (another security's sub-page, another mode's settings)
// are listed as disabled and cannot be set.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "settings/named_value.h"
#include "settings/value_description.h"
#include "servers/server_options_model.h"
#include "servers/wifi_module_model.h"

namespace tavrik {

// Every named value, in page and field order.
std::vector<NamedValue> listServerValues(const ServerOptionsModel& model);
std::vector<NamedValue> listWifiModuleValues(const WifiModuleModel& model);

// What each of those values holds and the rule it is taken by, in the same order.
std::vector<ValueDescription> describeServerValues(const ServerOptionsModel& model);
std::vector<ValueDescription> describeWifiModuleValues(const WifiModuleModel& model);

// Whether a name is known to the family.
bool hasServerValue(std::string_view name);
bool hasWifiModuleValue(std::string_view name);

// Sets "NAME=VALUE" assignments in order, stopping at the first one that
// is refused (unknown name, disabled control, unacceptable value), whose
// message is returned.
std::optional<std::string> setServerValues(ServerOptionsModel& model, std::span<const std::string> assignments);
std::optional<std::string> setWifiModuleValues(WifiModuleModel& model, std::span<const std::string> assignments);

}  // namespace tavrik
