#pragma once
// A node dialog's visible, editable page values under stable readable names
// ("basic.ip_type", "nodeA.port1.universe", "universe.net"), for the CLI and
// tests. List values are their texts, numbers decimal, addresses dotted,
// check boxes "on"/"off". Setting a value runs the handler the widget would
// run, so the page rules (SyncSubNet, UpdateIpTypeControls, ...) apply.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nodes/node_options_model.h"
#include "settings/named_value.h"
#include "settings/value_description.h"

namespace tavrik {

// Every named value of the dialog, in page and field order.
std::vector<NamedValue> listPageValues(const NodeOptionsModel& model);

// What each of those values holds and the rule it is taken by, in the same order.
std::vector<ValueDescription> describePageValues(const NodeOptionsModel& model);

// The value of one name, or nullopt when the family has no such name.
std::optional<std::string> getPageValue(const NodeOptionsModel& model, std::string_view name);

// Sets one value. Returns a message naming the setting when the name is
// unknown, its control is disabled, or the value is not acceptable; the
// model is then unchanged. Warnings about other fields of the page are left
// to ApplyChanges, which reports them.
std::optional<std::string> setPageValue(NodeOptionsModel& model, std::string_view name,
                                        std::string_view value);

// The name of the setting a validation issue of port page portPage (0-based)
// is about: "nodeA.port1.frame_rate", "universe.net".
std::string settingNameOf(const NodeOptionsModel& model, int portPage, const FieldIssue& issue);

// Sets "NAME=VALUE" assignments in order, stopping at the first refusal,
// whose message is returned.
std::optional<std::string> setPageValues(NodeOptionsModel& model,
                                         std::span<const std::string> assignments);

}  // namespace tavrik
