/*
 * Moves a node's network block between the Basic Settings controls and a candidate block, with
 * each page variant's differences kept as one row of kLayouts. showBlock keeps the block as copy_
 * and fills the controls. The IP type selection then decides, through UpdateIpTypeControls,
 * whether the address fields are enabled and whether they show the static or the current addresses
 * from copy_. buildCandidate starts from zeros, writes what the page lets the user edit, takes
 * every other byte from lastRead, lets the layout's NodeB rule overwrite the NodeB groups, and
 * seals the block last. validate checks exactly the enabled fields that putStatics writes.
 */
#include "nodes/basic_page.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/user_text.h"

namespace tavrik {

namespace {

using namespace std::string_view_literals;

// Position of "custom" in kIpTypes. UpdateIpTypeControls accepts positions 0..3 and only this one
// enables the static address fields, so the table's order must not change.
constexpr int kCustomIp = 3;

constexpr ChoiceTable kIpTypes{std::array<ChoiceEntry, 4>{{{"auto_2", TAVRIK_TEXT("ModelText", "2.x.x.x(Auto)"), {}},
                                                            {"auto_10", TAVRIK_TEXT("ModelText", "10.x.x.x(Auto)"), {}},
                                                            {"dhcp", TAVRIK_TEXT("ModelText", "DHCP"), {}},
                                                            {"custom", TAVRIK_TEXT("ModelText", "Custom IP"), {}}}}};
// These entries are shared: both DMX hold tables use all six, and the display hold table reuses
// k10Seconds and k30Seconds.
constexpr ChoiceEntry kForever{"forever", TAVRIK_TEXT("ModelText", "Forever"), {}};
constexpr ChoiceEntry k10Minutes{"10min", TAVRIK_TEXT("ModelText", "10 minutes"), {}};
constexpr ChoiceEntry k5Minutes{"5min", TAVRIK_TEXT("ModelText", "5 minutes"), {}};
constexpr ChoiceEntry k60Seconds{"60s", TAVRIK_TEXT("ModelText", "60 seconds"), {}};
constexpr ChoiceEntry k30Seconds{"30s", TAVRIK_TEXT("ModelText", "30 seconds"), {}};
constexpr ChoiceEntry k10Seconds{"10s", TAVRIK_TEXT("ModelText", "10 seconds"), {}};
// The lower-case "off" table, used unless the layout is an RDM page or carries the strip group.
constexpr ChoiceTable kDmxHold{std::array<ChoiceEntry, 7>{
    {kForever, k10Minutes, k5Minutes, k60Seconds, k30Seconds, k10Seconds, {"off", TAVRIK_TEXT("ModelText", "off"), {}}}}};
// The RDM and strip pages spell the last entry "Off".
constexpr ChoiceTable kCapitalOffDmxHold{std::array<ChoiceEntry, 7>{
    {kForever, k10Minutes, k5Minutes, k60Seconds, k30Seconds, k10Seconds, {"off", TAVRIK_TEXT("ModelText", "Off"), {}}}}};
constexpr ChoiceTable kDisplayHold{std::array<ChoiceEntry, 5>{{{"always_on", TAVRIK_TEXT("ModelText", "Always On"), {}},
                                                               k10Seconds,
                                                               k30Seconds,
                                                               {"1min", TAVRIK_TEXT("ModelText", "1 minutes"), {}},
                                                               {"2min", TAVRIK_TEXT("ModelText", "2 minutes"), {}}}}};
constexpr ChoiceTable kRdm{std::array<ChoiceEntry, 2>{
    {{"off", TAVRIK_TEXT("ModelText", "Off"), {}}, {"on", TAVRIK_TEXT("ModelText", "On"), {}}}}};

// Columns after the class name, in order: twoNodes, rdmPage, dmxHoldVisible, displayHoldVisible,
// then rdmVisible, nodeB and stripGroup where given. Only Pavo8 has two nodes, and only Brisa
// shows the RDM list. Both strip variants share a class name and differ in rdmPage and in their
// NodeB rule.
constexpr std::array kLayouts{
    BasicPageLayout{BasicPageVariant::Pavo8, "CPavo8BasicSettingDlg", true, false, true, true},
    BasicPageLayout{BasicPageVariant::Pavo4, "CPavo4BasicSettingDlg", false, false, true, true},
    BasicPageLayout{BasicPageVariant::Pavo1EM, "CPavo1EMBasicSettingDlg", false, false, true, false},
    BasicPageLayout{BasicPageVariant::Pavo1RdmEM, "CPavo1RdmEMBasicSettingDlg", false, true, false,
                  false},
    BasicPageLayout{BasicPageVariant::Brisa, "CBrisaBasicSettingDlg", false, true, false, false, true},
    BasicPageLayout{BasicPageVariant::StripMirrored, "CLyraBasicSettingDlg", false, false, false, false,
                    false, NodeBWrite::MirrorNodeA, true},
    BasicPageLayout{BasicPageVariant::StripSingle, "CLyraBasicSettingDlg", false, true, false, false,
                    false, NodeBWrite::Zeroed, true},
};

// Writes the group's three addresses back to back, kAddressSize apart from offset, in AddressField
// order.
void putGroup(NetworkBlock& block, std::size_t offset, const AddressGroup& group) {
  for (std::size_t i = 0; i < group.fields.size(); ++i) {
    const Ipv4& address = group.fields[i].value();
    std::copy(address.begin(), address.end(), block.begin() + static_cast<std::ptrdiff_t>(offset + i * netblock::kAddressSize));
  }
}

// Copies count bytes from one block to the other at the same offset in both.
void copyBytes(const NetworkBlock& from, NetworkBlock& to, std::size_t offset, std::size_t count) {
  std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), count,
              to.begin() + static_cast<std::ptrdiff_t>(offset));
}

// A list without a selection shows a byte the list does not have: it goes
// back exactly as read.
void putChoice(NetworkBlock& block, const NetworkBlock& lastRead, std::size_t offset, int selection) {
  // byteFromSelection gets lastRead's byte as the value to keep when the selection is -1.
  block[offset] = byteFromSelection(selection, lastRead[offset]);
}

// Static addresses are written from the fields only while the user can see
// and edit them (IP type "Custom IP", the node's group shown). Disabled
// fields show the current addresses instead; writing those would replace
// the static configuration with what DHCP handed out.
void putStatics(NetworkBlock& block, const NetworkBlock& lastRead, std::size_t offset,
                const AddressGroup& group) {
  if (group.enabled)
    putGroup(block, offset, group);
  else
    copyBytes(lastRead, block, offset, netblock::kAddressGroupSize);
}

// Unlike copyBytes, the source and target offsets may differ. It copies one whole group, and
// writeNodeB uses it to copy within a single block.
void moveGroup(const NetworkBlock& from, std::size_t fromOffset, NetworkBlock& to, std::size_t toOffset) {
  std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(fromOffset), netblock::kAddressGroupSize,
              to.begin() + static_cast<std::ptrdiff_t>(toOffset));
}

// The node's own name ("NodeA") is the same in every language.
const UserTemplate kNodeAddress{TAVRIK_TEXT("ModelText", "%1 Local IP")};
// %1 takes the node name given to AddressGroup, so "NodeB" gives "NodeB Subnet Mask".
const UserTemplate kNodeMask{TAVRIK_TEXT("ModelText", "%1 Subnet Mask")};
const UserTemplate kNodeGateway{TAVRIK_TEXT("ModelText", "%1 Gateway")};

}  // namespace

// The fields are built in Address, Mask, Gateway order, the order AddressField indexes. enabled
// starts false, so a new group is not written from its fields.
AddressGroup::AddressGroup(const std::string& node)
    : fields{Ipv4Field(kNodeAddress({node})), Ipv4Field(kNodeMask({node})), Ipv4Field(kNodeGateway({node}))} {}

// Each of the seven BasicPageVariant values has one row, so the search always finds it. The
// returned reference is to a static table row, which lets layout_ hold it for the model's
// lifetime.
const BasicPageLayout& basicPageLayout(BasicPageVariant variant) {
  return *std::find_if(kLayouts.begin(), kLayouts.end(),
                       [variant](const BasicPageLayout& s) { return s.variant == variant; });
}

// At creation copy_ is all zeros and ipType_ is 0, so UpdateIpTypeControls disables both groups
// and shows zero current addresses.
BasicPageModel::BasicPageModel(BasicPageVariant variant) : layout_(basicPageLayout(variant)) {
  UpdateIpTypeControls();
}

ChoiceList BasicPageModel::ipTypeList() { return kIpTypes; }
ChoiceList BasicPageModel::dmxHoldList() const {
  // The capital "Off" list goes to Pavo1RdmEM, Brisa and both strip pages.
  return layout_.rdmPage || layout_.stripGroup ? ChoiceList(kCapitalOffDmxHold) : ChoiceList(kDmxHold);
}
ChoiceList BasicPageModel::displayHoldList() { return kDisplayHold; }
// Off the RDM page the list is empty, so setRdm leaves every index at -1.
ChoiceList BasicPageModel::rdmList() const { return layout_.rdmPage ? ChoiceList(kRdm) : ChoiceList(); }

// Any id other than A selects NodeB.
const AddressGroup& BasicPageModel::node(NodeId id) const { return id == NodeId::A ? nodeA_ : nodeB_; }
AddressGroup& BasicPageModel::mutableNode(NodeId id) { return id == NodeId::A ? nodeA_ : nodeB_; }

void BasicPageModel::setDmxHold(int index) { dmxHold_ = clampSelection(dmxHoldList(), index); }
void BasicPageModel::setDisplayHold(int index) { displayHold_ = clampSelection(displayHoldList(), index); }
void BasicPageModel::setRdm(int index) { rdm_ = clampSelection(rdmList(), index); }

void BasicPageModel::setAddress(NodeId id, AddressField field, const Ipv4& value) {
  // The AddressField value is the field's position in the group's array.
  mutableNode(id).fields[static_cast<std::size_t>(field)].show(value);
}

void BasicPageModel::typeAddress(NodeId id, AddressField field, std::string text) {
  mutableNode(id).fields[static_cast<std::size_t>(field)].type(std::move(text));
}

// Only fields the user can edit are written (putStatics); the others show
// complete addresses loaded from the block.
std::optional<FieldIssue> BasicPageModel::validate() const {
  // Groups are checked NodeA first, each in Address, Mask, Gateway order, and the first issue
  // found is returned.
  for (const AddressGroup* group : {&nodeA_, &nodeB_}) {
    if (!group->enabled) continue;
    for (const Ipv4Field& field : group->fields)
      if (auto issue = issueOf(field)) return issue;
  }
  return std::nullopt;
}

// An index outside the list becomes -1, and UpdateIpTypeControls then leaves the fields' enabled
// state and contents unchanged.
void BasicPageModel::onIpTypeChanged(int index) {
  ipType_ = clampSelection(ipTypeList(), index);
  UpdateIpTypeControls();
}

void BasicPageModel::showBlock(const NetworkBlock& block) {
  // Must come before the loads below: loadAddresses reads copy_, not the block passed in.
  copy_ = block;
  deviceName_ = getText(block, netblock::kName, netblock::kNameSize);
  dmxHold_ = selectionFromByte(dmxHoldList(), block[netblock::kDmxHold]);
  displayHold_ = selectionFromByte(displayHoldList(), block[netblock::kDisplayHold]);
  // Off the RDM page, rdm_ keeps its -1 and the byte is later carried over from lastRead.
  if (layout_.rdmPage) rdm_ = selectionFromByte(rdmList(), block[netblock::kRdm]);
  ipType_ = selectionFromByte(ipTypeList(), block[netblock::kIpType]);
  // Both groups first show the current addresses. UpdateIpTypeControls then reloads NodeA (and
  // NodeB on two-node pages) from the statics when the type is "Custom IP".
  loadAddresses(nodeA_, netblock::kNodeACurrent);
  loadAddresses(nodeB_, netblock::kNodeBCurrent);
  UpdateIpTypeControls();
}

// Reads the three addresses of kAddressSize bytes starting at offset in copy_ and shows each in
// its field.
void BasicPageModel::loadAddresses(AddressGroup& group, std::size_t offset) {
  for (std::size_t i = 0; i < group.fields.size(); ++i) {
    Ipv4 address{};
    const auto from = copy_.begin() + static_cast<std::ptrdiff_t>(offset + i * netblock::kAddressSize);
    std::copy_n(from, netblock::kAddressSize, address.begin());
    group.fields[i].show(address);
  }
}

void BasicPageModel::UpdateIpTypeControls() {
  // A type with no selection (-1) leaves the controls as they are.
  if (ipType_ < 0 || ipType_ > kCustomIp) return;
  const bool custom = ipType_ == kCustomIp;
  nodeA_.enabled = custom;
  // NodeB is enabled only on two-node layouts (Pavo8). Elsewhere it stays disabled, so its static
  // bytes come from lastRead unless writeNodeB replaces them.
  nodeB_.enabled = custom && layout_.twoNodes;
  loadAddresses(nodeA_, custom ? netblock::kNodeAStatic : netblock::kNodeACurrent);
  // On one-node pages the NodeB fields are not reloaded here.
  if (layout_.twoNodes) loadAddresses(nodeB_, custom ? netblock::kNodeBStatic : netblock::kNodeBCurrent);
}

// Pages without NodeB fields: the Gannet8-Strip's one set of addresses
// configures both interfaces; a one-interface controller has no second
// interface, whose bytes it is sent as zeros.
void BasicPageModel::writeNodeB(NetworkBlock& block, const NetworkBlock& lastRead) const {
  // Must run after putStatics and the current-address copies, since it overwrites their NodeB
  // bytes. The static copy takes NodeA's statics as just written, whether they came from the
  // fields or from lastRead.
  if (layout_.nodeB == NodeBWrite::MirrorNodeA) {
    moveGroup(block, netblock::kNodeAStatic, block, netblock::kNodeBStatic);
    moveGroup(lastRead, netblock::kNodeACurrent, block, netblock::kNodeBCurrent);
  } else if (layout_.nodeB == NodeBWrite::Zeroed) {
    // Zeroes two address groups starting at kNodeBCurrent, covering both the current and the
    // static NodeB addresses.
    std::fill_n(block.begin() + static_cast<std::ptrdiff_t>(netblock::kNodeBCurrent), 2 * netblock::kAddressGroupSize,
                std::uint8_t{0});
  }
}

NetworkBlock BasicPageModel::buildCandidate(const NetworkBlock& lastRead) const {
  // Starts from zeros, so any byte not written below stays 0 until sealing.
  NetworkBlock block{};
  putText(block, netblock::kName, netblock::kNameSize, deviceName_);
  putChoice(block, lastRead, netblock::kDmxHold, dmxHold_);
  putChoice(block, lastRead, netblock::kDisplayHold, displayHold_);
  if (layout_.rdmPage)
    putChoice(block, lastRead, netblock::kRdm, rdm_);
  else
    block[netblock::kRdm] = lastRead[netblock::kRdm];
  putChoice(block, lastRead, netblock::kIpType, ipType_);
  putStatics(block, lastRead, netblock::kNodeAStatic, nodeA_);
  putStatics(block, lastRead, netblock::kNodeBStatic, nodeB_);
  // The current addresses always go back exactly as read; the page never edits them.
  copyBytes(lastRead, block, netblock::kNodeACurrent, netblock::kAddressGroupSize);
  copyBytes(lastRead, block, netblock::kNodeBCurrent, netblock::kAddressGroupSize);
  writeNodeB(block, lastRead);
  // Sealing comes last so that the check word covers every byte written above, the NodeB overrides
  // included.
  sealNetworkBlock(block);
  return block;
}

}  // namespace tavrik
