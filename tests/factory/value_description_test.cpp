// Every family describes each value it lists, and what a description says
// is what set() takes: a number's range, a list's entries, an address, a
// device text's length. Run on one device of every type code.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "settings_on_sim.h"

namespace tavrik {
namespace {

std::optional<NamedValue> valueOf(const DeviceSettings& settings, const std::string& name) {
  for (const NamedValue& v : settings.values()) {
    if (v.name == name) return v;
  }
  return std::nullopt;
}

// Each case: a value set() must take (true) or refuse (false).
struct Trial {
  std::string value;
  bool taken;
  std::string shown = {};  // a list or switch value taken: what the value then shows
};

std::vector<Trial> trialsOf(const ValueDescription& d) {
  constexpr std::uint32_t kTop = std::numeric_limits<std::uint32_t>::max();
  std::vector<Trial> trials;
  switch (d.kind) {
    case ValueKind::WholeNumber:
      if (d.min > 0) trials.push_back({std::to_string(d.min - 1), false});
      if (d.max < kTop) trials.push_back({std::to_string(std::uint64_t{d.max} + 1), false});
      trials.push_back({std::to_string(d.min), true});
      trials.push_back({std::to_string(d.max), true});
      trials.push_back({"twelve", false});
      break;
    case ValueKind::List:
      // Each entry by its identifier, its English text and its Chinese text.
      for (const ChoiceEntry& entry : d.entries) {
        for (const std::string_view typed : {entry.id, entry.english, entry.chinese}) {
          if (!typed.empty()) trials.push_back({std::string(typed), true, std::string(entry.shown())});
        }
      }
      trials.push_back({"no such entry", false});
      break;
    case ValueKind::Switch:
      trials.push_back({"on", true, "on"});
      trials.push_back({"FALSE", true, "off"});
      trials.push_back({"true", true, "on"});
      trials.push_back({"yes", false});
      break;
    case ValueKind::Address:
      trials.push_back({"10.1.2.3", true});
      trials.push_back({"10.1.2", false});
      break;
    case ValueKind::DeviceText:
      trials.push_back({std::string(d.maxLength, 'n'), true});
      trials.push_back({std::string(d.maxLength + 1, 'n'), false});
      break;
    case ValueKind::Secret:       // its rule is the page's (WEP key, passphrase)
    case ValueKind::Information:  // never set
      break;
  }
  return trials;
}

// Tries each trial of one enabled value, then puts back what it held.
void tryValue(DeviceSettings& settings, const std::string& name) {
  const auto before = valueOf(settings, name);
  ASSERT_TRUE(before);
  if (!before->enabled) return;  // another choice hides it now
  const auto description = settings.description(name);
  ASSERT_TRUE(description);
  for (const Trial& t : trialsOf(*description)) {
    SCOPED_TRACE(name + "=" + t.value);
    const auto refusal = settings.set(name, t.value);
    EXPECT_EQ(!refusal, t.taken) << refusal.value_or("taken");
    if (t.taken && !t.shown.empty()) {
      EXPECT_EQ(valueOf(settings, name)->value, t.shown);
    }
  }
  settings.set(name, before->value);
}

TEST_F(DeviceSettingsOnSim, EveryValueIsDescribedAndSetTakesWhatItsDescriptionSays) {
  for (std::size_t i = 0; i < sim_->deviceCount(); ++i) {
    const SummaryInfo device = sim_->record(i);
    SCOPED_TRACE(device.macText());
    auto settings = makeDeviceSettings(device, *transport_);
    ASSERT_FALSE(settings->read().failed());

    const std::vector<NamedValue> values = settings->values();
    const std::vector<ValueDescription> descriptions = settings->describe();
    ASSERT_EQ(descriptions.size(), values.size());
    for (std::size_t v = 0; v < values.size(); ++v) EXPECT_EQ(descriptions[v].name, values[v].name);
    for (const NamedValue& info : settings->information()) {
      EXPECT_EQ(settings->description(info.name)->kind, ValueKind::Information) << info.name;
    }
    for (const NamedValue& v : values) tryValue(*settings, v.name);
  }
}

TEST_F(DeviceSettingsOnSim, FrontEndsTellSecretsAndDeviceTextsByTheirDescription) {
  struct Case {
    std::uint32_t typeCode;
    std::string name;
    bool secret;
    bool deviceText;
  };
  const Case cases[] = {
      {0x90000004, "basic.device_name", false, true},
      {0x90000004, "nodeA.port1.universe", false, false},
      {0x90000004, "info.module_name", false, true},
      {0x11510080, "wireless.wep.key1", true, true},
      {0x11510080, "wireless.wep.key_size", false, false},
      {0x11510080, "wireless.wpa2.passphrase", true, true},
      {0x11510080, "mode.udp.target2", false, true},
      {0x11510080, "mode.udp.port2", false, false},
      {0x80005350, "basic.device_name", false, true},
      {0x80005350, "no.such.name", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto settings = makeDeviceSettings(deviceOfType(c.typeCode), *transport_);  // before any read
    EXPECT_EQ(settings->isSecret(c.name), c.secret);
    EXPECT_EQ(settings->isDeviceText(c.name), c.deviceText);
  }
}

}  // namespace
}  // namespace tavrik
