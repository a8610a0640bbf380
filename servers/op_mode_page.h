#pragma once
// The operation mode page ("操作模式"): the mode choice and the settings of
// all four modes at once, mapped to the ServerModeBlock. Numbers are kept
// as typed and read leniently when the block is built; nothing is range
// checked.
#include <array>
#include <string>

#include "settings/choice_list.h"
#include "servers/server_blocks.h"

namespace tavrik {

enum class OpMode { RealCom, TcpServer, TcpClient, Udp };
constexpr int kOpModeCount = 4;

// The settings pages in the order of the mode choice.
constexpr std::array<std::string_view, kOpModeCount> kOpModePageClasses{
    "CRealComSettings", "CTcpServerSettings", "CTcpClientSettings", "CUdpSettings"};

// Four target addresses with their ports, as typed.
struct TargetTexts {
  std::array<std::string, servermode::kTargetCount> addresses;
  std::array<std::string, servermode::kTargetCount> ports;
};

class OpModePageModel {
 public:
  // "实串口模式", "TCP 服务器模式", "TCP 客户端模式", "UDP 模式".
  static ChoiceList modeList();

  int mode() const { return mode_; }
  // The settings page on view: the mode's position, -1 for none. The real
  // serial port page shows until a block is shown.
  int visibleSettings() const { return visibleSettings_; }

  // Texts of the settings pages. Keep-alive times are indexed by mode
  // (real serial port, TCP server, TCP client).
  std::string& keepAlive(OpMode mode) { return keepAlive_[static_cast<std::size_t>(mode)]; }
  const std::string& keepAlive(OpMode mode) const { return keepAlive_[static_cast<std::size_t>(mode)]; }
  std::string& tcpServerPort() { return tcpServerPort_; }
  const std::string& tcpServerPort() const { return tcpServerPort_; }
  TargetTexts& tcpClientTargets() { return tcpClient_; }
  const TargetTexts& tcpClientTargets() const { return tcpClient_; }
  TargetTexts& udpTargets() { return udp_; }
  const TargetTexts& udpTargets() const { return udp_; }
  std::string& udpListenPort() { return udpListenPort_; }
  const std::string& udpListenPort() const { return udpListenPort_; }

  // The mode choice was set or changed: shows its settings page.
  void onModeChanged(int index);

  // Every field of the four settings pages, then the mode's page.
  void fill(const ServerModeBlock& block);
  // A block from zeros with every page's values: the mode (as read while
  // the list shows none), keep-alive times and ports read as decimal (a
  // port keeps the low 16 bits), targets cut to 39 characters.
  ServerModeBlock build(const ServerModeBlock& asRead) const;

 private:
  int mode_ = -1;
  int visibleSettings_ = 0;
  std::array<std::string, 3> keepAlive_;
  std::string tcpServerPort_;
  TargetTexts tcpClient_;
  TargetTexts udp_;
  std::string udpListenPort_;
};

}  // namespace tavrik
