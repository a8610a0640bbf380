/*
 * Edits the Gannet port records of one port block, with one GannetPortControls per port of the
 * layout. A universe u is stored as the Port-Address u - 1, big-endian at kNet. Each edit handler
 * validates, resets an out-of-range universe to 1 on resetting layouts, copies the edited port's
 * Net and Sub-Net to other ports of the same direction on syncing layouts, and then refreshes the
 * titles. buildCandidate writes every record over a copy of lastRead and seals the block.
 * showNumbers then puts each numeric value back into its field text.
 */
#include "nodes/gannet_port_page.h"

#include <algorithm>
#include <cstdio>

#include "core/bytes.h"
#include "core/user_text.h"
#include "nodes/port_page.h"

namespace tavrik {

namespace {

using namespace std::string_view_literals;

// Positions in the direction list (Input, Output) and in kProtocols (Art-Net first).
constexpr int kInput = 0;
constexpr int kOutput = 1;
constexpr int kArtNet = 0;
// Upper bound of the frame rate field; the lower bound is 0.
constexpr std::uint32_t kMaxFrameRate = 40;

constexpr ChoiceTable kProtocols{std::array<ChoiceEntry, 3>{{{"artnet", TAVRIK_TEXT("ModelText", "Art-Net"), {}},
                                                             {"sacn", TAVRIK_TEXT("ModelText", "sACN"), {}},
                                                             {"klingnet", TAVRIK_TEXT("ModelText", "Kling-Net"), {}}}}};

using V = PortPageVariant;
// RillNodeA reuses the one-port class but has its protocol list disabled. Only the two- and
// four-port pages sync Net and Sub-Net, and only the four-port page resets the universe.
constexpr std::array kLayouts{
    //              variant          class                      ports kling  sync   reset  protocol
    GannetPageLayout{V::Gannet1NodeA, "CGannet1NodeASettingDlg", 1, true, false, false, true},
    GannetPageLayout{V::Gannet2NodeA, "CGannet2NodeASettingDlg", 2, false, true, false, true},
    GannetPageLayout{V::Gannet4NodeA, "CGannet4NodeASettingDlg", 4, false, true, true, true},
    GannetPageLayout{V::RillNodeA, "CGannet1NodeASettingDlg", 1, true, false, false, false},
};

// The Port-Address of universe u, in 16 bits.
std::uint16_t portAddressOf(std::uint32_t u) { return static_cast<std::uint16_t>(u - 1); }

}  // namespace

// Returns nullptr for variants without a row; makeTabPage uses this to choose the Gannet model.
// The constructor dereferences the result, so it may only be built from a listed variant.
const GannetPageLayout* gannetPageLayout(PortPageVariant variant) {
  const auto it = std::find_if(kLayouts.begin(), kLayouts.end(),
                               [variant](const GannetPageLayout& l) { return l.variant == variant; });
  return it == kLayouts.end() ? nullptr : &*it;
}

// The same lists as the Art-Net port page: one set of identifiers.
ChoiceList GannetPortPageModel::directionList() { return PortPageModel::modeList(); }
ChoiceList GannetPortPageModel::protocolList() const {
  // Kling-Net is offered only on klingNet layouts; other layouts list just Art-Net and sACN.
  return ChoiceList(kProtocols).first(layout_.klingNet ? 3 : 2);
}
ChoiceList GannetPortPageModel::mergeList() { return PortPageModel::mergeList(); }

GannetPortPageModel::GannetPortPageModel(PortPageVariant variant)
    : layout_(*gannetPageLayout(variant)), ports_(static_cast<std::size_t>(layout_.portCount)) {
  UpdatePortTitles();
}

void GannetPortPageModel::setMerge(int port, int index) { at(port).merge = clampSelection(mergeList(), index); }
void GannetPortPageModel::setFrameRateText(int port, std::string text) { at(port).frameRate.text = std::move(text); }
void GannetPortPageModel::setRdm(int port, bool on) { at(port).rdm = on; }
void GannetPortPageModel::typeUnicastIp(int port, std::string text) { at(port).unicastIp.type(std::move(text)); }

GannetEdit GannetPortPageModel::onUniverseEdited(int port, std::string text) {
  at(port).universe.text = std::move(text);
  GannetEdit edit;
  if (layout_.resetsUniverse) {
    // On the resetting layout, validate runs before the range check, so the issue it reports
    // refers to the text as typed.
    edit.issue = validate();
    const std::uint32_t u = at(port).universe.value;
    if (u < kMinUniverse || u > kMaxUniverse) {
      // For example, typing 0 on the four-port page puts 1 back into the field and sets
      // universeReset.
      at(port).universe.show(kMinUniverse);
      edit.universeReset = true;
    }
  }
  if (layout_.syncsNetSubNet) {
    const auto issue = SyncNetSubNet(port);
    // An issue found earlier is kept; the sync's own issue is used only when there was none.
    if (!edit.issue) edit.issue = issue;
  } else {
    edit.issue = validate();
  }
  UpdatePortTitles();
  return edit;
}

GannetEdit GannetPortPageModel::onDirectionChanged(int port, int index) {
  at(port).direction = clampSelection(directionList(), index);
  GannetEdit edit{syncOrValidate(port)};
  UpdatePortTitles();
  UpdateUnicastControls(port);
  UpdateRdmSwitch(port);
  return edit;
}

GannetEdit GannetPortPageModel::onProtocolChanged(int port, int index) {
  // Layouts with the protocol disabled ignore the change and keep the old selection.
  if (!layout_.protocolEnabled) return {};
  at(port).protocol = clampSelection(protocolList(), index);
  UpdateRdmSwitch(port);
  // Without syncing no universe changes, so the titles are not refreshed.
  if (!layout_.syncsNetSubNet) return {};
  GannetEdit edit{SyncNetSubNet(port)};
  UpdatePortTitles();
  return edit;
}

void GannetPortPageModel::onUnicastClicked(int port, bool checked) {
  at(port).unicast = checked;
  // Here the address follows the checkbox alone; UpdateUnicastControls also requires an Input
  // port.
  at(port).addressEnabled = checked;
}

std::optional<FieldIssue> GannetPortPageModel::syncOrValidate(int port) {
  return layout_.syncsNetSubNet ? SyncNetSubNet(port) : validate();
}

void GannetPortPageModel::showBlock(const PortBlock& block) {
  for (int i = 0; i < portCount(); ++i) {
    const auto record = portRecord(block, static_cast<std::size_t>(i));
    GannetPortControls& p = at(i);
    p.direction = selectionFromByte(directionList(), record[portrec::kMode]);
    p.protocol = selectionFromByte(protocolList(), record[portrec::kProtocol]);
    p.rdm = record[portrec::kPortRdm] != 0;
    p.merge = selectionFromByte(mergeList(), record[portrec::kMerge]);
    p.unicast = record[portrec::kUnicast] != 0;
    showUnicastIp(record, p.unicastIp);
    // Universe = Port-Address + 1: bytes 01 23 at kNet give 0x0123 = 291, so universe 292.
    p.universe.value = std::uint32_t{getU16BE(record, portrec::kNet)} + 1;
    // The values are set directly; showNumbers below puts them into the field texts.
    p.frameRate.value = record[portrec::kFrameRate];
  }
  UpdatePortTitles();
  showNumbers();
  for (int i = 0; i < portCount(); ++i) {
    UpdateUnicastControls(i);
    // Also here, so that an "Input" port read from the device never offers RDM.
    UpdateRdmSwitch(i);
  }
}

std::uint32_t GannetPortPageModel::portAddress(int port) const { return portAddressOf(this->port(port).universe.value); }

std::vector<OutputUniverse> GannetPortPageModel::outputs() const {
  std::vector<OutputUniverse> result;
  for (int i = 0; i < portCount(); ++i) {
    const GannetPortControls& p = port(i);
    // Only Output ports with a universe of at least kMinUniverse are listed, named by their
    // 1-based port number.
    if (p.direction == kOutput && p.universe.value >= kMinUniverse)
      result.push_back({"DMX " + std::to_string(i + 1), portAddress(i)});
  }
  return result;
}

PortCandidate GannetPortPageModel::buildCandidate(const PortBlock& lastRead) {
  // The unicast addresses are checked only while no earlier issue exists. The records are written
  // even when an issue is found, so the caller must check issue.
  PortCandidate candidate{lastRead, validate()};
  for (int i = 0; i < portCount() && !candidate.issue; ++i) candidate.issue = unicastIssue(i, i + 1, port(i).unicastIp);
  for (int i = 0; i < portCount(); ++i) {
    const auto record = portRecord(candidate.block, static_cast<std::size_t>(i));
    const GannetPortControls& p = port(i);
    // A list that shows no selection leaves its byte as read.
    record[portrec::kMode] = byteFromSelection(p.direction, record[portrec::kMode]);
    record[portrec::kProtocol] = byteFromSelection(p.protocol, record[portrec::kProtocol]);
    record[portrec::kMerge] = byteFromSelection(p.merge, record[portrec::kMerge]);
    record[portrec::kPortRdm] = p.rdm ? 1 : 0;
    record[portrec::kUnicast] = p.unicast ? 1 : 0;
    putUnicastIp(record, p.unicastIp);
    // Universe 292 goes back as 291, the bytes 01 23.
    putU16BE(record, portrec::kNet, portAddressOf(p.universe.value));
    // Only the low 8 bits of the frame rate fit the byte.
    record[portrec::kFrameRate] = static_cast<std::uint8_t>(p.frameRate.value & 0xFF);
  }
  sealPortBlock(candidate.block);
  return candidate;
}

std::optional<FieldIssue> GannetPortPageModel::validate() {
  const auto check = [this](int port, PortField field) {
    GannetPortControls& p = at(port);
    return takeNumber(field == PortField::FrameRate ? p.frameRate : p.universe, ruleOf(port, field), port, field);
  };
  for (int i = 0; i < portCount(); ++i) {
    if (layout_.resetsUniverse) {
      // The four-port page sets an out-of-range universe back to 1 as it is
      // typed; only text that is no number is left for it to refuse.
      if (takeNumber(at(i).universe)) return check(i, PortField::Universe);
    } else if (auto issue = check(i, PortField::Universe)) {
      return issue;
    }
    if (auto issue = check(i, PortField::FrameRate)) return issue;
  }
  return std::nullopt;
}

NumberRule GannetPortPageModel::ruleOf(int port, PortField field) const {
  const std::string label = portFieldLabel(port + 1, field);
  // The label names the port by its 1-based number.
  if (field == PortField::FrameRate) return {label, 0, kMaxFrameRate};
  return {label, kMinUniverse, kMaxUniverse};
}

void GannetPortPageModel::UpdatePortTitles() {
  for (int i = 0; i < portCount(); ++i) {
    GannetPortControls& p = at(i);
    const unsigned a = portAddressOf(p.universe.value);
    char text[80];
    // For example, universe 292 gives a = 0x123, so "DMX 1 UNIVERSE = sACN:292 Art-Net:01-2-3",
    // Net "01", Sub-Net "2" and universe digit "3".
    std::snprintf(text, sizeof text, "DMX %d UNIVERSE = sACN:%u Art-Net:%02X-%X-%X", i + 1, p.universe.value,
                  a >> 8, (a >> 4) & 0x0F, a & 0x0F);
    p.title = text;
    std::snprintf(text, sizeof text, "%02X", a >> 8);
    p.net = text;
    std::snprintf(text, sizeof text, "%X", (a >> 4) & 0x0F);
    p.subNet = text;
    std::snprintf(text, sizeof text, "%X", a & 0x0F);
    p.universeDigit = text;
  }
}

std::optional<FieldIssue> GannetPortPageModel::SyncNetSubNet(int port) {
  // The edited universe, out of range or no number yet, stays as typed for
  // Apply to refuse: putting the old number back would replace what the
  // user is typing.
  if (auto own = takeNumber(at(port).universe, ruleOf(port, PortField::Universe), port, PortField::Universe)) {
    return own;
  }
  // All ports are validated after the edited one has passed its own check.
  auto issue = validate();
  const int direction = at(port).direction;
  const std::uint16_t source = portAddressOf(at(port).universe.value);
  for (int j = 0; j < portCount(); ++j) {
    // Only other ports with the edited port's direction are changed.
    if (j == port || at(j).direction != direction) continue;
    // Keeps the source's Net and Sub-Net (the upper 12 bits) and the other port's own low digit:
    // source 292 (0x123) and a port at universe 1 (0x000) give 0x120, that is universe 289.
    const auto p = static_cast<std::uint16_t>((source & 0xFFF0) | (portAddressOf(at(j).universe.value) & 0x000F));
    at(j).universe.value = static_cast<std::uint16_t>(p + 1);
  }
  // Puts the synced values into their fields.
  showNumbers();
  return issue;
}

void GannetPortPageModel::UpdateUnicastControls(int port) {
  GannetPortControls& p = at(port);
  // Unicast is offered only on Input ports, and its address field also needs the checkbox.
  p.unicastEnabled = p.direction == kInput;
  p.addressEnabled = p.unicastEnabled && p.unicast;
}

void GannetPortPageModel::UpdateRdmSwitch(int port) {
  GannetPortControls& p = at(port);
  // RDM is offered only on Output ports that use Art-Net.
  p.rdmEnabled = p.direction == kOutput && p.protocol == kArtNet;
}

// Puts every numeric value back into its field, as the framework does.
void GannetPortPageModel::showNumbers() {
  // Every port gets both its universe and its frame rate field refreshed.
  for (auto& p : ports_) {
    p.universe.show(p.universe.value);
    p.frameRate.show(p.frameRate.value);
  }
}

}  // namespace tavrik
