#include "nodes/page_values.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "core/bytes.h"

namespace tavrik {

namespace {

using Model = NodeOptionsModel;
using Problem = std::optional<std::string>;  // why a value is refused

struct Setting {
  std::string name;
  std::function<std::string(const Model&)> get;
  std::function<Problem(Model&, std::string_view)> set;
  std::function<bool(const Model&)> enabled = [](const Model&) { return true; };
  std::string_view whyDisabled;
};

constexpr std::size_t kMaxNameBytes = netblock::kNameSize - 1;
constexpr std::uint32_t kMaxByte = 255;
constexpr std::uint32_t kMaxFrameRate = 40;
constexpr std::uint32_t kMaxNet = 127;  // seven Net bits in the Port-Address

bool sameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string quotedList(ChoiceList list) {
  std::string text;
  for (const auto entry : list) text += (text.empty() ? "\"" : ", \"") + std::string(entry) + "\"";
  return text;
}

Setting choiceSetting(std::string name, std::function<ChoiceList(const Model&)> list,
                      std::function<int(const Model&)> selection,
                      std::function<void(Model&, int)> select) {
  Setting s;
  s.name = std::move(name);
  s.get = [list, selection](const Model& m) {
    const int index = selection(m);
    return index < 0 ? std::string() : std::string(list(m)[static_cast<std::size_t>(index)]);
  };
  s.set = [list, select](Model& m, std::string_view value) -> Problem {
    const ChoiceList entries = list(m);
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [value](std::string_view e) { return sameText(e, value); });
    if (it == entries.end()) return "must be one of " + quotedList(entries);
    select(m, static_cast<int>(it - entries.begin()));
    return std::nullopt;
  };
  return s;
}

Setting numberSetting(std::string name, std::uint32_t max, std::function<std::string(const Model&)> text,
                      std::function<void(Model&, std::string)> edit) {
  Setting s;
  s.name = std::move(name);
  s.get = std::move(text);
  s.set = [max, edit](Model& m, std::string_view value) -> Problem {
    const auto number = parseWholeNumber(std::string(value));
    if (!number || *number > max) return "must be a whole number from 0 to " + std::to_string(max);
    edit(m, std::to_string(*number));
    return std::nullopt;
  };
  return s;
}

Setting addressSetting(std::string name, std::function<Ipv4(const Model&)> address,
                       std::function<void(Model&, const Ipv4&)> store) {
  Setting s;
  s.name = std::move(name);
  s.get = [address](const Model& m) { return ipv4Text(address(m), 0); };
  s.set = [store](Model& m, std::string_view value) -> Problem {
    Ipv4 parsed{};
    if (!parseIpv4(std::string(value), parsed)) return "must be a dotted IPv4 address";
    store(m, parsed);
    return std::nullopt;
  };
  return s;
}

Setting switchSetting(std::string name, std::function<bool(const Model&)> state,
                      std::function<void(Model&, bool)> click) {
  Setting s;
  s.name = std::move(name);
  s.get = [state](const Model& m) { return std::string(state(m) ? "on" : "off"); };
  s.set = [click](Model& m, std::string_view value) -> Problem {
    if (!sameText(value, "on") && !sameText(value, "off")) return "must be \"on\" or \"off\"";
    click(m, sameText(value, "on"));
    return std::nullopt;
  };
  return s;
}

void addNodeAddresses(std::vector<Setting>& out, NodeId id, const std::string& prefix) {
  static constexpr std::array<std::pair<AddressField, std::string_view>, 3> kFields{
      {{AddressField::Address, "ip"}, {AddressField::Mask, "mask"}, {AddressField::Gateway, "gateway"}}};
  for (const auto& [field, suffix] : kFields) {
    const auto index = static_cast<std::size_t>(field);
    auto s = addressSetting(
        prefix + std::string(suffix), [id, index](const Model& m) { return m.basicPage().node(id).fields[index]; },
        // A copy, not the binding: clang 14 cannot capture a structured binding.
        [id, which = field](Model& m, const Ipv4& v) { m.basicPage().setAddress(id, which, v); });
    s.enabled = [id](const Model& m) { return m.basicPage().node(id).enabled; };
    s.whyDisabled = "the IP type is not \"Custom IP\"";
    out.push_back(std::move(s));
  }
}

void addBasicSettings(std::vector<Setting>& out, const BasicPageLayout& layout) {
  Setting name;
  name.name = "basic.device_name";
  name.get = [](const Model& m) { return m.basicPage().deviceName(); };
  name.set = [](Model& m, std::string_view value) -> Problem {
    if (value.size() > kMaxNameBytes) return "must be at most 31 characters";
    m.basicPage().setDeviceName(std::string(value));
    return std::nullopt;
  };
  out.push_back(std::move(name));
  if (layout.dmxHoldVisible) {
    out.push_back(choiceSetting(
        "basic.dmx_hold", [](const Model& m) { return m.basicPage().dmxHoldList(); },
        [](const Model& m) { return m.basicPage().dmxHold(); },
        [](Model& m, int i) { m.basicPage().setDmxHold(i); }));
  }
  if (layout.displayHoldVisible) {
    out.push_back(choiceSetting(
        "basic.display_hold", [](const Model&) { return BasicPageModel::displayHoldList(); },
        [](const Model& m) { return m.basicPage().displayHold(); },
        [](Model& m, int i) { m.basicPage().setDisplayHold(i); }));
  }
  out.push_back(choiceSetting(
      "basic.ip_type", [](const Model&) { return BasicPageModel::ipTypeList(); },
      [](const Model& m) { return m.basicPage().ipType(); },
      [](Model& m, int i) { m.basicPage().onIpTypeChanged(i); }));
  addNodeAddresses(out, NodeId::A, "basic.nodeA.");
  if (layout.twoNodes) addNodeAddresses(out, NodeId::B, "basic.nodeB.");
}

constexpr std::string_view kUniverseNet = "universe.net";
constexpr std::string_view kUniverseSubUni = "universe.sub_uni";

// "nodeA.port5." for port 5 of the page whose names start with "nodeA".
std::string portPrefix(std::string_view pagePrefix, int portNumber) {
  return std::string(pagePrefix) + ".port" + std::to_string(portNumber) + ".";
}

void addUniverseSettings(std::vector<Setting>& out, int page) {
  out.push_back(numberSetting(
      std::string(kUniverseNet), kMaxNet, [page](const Model& m) { return m.portPage(page).net().text; },
      [page](Model& m, std::string v) { m.portPage(page).onNetEdited(std::move(v)); }));
  out.push_back(numberSetting(
      std::string(kUniverseSubUni), kMaxByte, [page](const Model& m) { return m.portPage(page).port(0).universe.text; },
      [page](Model& m, std::string v) { m.portPage(page).onUniverseEdited(0, std::move(v)); }));
}

void addPortSettings(std::vector<Setting>& out, const PortPageModel& model, int page,
                     std::string_view prefix, int p) {
  const PortPageLayout& layout = model.layout();
  const std::string base = portPrefix(prefix, model.portNumber(p));
  const auto port = [page, p](const Model& m) -> const PortControls& { return m.portPage(page).port(p); };
  if (layout.modeVisible) {
    out.push_back(choiceSetting(
        base + "mode", [](const Model&) { return PortPageModel::modeList(); },
        [port](const Model& m) { return port(m).mode; },
        [page, p](Model& m, int i) { m.portPage(page).onModeChanged(p, i); }));
  }
  out.push_back(numberSetting(
      base + "universe", kMaxByte, [port](const Model& m) { return port(m).universe.text; },
      [page, p](Model& m, std::string v) { m.portPage(page).onUniverseEdited(p, std::move(v)); }));
  if (layout.mergeVisible) {
    out.push_back(choiceSetting(
        base + "merge", [](const Model&) { return PortPageModel::mergeList(); },
        [port](const Model& m) { return port(m).merge; },
        [page, p](Model& m, int i) { m.portPage(page).setMerge(p, i); }));
  }
  if (layout.frameRateVisible) {
    out.push_back(numberSetting(
        base + "frame_rate", kMaxFrameRate, [port](const Model& m) { return port(m).frameRate.text; },
        [page, p](Model& m, std::string v) { m.portPage(page).setFrameRateText(p, std::move(v)); }));
  }
  if (!layout.unicastVisible) return;
  auto unicast = switchSetting(
      base + "unicast", [port](const Model& m) { return port(m).unicast; },
      [page, p](Model& m, bool on) { m.portPage(page).onUnicastClicked(p, on); });
  unicast.enabled = [port](const Model& m) { return port(m).unicastEnabled; };
  unicast.whyDisabled = "the port's mode is not \"Input\"";
  out.push_back(std::move(unicast));
  auto address = addressSetting(
      base + "unicast_ip", [port](const Model& m) { return port(m).unicastIp; },
      [page, p](Model& m, const Ipv4& v) { m.portPage(page).setUnicastIp(p, v); });
  address.enabled = [port](const Model& m) { return port(m).addressEnabled; };
  address.whyDisabled = "unicast is off";
  out.push_back(std::move(address));
}

std::vector<Setting> settingsOf(const Model& model) {
  std::vector<Setting> out;
  addBasicSettings(out, model.basicPage().layout());
  for (int page = 0; page < model.portPageCount(); ++page) {
    const PortPageModel& pm = model.portPage(page);
    if (pm.layout().kind == PortPageKind::Universe) {
      addUniverseSettings(out, page);
      continue;
    }
    const std::string_view prefix = model.portPageRow(page).valuePrefix;
    for (int p = 0; p < pm.portCount(); ++p) addPortSettings(out, pm, page, prefix, p);
  }
  return out;
}

const Setting* findSetting(const std::vector<Setting>& settings, std::string_view name) {
  const auto it = std::find_if(settings.begin(), settings.end(),
                               [name](const Setting& s) { return s.name == name; });
  return it == settings.end() ? nullptr : &*it;
}

}  // namespace

std::vector<NamedValue> listPageValues(const NodeOptionsModel& model) {
  std::vector<NamedValue> values;
  for (const auto& s : settingsOf(model)) values.push_back({s.name, s.get(model), s.enabled(model)});
  return values;
}

std::optional<std::string> getPageValue(const NodeOptionsModel& model, std::string_view name) {
  const auto settings = settingsOf(model);
  const Setting* s = findSetting(settings, name);
  if (!s) return std::nullopt;
  return s->get(model);
}

std::string settingNameOf(const NodeOptionsModel& model, int portPage, const FieldIssue& issue) {
  const PortPageModel& page = model.portPage(portPage);
  if (page.layout().kind == PortPageKind::Universe)
    return std::string(issue.field == PortField::Net ? kUniverseNet : kUniverseSubUni);
  const std::string base = portPrefix(model.portPageRow(portPage).valuePrefix, page.portNumber(issue.port));
  return base + (issue.field == PortField::FrameRate ? "frame_rate" : "universe");
}

std::optional<std::string> setPageValue(NodeOptionsModel& model, std::string_view name,
                                        std::string_view value) {
  const auto settings = settingsOf(model);
  const Setting* s = findSetting(settings, name);
  const std::string shown(name);
  if (!s) return "unknown setting \"" + shown + "\" for " + std::string(model.dialogClass());
  if (!s->enabled(model)) return shown + " cannot be set now: " + std::string(s->whyDisabled);
  if (auto problem = s->set(model, value)) {
    return shown + "=\"" + std::string(value) + "\" refused: " + *problem;
  }
  return std::nullopt;
}

std::optional<std::string> setPageValues(NodeOptionsModel& model,
                                         std::span<const std::string> assignments) {
  for (const auto& assignment : assignments) {
    const auto eq = assignment.find('=');
    if (eq == std::string::npos) return "\"" + assignment + "\" is not NAME=VALUE";
    const std::string_view text(assignment);
    if (auto refusal = setPageValue(model, text.substr(0, eq), text.substr(eq + 1))) return refusal;
  }
  return std::nullopt;
}

}  // namespace tavrik
