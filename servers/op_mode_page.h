#pragma once
// The operation mode page ("操作模式"): the mode choice and the settings of
// all four modes at once, mapped to the ServerModeBlock. Numbers are kept
// as typed and checked against their ranges when the block is built: a
// keep-alive time is 0 to 99 minutes, a port 0 to 65535. Fields the user
// did not touch, and the padding no page shows, go back as read.
#include <array>
#include <optional>
#include <string>

#include "settings/choice_list.h"
#include "settings/field_issue.h"
#include "settings/text_field.h"
#include "servers/server_blocks.h"
#include "servers/typed_number.h"

namespace tavrik {

enum class OpMode { RealCom, TcpServer, TcpClient, Udp };
constexpr int kOpModeCount = 4;

// The settings pages in the order of the mode choice.
constexpr std::array<std::string_view, kOpModeCount> kOpModePageClasses{
    "CRealComSettings", "CTcpServerSettings", "CTcpClientSettings", "CUdpSettings"};

// Four target addresses with their ports, as typed; page names the mode
// ("TCP client mode") in the fields' labels.
struct TargetTexts {
  explicit TargetTexts(const std::string& page);
  std::array<TextField, servermode::kTargetCount> addresses;
  std::array<TypedNumber, servermode::kTargetCount> ports;
};

class OpModePageModel {
 public:
  OpModePageModel();

  // "Real serial port mode", "TCP server mode", "TCP client mode", "UDP mode".
  static ChoiceList modeList();

  int mode() const { return mode_; }
  // The settings page on view: the mode's position, -1 for none. The real
  // serial port page shows until a block is shown.
  int visibleSettings() const { return visibleSettings_; }

  // Fields of the settings pages. Keep-alive times are indexed by mode
  // (real serial port, TCP server, TCP client).
  TypedNumber& keepAlive(OpMode mode) { return keepAlive_[static_cast<std::size_t>(mode)]; }
  const TypedNumber& keepAlive(OpMode mode) const { return keepAlive_[static_cast<std::size_t>(mode)]; }
  TypedNumber& tcpServerPort() { return tcpServerPort_; }
  const TypedNumber& tcpServerPort() const { return tcpServerPort_; }
  TargetTexts& tcpClientTargets() { return tcpClient_; }
  const TargetTexts& tcpClientTargets() const { return tcpClient_; }
  TargetTexts& udpTargets() { return udp_; }
  const TargetTexts& udpTargets() const { return udp_; }
  TypedNumber& udpListenPort() { return udpListenPort_; }
  const TypedNumber& udpListenPort() const { return udpListenPort_; }

  // The mode choice was set or changed: shows its settings page.
  void onModeChanged(int index);

  // Every field of the four settings pages, then the mode's page.
  void fill(const ServerModeBlock& block);
  // Takes every edited number, on every settings page (all are sent), and
  // checks every edited target; the first field that cannot be written.
  std::optional<FieldIssue> validate();
  // The block as read with the page's values: the mode (as read while the
  // list shows none), the numbers as taken, the targets as typed. Call
  // after validate() found nothing.
  ServerModeBlock build(const ServerModeBlock& asRead) const;

 private:
  int mode_ = -1;
  int visibleSettings_ = 0;
  std::array<TypedNumber, 3> keepAlive_;
  TypedNumber tcpServerPort_;
  TargetTexts tcpClient_;
  TargetTexts udp_;
  TypedNumber udpListenPort_;
};

}  // namespace tavrik
