/*
 * Turns the layout rows into behaviour for the Pavo and Brisa port pages. A PortPageModel keeps
 * one PortControls per port plus one Net field. showBlock fills them from a device block, the
 * on... handlers apply edits and then run SyncSubNet or validate, and buildCandidate writes them
 * back over the last read block and seals it. Titles and unicast enablement are recomputed after
 * each change that can affect them, and showNumbers rewrites the numeric texts so they match the
 * values taken.
 */
#include "nodes/port_page.h"

#include <algorithm>
#include <cstdio>

#include "core/user_text.h"

namespace tavrik {

namespace {

using namespace std::string_view_literals;

// kInput is compared with the selection index in PortControls::mode; kOutput is the record byte
// the universe page always writes.
constexpr int kInput = 0;
constexpr std::uint8_t kOutput = 1;
// Upper bounds used by ruleOf; every lower bound is 0.
constexpr std::uint32_t kMaxUniverse = 255;
constexpr std::uint32_t kMaxByte = 255;
constexpr std::uint32_t kMaxFrameRate = 40;
constexpr std::uint32_t kMaxNet = 127;  // the Port-Address has seven Net bits

// Entry order gives the selection index: "Input" is 0 and "Output" 1, matching kInput and the
// PortControls default of 1.
constexpr ChoiceTable kModes{std::array<ChoiceEntry, 2>{
    {{"input", TAVRIK_TEXT("ModelText", "Input"), {}}, {"output", TAVRIK_TEXT("ModelText", "Output"), {}}}}};
// Merge choices in selection order 0..3; a new port starts at merge -1, no selection.
constexpr ChoiceTable kMerges{std::array<ChoiceEntry, 4>{{{"off", TAVRIK_TEXT("ModelText", "OFF"), {}},
                                                          {"htp", TAVRIK_TEXT("ModelText", "HTP"), {}},
                                                          {"ltp", TAVRIK_TEXT("ModelText", "LTP"), {}},
                                                          {"backup", TAVRIK_TEXT("ModelText", "Backup"), {}}}}};

using K = PortPageKind;
// Columns follow PortPageLayout's field order, and only the BrisaNodeA row sets universeFromOne.
// Both Pavo8 pages edit slots 0..3 with four ports but number them 1..4 and 5..8, while Pavo1NodeA
// uses slot 1 alone.
constexpr std::array kLayouts{
    //           variant                        class                      kind           ports slot number mode  merge  rate   unicast
    PortPageLayout{PortPageVariant::Pavo8NodeA, "CPavo8NodeASettingDlg", K::MultiPort, 4, 0, 1, true, true, true, true},
    PortPageLayout{PortPageVariant::Pavo8NodeB, "CPavo8NodeBSettingDlg", K::MultiPort, 4, 0, 5, true, true, true, true},
    PortPageLayout{PortPageVariant::Pavo2NodeA, "CPavo2NodeASettingDlg", K::MultiPort, 2, 0, 1, true, true, true, true},
    PortPageLayout{PortPageVariant::Pavo1NodeA, "CPavo1NodeASettingDlg", K::OnePort, 1, 1, 1, true, false, true, true},
    PortPageLayout{PortPageVariant::Pavo1EMNodeA, "CPavo1EMNodeASettingDlg", K::Universe, 1, 0, 1, false, false, false, false},
    PortPageLayout{PortPageVariant::BrisaNodeA, "CBrisaNodeASettingDlg", K::Universe, 1, 0, 1, false, false, false, false, true},
};

// The port's number ("DMX 1") reads the same in every language.
const UserTemplate kFrameRateLabel{TAVRIK_TEXT("ModelText", "DMX %1 Frame Rate"), {Piece::Number}};
const UserTemplate kUniverseLabel{TAVRIK_TEXT("ModelText", "DMX %1 Universe"), {Piece::Number}};
const UserTemplate kUnicastLabel{TAVRIK_TEXT("ModelText", "DMX %1 Unicast"), {Piece::Number}};

// Keeps the lowest eight bits: 300 (0x12C) becomes 44 (0x2C), so a value that failed its range
// still fits a record byte.
std::uint8_t low8(std::uint32_t v) { return static_cast<std::uint8_t>(v & 0xFF); }

}  // namespace

// Only the six variants in kLayouts may be passed; for any other the search reaches end and
// dereferencing it is undefined. The result refers into the static table, so it stays valid for
// the whole program.
const PortPageLayout& portPageLayout(PortPageVariant variant) {
  return *std::find_if(kLayouts.begin(), kLayouts.end(),
                       [variant](const PortPageLayout& s) { return s.variant == variant; });
}

// Universe, Net and any other field get the universe label; only frame rate and unicast address
// have templates of their own.
std::string portFieldLabel(int portNumber, PortField field) {
  const std::string number = std::to_string(portNumber);
  if (field == PortField::FrameRate) return kFrameRateLabel({number});
  if (field == PortField::UnicastIp) return kUnicastLabel({number});
  return kUniverseLabel({number});
}

std::string unicastLabel(int portNumber) { return portFieldLabel(portNumber, PortField::UnicastIp); }

// port is the 0-based page index stored in the issue, portNumber the number shown in its label.
std::optional<FieldIssue> unicastIssue(int port, int portNumber, const Ipv4Field& address) {
  const auto problem = address.problem();
  if (!problem) return std::nullopt;
  FieldIssue issue = fieldIssue(unicastLabel(portNumber), *problem);
  issue.port = port;
  issue.field = PortField::UnicastIp;
  return issue;
}

// Copies the four address bytes starting at kUnicastIp, so record must hold at least kUnicastIp +
// 4 bytes.
void showUnicastIp(std::span<const std::uint8_t> record, Ipv4Field& address) {
  Ipv4 shown{};
  std::copy_n(record.begin() + portrec::kUnicastIp, shown.size(), shown.begin());
  address.show(shown);
}

void putUnicastIp(std::span<std::uint8_t> record, const Ipv4Field& address) {
  std::copy(address.value().begin(), address.value().end(), record.begin() + portrec::kUnicastIp);
}

ChoiceList PortPageModel::modeList() { return kModes; }
ChoiceList PortPageModel::mergeList() { return kMerges; }

// ports_ is sized from layout_, which works because layout_ is declared before ports_.
PortPageModel::PortPageModel(PortPageVariant variant)
    : layout_(portPageLayout(variant)), ports_(static_cast<std::size_t>(layout_.portCount)) {
  UpdatePortTitles();
}

void PortPageModel::setMerge(int port, int index) { at(port).merge = clampSelection(mergeList(), index); }
void PortPageModel::setFrameRateText(int port, std::string text) { at(port).frameRate.text = std::move(text); }
void PortPageModel::setUnicastIp(int port, const Ipv4& address) { at(port).unicastIp.show(address); }
void PortPageModel::typeUnicastIp(int port, std::string text) { at(port).unicastIp.type(std::move(text)); }

// Multi-port pages re-sync the Sub-Net of ports sharing the new mode; other kinds only validate.
// The unicast controls follow because the mode decides whether the box is enabled.
std::optional<FieldIssue> PortPageModel::onModeChanged(int port, int index) {
  at(port).mode = clampSelection(modeList(), index);
  auto issue = layout_.kind == K::MultiPort ? SyncSubNet(port) : validate();
  UpdatePortTitles();
  UpdateUnicastControls(port);
  return issue;
}

// Same path as a mode change, but the unicast controls are left alone since they depend only on
// mode and the box.
std::optional<FieldIssue> PortPageModel::onUniverseEdited(int port, std::string text) {
  at(port).universe.text = std::move(text);
  auto issue = layout_.kind == K::MultiPort ? SyncSubNet(port) : validate();
  UpdatePortTitles();
  return issue;
}

// Only the universe page shows Net; validate takes it before the universe, and the titles use it.
std::optional<FieldIssue> PortPageModel::onNetEdited(std::string text) {
  net_.text = std::move(text);
  auto issue = validate();
  UpdatePortTitles();
  return issue;
}

// Unlike UpdateUnicastControls, this does not consult the mode.
void PortPageModel::onUnicastClicked(int port, bool checked) {
  at(port).unicast = checked;
  at(port).addressEnabled = checked;
}

// Slots start at layout_.firstSlot, so port 0 of Pavo1NodeA reads slot 1. Every port keeps its own
// Net byte, but only the universe page copies it into the editable net_.
void PortPageModel::showBlock(const PortBlock& block) {
  for (int i = 0; i < portCount(); ++i) {
    const auto record = portRecord(block, static_cast<std::size_t>(layout_.firstSlot + i));
    PortControls& p = at(i);
    p.mode = selectionFromByte(modeList(), record[portrec::kMode]);
    p.merge = selectionFromByte(mergeList(), record[portrec::kMerge]);
    p.unicast = record[portrec::kUnicast] != 0;
    showUnicastIp(record, p.unicastIp);
    p.universe.value = record[portrec::kSubUni];
    p.frameRate.value = record[portrec::kFrameRate];
    p.net = record[portrec::kNet];
    if (layout_.kind == K::Universe) net_.value = record[portrec::kNet];
  }
  UpdatePortTitles();
  // Values are set directly and then showNumbers rewrites every text, so nothing typed before the
  // read survives.
  showNumbers();
  for (int i = 0; i < portCount(); ++i) UpdateUnicastControls(i);
}

// Example: Net 3 and Sub-Uni 0x25 give (3 << 8) | 0x25 = 0x325. With universeFromOne the Net is
// masked to eight bits instead of seven, so Net 200 stays 200 instead of becoming 72.
std::uint32_t PortPageModel::portAddress(int port) const {
  const PortControls& p = this->port(port);
  const std::uint32_t net = layout_.kind == K::Universe ? net_.value : p.net;
  const std::uint32_t netBits = layout_.universeFromOne ? kMaxByte : kMaxNet;
  return ((net & netBits) << 8) | (p.universe.value & 0xFF);
}

// Elsewhere only ports whose mode is Output count, but every universe-page port counts because
// buildCandidate always writes Output there. Port 0 of Pavo8NodeB is labelled "DMX 5".
std::vector<OutputUniverse> PortPageModel::outputs() const {
  constexpr int kOutput = 1;
  std::vector<OutputUniverse> result;
  for (int i = 0; i < portCount(); ++i) {
    if (layout_.kind != K::Universe && port(i).mode != kOutput) continue;
    result.push_back({"DMX " + std::to_string(portNumber(i)), portAddress(i)});
  }
  return result;
}

// The validation issue comes first, and unicast addresses are checked only while no issue is set,
// so only the first failure is reported. The block is written and sealed even on failure.
PortCandidate PortPageModel::buildCandidate(const PortBlock& lastRead) {
  PortCandidate candidate{lastRead, validate()};
  for (int i = 0; i < portCount() && !candidate.issue; ++i) candidate.issue = unicastIssue(i, portNumber(i), port(i).unicastIp);
  for (int i = 0; i < portCount(); ++i) {
    const auto record = portRecord(candidate.block, static_cast<std::size_t>(layout_.firstSlot + i));
    const PortControls& p = port(i);
    // Universe-page ports always get the Output byte, whatever mode holds.
    record[portrec::kMode] = layout_.kind == K::Universe ? kOutput : byteFromSelection(p.mode, record[portrec::kMode]);
    record[portrec::kMerge] = byteFromSelection(p.merge, record[portrec::kMerge]);
    record[portrec::kUnicast] = p.unicast ? 1 : 0;
    putUnicastIp(record, p.unicastIp);
    record[portrec::kSubUni] = low8(p.universe.value);
    record[portrec::kFrameRate] = low8(p.frameRate.value);
    // Other pages never write Net, so its byte stays as in lastRead.
    if (layout_.kind == K::Universe) record[portrec::kNet] = low8(net_.value);
  }
  sealPortBlock(candidate.block);
  // What was built is what the fields show: " 7" or "007" become "7".
  if (!candidate.issue) showNumbers();
  return candidate;
}

// takeNumber turns a field's text into its value or returns the issue. Net comes first, then each
// port's universe and, when visible, its frame rate; a hidden frame rate is never taken, so its
// value stays as read.
std::optional<FieldIssue> PortPageModel::validate() {
  const auto check = [this](int port, PortField field, NumberField& number) {
    return takeNumber(number, ruleOf(port, field), port, field);
  };
  if (layout_.kind == K::Universe) {
    if (auto issue = check(0, PortField::Net, net_)) return issue;
  }
  for (int i = 0; i < portCount(); ++i) {
    if (auto issue = check(i, PortField::Universe, at(i).universe)) return issue;
    if (!layout_.frameRateVisible) continue;
    if (auto issue = check(i, PortField::FrameRate, at(i).frameRate)) return issue;
  }
  return std::nullopt;
}

NumberRule PortPageModel::ruleOf(int port, PortField field) const {
  switch (field) {
    case PortField::Net:
      // The BrisaHub's Net is its record's whole byte; elsewhere it is the
      // Port-Address's seven Net bits.
      return {labelOf(port, field), 0, layout_.universeFromOne ? kMaxByte : kMaxNet};
    case PortField::FrameRate: return {labelOf(port, field), 0, kMaxFrameRate};
    // Universe leaves the switch and gets the 0..255 rule below.
    case PortField::Universe: break;
    case PortField::UnicastIp: break;  // an address, not a number: never asked for
  }
  return {labelOf(port, field), 0, kMaxUniverse};
}

// The universe page names fields without a port number: "Net", and "Universe" or "Sub-Uni"
// depending on universeFromOne.
std::string PortPageModel::labelOf(int port, PortField field) const {
  if (layout_.kind == K::Universe) {
    if (field == PortField::Net) return TAVRIK_TEXT("ModelText", "Net");
    return layout_.universeFromOne ? TAVRIK_TEXT("ModelText", "Universe") : TAVRIK_TEXT("ModelText", "Sub-Uni");
  }
  return portFieldLabel(portNumber(port), field);
}

// Example: with universeFromOne, Net 1 and universe 2 give a = 258, shown as "UNIVERSE = 259 (
// 01-0-2 )". On the universe page, Net 1 and u 0x25 show "UNIVERSE = 293 ( 01-2-5 )". Elsewhere
// port 1 with u 0x25 shows "DMX 1 UNIVERSE = 37 ( 2-5 )".
std::string PortPageModel::titleOf(int port) const {
  const unsigned u = low8(ports_[static_cast<std::size_t>(port)].universe.value);
  char text[64];
  if (layout_.universeFromOne) {
    const unsigned a = (net_.value * 256 + ports_[static_cast<std::size_t>(port)].universe.value) & 0xFFFF;
    std::snprintf(text, sizeof text, "UNIVERSE = %u ( %02X-%X-%X )", a + 1, a >> 8, (a >> 4) & 15, a & 15);
  } else if (layout_.kind == K::Universe) {
    const unsigned net = low8(net_.value);
    std::snprintf(text, sizeof text, "UNIVERSE = %u ( %02X-%X-%X )", net * 256 + u, net, u >> 4, u & 15);
  } else {
    std::snprintf(text, sizeof text, "DMX %d UNIVERSE = %u ( %X-%X )", portNumber(port), u, u >> 4,
                  u & 15);
  }
  return text;
}

void PortPageModel::UpdatePortTitles() {
  for (int i = 0; i < portCount(); ++i) at(i).title = titleOf(i);
}

std::optional<FieldIssue> PortPageModel::SyncSubNet(int port) {
  // The edited universe, out of range or no number yet, stays as typed for
  // Apply to refuse: cutting it to its byte or putting the old number back
  // would replace what the user is typing.
  if (auto own = takeNumber(at(port).universe, ruleOf(port, PortField::Universe), port, PortField::Universe)) {
    return own;
  }
  // The edited field has been taken, so any issue here is about another field; it is returned but
  // does not stop the sync.
  auto issue = validate();
  const int mode = at(port).mode;
  // Example: port 0 set to 0x35 gives Sub-Net 0x30, and another port of the same mode at 0x12
  // becomes 0x32, keeping its Universe nibble. Ports of the other mode are untouched.
  const std::uint32_t subNet = at(port).universe.value & 0xF0;
  for (int j = 0; j < portCount(); ++j) {
    if (j == port || at(j).mode != mode) continue;
    at(j).universe.value = subNet | (at(j).universe.value & 0x0F);
  }
  // Puts the synced values into the other ports' fields and normalises the edited one, so "053"
  // becomes "53".
  showNumbers();
  return issue;
}

// Unicast is offered only on input ports, and the address field also needs a ticked box. An output
// port keeps its unicast flag but has both controls disabled.
void PortPageModel::UpdateUnicastControls(int port) {
  PortControls& p = at(port);
  p.unicastEnabled = p.mode == kInput;
  p.addressEnabled = p.unicastEnabled && p.unicast;
}

// Puts every numeric value back into its field, as the framework does.
void PortPageModel::showNumbers() {
  for (auto& p : ports_) {
    p.universe.show(p.universe.value);
    p.frameRate.show(p.frameRate.value);
  }
  net_.show(net_.value);
}

}  // namespace tavrik
