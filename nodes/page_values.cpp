/*
 * Exposes the dialog's page fields as named text values for listing, describing, reading and
 * NAME=VALUE assignment. settingsOf rebuilds the whole list of settings from the model's family
 * and layouts on every call. Each entry carries lambdas that read a field's text, edit it through
 * the same page-model handlers the window uses, describe the allowed values and say when it is
 * disabled. The public functions find an entry by name and run it on the model. settingNameOf goes
 * the other way, from a validation issue to the name holding that field.
 */
#include "nodes/page_values.h"

#include <functional>

#include "core/bytes.h"
#include "nodes/brisa_dmx_page.h"
#include "nodes/gannet_port_page.h"
#include "nodes/kling_net_page.h"
#include "settings/named_setting.h"
#include "settings/text_field.h"

namespace tavrik {

namespace {

using Model = NodeOptionsModel;
using Problem = std::optional<std::string>;  // why a value is refused

using Setting = NamedSetting<Model>;

// One byte short of the network block's name field. value.size() counts bytes, so a multi-byte
// UTF-8 name with fewer characters may still be refused.
constexpr std::size_t kMaxNameBytes = netblock::kNameSize - 1;

// A list value's byte as the page shows it, or nullopt before the block is read.
using HeldByte = std::function<std::optional<std::uint32_t>(const Model&)>;

HeldByte networkByte(std::size_t offset) {
  return [offset](const Model& m) -> std::optional<std::uint32_t> {
    // nullopt while the network block was never read, so no device byte is shown for the choice.
    if (!m.networkWasRead()) return std::nullopt;
    // Reads the staged copy when one is staged, otherwise the last-read copy.
    return m.shownNetwork()[offset];
  };
}

// Byte offset of a port block, or of record slot `slot` when slot >= 0.
HeldByte portByte(int page, std::size_t offset, int slot = -1) {
  return [page, offset, slot](const Model& m) -> std::optional<std::uint32_t> {
    if (!m.portsWereRead(page)) return std::nullopt;
    const PortBlock& block = m.shownPorts(page);
    // A negative slot indexes the whole block; otherwise offset is relative to the record that
    // portRecord picks for the slot.
    if (slot < 0) return block[offset];
    return portRecord(block, static_cast<std::size_t>(slot))[offset];
  };
}

// A number is refused by its field's own rule, in the words the window uses.
Setting numberSetting(std::string name, std::function<NumberRule(const Model&)> rule,
                      std::function<std::string(const Model&)> text, std::function<void(Model&, std::string)> edit) {
  Setting s;
  s.name = std::move(name);
  s.get = std::move(text);
  s.set = [rule, edit](Model& m, std::string_view value) -> Problem {
    // rule(m) is evaluated on each set, from the model as it stands at that moment, and a failed
    // check leaves the model untouched.
    if (auto issue = checkNumber(std::string(value), rule(m))) return labelledProblem(*issue);
    // The edit handler gets std::to_string of the parsed number, not the text as given.
    edit(m, std::to_string(*parseWholeNumber(std::string(value))));
    return std::nullopt;
  };
  s.description = [rule](const Model& m) { return describe(rule(m)); };
  return s;
}

// An address kept as typed; one that is not complete is refused by the
// field's name, in the words the window uses.
Setting addressSetting(std::string name, std::function<const Ipv4Field&(const Model&)> field,
                       std::function<void(Model&, std::string)> type,
                       std::function<std::optional<FieldIssue>(const Model&)> issue) {
  Setting s;
  s.name = std::move(name);
  s.get = [field](const Model& m) { return field(m).text(); };
  s.set = [type, issue](Model& m, std::string_view value) -> Problem {
    // Typed first and checked after, as in the window: a refused address stays in the field, and
    // the refusal only reports it.
    type(m, std::string(value));
    if (const auto refused = issue(m)) return labelledProblem(*refused);
    return std::nullopt;
  };
  s.description = [](const Model&) { return describeAddress(); };
  return s;
}

Setting switchSetting(std::string name, std::function<bool(const Model&)> state,
                      std::function<void(Model&, bool)> click) {
  Setting s;
  s.name = std::move(name);
  s.get = [state](const Model& m) { return std::string(switchText(state(m))); };
  s.set = [click](Model& m, std::string_view value) -> Problem {
    const auto on = switchState(value);
    // An unrecognised switch word is refused before click runs, so the model is not touched.
    if (!on) return kNotASwitch;
    click(m, *on);
    return std::nullopt;
  };
  s.description = [](const Model&) { return describeSwitch(); };
  return s;
}

void addNodeAddresses(std::vector<Setting>& out, NodeId id, const std::string& prefix) {
  static constexpr std::array<std::pair<AddressField, std::string_view>, 3> kFields{
      {{AddressField::Address, "ip"}, {AddressField::Mask, "mask"}, {AddressField::Gateway, "gateway"}}};
  for (const auto& [field, suffix] : kFields) {
    // The enum's value indexes the node's fields array, so AddressField's order must match that
    // array's order: address, mask, gateway.
    const auto index = static_cast<std::size_t>(field);
    const auto address = [id, index](const Model& m) -> const Ipv4Field& { return m.basicPage().node(id).fields[index]; };
    auto s = addressSetting(
        prefix + std::string(suffix), address,
        // A copy, not the binding: clang 14 cannot capture a structured binding.
        [id, which = field](Model& m, std::string v) { m.basicPage().typeAddress(id, which, std::move(v)); },
        [address](const Model& m) { return issueOf(address(m)); });
    // All three addresses of a node share one enabled test, the node's own flag.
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
    // Refused before the page sees it, so an overlong name never reaches setDeviceName.
    if (value.size() > kMaxNameBytes) return tooLongText(kMaxNameBytes, value.size());
    m.basicPage().setDeviceName(std::string(value));
    return std::nullopt;
  };
  name.description = [](const Model&) { return describeDeviceText(kMaxNameBytes); };
  out.push_back(std::move(name));
  // Each optional choice exists only when the family's basic layout shows it, so asking another
  // family for it yields "unknown setting".
  if (layout.dmxHoldVisible) {
    out.push_back(choiceSetting<Model>(
        "basic.dmx_hold", [](const Model& m) { return m.basicPage().dmxHoldList(); },
        [](const Model& m) { return m.basicPage().dmxHold(); },
        [](Model& m, int i) { m.basicPage().setDmxHold(i); }, networkByte(netblock::kDmxHold)));
  }
  if (layout.displayHoldVisible) {
    out.push_back(choiceSetting<Model>(
        "basic.display_hold", [](const Model&) { return BasicPageModel::displayHoldList(); },
        [](const Model& m) { return m.basicPage().displayHold(); },
        [](Model& m, int i) { m.basicPage().setDisplayHold(i); }, networkByte(netblock::kDisplayHold)));
  }
  if (layout.rdmVisible) {
    out.push_back(choiceSetting<Model>(
        "basic.rdm", [](const Model& m) { return m.basicPage().rdmList(); },
        [](const Model& m) { return m.basicPage().rdm(); }, [](Model& m, int i) { m.basicPage().setRdm(i); },
        networkByte(netblock::kRdm)));
  }
  // ip_type and node A's addresses exist on every family; node B's exist only when the layout has
  // two nodes.
  out.push_back(choiceSetting<Model>(
      "basic.ip_type", [](const Model&) { return BasicPageModel::ipTypeList(); },
      [](const Model& m) { return m.basicPage().ipType(); },
      [](Model& m, int i) { m.basicPage().onIpTypeChanged(i); }, networkByte(netblock::kIpType)));
  addNodeAddresses(out, NodeId::A, "basic.nodeA.");
  if (layout.twoNodes) addNodeAddresses(out, NodeId::B, "basic.nodeB.");
}

constexpr std::string_view kUniverseNet = "universe.net";
constexpr std::string_view kUniverseSubUni = "universe.sub_uni";
constexpr std::string_view kUniverseFromOne = "universe.universe";

// "nodeA.port5." for port 5 of the page whose names start with "nodeA".
std::string portPrefix(std::string_view pagePrefix, int portNumber) {
  return std::string(pagePrefix) + ".port" + std::to_string(portNumber) + ".";
}

void addUniverseSettings(std::vector<Setting>& out, int page, bool universeFromOne) {
  // Rules come from port 0 because a universe-kind page has one net and one universe field.
  const auto rule = [page](PortField field) {
    return [page, field](const Model& m) { return m.portPage(page).ruleOf(0, field); };
  };
  out.push_back(numberSetting(
      std::string(kUniverseNet), rule(PortField::Net), [page](const Model& m) { return m.portPage(page).net().text; },
      [page](Model& m, std::string v) { m.portPage(page).onNetEdited(std::move(v)); }));
  out.push_back(numberSetting(
      std::string(universeFromOne ? kUniverseFromOne : kUniverseSubUni), rule(PortField::Universe),
      [page](const Model& m) { return m.portPage(page).port(0).universe.text; },
      [page](Model& m, std::string v) { m.portPage(page).onUniverseEdited(0, std::move(v)); }));
}

void addPortSettings(std::vector<Setting>& out, const PortPageModel& model, int page,
                     std::string_view prefix, int p) {
  const PortPageLayout& layout = model.layout();
  // Named by the page's port number, not the index p; index 0 on a page whose first port is 5
  // gives "nodeA.port5." for prefix "nodeA".
  const std::string base = portPrefix(prefix, model.portNumber(p));
  const auto port = [page, p](const Model& m) -> const PortControls& { return m.portPage(page).port(p); };
  // The record slot is the layout's first slot plus the index, so on a page starting at slot 4,
  // index 1 reads its bytes from slot 5.
  const int slot = layout.firstSlot + p;
  if (layout.modeVisible) {
    out.push_back(choiceSetting<Model>(
        base + "mode", [](const Model&) { return PortPageModel::modeList(); },
        [port](const Model& m) { return port(m).mode; },
        [page, p](Model& m, int i) { m.portPage(page).onModeChanged(p, i); },
        portByte(page, portrec::kMode, slot)));
  }
  out.push_back(numberSetting(
      base + "universe", [page, p](const Model& m) { return m.portPage(page).ruleOf(p, PortField::Universe); },
      [port](const Model& m) { return port(m).universe.text; },
      [page, p](Model& m, std::string v) { m.portPage(page).onUniverseEdited(p, std::move(v)); }));
  if (layout.mergeVisible) {
    out.push_back(choiceSetting<Model>(
        base + "merge", [](const Model&) { return PortPageModel::mergeList(); },
        [port](const Model& m) { return port(m).merge; },
        [page, p](Model& m, int i) { m.portPage(page).setMerge(p, i); }, portByte(page, portrec::kMerge, slot)));
  }
  if (layout.frameRateVisible) {
    out.push_back(numberSetting(
        base + "frame_rate", [page, p](const Model& m) { return m.portPage(page).ruleOf(p, PortField::FrameRate); },
        [port](const Model& m) { return port(m).frameRate.text; },
        [page, p](Model& m, std::string v) { m.portPage(page).setFrameRateText(p, std::move(v)); }));
  }
  // A port without unicast gets neither the switch nor the address setting.
  if (!layout.unicastVisible) return;
  auto unicast = switchSetting(
      base + "unicast", [port](const Model& m) { return port(m).unicast; },
      [page, p](Model& m, bool on) { m.portPage(page).onUnicastClicked(p, on); });
  unicast.enabled = [port](const Model& m) { return port(m).unicastEnabled; };
  unicast.whyDisabled = "the port's mode is not \"Input\"";
  out.push_back(std::move(unicast));
  auto address = addressSetting(
      base + "unicast_ip", [port](const Model& m) -> const Ipv4Field& { return port(m).unicastIp; },
      [page, p](Model& m, std::string v) { m.portPage(page).typeUnicastIp(p, std::move(v)); },
      [page, p, port](const Model& m) { return unicastIssue(p, m.portPage(page).portNumber(p), port(m).unicastIp); });
  address.enabled = [port](const Model& m) { return port(m).addressEnabled; };
  address.whyDisabled = "unicast is off";
  out.push_back(std::move(address));
}

void addGannetPortSettings(std::vector<Setting>& out, const GannetPortPageModel& model, int page,
                           const std::string& prefix, int p) {
  using G = GannetPortPageModel;
  // Gannet ports are named index + 1 here and in settingNameOf, whatever port numbering other
  // pages use.
  const std::string base = prefix + ".port" + std::to_string(p + 1) + ".";
  const auto port = [page, p](const Model& m) -> const GannetPortControls& {
    return m.tabPage<const G>(page).port(p);
  };
  const auto gannet = [page](Model& m) -> G& { return m.tabPage<G>(page); };
  out.push_back(choiceSetting<Model>(
      base + "mode", [](const Model&) { return G::directionList(); }, [port](const Model& m) { return port(m).direction; },
      [gannet, p](Model& m, int i) { gannet(m).onDirectionChanged(p, i); }, portByte(page, portrec::kMode, p)));
  auto protocol = choiceSetting<Model>(
      base + "protocol", [page](const Model& m) { return m.tabPage<const G>(page).protocolList(); },
      [port](const Model& m) { return port(m).protocol; },
      [gannet, p](Model& m, int i) { gannet(m).onProtocolChanged(p, i); }, portByte(page, portrec::kProtocol, p));
  // Read from the page's layout when the list is built, so the enabled test is a fixed value
  // rather than a model lookup.
  const bool protocolEnabled = model.layout().protocolEnabled;
  protocol.enabled = [protocolEnabled](const Model&) { return protocolEnabled; };
  protocol.whyDisabled = "this device's protocol list is fixed";
  out.push_back(std::move(protocol));
  auto rdm = switchSetting(
      base + "rdm", [port](const Model& m) { return port(m).rdm; },
      [gannet, p](Model& m, bool on) { gannet(m).setRdm(p, on); });
  rdm.enabled = [port](const Model& m) { return port(m).rdmEnabled; };
  rdm.whyDisabled = "RDM needs mode \"Output\" and protocol \"Art-Net\"";
  out.push_back(std::move(rdm));
  out.push_back(choiceSetting<Model>(
      base + "merge", [](const Model&) { return G::mergeList(); }, [port](const Model& m) { return port(m).merge; },
      [gannet, p](Model& m, int i) { gannet(m).setMerge(p, i); }, portByte(page, portrec::kMerge, p)));
  out.push_back(numberSetting(
      base + "frame_rate", [page, p](const Model& m) { return m.tabPage<const G>(page).ruleOf(p, PortField::FrameRate); },
      [port](const Model& m) { return port(m).frameRate.text; }, [gannet, p](Model& m, std::string v) { gannet(m).setFrameRateText(p, std::move(v)); }));
  auto unicast = switchSetting(
      base + "unicast", [port](const Model& m) { return port(m).unicast; },
      [gannet, p](Model& m, bool on) { gannet(m).onUnicastClicked(p, on); });
  unicast.enabled = [port](const Model& m) { return port(m).unicastEnabled; };
  unicast.whyDisabled = "the port's mode is not \"Input\"";
  out.push_back(std::move(unicast));
  auto address = addressSetting(
      base + "unicast_ip", [port](const Model& m) -> const Ipv4Field& { return port(m).unicastIp; },
      [gannet, p](Model& m, std::string v) { gannet(m).typeUnicastIp(p, std::move(v)); },
      [p, port](const Model& m) { return unicastIssue(p, p + 1, port(m).unicastIp); });
  address.enabled = [port](const Model& m) { return port(m).addressEnabled; };
  address.whyDisabled = "unicast is off";
  out.push_back(std::move(address));
  // Universe comes last in the Gannet listing, after the unicast pair.
  out.push_back(numberSetting(
      base + "universe", [page, p](const Model& m) { return m.tabPage<const G>(page).ruleOf(p, PortField::Universe); },
      [port](const Model& m) { return port(m).universe.text; },
      [gannet, p](Model& m, std::string v) { gannet(m).onUniverseEdited(p, std::move(v)); }));
}

void addKlingNetSettings(std::vector<Setting>& out, int page, const std::string& prefix) {
  using K = KlingNetPageModel;
  // Width and height share one builder; field picks both the text getter and the setText target,
  // and the name is built at call time.
  const auto sizeSetting = [page, &prefix](const char* suffix, KlingNetField field) {
    return numberSetting(
        prefix + suffix, [field](const Model&) { return K::ruleOf(field); },
        [page, field](const Model& m) {
          const K& k = m.tabPage<const K>(page);
          return field == KlingNetField::Width ? k.width() : k.height();
        },
        [page, field](Model& m, std::string v) { m.tabPage<K>(page).setText(field, std::move(v)); });
  };
  out.push_back(sizeSetting(".pixel_width", KlingNetField::Width));
  out.push_back(sizeSetting(".pixel_height", KlingNetField::Height));
  out.push_back(choiceSetting<Model>(
      prefix + ".pixel_colors", [](const Model&) { return K::colorList(); },
      [page](const Model& m) { return m.tabPage<const K>(page).colors(); },
      [page](Model& m, int i) { m.tabPage<K>(page).setColors(i); }, portByte(page, klingnet::kPixelColors)));
}

void addBrisaDmxSettings(std::vector<Setting>& out, int page, const std::string& prefix) {
  using D = BrisaDmxPageModel;
  out.push_back(numberSetting(
      prefix + ".address", [](const Model&) { return D::addressRule(); }, [page](const Model& m) { return m.tabPage<const D>(page).address(); },
      [page](Model& m, std::string v) { m.tabPage<D>(page).setAddressText(std::move(v)); }));
  out.push_back(choiceSetting<Model>(
      prefix + ".channel_mode", [](const Model&) { return D::listOf(BrisaList::ChannelMode); },
      [page](const Model& m) { return m.tabPage<const D>(page).selection(BrisaList::ChannelMode); },
      [page](Model& m, int i) { m.tabPage<D>(page).select(BrisaList::ChannelMode, i); },
      portByte(page, brisablock::kChannelMode)));
}

void addStripSettings(std::vector<Setting>& out, const Model& model) {
  const auto rule = [](PortField field) {
    return [field](const Model&) { return StripLayoutModel::ruleOf(field); };
  };
  // The lists travel in the strip group's last block on every strip family.
  const int listBlock = model.portBlockCount() - 1;
  // Strip names carry no page prefix, and their rules are static, so they ignore the model.
  out.push_back(numberSetting(
      "strip.net", rule(PortField::Net), [](const Model& m) { return m.stripLayout()->net().text; },
      [](Model& m, std::string v) { m.stripLayout()->onNetEdited(std::move(v)); }));
  out.push_back(numberSetting(
      "strip.sub_uni", rule(PortField::Universe), [](const Model& m) { return m.stripLayout()->subUni().text; },
      [](Model& m, std::string v) { m.stripLayout()->onSubUniEdited(std::move(v)); }));
  out.push_back(choiceSetting<Model>(
      "strip.ports", [](const Model& m) { return m.stripLayout()->numberOfPortsList(); },
      [](const Model& m) { return m.stripLayout()->numberOfPorts(); },
      [](Model& m, int i) { m.stripLayout()->setNumberOfPorts(i); }, portByte(listBlock, stripblock::kPortCount)));
  out.push_back(choiceSetting<Model>(
      "strip.unis_per_port", [](const Model&) { return StripLayoutModel::unisPerPortList(); },
      [](const Model& m) { return m.stripLayout()->unisPerPort(); },
      [](Model& m, int i) { m.stripLayout()->setUnisPerPort(i); }, portByte(listBlock, stripblock::kUnisPerPort)));
}

// The settings of a tab page that is no Art-Net port page; false for an Art-Net one.
bool addFamilyPageSettings(std::vector<Setting>& out, const Model& model, int page) {
  const PortPageRow& row = model.portPageRow(page);
  const std::string prefix(row.valuePrefix);
  // Checked before the Art-Net path because portPage() casts to ArtNetPortPage and would throw
  // std::bad_cast on these pages.
  if (gannetPageLayout(row.page)) {
    const auto& gannet = model.tabPage<const GannetPortPageModel>(page);
    for (int p = 0; p < gannet.portCount(); ++p) addGannetPortSettings(out, gannet, page, prefix, p);
    return true;
  }
  if (row.page == PortPageVariant::EmKlingNet) {
    addKlingNetSettings(out, page, prefix);
    return true;
  }
  if (row.page == PortPageVariant::BrisaNodeB) {
    addBrisaDmxSettings(out, page, prefix);
    return true;
  }
  // False hands the page to the Art-Net port path in settingsOf.
  return false;
}

std::vector<Setting> settingsOf(const Model& model) {
  std::vector<Setting> out;
  // The order is the basic page, then the strip group, then the tab pages in tab order; listings
  // and descriptions follow it.
  addBasicSettings(out, model.basicPage().layout());
  if (model.stripLayout()) addStripSettings(out, model);
  for (int page = 0; page < model.portPageCount(); ++page) {
    if (addFamilyPageSettings(out, model, page)) continue;
    const PortPageModel& pm = model.portPage(page);
    // Universe-kind pages expose only the net and universe values, with no entries per port.
    if (pm.layout().kind == PortPageKind::Universe) {
      addUniverseSettings(out, page, pm.layout().universeFromOne);
      continue;
    }
    const std::string_view prefix = model.portPageRow(page).valuePrefix;
    for (int p = 0; p < pm.portCount(); ++p) addPortSettings(out, pm, page, prefix, p);
  }
  return out;
}

}  // namespace

// Every public call rebuilds the settings from the model as it is now, so names follow the current
// family and layouts.
std::vector<NamedValue> listPageValues(const NodeOptionsModel& model) { return valuesOf(settingsOf(model), model); }

std::vector<ValueDescription> describePageValues(const NodeOptionsModel& model) {
  return descriptionsOf(settingsOf(model), model);
}

std::optional<std::string> getPageValue(const NodeOptionsModel& model, std::string_view name) {
  const auto settings = settingsOf(model);
  const Setting* s = findSetting(settings, name);
  // nullopt only for an unknown name; a disabled setting still reports its value.
  if (!s) return std::nullopt;
  return s->get(model);
}

std::string settingNameOf(const NodeOptionsModel& model, int portPage, const FieldIssue& issue) {
  // The strip group sits on the basic tab, before the port pages.
  if (portPage < 0) return issue.field == PortField::Net ? "strip.net" : "strip.sub_uni";
  const PortPageRow& row = model.portPageRow(portPage);
  const std::string prefix(row.valuePrefix);
  // Any field other than frame rate or unicast address maps to the port's universe setting.
  const std::string_view number = issue.field == PortField::FrameRate ? "frame_rate"
                                  : issue.field == PortField::UnicastIp ? "unicast_ip"
                                                                        : "universe";
  // For example, prefix "nodeA", issue.port 1 and a frame rate issue give
  // "nodeA.port2.frame_rate".
  if (gannetPageLayout(row.page)) return portPrefix(prefix, issue.port + 1) + std::string(number);
  if (row.page == PortPageVariant::EmKlingNet) {
    // The issue names no KlingNet field, so its label tells width from height; any label other
    // than the width rule's is reported as height.
    const bool width = issue.label == KlingNetPageModel::ruleOf(KlingNetField::Width).label;
    return prefix + (width ? ".pixel_width" : ".pixel_height");
  }
  if (row.page == PortPageVariant::BrisaNodeB) return prefix + ".address";
  const PortPageModel& page = model.portPage(portPage);
  if (page.layout().kind == PortPageKind::Universe) {
    if (issue.field == PortField::Net) return std::string(kUniverseNet);
    return std::string(page.layout().universeFromOne ? kUniverseFromOne : kUniverseSubUni);
  }
  // For example, a unicast issue on an index whose port number is 5, with prefix "nodeA", gives
  // "nodeA.port5.unicast_ip".
  return portPrefix(prefix, page.portNumber(issue.port)) + std::string(number);
}

std::optional<std::string> setPageValue(NodeOptionsModel& model, std::string_view name,
                                        std::string_view value) {
  const auto settings = settingsOf(model);
  const Setting* s = findSetting(settings, name);
  const std::string shown(name);
  if (!s) return "unknown setting \"" + shown + "\" for " + std::string(model.dialogClass());
  // Checked before set, so a disabled setting is refused without its value ever being checked.
  if (!s->enabled(model)) return shown + " cannot be set now: " + std::string(s->whyDisabled);
  if (auto problem = s->set(model, std::string(value))) {
    return shown + "=\"" + std::string(value) + "\" refused: " + *problem;
  }
  return std::nullopt;
}

std::optional<std::string> setPageValues(NodeOptionsModel& model,
                                         std::span<const std::string> assignments) {
  for (const auto& assignment : assignments) {
    // Split at the first '=', so "x=a=b" sets x to "a=b", and "=v" looks up an empty name.
    const auto eq = assignment.find('=');
    if (eq == std::string::npos) return "\"" + assignment + "\" is not NAME=VALUE";
    const std::string_view text(assignment);
    // Stops at the first refusal; assignments before it stay applied to the model.
    if (auto refusal = setPageValue(model, text.substr(0, eq), text.substr(eq + 1))) return refusal;
  }
  return std::nullopt;
}

}  // namespace tavrik
