#include "servers/op_mode_page.h"

#include "core/bytes.h"
#include "servers/decimal_text.h"

namespace tavrik {

namespace {

using namespace std::string_view_literals;

constexpr std::array kModes{"实串口模式"sv, "TCP 服务器模式"sv, "TCP 客户端模式"sv, "UDP 模式"sv};

constexpr std::array<std::size_t, 3> kKeepAliveOffsets{
    servermode::kRealComKeepAlive, servermode::kTcpServerKeepAlive, servermode::kTcpClientKeepAlive};

std::string signedText(std::uint32_t word) { return std::to_string(static_cast<std::int32_t>(word)); }

void putWord(ServerModeBlock& block, std::size_t offset, const std::string& text) {
  putU32BE(block, offset, static_cast<std::uint32_t>(leadingDecimal(text)));
}

void putPort(ServerModeBlock& block, std::size_t offset, const std::string& text) {
  putU16BE(block, offset, static_cast<std::uint16_t>(static_cast<std::uint32_t>(leadingDecimal(text))));
}

void fillTargets(TargetTexts& targets, const ServerModeBlock& block, std::size_t texts, std::size_t ports) {
  for (std::size_t i = 0; i < servermode::kTargetCount; ++i) {
    targets.addresses[i] = getText(block, texts + i * servermode::kTargetSize, servermode::kTargetSize);
    targets.ports[i] = std::to_string(getU16BE(block, ports + 2 * i));
  }
}

void putTargets(ServerModeBlock& block, const TargetTexts& targets, std::size_t texts, std::size_t ports) {
  for (std::size_t i = 0; i < servermode::kTargetCount; ++i) {
    putText(block, texts + i * servermode::kTargetSize, servermode::kTargetSize, targets.addresses[i]);
    putPort(block, ports + 2 * i, targets.ports[i]);
  }
}

}  // namespace

ChoiceList OpModePageModel::modeList() { return kModes; }

void OpModePageModel::onModeChanged(int index) {
  mode_ = clampSelection(modeList(), index);
  visibleSettings_ = mode_;
}

void OpModePageModel::fill(const ServerModeBlock& block) {
  using namespace servermode;
  mode_ = selectionFromWord(modeList(), getU32BE(block, kMode));
  for (std::size_t i = 0; i < keepAlive_.size(); ++i) keepAlive_[i] = signedText(getU32BE(block, kKeepAliveOffsets[i]));
  tcpServerPort_ = std::to_string(getU16BE(block, kTcpServerPort));
  fillTargets(tcpClient_, block, kTcpClientTargets, kTcpClientPorts);
  fillTargets(udp_, block, kUdpTargets, kUdpPorts);
  udpListenPort_ = std::to_string(getU16BE(block, kUdpListenPort));
  onModeChanged(mode_);
}

ServerModeBlock OpModePageModel::build(const ServerModeBlock& asRead) const {
  using namespace servermode;
  ServerModeBlock block{};
  putU32BE(block, kMode, wordFromSelection(mode_, getU32BE(asRead, kMode)));
  for (std::size_t i = 0; i < keepAlive_.size(); ++i) putWord(block, kKeepAliveOffsets[i], keepAlive_[i]);
  putPort(block, kTcpServerPort, tcpServerPort_);
  putTargets(block, tcpClient_, kTcpClientTargets, kTcpClientPorts);
  putTargets(block, udp_, kUdpTargets, kUdpPorts);
  putPort(block, kUdpListenPort, udpListenPort_);
  return block;
}

}  // namespace tavrik
