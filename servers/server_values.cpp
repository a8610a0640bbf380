/*
 * Builds ordered tables of named settings, once per process, over the server options model and
 * over the Wi-Fi module model. Listing, describing, name lookup and NAME=VALUE setting all go
 * through these tables. Each entry pairs a getter, a setter, a description and optionally an
 * enabled test with its reason. The setter runs the page handler a widget would and returns the
 * page's refusal text. Choice entries also carry the block word as read, from the device copy or,
 * for wireless, from the page's base block. Mode and security entries are disabled unless their
 * sub-page is the visible one, so setAll refuses them with the stored reason.
 */
#include "servers/server_values.h"

#include <functional>

#include "core/bytes.h"
#include "settings/named_setting.h"
#include "servers/field_issues.h"

namespace tavrik {

namespace {

using Problem = std::optional<std::string>;  // why a value is refused

// No issue means the value is accepted; otherwise labelledProblem turns the issue into the refusal
// text a setter returns.
Problem problemOf(const std::optional<FieldIssue>& issue) {
  if (!issue) return std::nullopt;
  return labelledProblem(*issue);
}

template <class Model>
using Field = NamedSetting<Model>;

// Fills a NamedSetting with its name, getter, setter and description. The enabled test and its
// reason are left unset here until disabledWhen sets them.
template <class Model, class Get, class Set, class Describe>
Field<Model> field(std::string name, Get get, Set set, Describe description) {
  Field<Model> f;
  f.name = std::move(name);
  f.get = std::move(get);
  f.set = std::move(set);
  f.description = std::move(description);
  return f;
}

using ServerField = Field<ServerOptionsModel>;
using WifiField = Field<WifiModuleModel>;

// The word at offset of a block copy, nullopt for a block never read.
template <class Block>
std::optional<std::uint32_t> wordAt(const std::optional<Block>& block, std::size_t offset) {
  // Reads the big-endian word straight from the device copy, so the value follows the block as
  // read or last written, not the page's edits.
  if (!block) return std::nullopt;
  return getU32BE(*block, offset);
}

template <class Model>
using WordAsRead = std::function<std::optional<std::uint32_t>(const Model&)>;

template <class Model>
Field<Model> choiceField(std::string name, ChoiceList list, std::function<int(const Model&)> selection,
                         std::function<void(Model&, int)> select, WordAsRead<Model> word) {
  // The list is captured by value and returned unchanged, so a fixed list's entries never vary
  // with the model.
  return choiceSetting<Model>(std::move(name), [list](const Model&) { return list; }, std::move(selection),
                              std::move(select), std::move(word));
}

// Texts come in and go out as the device's own Latin-1 bytes: the front
// end turns what was typed into bytes, and escapes what it prints.
template <class Model, class Access>
Field<Model> textField(std::string name, Access text) {
  // The setter types the bytes into the page field first and only then asks for its issue, so a
  // refused text stays typed in the page.
  return field<Model>(std::move(name), [text](const Model& m) { return std::string(text(m).text()); },
          [text](Model& m, const std::string& bytes) -> Problem {
            text(m).type(bytes);
            return problemOf(issueOf(text(m)));
          },
          [text](const Model& m) { return describe(text(m)); });
}

// A secret whose rule needs the page (a WEP key, a passphrase): check
// gives the page's verdict once the text is in.
template <class Model>
Field<Model> checkedSecret(std::string name, std::function<std::string(const Model&)> get,
                         std::function<void(Model&, std::string)> edit,
                         std::function<std::optional<FieldIssue>(const Model&)> check) {
  // The edit runs before the check, so the page judges the new text together with the rest of its
  // current state. The description never shows the secret.
  return field<Model>(std::move(name), std::move(get), [edit, check](Model& m, const std::string& bytes) -> Problem {
            edit(m, bytes);
            return problemOf(check(m));
          },
          [](const Model&) { return describeSecret(); });
}

// An address kept as typed; one that is not complete is refused by name.
template <class Model, class Access>
Field<Model> addressField(std::string name, Access address) {
  // Incomplete text is still typed into the page before the issue is returned. The description is
  // the same for every address.
  return field<Model>(std::move(name), [address](const Model& m) { return address(m).text(); },
          [address](Model& m, const std::string& value) -> Problem {
            address(m).type(value);
            return problemOf(issueOf(address(m)));
          },
          [](const Model&) { return describeAddress(); });
}

// A number of the operation mode page, refused outside its range.
template <class Access>
ServerField numberField(std::string name, Access number) {
  // After type, take either accepts the text as the new word or refuses it. A refused text stays
  // typed while the word keeps its earlier value.
  return field<ServerOptionsModel>(std::move(name), [number](const ServerOptionsModel& m) { return number(m).text(); },
          [number](ServerOptionsModel& m, const std::string& value) -> Problem {
            number(m).type(value);
            return problemOf(number(m).take());
          },
          [number](const ServerOptionsModel& m) { return describe(number(m).rule()); });
}

template <class Model>
Field<Model> disabledWhen(Field<Model> field, std::function<bool(const Model&)> enabled, std::string why) {
  // Replaces any enabled test the field had. setAll consults this test before the setter runs.
  field.enabled = std::move(enabled);
  field.whyDisabled = std::move(why);
  return field;
}

void addNetworkFields(std::vector<ServerField>& out) {
  using M = ServerOptionsModel;
  // Names follow the dialog's page and field order, which is also the order in which the values
  // are listed.
  out.push_back(textField<M>("basic.device_name", [](auto& m) -> auto& { return m.networkPage().deviceName(); }));
  out.push_back(choiceField<M>(
      "basic.address_type", ServerNetworkPageModel::addressTypeList(),
      [](const M& m) { return m.networkPage().addressType(); },
      [](M& m, int i) { m.networkPage().onAddressTypeChanged(i); },
      [](const M& m) { return wordAt(m.network(), servernet::kAddressType); }));
  // This order fixes both the names and the ServerAddress that each address field reads and
  // writes.
  static constexpr std::array<std::pair<ServerAddress, std::string_view>, kServerAddressCount> kAddresses{{
      {ServerAddress::Ip, "basic.ip"},
      {ServerAddress::Mask, "basic.subnet_mask"},
      {ServerAddress::Gateway, "basic.gateway"},
      {ServerAddress::PrimaryDns, "basic.primary_dns"},
      {ServerAddress::AlternateDns, "basic.alternate_dns"},
  }};
  for (const auto& entry : kAddresses) {
    const ServerAddress which = entry.first;  // a named copy: clang 14 cannot capture a structured binding
    // Each address can be set only while the network page enables addresses. The reason text names
    // the first entry of the address type list.
    out.push_back(disabledWhen<M>(
        addressField<M>(std::string(entry.second), [which](auto& m) -> auto& { return m.networkPage().address(which); }),
        [](const M& m) { return m.networkPage().addressesEnabled(); },
        "the address type is not \"" + std::string(ServerNetworkPageModel::addressTypeList()[0]) + "\""));
  }
}

// The word at offset of the wireless block the page builds on.
WordAsRead<ServerOptionsModel> wirelessWord(std::size_t offset) {
  // Unlike wordAt, this checks only that the wireless block was read. It then reads the word from
  // the page's base block rather than from the device copy.
  return [offset](const ServerOptionsModel& m) -> std::optional<std::uint32_t> {
    if (!m.wireless()) return std::nullopt;
    return getU32BE(m.wirelessPage().base(), offset);
  };
}

void addWpaFields(std::vector<ServerField>& out, SecuritySubPage page, const std::string& prefix,
                  const std::string& security) {
  using M = ServerOptionsModel;
  // A field of this sub-page can be set only while the wireless page shows that very sub-page.
  const auto visible = [page](const M& m) { return m.wirelessPage().visibleSubPage() == page; };
  const std::string why = "the security is not \"" + security + "\"";
  // With the prefix "wireless.wpa2." the two names are "wireless.wpa2.cipher" and
  // "wireless.wpa2.passphrase".
  out.push_back(disabledWhen<M>(
      choiceField<M>(
          prefix + "cipher", WirelessPageModel::cipherList(),
          [page](const M& m) { return m.wirelessPage().wpa(page).cipher; },
          [page](M& m, int i) { m.wirelessPage().setCipher(page, i); }, wirelessWord(serverwireless::kCipher)),
      visible, why));
  // The getter gives the revealed passphrase; only the description hides it.
  out.push_back(disabledWhen<M>(
      checkedSecret<M>(
          prefix + "passphrase", [page](const M& m) { return m.wirelessPage().wpa(page).passphrase.reveal(); },
          [page](M& m, std::string v) { m.wirelessPage().setPassphrase(page, std::move(v)); },
          [](const M& m) { return m.wirelessPage().passphraseIssue(); }),
      visible, why));
}

void addWepFields(std::vector<ServerField>& out) {
  using M = ServerOptionsModel;
  const auto wep = [](const M& m) { return m.wirelessPage().visibleSubPage() == SecuritySubPage::Wep; };
  const std::string why = "the security is not \"WEP\"";
  out.push_back(disabledWhen<M>(
      choiceField<M>(
          "wireless.wep.key_size", WirelessPageModel::keySizeList(), [](const M& m) { return m.wirelessPage().keySize(); },
          [](M& m, int i) { m.wirelessPage().onKeySizeChanged(i); }, wirelessWord(serverwireless::kKeySize)),
      wep, why));
  out.push_back(disabledWhen<M>(
      choiceField<M>(
          "wireless.wep.default_key", WirelessPageModel::defaultKeyList(),
          [](const M& m) { return m.wirelessPage().defaultKey(); },
          [](M& m, int i) { m.wirelessPage().setDefaultKey(i); }, wirelessWord(serverwireless::kDefaultKey)),
      wep, why));
  out.push_back(disabledWhen<M>(
      choiceField<M>(
          "wireless.wep.key_format", WirelessPageModel::keyFormatList(),
          [](const M& m) { return m.wirelessPage().keyFormat(); },
          [](M& m, int i) { m.wirelessPage().setKeyFormat(i); }, wirelessWord(serverwireless::kKeyFormat)),
      wep, why));
  // Keys are numbered from 1, so n = 0 gives "wireless.wep.key1". A key field needs both the WEP
  // sub-page and keys that the page reports as editable.
  for (int n = 0; n < static_cast<int>(serverwireless::kKeyCount); ++n) {
    out.push_back(disabledWhen<M>(
        checkedSecret<M>(
            "wireless.wep.key" + std::to_string(n + 1), [n](const M& m) { return m.wirelessPage().keyText(n); },
            [n](M& m, std::string v) { m.wirelessPage().setKeyText(n, std::move(v)); },
            [n](const M& m) { return m.wirelessPage().keyIssue(n); }),
        [wep](const M& m) { return wep(m) && m.wirelessPage().keysEditable(); },
        "the security is not \"WEP\", or the key size or key format is not chosen"));
  }
}

// Mode, SSID and security come first, then the WEP, WPA and WPA2 sub-pages in that order.
void addWirelessFields(std::vector<ServerField>& out) {
  using M = ServerOptionsModel;
  out.push_back(choiceField<M>(
      "wireless.mode", WirelessPageModel::modeList(), [](const M& m) { return m.wirelessPage().mode(); },
      [](M& m, int i) { m.wirelessPage().setMode(i); }, wirelessWord(serverwireless::kMode)));
  out.push_back(textField<M>("wireless.ssid", [](auto& m) -> auto& { return m.wirelessPage().ssid(); }));
  // Goes through onSecurityChanged, the handler the widget runs. The WEP and WPA fields test
  // visibleSubPage after it.
  out.push_back(choiceField<M>(
      "wireless.security", WirelessPageModel::securityList(), [](const M& m) { return m.wirelessPage().security(); },
      [](M& m, int i) { m.wirelessPage().onSecurityChanged(i); }, wirelessWord(serverwireless::kSecurity)));
  addWepFields(out);
  addWpaFields(out, SecuritySubPage::Wpa, "wireless.wpa.", "WPA-Personal");
  addWpaFields(out, SecuritySubPage::Wpa2, "wireless.wpa2.", "WPA2-Personal");
}

// Each serial choice reports its word from the serial block as read.
void addSerialFields(std::vector<ServerField>& out) {
  using M = ServerOptionsModel;
  out.push_back(choiceField<M>(
      "serial.baud_rate", SerialPageModel::baudRateList(), [](const M& m) { return m.serialPage().baudRate(); },
      [](M& m, int i) { m.serialPage().setBaudRate(i); },
      [](const M& m) { return wordAt(m.serial(), serverserial::kBaudCode); }));
  out.push_back(choiceField<M>(
      "serial.data_bits", SerialPageModel::dataBitsList(), [](const M& m) { return m.serialPage().dataBits(); },
      [](M& m, int i) { m.serialPage().setDataBits(i); },
      [](const M& m) { return wordAt(m.serial(), serverserial::kDataBits); }));
  out.push_back(choiceField<M>(
      "serial.stop_bits", SerialPageModel::stopBitsList(), [](const M& m) { return m.serialPage().stopBits(); },
      [](M& m, int i) { m.serialPage().setStopBits(i); },
      [](const M& m) { return wordAt(m.serial(), serverserial::kStopBits); }));
  out.push_back(choiceField<M>(
      "serial.parity", SerialPageModel::parityList(), [](const M& m) { return m.serialPage().parity(); },
      [](M& m, int i) { m.serialPage().setParity(i); },
      [](const M& m) { return wordAt(m.serial(), serverserial::kParity); }));
}


template <class Access>
void addTargetFields(std::vector<ServerField>& out, const std::string& prefix, Access targets) {
  using M = ServerOptionsModel;
  // Fields go in pairs for each target: target1, port1, target2, port2 and so on. Each client or
  // UDP page therefore adds twice kTargetCount fields.
  for (std::size_t i = 0; i < servermode::kTargetCount; ++i) {
    const std::string n = std::to_string(i + 1);
    out.push_back(textField<M>(prefix + "target" + n, [targets, i](auto& m) -> auto& { return targets(m).addresses[i]; }));
    out.push_back(numberField(prefix + "port" + n, [targets, i](auto& m) -> auto& { return targets(m).ports[i]; }));
  }
}

void addModeFields(std::vector<ServerField>& out) {
  using M = ServerOptionsModel;
  out.push_back(choiceField<M>(
      "mode.operation_mode", OpModePageModel::modeList(), [](const M& m) { return m.modePage().mode(); },
      [](M& m, int i) { m.modePage().onModeChanged(i); },
      [](const M& m) { return wordAt(m.mode(), servermode::kMode); }));
  // Each index taken before a page's first push marks where that page's fields begin in out.
  const std::size_t first = out.size();
  out.push_back(numberField("mode.real_com.keep_alive", [](auto& m) -> auto& { return m.modePage().keepAlive(OpMode::RealCom); }));
  const std::size_t tcpServer = out.size();
  out.push_back(numberField("mode.tcp_server.keep_alive", [](auto& m) -> auto& { return m.modePage().keepAlive(OpMode::TcpServer); }));
  out.push_back(numberField("mode.tcp_server.local_port", [](auto& m) -> auto& { return m.modePage().tcpServerPort(); }));
  const std::size_t tcpClient = out.size();
  out.push_back(numberField("mode.tcp_client.keep_alive", [](auto& m) -> auto& { return m.modePage().keepAlive(OpMode::TcpClient); }));
  addTargetFields(out, "mode.tcp_client.", [](auto& m) -> auto& { return m.modePage().tcpClientTargets(); });
  // udp is taken before addTargetFields, so the UDP targets and the listen port all fall in the
  // last slice.
  const std::size_t udp = out.size();
  addTargetFields(out, "mode.udp.", [](auto& m) -> auto& { return m.modePage().udpTargets(); });
  out.push_back(numberField("mode.udp.listen_port", [](auto& m) -> auto& { return m.modePage().udpListenPort(); }));
  // Each settings page's fields can be set while its mode is chosen.
  const std::array<std::size_t, kOpModeCount + 1> starts{first, tcpServer, tcpClient, udp, out.size()};
  // Page p's fields run from out[starts[p]] up to, but not including, out[starts[p+1]]. Each is
  // rewrapped so it can be set only while visibleSettings() equals p, and the reason names
  // modeList()[p]. For example, page 1 covers the TCP server keep alive and local port.
  for (int page = 0; page < kOpModeCount; ++page) {
    const auto why = "the operation mode is not \"" + std::string(OpModePageModel::modeList()[static_cast<std::size_t>(page)]) + "\"";
    for (std::size_t i = starts[static_cast<std::size_t>(page)]; i < starts[static_cast<std::size_t>(page) + 1]; ++i)
      out[i] = disabledWhen<M>(out[i], [page](const M& m) { return m.modePage().visibleSettings() == page; }, why);
  }
}

const std::vector<ServerField>& serverFields() {
  // Built once, on first use. Function-local static initialisation is thread-safe in C++11, and
  // every caller shares the same vector.
  static const std::vector<ServerField> fields = [] {
    std::vector<ServerField> out;
    addNetworkFields(out);
    addWirelessFields(out);
    addSerialFields(out);
    addModeFields(out);
    return out;
  }();
  return fields;
}

const std::vector<WifiField>& wifiFields() {
  using M = WifiModuleModel;
  // The device name's enabled test always returns false, so the name is listed but setting it is
  // always refused with its reason.
  static const std::vector<WifiField> fields = {
      disabledWhen<M>(textField<M>("basic.device_name", [](auto& m) -> auto& { return m.page().deviceName; }),
                      [](const M&) { return false; }, "the device name is shown, not edited, here"),
      addressField<M>("basic.ip", [](auto& m) -> auto& { return m.page().ip; }),
      addressField<M>("basic.subnet_mask", [](auto& m) -> auto& { return m.page().mask; }),
  };
  return fields;
}

// Applies the assignments in order and returns the first refusal. Earlier assignments stay
// applied, so a failing run can leave the model partly changed.
template <class Model>
std::optional<std::string> setAll(const std::vector<Field<Model>>& fields, Model& model,
                                  std::span<const std::string> assignments) {
  for (const std::string& assignment : assignments) {
    // Only the first '=' splits, so "a=b=c" sets a to "b=c" and "a=" sets a to the empty text.
    const auto eq = assignment.find('=');
    if (eq == std::string::npos) return "\"" + assignment + "\" is not NAME=VALUE";
    const std::string name = assignment.substr(0, eq);
    const std::string value = assignment.substr(eq + 1);
    const Field<Model>* field = findSetting(fields, name);
    if (!field) return "unknown setting \"" + name + "\"";
    // A disabled field is refused before its setter can touch the model.
    if (!field->enabled(model)) return name + " cannot be set now: " + field->whyDisabled;
    // When the setter refuses, it has already changed the page, and the refused text stays there.
    if (auto problem = field->set(model, value)) {
      // The value is not echoed (it may be a secret); the problem names what is wrong.
      return name + " refused: " + *problem;
    }
  }
  // An empty list of assignments, or one whose assignments were all accepted, yields nullopt.
  return std::nullopt;
}

}  // namespace

// Both functions walk the same table, which fixes the order of the results.
std::vector<NamedValue> listServerValues(const ServerOptionsModel& model) { return valuesOf(serverFields(), model); }
std::vector<NamedValue> listWifiModuleValues(const WifiModuleModel& model) { return valuesOf(wifiFields(), model); }

std::vector<ValueDescription> describeServerValues(const ServerOptionsModel& model) {
  return descriptionsOf(serverFields(), model);
}
std::vector<ValueDescription> describeWifiModuleValues(const WifiModuleModel& model) {
  return descriptionsOf(wifiFields(), model);
}

// Looks a field up by name only; whether it is enabled does not count.
bool hasServerValue(std::string_view name) { return findSetting(serverFields(), name) != nullptr; }
bool hasWifiModuleValue(std::string_view name) { return findSetting(wifiFields(), name) != nullptr; }

std::optional<std::string> setServerValues(ServerOptionsModel& model, std::span<const std::string> assignments) {
  return setAll(serverFields(), model, assignments);
}

std::optional<std::string> setWifiModuleValues(WifiModuleModel& model, std::span<const std::string> assignments) {
  return setAll(wifiFields(), model, assignments);
}

}  // namespace tavrik
