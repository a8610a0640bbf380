/*
 * Maps the server operation-mode block to a page model that holds the mode choice and the fields
 * of all four modes at once. fill() copies the block's big-endian words into typed fields and
 * selects the mode's settings page. validate() takes every number and checks every target in a
 * fixed order, stopping at the first issue. build() starts from the block as read and writes each
 * field back at its servermode offset.
 */
#include "servers/op_mode_page.h"

#include "core/bytes.h"
#include "core/user_text.h"
#include "servers/field_issues.h"

namespace tavrik {

namespace {

using namespace std::string_view_literals;

// The entry order sets the mode indices used below: keep-alive slots 0 to 2, and the target labels
// taken from entries 2 and 3.
constexpr ChoiceTable kModes{
    std::array<ChoiceEntry, 4>{{{"real_com", TAVRIK_TEXT("ModelText", "Real serial port mode"), "实串口模式"},
                                {"tcp_server", TAVRIK_TEXT("ModelText", "TCP server mode"), "TCP 服务器模式"},
                                {"tcp_client", TAVRIK_TEXT("ModelText", "TCP client mode"), "TCP 客户端模式"},
                                {"udp", TAVRIK_TEXT("ModelText", "UDP mode"), "UDP 模式"}}}};

// Indexed like keepAlive_, so entry i holds the keep-alive offset of mode i; UDP has none.
constexpr std::array<std::size_t, 3> kKeepAliveOffsets{
    servermode::kRealComKeepAlive, servermode::kTcpServerKeepAlive, servermode::kTcpClientKeepAlive};

// The pages' hint: "(0-99 min)".
constexpr std::uint32_t kMaxKeepAlive = 99;
constexpr std::uint32_t kMaxPort = 65535;

const UserTemplate kKeepAlive{TAVRIK_TEXT("ModelText", "%1 TCP keep-alive time"), {Piece::Word}};
const UserTemplate kTargetAddress{TAVRIK_TEXT("ModelText", "%1 target IP address %2"), {Piece::Word, Piece::Number}};
const UserTemplate kTargetPort{TAVRIK_TEXT("ModelText", "%1 target port %2"), {Piece::Word, Piece::Number}};

// Targets are numbered from one in the labels, so the second target's address field carries the
// number 2.
TextField targetAddress(const std::string& page, int n) {
  return TextField(kTargetAddress({page, std::to_string(n)}), servermode::kTargetSize);
}
TypedNumber targetPort(const std::string& page, int n) {
  return TypedNumber(kTargetPort({page, std::to_string(n)}), kMaxPort);
}
TypedNumber keepAliveField(std::size_t mode) {
  return TypedNumber(kKeepAlive({std::string(kModes.shown[mode])}), kMaxKeepAlive);
}

// Keep-alive words are shown as signed, so a stored 0xFFFFFFFF displays as -1.
std::string signedText(std::uint32_t word) { return std::to_string(static_cast<std::int32_t>(word)); }

void showPort(TypedNumber& port, const ServerModeBlock& block, std::size_t offset) {
  const std::uint16_t value = getU16BE(block, offset);
  port.show(value, std::to_string(value));
}

void fillTargets(TargetTexts& targets, const ServerModeBlock& block, std::size_t texts, std::size_t ports) {
  for (std::size_t i = 0; i < servermode::kTargetCount; ++i) {
    // Addresses lie back to back, kTargetSize bytes each, and ports two bytes apart, so target i
    // starts at texts + i * kTargetSize and its port at ports + 2 * i.
    targets.addresses[i].show(block, texts + i * servermode::kTargetSize);
    showPort(targets.ports[i], block, ports + 2 * i);
  }
}

void putTargets(ServerModeBlock& block, const TargetTexts& targets, std::size_t texts, std::size_t ports) {
  for (std::size_t i = 0; i < servermode::kTargetCount; ++i) {
    targets.addresses[i].put(block, texts + i * servermode::kTargetSize);
    // The word is narrowed to 16 bits; the port fields are built with kMaxPort as their limit.
    putU16BE(block, ports + 2 * i, static_cast<std::uint16_t>(targets.ports[i].word()));
  }
}

std::optional<FieldIssue> validateTargets(TargetTexts& targets) {
  for (std::size_t i = 0; i < servermode::kTargetCount; ++i) {
    // Each address is checked before its own port, target by target, so the first failing field in
    // reading order is the one reported.
    if (auto issue = issueOf(targets.addresses[i])) return issue;
    if (auto issue = targets.ports[i].take()) return issue;
  }
  return std::nullopt;
}

}  // namespace

TargetTexts::TargetTexts(const std::string& page)
    : addresses{targetAddress(page, 1), targetAddress(page, 2), targetAddress(page, 3), targetAddress(page, 4)},
      ports{targetPort(page, 1), targetPort(page, 2), targetPort(page, 3), targetPort(page, 4)} {}

OpModePageModel::OpModePageModel()
    : keepAlive_{keepAliveField(0), keepAliveField(1), keepAliveField(2)},
      tcpServerPort_(TAVRIK_TEXT("ModelText", "TCP local port"), kMaxPort),
      tcpClient_(std::string(kModes.shown[2])),
      udp_(std::string(kModes.shown[3])),
      udpListenPort_(TAVRIK_TEXT("ModelText", "UDP listen port"), kMaxPort) {}

ChoiceList OpModePageModel::modeList() { return kModes; }

void OpModePageModel::onModeChanged(int index) {
  mode_ = clampSelection(modeList(), index);
  // The settings page on view follows the clamped selection, not the raw index.
  visibleSettings_ = mode_;
}

void OpModePageModel::fill(const ServerModeBlock& block) {
  using namespace servermode;
  mode_ = selectionFromWord(modeList(), getU32BE(block, kMode));
  for (std::size_t i = 0; i < keepAlive_.size(); ++i) {
    const std::uint32_t word = getU32BE(block, kKeepAliveOffsets[i]);
    keepAlive_[i].show(word, signedText(word));
  }
  showPort(tcpServerPort_, block, kTcpServerPort);
  fillTargets(tcpClient_, block, kTcpClientTargets, kTcpClientPorts);
  fillTargets(udp_, block, kUdpTargets, kUdpPorts);
  showPort(udpListenPort_, block, kUdpListenPort);
  // Running onModeChanged last makes the visible page match the mode just read.
  onModeChanged(mode_);
}

std::optional<FieldIssue> OpModePageModel::validate() {
  // This order fixes which issue is reported first: keep-alive times, the TCP server port, the TCP
  // client targets, the UDP targets, then the UDP listen port.
  for (TypedNumber& keepAlive : keepAlive_)
    if (auto issue = keepAlive.take()) return issue;
  if (auto issue = tcpServerPort_.take()) return issue;
  if (auto issue = validateTargets(tcpClient_)) return issue;
  if (auto issue = validateTargets(udp_)) return issue;
  return udpListenPort_.take();
}

ServerModeBlock OpModePageModel::build(const ServerModeBlock& asRead) const {
  using namespace servermode;
  ServerModeBlock block = asRead;
  putU32BE(block, kMode, wordFromSelection(mode_, getU32BE(asRead, kMode)));
  for (std::size_t i = 0; i < keepAlive_.size(); ++i) putU32BE(block, kKeepAliveOffsets[i], keepAlive_[i].word());
  putU16BE(block, kTcpServerPort, static_cast<std::uint16_t>(tcpServerPort_.word()));
  putTargets(block, tcpClient_, kTcpClientTargets, kTcpClientPorts);
  putTargets(block, udp_, kUdpTargets, kUdpPorts);
  putU16BE(block, kUdpListenPort, static_cast<std::uint16_t>(udpListenPort_.word()));
  return block;
}

}  // namespace tavrik
